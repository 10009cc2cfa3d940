// Lines, curves, fills and single pixels on the editor surface. The surface's clip keeps every
// one of them inside the area being painted.

#include <algorithm>
#include <cmath>

#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IRasterAdapter.h"
#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterCurves.h"
#include "platform/raster/RasterFills.h"
#include "platform/raster/RasterLine.h"
#include "platform/raster/RasterSysBitmap.h"

namespace {

// The blend-less strokes draw an opaque copy without anti-aliasing.
void PlainLine(RasterBitmap* surface, const IColor* colour, int x1, int y1, int x2, int y2) {
  RasterLine(surface, x1, y1, x2, y2, PackColour(*colour), 1.0f, kRasterBlendCopy, false);
}

}  // namespace

// Each drawing method here returns false and draws nothing when there is no surface or no colour,
// or no rectangle where one is taken; true only means the call reached the raster kit.
bool IGraphics::StrokeLine(const IColor* colour, float x1, float y1, float x2, float y2, const IChannelBlend* blend,
                           bool antiAlias) {
  if (!mSurface || !colour) return false;
  // The editor's channel blend becomes the kit's alpha and blend mode, and the float coordinates
  // are truncated toward zero, so 10.9 draws at 10.
  const IKitBlend kit = KitBlendFor(blend);
  RasterLine(mSurface.get(), static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
             PackColour(*colour), kit.mAlpha, kit.mMode, antiAlias);
  return true;
}

bool IGraphics::StrokeArc(const IColor* colour, float cx, float cy, float r, float minAngle, float maxAngle,
                          const IChannelBlend* blend, bool antiAlias) {
  if (!mSurface || !colour) return false;
  const IKitBlend kit = KitBlendFor(blend);
  RasterArc(mSurface.get(), cx, cy, r, minAngle, maxAngle, PackColour(*colour), kit.mAlpha, kit.mMode, antiAlias);
  return true;
}

bool IGraphics::StrokeCircle(const IColor* colour, float cx, float cy, float r, const IChannelBlend* blend,
                             bool antiAlias) {
  if (!mSurface || !colour) return false;
  const IKitBlend kit = KitBlendFor(blend);
  RasterCircle(mSurface.get(), cx, cy, r, PackColour(*colour), kit.mAlpha, kit.mMode, antiAlias);
  return true;
}

// The box goes to the kit as its top-left corner plus width and height.
bool IGraphics::StrokeRoundedBox(const IColor* colour, const IRECT* r, const IChannelBlend* blend, int cornerRadius,
                                 bool antiAlias) {
  if (!mSurface || !colour || !r) return false;
  const IKitBlend kit = KitBlendFor(blend);
  RasterRoundRect(mSurface.get(), r->mLeft, r->mTop, r->Width(), r->Height(), cornerRadius, PackColour(*colour),
                  kit.mAlpha, kit.mMode, antiAlias);
  return true;
}

// The integer centre is widened to float for the kit; the rounded box's corners are drawn through
// here.
bool IGraphics::FillDisc(const IColor* colour, int cx, int cy, float r, const IChannelBlend* blend, bool antiAlias) {
  if (!mSurface || !colour) return false;
  const IKitBlend kit = KitBlendFor(blend);
  RasterFillCircle(mSurface.get(), static_cast<float>(cx), static_cast<float>(cy), r, PackColour(*colour), kit.mAlpha,
                   kit.mMode, antiAlias);
  return true;
}

bool IGraphics::StrokeVertical(const IColor* colour, int x, int yLo, int yHi) {
  if (!mSurface || !colour) return false;
  PlainLine(mSurface.get(), colour, x, yLo, x, yHi);
  return true;
}

bool IGraphics::StrokeHorizontal(const IColor* colour, int y, int xLo, int xHi) {
  if (!mSurface || !colour) return false;
  PlainLine(mSurface.get(), colour, xLo, y, xHi, y);
  return true;
}

// The four edges run corner to corner on mLeft, mTop, mRight and mBottom themselves, so the
// corners are shared and each is drawn twice.
bool IGraphics::StrokeRectOutline(const IColor* colour, const IRECT* r) {
  if (!mSurface || !colour || !r) return false;
  PlainLine(mSurface.get(), colour, r->mLeft, r->mTop, r->mRight, r->mTop);
  PlainLine(mSurface.get(), colour, r->mLeft, r->mBottom, r->mRight, r->mBottom);
  PlainLine(mSurface.get(), colour, r->mLeft, r->mTop, r->mLeft, r->mBottom);
  PlainLine(mSurface.get(), colour, r->mRight, r->mTop, r->mRight, r->mBottom);
  return true;
}

bool IGraphics::StrokeVerticalAt(const IColor* colour, const IRECT* r, float fraction) {
  if (!mSurface || !colour || !r) return false;
  // Fractions outside 0..1 are clamped: with mLeft 20, a width of 100 and fraction 0.5 the line
  // stands at x = 70, and 1.5 puts it on the right edge at 120.
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  const int x = r->mLeft + static_cast<int>(static_cast<float>(r->Width()) * f);
  PlainLine(mSurface.get(), colour, x, r->mTop, x, r->mBottom);
  return true;
}

bool IGraphics::StrokeHorizontalAt(const IColor* colour, const IRECT* r, float fraction) {
  if (!mSurface || !colour || !r) return false;
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  // Measured up from the bottom: with mTop 10, mBottom 110 and fraction 0.25, y = 110 - 25 = 85,
  // so fraction 1 lands on the top edge.
  const int y = r->mBottom - static_cast<int>(static_cast<float>(r->Height()) * f);
  PlainLine(mSurface.get(), colour, r->mLeft, y, r->mRight, y);
  return true;
}

