#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/render/Shader.h"
#include "platform/ui/Font.h"
#include "platform/ui/Placement.h"
#include "platform/ui/draw/Atlas.h"

namespace ui {

class PictureCache;

// Draws the interface, in as few batches as its textures and clippings allow.
class Painter {
public:
    // All canvases, over whatever the screen's frame holds.
    static void DrawAll();

    // What an element draws with, in its own space. First plain shapes: BeginShape gives the next vertex's number.
    int BeginShape();
    int Vertex(Vec2 point, Color color);
    void Triangle(int a, int b, int c);

    void Quad(const Area& area, const Patch& patch, Color color, bool additive = false);
    void Letter(char32_t code, Typeface typeface, float size, float outline, Vec2 pen, Color color);

    PictureCache& Pictures() { return *pictures_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // That of the element being drawn.
    float Scale() const { return scale_; }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    struct Glyph {
        Patch patch;
        Area pixels;  // From the pen.
    };

    Painter();
    void DrawFrame();
    void DrawObject(GameObject& object, const Placement& placement);
    const Glyph& GlyphFor(const Font::GlyphKey& key);
    int AddCorner(Vec2 point, Vec2 uv, Color color, bool additive);
    void UseTexture(unsigned texture);
    void Flush();

    Shader shader_;
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};
    Atlas atlas_;
    std::shared_ptr<PictureCache> pictures_;
    std::map<Font::GlyphKey, Glyph> glyphs_;

    std::vector<Corner> corners_;
    std::vector<uint32_t> indices_;
    unsigned texture_ = 0;
    Area clip_;

    Placement placement_;
    float pixelsPerUnit_ = 1;
    float scale_ = 1;
};

}  // namespace ui
