#pragma once

#include "platform/render/Screen.h"
#include "platform/render/Shader.h"
#include "platform/render/world/Atmosphere.h"

// The picture in which the world is drawn before it goes to the screen with smoothed edges.
class WorldTarget {
public:
    WorldTarget();

    // Binds it, at the size of the screen's frame, with its depth cleared.
    void Begin(const Screen::Viewport& frame);
    // Fills whatever nothing solid has covered.
    void DrawSky(const Atmosphere::Look& look);
    void Present(unsigned framebuffer, const Screen::Viewport& frame, float colorFringe);

private:
    void Resize(glm::ivec2 size);
    void DrawOverAll();

    Shader skyShader_{"screen", "#define SKY"};
    Shader presentShader_{"screen", "#define PRESENT"};
    Shader fringeShader_{"screen", "#define PRESENT\n#define FRINGE"};
    Shader smoothingShader_{"screen", "#define PRESENT\n#define SMOOTH"};
    int samples_;
    glm::ivec2 size_{0};
    unsigned emptyArray_ = 0;
    unsigned samplesFramebuffer_ = 0;
    unsigned colorSamples_ = 0;
    unsigned depthSamples_ = 0;
    unsigned pictureFramebuffer_ = 0;
    unsigned picture_ = 0;
};
