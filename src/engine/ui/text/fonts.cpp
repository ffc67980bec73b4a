/*
 * Finds the installed fonts through fontconfig, and measures and draws their glyphs with FreeType.
 * Looking up a character or an icon gives a small Glyph, which names a face and an index and is
 * cached, and Render later turns that into pixels at a given size. The extra weight of a font
 * enters both the advance and the drawn shape, so the two must change together.
 */
#include "engine/ui/text/fonts.h"

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace vex {
namespace {

struct Wanted {
    const char* pattern;
    const char* name;
    const char* package;
    float extraWeight; ///< Ems added to each stroke, so that small text holds up over a busy picture.
};

// The order matters: Find takes the first face that has a character, and kIconFace expects the
// icons to be last.
constexpr Wanted kWanted[] = {
    {"Comic Neue:style=Bold:slant=0", "Comic Neue Bold", "fonts-comic-neue", 0.028f},
    {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei", "fonts-wqy-microhei", 0.012f},
    {"Material Design Icons", "Material Design Icons", "fonts-materialdesignicons-webfont", 0.0f},
};
constexpr int kFaceCount = std::size(kWanted);
constexpr int kIconFace = kFaceCount - 1;

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64.0f;

/// Null when no installed file will do.
FT_Face Open(FT_Library library, const char* description)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, pattern.get(), fields.get()), FcFontSetDestroy);

    // Tries the matches in turn until FreeType opens one. The file names belong to the font set,
    // which therefore has to live until the loop is done.
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        const std::string_view path = reinterpret_cast<const char*>(file);
        FT_Face face = nullptr;
        // Of a web font's formats, the packed ones may have lost the glyphs' names.
        if (path.find(".woff") == path.npos && FT_New_Face(library, path.data(), index, &face) == 0)
            return face;
    }
    return nullptr;
}

} // namespace

struct Fonts::Faces {
    Faces()
    {
        FT_Init_FreeType(&library);
        FT_Stroker_New(library, &stroker);
    }

    ~Faces()
    {
        // The stroker goes before the library it was made from. The faces need no call of their
        // own, as FT_Done_FreeType frees them too.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    Glyph Measure(int face, unsigned index) const
    {
        FT_Fixed advance = 0;
        // Unscaled, the advance is in the font's own units. With 600 of them at 1000 to the em and
        // an extra weight of 0.028, the result is 0.628 ems, which holds for every size.
        FT_Get_Advance(all[face], index, FT_LOAD_NO_SCALE, &advance);
        return {face, index, static_cast<float>(advance) / all[face]->units_per_EM + kWanted[face].extraWeight};
    }

    Glyph Find(char32_t character) const
    {
        for (int face = 0; face < kFaceCount; ++face) {
            if (const unsigned index = FT_Get_Char_Index(all[face], character))
                return Measure(face, index);
        }
        // Relies on one of the fonts having a question mark, since the search calls itself to find
        // it.
        return Find(U'?');
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, kFaceCount> all{};
    std::unordered_map<char32_t, Glyph> characters;
    std::map<std::string, Glyph, std::less<>> icons;
};

Fonts::Fonts() : faces(std::make_unique<Faces>())
{
    for (int i = 0; i < kFaceCount; ++i) {
        faces->all[i] = Open(faces->library, kWanted[i].pattern);
        if (!faces->all[i])
            throw FatalError(
                fmt::format("The font {} is missing: install the package {}.", kWanted[i].name, kWanted[i].package));
    }
}

Fonts::~Fonts() = default;

Fonts& Fonts::Shared()
{
    static Fonts fonts;
    return fonts;
}

Glyph Fonts::OfCharacter(char32_t character)
{
    // One lookup both finds and inserts. A character that no font has is kept as well, so it is
    // searched for only once.
    const auto [entry, isNew] = faces->characters.try_emplace(character);
    if (isNew)
        entry->second = faces->Find(character);
    return entry->second;
}

Glyph Fonts::OfIcon(std::string_view name)
{
    if (const auto known = faces->icons.find(name); known != faces->icons.end())
        return known->second;
    // FreeType wants a string that ends in a null, which a view does not promise.
    const std::string key(name);
    const unsigned index = FT_Get_Name_Index(faces->all[kIconFace], key.c_str());
    if (index == 0)
        LogError("The icon font has no \"{}\"", name);
    // An unknown name is stored along with its question mark, which keeps the error from being
    // logged again.
    return faces->icons[key] = index == 0 ? OfCharacter(U'?') : faces->Measure(kIconFace, index);
}

GlyphPicture Fonts::Render(Glyph glyph, int pixelsPerEm, float outline)
{
    FT_Face face = faces->all[glyph.face];
    // The size is a state of the shared face, so it is set on each call.
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    FT_Glyph shape = nullptr;
    // Emboldening and stroking need an outline, so bitmaps embedded in the font are refused.
    // Without hinting the shape keeps its proportions, in line with the unscaled advance.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // In 64ths of a pixel: a weight of 0.028 at 100 pixels per em gives 179.
    FT_Outline_Embolden(&face->glyph->outline, std::lround(kWanted[glyph.face].extraWeight * pixelsPerEm * kSubpixels));
    if (FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    if (outline > 0.0f) {
        FT_Stroker_Set(faces->stroker, std::lround(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Puts the stroked shape in place of the plain one and frees the latter.
        FT_Glyph_Stroke(&shape, faces->stroker, true);
    }

    GlyphPicture picture;
    // On success the bitmap replaces the outline in shape, which makes the cast below valid. On
    // failure the outline is still there and the picture stays empty, so either way there is one
    // glyph to free at the end.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        picture = {{drawn.bitmap.width, drawn.bitmap.rows}, {drawn.left, drawn.top}};
        for (int y = 0; y < picture.size.y; ++y) {
            // Rows in the bitmap may be padded, so the pitch leads from one to the next and only
            // the width is copied.
            const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            picture.coverage.insert(picture.coverage.end(), row, row + picture.size.x);
        }
    }
    FT_Done_Glyph(shape);
    return picture;
}

} // namespace vex
