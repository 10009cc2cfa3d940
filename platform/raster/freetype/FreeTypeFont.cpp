/*
 * FreeType and fontconfig back end of RasterCreatePlatformFont. Under RasterFontMutex, creation
 * asks fontconfig for the file that best matches the family, weight and slant. It opens that file
 * with FreeType, sizes it by Win32 height rules, and sets a transform made of fontconfig's matrix
 * and the text angle. The RasterFreeTypeFont then owns the face. RenderGlyph loads and renders one
 * glyph through that transform, emboldening it when fontconfig asks, and converts FreeType's
 * one-bit or one-byte pixels into Glyph coverage rows. The destructor also takes the mutex while
 * it frees the face.
 */
#include "platform/raster/freetype/FreeTypeFont.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/raster/freetype/FreeTypeLibrary.h"

#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace {

// Requests with an absolute height above this are refused.
constexpr int kMaxFontHeight = 2048;
constexpr int kDefaultCellHeight = 12;
// A request with this quality value renders one-bit glyphs instead of grey ones.
constexpr int kWin32NonAntialiasedQuality = 3;
constexpr double kPi = 3.141592653589793;

struct FaceFile {
  std::string path;
  int index = 0;
  bool embolden = false;
  bool hasMatrix = false;
  FcMatrix matrix{};
};

// Asks fontconfig for the installed face closest to the request.
bool FindFaceFile(const RasterFontRequest& request, FaceFile* found) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.faceName));
  // Only two weights are asked for: 600 and above means bold (700 does), anything lower means
  // regular (400 and 500 do).
  FcPatternAddInteger(pattern, FC_WEIGHT, request.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // FcFontMatch needs both the configured and the default substitutions. If configuration
  // substitution fails, no match is tried.
  bool ok = FcConfigSubstitute(nullptr, pattern, FcMatchPattern) == FcTrue;
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = ok ? FcFontMatch(nullptr, pattern, &result) : nullptr;
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* file = nullptr;
  ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
  if (ok) {
    found->path = reinterpret_cast<const char*>(file);
    // Selects the face inside a collection file and stays 0 when the match has no index.
    FcPatternGetInteger(match, FC_INDEX, 0, &found->index);
    FcBool embolden = FcFalse;
    found->embolden = FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden;
    FcMatrix* matrix = nullptr;
    // A matrix in the match is a transform fontconfig wants applied, such as a slant for a
    // synthesized italic.
    found->hasMatrix = FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix;
    if (found->hasMatrix) found->matrix = *matrix;
  }
  // The path was copied above because the string belongs to the match destroyed here.
  FcPatternDestroy(match);
  return ok;
}

// Sizes the face so that a positive height is the cell height, as Win32 means it: the face's
// Windows ascent plus descent when it has them, its typographic ones otherwise.
bool SizeFace(FT_Face face, int height, int* ascent, int* descent) {
  // Only outline faces with a nonzero units-per-em can be sized to an arbitrary pixel height.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return false;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  double ascentUnits = face->ascender;
  double descentUnits = -face->descender;
  // The Windows metrics are used only when the OS/2 table is present, its version is not 0xFFFF,
  // and its ascent plus descent is nonzero.
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    ascentUnits = os2->usWinAscent;
    descentUnits = os2->usWinDescent;
  }
  if (ascentUnits + descentUnits <= 0) return false;
  if (height == 0) height = kDefaultCellHeight;
  // A positive height is the whole cell, and a negative one is the em directly. With 2048 units
  // per em and metrics 1900 + 500, a height of 16 gives an em of 16 * 2048 / 2400, about 13.65
  // pixels. A height of 0 becomes 12.
  const double em = height > 0 ? height * double(face->units_per_EM) / (ascentUnits + descentUnits) : -height;
  // Setting the size in 26.6 fixed point at 72 dpi makes points equal pixels. 13.65 becomes about
  // 874.
  if (FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(em * 64.0)), 72, 72) != 0) return false;
  // Continuing the example, ascent 1900 scales to about 12.67, which rounds to 13, and descent 500
  // to about 3.33, which rounds to 3. Their sum is the 16-pixel cell.
  const double scale = em / face->units_per_EM;
  *ascent = int(std::lround(ascentUnits * scale));
  *descent = int(std::lround(descentUnits * scale));
  return true;
}

