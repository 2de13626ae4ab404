/*
 * Owns the offscreen picture of the world and brings it to the screen. A frame runs Begin, the
 * drawing of the world, DrawSky, then Present. With a graphics card the world goes into
 * multisampled buffers that Present resolves into a texture; with a software driver it goes
 * straight into that texture, and a shader smooths the edges instead. The number of samples,
 * chosen once in the constructor, decides between these two paths everywhere.
 */
#include "platform/render/passes/WorldTarget.h"

#include <string_view>

#include "platform/render/Gl.h"

namespace {

// A graphics card smooths edges by sampling each pixel four times, at little cost. A software driver would spend as
// long again on that as on the whole world, so there the edges are smoothed once the picture is drawn.
constexpr int kCardSamples = 4;

bool DrawsInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
           name.find("SwiftShader") != name.npos;
}

}  // namespace

// Needs a current GL context, as the driver's name is read before anything is created. The objects
// get their storage only in Resize.
WorldTarget::WorldTarget() : samples_(DrawsInSoftware() ? 0 : kCardSamples) {
    glGenVertexArrays(1, &emptyArray_);
    glGenFramebuffers(1, &samplesFramebuffer_);
    glGenFramebuffers(1, &pictureFramebuffer_);
    glGenRenderbuffers(1, &colorSamples_);
    glGenRenderbuffers(1, &depthSamples_);
    glGenTextures(1, &picture_);
}

void WorldTarget::Resize(glm::ivec2 size) {
    size_ = size;
    // Attaches to whichever framebuffer is bound at the moment, so each call must follow the bind
    // of its own framebuffer.
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this allocates ordinary storage, so that the depth matches the
        // single-sampled texture beside it.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (samples_ > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, samplesFramebuffer_);
        attach(colorSamples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(depthSamples_, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    }

    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, which this texture lacks; without this line it would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    // Without samples of its own the world is drawn straight into the picture.
    if (samples_ == 0) attach(depthSamples_, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
}

void WorldTarget::Begin(const Screen::Viewport& frame) {
    // The size starts at 0 by 0, so the first real frame allocates the storage, and later ones do
    // so only when the size changes.
    if (size_ != glm::ivec2(frame.width, frame.height)) Resize({frame.width, frame.height});
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? samplesFramebuffer_ : pictureFramebuffer_);
    glViewport(0, 0, size_.x, size_.y);
    // Colour is not cleared: old pixels remain until the world or the sky covers them.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void WorldTarget::DrawSky(const Atmosphere::Look& look) {
    skyShader_.Use();
    glUniform4fv(skyShader_.Uniform("top"), 1, &look.skyTop.r);
    glUniform4fv(skyShader_.Uniform("bottom"), 1, &look.skyBottom.r);
    // Lets a sky at exactly the cleared depth pass, which GL_LESS would reject. The stricter test
    // is put back right after the draw.
    glDepthFunc(GL_LEQUAL);
    DrawOverAll();
    glDepthFunc(GL_LESS);
}

void WorldTarget::Present(unsigned framebuffer, const Screen::Viewport& frame, float colorFringe) {
    // Resolves the samples into the texture. The source is the read framebuffer that Begin bound,
    // so code running in between must not leave another one bound for reading.
    if (samples_ > 0) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFramebuffer_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(frame.x, frame.y, frame.width, frame.height);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture_);
    // A colour fringe takes precedence over both other shaders. Without one, resolved samples need
    // only a plain copy, and a picture drawn without samples gets the smoothing.
    const Shader& shader = colorFringe > 0 ? fringeShader_ : samples_ > 0 ? presentShader_ : smoothingShader_;
    shader.Use();
    glUniform1f(shader.Uniform("fringe"), colorFringe);
    glUniform2f(shader.Uniform("texel"), 1.f / static_cast<float>(size_.x), 1.f / static_cast<float>(size_.y));
    DrawOverAll();
}

// One triangle without vertex buffers; the shader has only the vertex number to go by. The empty
// array is bound because core profiles refuse to draw without one.
void WorldTarget::DrawOverAll() {
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Screen::DrawCalls();
}
