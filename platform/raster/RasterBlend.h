#pragma once
// Blend modes and the per-pixel arithmetic every drawing call of the kit shares.
//
// A drawing call takes an alpha (float, 0..1) and a mode. The mode's low byte picks the operation:
// kRasterBlendCopy (and any unknown value), kRasterBlendAdd or kRasterBlendDodge; kRasterBlendFilter
// asks scaled and rotated blits for bilinear sampling; kRasterBlendUseSourceAlpha weights each pixel
// by the source's own alpha. In 8-bit integers, with s the source, d the destination channel:
//   o = alpha x 256 rounded, clamped to 0..256; c = coverage 0..256 (256 unless anti-aliased or text)
//   w0 = (o x c) >> 8; with the source-alpha flag w = (w0 x (sa + (sa >> 7))) >> 8, else w = w0
//   copy:  (s x w + d x (256 - w) + 128) >> 8
//   add:   min(255, d + ((s x w + 128) >> 8))
//   dodge: t = (s = 255) ? 255 : min(255, d x 255 / (255 - s)), then mixed as copy with t as source
// Red, green and blue always follow the operation. Alpha follows it too without the source-alpha
// flag; with the flag it composes as coverage: e = (sa x w0 + 128) >> 8, a = e + (da x (255 - e) + 127) / 255.

#include "platform/raster/RasterPixel.h"

constexpr int kRasterBlendCopy = 0;
constexpr int kRasterBlendAdd = 1;
constexpr int kRasterBlendDodge = 2;
constexpr int kRasterBlendOperationMask = 0xFF;
constexpr int kRasterBlendFilter = 0x100;
constexpr int kRasterBlendUseSourceAlpha = 0x10000;

/// Combines source pixels into destination pixels for one drawing call's alpha and mode.
class RasterBlender {
 public:
  RasterBlender(float alpha, int mode)
      : mOpacity(!(alpha > 0.0f) ? 0
                 : alpha >= 1.0f ? 256
                                 : static_cast<int>(alpha * 256.0f + 0.5f)),
        mOperation(mode & kRasterBlendOperationMask),
        mUseSourceAlpha((mode & kRasterBlendUseSourceAlpha) != 0) {}

  /// True when a plain copy at full weight gives the same result as Combine (rows can be copied).
  bool IsPlainCopy() const {
    return mOperation != kRasterBlendAdd && mOperation != kRasterBlendDodge && !mUseSourceAlpha && mOpacity == 256;
  }
  bool DrawsNothing() const { return mOpacity == 0; }

  /// The destination after blending the source over it at coverage 0..256.
  RasterPixel Combine(RasterPixel dest, RasterPixel src, int coverage = 256) const {
    const int w0 = (mOpacity * coverage) >> 8;
    int w = w0;
    if (mUseSourceAlpha) {
      const int sa = RasterAlpha(src);
      // Shortcuts for the pixels most images are made of; both give what the formulas give.
      if (sa == 0) return dest;
      if (sa == 255 && w0 == 256 && mOperation != kRasterBlendAdd && mOperation != kRasterBlendDodge) return src;
      w = (w0 * (sa + (sa >> 7))) >> 8;
    }
    RasterPixel out;
    switch (mOperation) {
      case kRasterBlendAdd:
        out = PerChannel(dest, src, w, &Add);
        break;
      case kRasterBlendDodge:
        out = PerChannel(dest, src, w, &Dodge);
        break;
      default:
        out = Lerp(dest, src, w);
        break;
    }
    if (!mUseSourceAlpha) return out;
    const int e = (RasterAlpha(src) * w0 + 128) >> 8;
    const int a = e + (RasterAlpha(dest) * (255 - e) + 127) / 255;
    constexpr RasterPixel alphaMask = RasterPixel(0xFF) << kRasterLayout.alphaShift;
    return (out & ~alphaMask) | (RasterPixel(a) << kRasterLayout.alphaShift);
  }

 private:
  // Two channels at a time: each 16-bit lane holds one channel, so the sums never carry across.
  static RasterPixel Lerp(RasterPixel d, RasterPixel s, int w) {
    const RasterPixel iw = RasterPixel(256 - w);
    const RasterPixel lo = ((s & 0x00FF00FFu) * RasterPixel(w) + (d & 0x00FF00FFu) * iw + 0x00800080u) >> 8;
    const RasterPixel hi = ((s >> 8) & 0x00FF00FFu) * RasterPixel(w) + ((d >> 8) & 0x00FF00FFu) * iw + 0x00800080u;
    return (lo & 0x00FF00FFu) | (hi & 0xFF00FF00u);
  }
  static int Add(int d, int s, int w) {
    const int sum = d + ((s * w + 128) >> 8);
    return sum > 255 ? 255 : sum;
  }
  static int Dodge(int d, int s, int w) {
    int t = 255;
    if (s < 255) {
      t = d * 255 / (255 - s);
      if (t > 255) t = 255;
    }
    return (t * w + d * (256 - w) + 128) >> 8;
  }
  template <typename Op>
  static RasterPixel PerChannel(RasterPixel d, RasterPixel s, int w, Op op) {
    RasterPixel out = 0;
    for (int shift = 0; shift < 32; shift += 8)
      out |= RasterPixel(op(RasterChannel(d, shift), RasterChannel(s, shift), w)) << shift;
    return out;
  }

  int mOpacity;
  int mOperation;
  bool mUseSourceAlpha;
};
