#pragma once
// How the editor's records become the raster kit's arguments. Internal to the editor.

#include "framework/graphics/IChannelBlend.h"
#include "framework/graphics/IColor.h"
#include "framework/graphics/IRECT.h"
#include "platform/raster/RasterBlend.h"
#include "platform/raster/RasterPixel.h"
#include "platform/raster/RasterRect.h"

// The kit's mode and alpha for a blend; no blend means alpha-weighted at full opacity.
struct IKitBlend {
  int mMode = kRasterBlendUseSourceAlpha;
  float mAlpha = 1.0f;
};

inline IKitBlend KitBlendFor(const IChannelBlend* blend) {
  if (!blend) return IKitBlend();
  switch (blend->mMode) {
    case kBlendCopy:
      return {kRasterBlendCopy, blend->mOpacity};
    case kBlendAdditive:
      return {kRasterBlendUseSourceAlpha | kRasterBlendAdd, blend->mOpacity};
    case kBlendDodge:
      return {kRasterBlendUseSourceAlpha | kRasterBlendDodge, blend->mOpacity};
    default:
      return {kRasterBlendUseSourceAlpha, blend->mOpacity};
  }
}

inline RasterRect ToRasterRect(const IRECT& r) { return {r.mLeft, r.mTop, r.Width(), r.Height()}; }

inline RasterPixel PackColour(const IColor& c) { return RasterPack(c.mAlpha, c.mRed, c.mGreen, c.mBlue); }

inline IColor UnpackColour(RasterPixel p) {
  return IColor(RasterAlpha(p), RasterRed(p), RasterGreen(p), RasterBlue(p));
}
