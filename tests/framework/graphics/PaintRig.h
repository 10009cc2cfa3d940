#pragma once
// A headless editor without a plug-in, with helpers to add simple controls, for the paint tests.

#include <memory>
#include <vector>

#include "framework/graphics/IControl.h"
#include "framework/graphics/IGraphics.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "platform/raster/RasterBitmap.h"
#include "tests/support/headless/FilmstripControl.h"
#include "tests/support/headless/SyntheticImages.h"

// Pixel for pixel equality of two bitmaps of the same size.
inline bool SameImage(const RasterBitmap& a, const RasterBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Row(y)[x] != b.Row(y)[x]) return false;
  return true;
}

// Fills its area with one colour and counts its paints.
class SolidControl : public IControl {
 public:
  SolidControl(IRECT area, IColor colour) : IControl(nullptr, area), mColour(colour) {}
  bool Paint(IGraphics* graphics) override {
    ++mPaintCount;
    return graphics->FillRectArea(&mColour, &mArea, &mComposite);
  }
  IColor mColour;
  int mPaintCount = 0;
};

class PaintRig {
 public:
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 60;

  PaintRig() : mEditor(nullptr, kWidth, kHeight) {
    mEditor.CreateDrawSurfaces();
    mEditor.OpenEditorView(nullptr);
  }

  SolidControl* AddSolid(IRECT area, IColor colour = IColor(255, 40, 40, 40)) {
    auto* control = new SolidControl(area, colour);
    mEditor.AddControl(control);
    return control;
  }

  // A control showing a filmstrip of the given frame size and count, stacked vertically, bound to paramIdx.
  FilmstripControl* AddFilmstrip(int x, int y, int frameWidth, int frameHeight, int frames, int paramIdx = -1) {
    mStrips.push_back(SyntheticImages::MakeFilmstrip(frameWidth, frameHeight, frames, false));
    auto* control = new FilmstripControl(nullptr, x, y, IImageStrip::Of(mStrips.back().get(), frames, false), paramIdx);
    mEditor.AddControl(control);
    return control;
  }

  // Ticks until nothing is dirty; the number of ticks that presented something.
  int TickUntilClean() {
    int presented = 0;
    for (int i = 0; i < 10 && mEditor.Tick(); ++i) ++presented;
    return presented;
  }

  IGraphicsHeadless mEditor;
  std::vector<std::unique_ptr<RasterMemBitmap>> mStrips;
};
