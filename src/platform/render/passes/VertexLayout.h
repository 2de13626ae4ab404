#pragma once

#include <initializer_list>

#include "platform/render/Gl.h"

// Describes the bound buffer as records of floats that feed consecutive attributes, each of so many floats.
inline void SetVertexLayout(GLuint firstAttribute, std::initializer_list<int> widths, bool perInstance = false) {
    size_t stride = 0, offset = 0;
    for (const int width : widths) stride += width * sizeof(float);
    GLuint attribute = firstAttribute;
    for (const int width : widths) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(attribute++, perInstance);
        offset += width * sizeof(float);
    }
}