bool IGraphics::StrokeSpoke(const IColor* colour, float cx, float cy, float angle, float rMin, float rMax,
                            const IChannelBlend* blend, bool antiAlias) {
  // Angle 0 points up and positive angles turn clockwise on screen.
  const float sinA = std::sin(angle);
  // The angle is in radians: at pi/2 with rMin 5 and rMax 20, sin is 1 and cos is 0, giving a line
  // from (cx + 5, cy) to (cx + 20, cy), pointing right.
  const float cosA = std::cos(angle);
  return StrokeLine(colour, cx + rMin * sinA, cy - rMin * cosA, cx + rMax * sinA, cy - rMax * cosA, blend, antiAlias);
}

bool IGraphics::FillRoundedBox(const IColor* colour, const IRECT* r, const IChannelBlend* blend, int cornerRadius,
                               bool antiAlias) {
  if (!mSurface || !colour || !r) return false;
  // The box is built from three rectangles and four discs: a full-height middle band between the
  // corner columns, two side bands between the corners, and a disc of radius c at each corner.
  // With r = (0, 0, 40, 20) and c = 5 the bands are (5, 0, 35, 20), (0, 5, 5, 15) and (35, 5, 40,
  // 15).
  const int c = cornerRadius;
  const int w = r->Width();
  const int h = r->Height();
  const IRECT middle(r->mLeft + c, r->mTop, r->mLeft + c + (w - 2 * c), r->mTop + h);
  const IRECT leftSide(r->mLeft, r->mTop + c, r->mLeft + c, r->mTop + c + (h - 2 * c));
  const IRECT rightSide(r->mRight - c, r->mTop + c, r->mRight, r->mTop + c + (h - 2 * c));
  FillRectArea(colour, &middle, blend);
  FillRectArea(colour, &leftSide, blend);
  FillRectArea(colour, &rightSide, blend);
  FillDisc(colour, r->mLeft + c, r->mTop + c, static_cast<float>(c), blend, antiAlias);
  // The right and bottom centres sit one pixel further in than the left and top ones, so in the
  // example above the discs fall at (5, 5), (34, 14), (34, 5) and (5, 14).
  FillDisc(colour, r->mRight - c - 1, r->mBottom - c - 1, static_cast<float>(c), blend, antiAlias);
  FillDisc(colour, r->mRight - c - 1, r->mTop + c, static_cast<float>(c), blend, antiAlias);
  FillDisc(colour, r->mLeft + c, r->mBottom - c - 1, static_cast<float>(c), blend, antiAlias);
  return true;
}

bool IGraphics::FillRectArea(const IColor* colour, const IRECT* r, const IChannelBlend* blend) {
  if (!mSurface || !colour || !r) return false;
  const IKitBlend kit = KitBlendFor(blend);
  RasterFillRect(mSurface.get(), r->mLeft, r->mTop, r->Width(), r->Height(), PackColour(*colour), kit.mAlpha,
                 kit.mMode);
  return true;
}

bool IGraphics::FillTri(const IColor* colour, int x1, int y1, int x2, int y2, int x3, int y3,
                        const IChannelBlend* blend) {
  if (!mSurface || !colour) return false;
  const IKitBlend kit = KitBlendFor(blend);
  RasterFillTriangle(mSurface.get(), x1, y1, x2, y2, x3, y3, PackColour(*colour), kit.mAlpha, kit.mMode);
  return true;
}

bool IGraphics::FillConvexShape(const IColor* colour, const int* xs, const int* ys, int count,
                                const IChannelBlend* blend) {
  if (!mSurface || !colour) return false;
  const IKitBlend kit = KitBlendFor(blend);
  // xs and ys must each hold count entries; both arrays go to the kit as they are.
  RasterFillConvexPolygon(mSurface.get(), xs, ys, count, PackColour(*colour), kit.mAlpha, kit.mMode);
  return true;
}

bool IGraphics::PlotPoint(const IColor* colour, float x, float y, const IChannelBlend* blend) {
  if (!mSurface || !colour) return false;
  const IKitBlend kit = KitBlendFor(blend);
  // Rounds to the nearest pixel for non-negative coordinates: 3.5 lands on 4 and 3.4 on 3.
  RasterPutPixel(mSurface.get(), static_cast<int>(x + 0.5f), static_cast<int>(y + 0.5f), PackColour(*colour),
                 kit.mAlpha, kit.mMode);
  return true;
}

bool IGraphics::WritePixel(const IColor* colour, int x, int y) {
  if (!mSurface || !colour) return false;
  // Only pixels inside the surface's current clip, the area being painted, are written; the packed
  // colour replaces the pixel outright, with no blending.
  if (!mSurface->Clip().Contains(x, y)) return false;
  mSurface->Row(y)[x] = PackColour(*colour);
  return true;
}

IColor IGraphics::ReadPixel(int x, int y) const {
  // Checked against the whole surface rather than the clip; outside it, or with no surface, the
  // answer is transparent black (0, 0, 0, 0).
  if (!mSurface || x < 0 || y < 0 || x >= mSurface->Width() || y >= mSurface->Height()) return IColor(0, 0, 0, 0);
  return UnpackColour(mSurface->Row(y)[x]);
}

// Null when there is no surface.
void* IGraphics::SurfacePixels() { return mSurface ? mSurface->Pixels() : nullptr; }
