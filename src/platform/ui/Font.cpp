/*
 * Opens font faces on demand, measures letters and renders them to white bitmaps through FreeType.
 * Measuring asks the script source for the current script, while rendering takes it from the key,
 * so a change of script between the two does not alter a keyed glyph. The library and its faces
 * are shared statics without a lock, so calls must not overlap.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>

#include "platform/core/Log.h"

namespace ui::Font {
namespace {

constexpr std::array kFiles = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                               "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"};
// Index of the face within the collection file, in the order of the Script values: Korean, the
// second, takes face 1.
constexpr std::array kFaceOfScript = {0, 1, 3};
constexpr int kQuarterPixel = 16;  // FreeType counts in 64ths.

Script (*scriptSource)() = [] { return Script::Japanese; };

FT_Library Library() {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    return library;
}

FT_Face Face(Typeface typeface, Script script) {
    static std::array<std::array<FT_Face, kFaceOfScript.size()>, kFiles.size()> faces{};
    const auto file = static_cast<size_t>(typeface);
    FT_Face& face = faces[file][static_cast<size_t>(script)];
    // A face that fails to open stays null, so callers must check for it, and the next call tries
    // again.
    if (!face) FT_New_Face(Library(), kFiles[file], kFaceOfScript[static_cast<size_t>(script)], &face);
    return face;
}

void Grow(FT_Glyph& glyph, int by) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Library(), &stroker);
    FT_Stroker_Set(stroker, by, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // True frees the glyph passed in and puts the stroked one in its place, so the caller still
    // owns exactly one.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

std::optional<std::string> Problem() {
    for (const Typeface typeface : {Typeface::Sans, Typeface::Serif}) {
        if (Face(typeface, Script::Japanese)) continue;
        return fmt::format("cannot read {}: install the package fonts-noto-cjk", kFiles[static_cast<size_t>(typeface)]);
    }
    return std::nullopt;
}

void SetScriptSource(Script (*source)()) {
    scriptSource = source;
}
Script CurrentScript() {
    return scriptSource();
}

bool HasGlyph(char32_t letter) {
    FT_Face face = Face(Typeface::Sans, CurrentScript());
    return face && FT_Get_Char_Index(face, letter) != 0;
}

float Advance(Typeface typeface, char32_t letter) {
    FT_Face face = Face(typeface, CurrentScript());
    FT_Fixed advance = 0;
    if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    // Unscaled advances come in font units: 500 in a face of 1000 units per em gives 0.5.
    return static_cast<float>(advance) / face->units_per_EM;
}

Glyph Render(const GlyphKey& key) {
    FT_Face face = Face(key.typeface, key.script);
    FT_Glyph shape = nullptr;
    // With no resolution given, FreeType takes 72 dpi, where a point is a pixel: size 80 becomes
    // 1280 64ths, or 20 pixels.
    if (!face || FT_Set_Char_Size(face, 0, key.size * kQuarterPixel, 0, 0) != 0 ||
        FT_Load_Char(face, key.letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (key.outline > 0) Grow(shape, key.outline * kQuarterPixel);

    Glyph glyph;
    FT_Vector shift{key.shift * kQuarterPixel, 0};
    // On success the bitmap glyph replaces the outline, on failure the outline stays; either way
    // shape is what must be freed below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& coverage = drawn->bitmap;
        glyph = {{static_cast<int>(coverage.width), static_cast<int>(coverage.rows)}, drawn->left, drawn->top};
        for (int y = 0; y < glyph.bitmap.height; ++y) {
            for (int x = 0; x < glyph.bitmap.width; ++x) {
                // Coverage goes into all four channels, which is white with premultiplied alpha.
                // Rows are found by pitch, as it can exceed the width.
                glyph.bitmap.pixels.insert(glyph.bitmap.pixels.end(), 4, coverage.buffer[y * coverage.pitch + x]);
            }
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

}  // namespace ui::Font
