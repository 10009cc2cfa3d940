#pragma once

// A colour as four channels 0..255. How it becomes a surface pixel is the raster kit's packing.
struct IColor {
  int mAlpha = 255;
  int mRed = 0;
  int mGreen = 0;
  int mBlue = 0;

  IColor() = default;
  IColor(int alpha, int red, int green, int blue) : mAlpha(alpha), mRed(red), mGreen(green), mBlue(blue) {}

  bool operator==(const IColor& other) const {
    return mAlpha == other.mAlpha && mRed == other.mRed && mGreen == other.mGreen && mBlue == other.mBlue;
  }
  bool operator!=(const IColor& other) const { return !(*this == other); }
};
