#pragma once
// Format flags for RasterFont::DrawText. Their values follow each platform's text-drawing
// convention (the editor combines them numerically), switched in one place like the pixel packing.

#if defined(__APPLE__) || defined(VB_RASTER_MAC_PACKING)
constexpr int kRasterTextMeasure = 0x1;
constexpr int kRasterTextSingleLine = 0x2;
constexpr int kRasterTextCentre = 0x4;
constexpr int kRasterTextRight = 0x20;
constexpr int kRasterTextVCentre = 0x40;
constexpr int kRasterTextNoClip = 0x100;
#else
constexpr int kRasterTextCentre = 0x1;
constexpr int kRasterTextRight = 0x2;
constexpr int kRasterTextVCentre = 0x4;
constexpr int kRasterTextSingleLine = 0x20;
constexpr int kRasterTextNoClip = 0x100;
constexpr int kRasterTextMeasure = 0x400;
#endif
/// Weight the text by the colour's alpha (otherwise text is drawn opaque).
constexpr int kRasterTextUseColourAlpha = 0x40000000;
// Left alignment and top placement are the absence of kRasterTextCentre/kRasterTextRight and
// kRasterTextVCentre. Text is always laid out on one line; kRasterTextSingleLine is accepted for that.
