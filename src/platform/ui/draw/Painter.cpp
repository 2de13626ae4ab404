/*
 * Draws the canvases once a frame, gathering triangles into batches that share one texture and one
 * clip. DrawObject sets the placement, scale and clip, then lets each Element of the object call
 * back to append corners and indices. A change of texture or clip, a full atlas and the end of the
 * frame lead to Flush, which draws what has gathered and empties the queue. State that a batch
 * depends on may therefore change only after a flush.
 */
#include "platform/ui/draw/Painter.h"

#include <algorithm>

#include "platform/render/Gl.h"
#include "platform/render/Screen.h"
#include "platform/ui/Element.h"
#include "platform/ui/draw/PictureCache.h"

namespace ui {
namespace {

// Shadows and outlines reach this far beyond a box.
constexpr float kOverhang = 80;
constexpr float kLargestGlyph = 200;
constexpr float kQuarters = 4;

// Window pixels from the bottom left, as OpenGL counts them.
Vec2 ToPixels(Vec2 canvasPoint) {
    const Screen::Viewport frame = Screen::Frame();
    return Vec2(frame.x, frame.y) + Vec2(frame.width, frame.height) / 2.f + canvasPoint * Screen::PixelsPerUnit();
}

}  // namespace

Painter::Painter()
    : shader_("ui"),
      atlas_([this] {
          Flush();
          glyphs_.clear();
      }),
      pictures_(std::make_shared<PictureCache>(atlas_)) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(buffers_.size(), buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // Bytes are normalised, so 255 reaches the shader as 1; floats pass as they are.
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Corner, position));
    attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
}

void Painter::DrawAll() {
    static auto* painter = new Painter;
    painter->DrawFrame();
}

void Painter::DrawFrame() {
    const Screen::Viewport frame = Screen::Frame();
    glViewport(frame.x, frame.y, frame.width, frame.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha, hence its factor of one. The framebuffer's
    // own alpha is left alone.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    // The vertex array remembers the index buffer but not this binding, and Flush uploads through
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    shader_.Use();
    glUniform2f(shader_.Uniform("canvasToClip"), 2 / Screen::CanvasSize().x, 2 / Screen::CanvasSize().y);
    pixelsPerUnit_ = Screen::PixelsPerUnit();

    WalkCanvases([this](GameObject& object, const Placement& placement) { DrawObject(object, placement); });
    Flush();

    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    pictures_->Trim();
}

void Painter::DrawObject(GameObject& object, const Placement& placement) {
    if (object.Components().empty() || placement.tint.a <= 0 || placement.Scale() <= 0) return;
    const Area bounds = placement.Bounds();
    if (Area{bounds.min - kOverhang, bounds.max + kOverhang}.Within(placement.clip).IsEmpty()) return;

    // The queued corners belong to the old clip, which Flush reads from clip_, so it must run
    // before the assignment.
    if (placement.clip != clip_) Flush();
    clip_ = placement.clip;
    placement_ = placement;
    scale_ = placement.Scale();
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<Element*>(component.get())) element->Draw(*this, placement.size);
    }
}

int Painter::BeginShape() {
    // This may flush and restart the corners at zero, so the index is read afterwards.
    UseTexture(atlas_.White().texture);
    return static_cast<int>(corners_.size());
}

int Painter::Vertex(Vec2 point, Color color) {
    return AddCorner(point, atlas_.White().uv.min, color, false);
}

void Painter::Triangle(int a, int b, int c) {
    for (const int index : {a, b, c}) indices_.push_back(index);
}

int Painter::AddCorner(Vec2 point, Vec2 uv, Color color, bool additive) {
    color = color * placement_.tint;
    const auto byte = [&](float share) {
        // Adding a half rounds: white at half alpha gives 128 in all four bytes, or 0 in the last
        // when additive.
        return static_cast<uint8_t>(std::clamp(share * color.a, 0.f, 1.f) * 255 + 0.5f);
    };
    // Colours are multiplied by alpha, so one with no alpha left adds its light and hides nothing.
    corners_.push_back(
        {placement_.ToCanvas(point), uv, {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)}});
    return static_cast<int>(corners_.size()) - 1;
}

void Painter::Quad(const Area& area, const Patch& patch, Color color, bool additive) {
    UseTexture(patch.texture);
    const int first = AddCorner(area.min, patch.uv.min, color, additive);
    AddCorner({area.max.x, area.min.y}, {patch.uv.max.x, patch.uv.min.y}, color, additive);
    AddCorner(area.max, patch.uv.max, color, additive);
    AddCorner({area.min.x, area.max.y}, {patch.uv.min.x, patch.uv.max.y}, color, additive);
    Triangle(first, first + 1, first + 2);
    Triangle(first, first + 2, first + 3);
}

const Painter::Glyph& Painter::GlyphFor(const Font::GlyphKey& key) {
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const auto [bitmap, left, top] = Font::Render(key);
    // Add may clear glyphs_ through the atlas's callback, so the new entry is stored only after
    // it.
    const Glyph glyph{atlas_.Add(bitmap), {{left, top - bitmap.height}, {left + bitmap.width, top}}};
    return glyphs_[key] = glyph;
}

void Painter::Letter(char32_t code, Typeface typeface, float size, float outline, Vec2 pen, Color color) {
    if (code == ' ') return;
    // A text that is being scaled shares a few renditions; one at rest has its own and sits on the pixel grid.
    const float step = std::exp2(std::max(std::ceil(std::log2(scale_) - 0.25f), 0.f));
    // The step is a power of two: 1 up to a scale of about 1.19, then 2 up to about 2.38. The cap
    // holds a letter of size 100 to 2 pixels per unit, 200 in all.
    const float density = std::min(pixelsPerUnit_ * step, kLargestGlyph / size);
    int shift = 0;
    if (placement_.right == Vec2(1, 0) && placement_.up == Vec2(0, 1) && density == pixelsPerUnit_) {
        const Vec2 exact = ToPixels(placement_.ToCanvas(pen));
        // An x of 10.3 rounds to 10.5: the pen goes to the whole pixel 10 and shift becomes 2
        // quarters, which is part of the glyph's key. Half steps keep this to two renditions,
        // shifts 0 and 2.
        const float x = std::round(exact.x * 2) / 2;
        shift = static_cast<int>((x - std::floor(x)) * kQuarters);
        pen += (Vec2(std::floor(x), std::round(exact.y)) - exact) / density;
    }
    // Lengths in the key are whole quarter pixels, rounded up, so nearly equal sizes share a
    // glyph.
    const auto quarters = [&](float length) { return static_cast<int>(std::ceil(length * density * kQuarters)); };
    const Glyph& glyph = GlyphFor({code, typeface, Font::CurrentScript(), quarters(size), quarters(outline), shift});
    Quad({pen + glyph.pixels.min / density, pen + glyph.pixels.max / density}, glyph.patch, color);
}

void Painter::UseTexture(unsigned texture) {
    if (texture != texture_) Flush();
    texture_ = texture;
}

void Painter::Flush() {
    // Under an empty clip nothing is drawn, yet the queue is cleared below all the same.
    if (!indices_.empty() && !clip_.IsEmpty()) {
        const glm::ivec2 low = glm::round(ToPixels(clip_.min));
        const glm::ivec2 high = glm::round(ToPixels(clip_.max));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        // Atlas::Add binds its own texture when it uploads, so the binding may have changed since
        // the last flush.
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(uint32_t), indices_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
        ++Screen::DrawCalls();
    }
    corners_.clear();
    indices_.clear();
}

}  // namespace ui