// Turns the glyphs by the text's angle, after the slant fontconfig asks for when it gives an
// upright face for an italic request.
void SetGlyphTransform(FT_Face face, double angle, const FaceFile& file) {
  // With no angle and no matrix, the face keeps FreeType's identity transform.
  if (angle == 0.0 && !file.hasMatrix) return;
  const FcMatrix slant = file.hasMatrix ? file.matrix : FcMatrix{1.0, 0.0, 0.0, 1.0};
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  auto fixed = [](double v) { return FT_Fixed(std::lround(v * 0x10000)); };
  // The rotation multiplied by the slant matrix, so the slant acts first and the turn second;
  // entries are in 16.16 fixed point. FreeType's y points up, so a positive angle turns
  // counterclockwise on screen, which matches Angle().
  FT_Matrix turn{fixed(c * slant.xx - s * slant.yx), fixed(c * slant.xy - s * slant.yy),
                 fixed(s * slant.xx + c * slant.yx), fixed(s * slant.xy + c * slant.yy)};
  FT_Set_Transform(face, &turn, nullptr);
}

}  // namespace

std::unique_ptr<RasterPlatformFont> RasterCreatePlatformFont(const RasterFontRequest& request) {
  if (!request.faceName) return nullptr;
  if (request.height < -kMaxFontHeight || request.height > kMaxFontHeight) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  FaceFile file;
  FT_Library library = RasterFreeTypeLibrary();
  if (!library || !FindFaceFile(request, &file)) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return nullptr;
  int ascent = 0;
  int descent = 0;
  if (!SizeFace(face, request.height, &ascent, &descent)) {
    // No object owns the face yet, so it is freed here.
    FT_Done_Face(face);
    return nullptr;
  }
  // Escapement is in tenths of a degree: 900 gives pi/2, 4500 wraps to 900, and -900 keeps its
  // sign and gives -pi/2.
  const double angle = (request.escapement % 3600) * kPi / 1800.0;
  SetGlyphTransform(face, angle, file);
  return std::make_unique<RasterFreeTypeFont>(face, ascent, descent, angle,
                                              request.quality == kWin32NonAntialiasedQuality, file.embolden);
}

RasterFreeTypeFont::~RasterFreeTypeFont() {
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  FT_Done_Face(mFace);
}

bool RasterFreeTypeFont::RenderGlyph(char32_t codePoint, Glyph* out) {
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  // A code point the face lacks maps to index 0, the face's missing-glyph shape.
  const FT_UInt index = FT_Get_Char_Index(mFace, codePoint);
  if (FT_Load_Glyph(mFace, index, mMono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL) != 0) return false;
  FT_GlyphSlot slot = mFace->glyph;
  // Emboldening happens on the loaded outline, before it is rendered.
  if (mEmbolden) FT_GlyphSlot_Embolden(slot);
  if (FT_Render_Glyph(slot, mMono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Only one-bit and 8-bit grey bitmaps are converted; any other pixel mode counts as a failure.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  out->left = slot->bitmap_left;
  out->top = slot->bitmap_top;
  out->width = int(bitmap.width);
  out->height = int(bitmap.rows);
  // FreeType's y grows upwards, the screen's downwards.
  out->advanceX = int((slot->advance.x + 32) >> 6);
  // The advances are 26.6 fixed point, already turned by the face's transform. Adding 32 before
  // the shift rounds to the nearest pixel, so 608 (9.5) gives 10.
  out->advanceY = -int((slot->advance.y + 32) >> 6);
  out->coverage.assign(size_t(out->width) * out->height, 0);
  const int pitch = bitmap.pitch;
  for (int y = 0; y < out->height; ++y) {
    // A negative pitch stores the rows bottom-up.
    const unsigned char* row = bitmap.buffer + (pitch >= 0 ? y : out->height - 1 - y) * std::abs(pitch);
    unsigned char* dest = &out->coverage[size_t(y) * out->width];
    // In one-bit rows the leftmost pixel is bit 7 of each byte, and a set bit becomes 255. Grey
    // bytes are copied as they are.
    for (int x = 0; x < out->width; ++x)
      dest[x] = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
  }
  return true;
}
