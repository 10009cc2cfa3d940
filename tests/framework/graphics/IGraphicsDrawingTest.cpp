// Drawing operations: blend mapping, placement of the blend-less strokes, pixels, and every
// operation kept inside the area being painted.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/graphics/IRasterAdapter.h"
#include "tests/framework/graphics/PaintRig.h"

namespace {

// The colour every draw uses. Inked looks only at a pixel's alpha, so any pixel this colour
// touches counts.
const IColor kInk(255, 10, 200, 30);

// A rig whose paint area is set to the given rectangle, with nothing drawn yet.
class DrawingRig : public PaintRig {
 public:
  // The solid control has an empty area and inks nothing, so the surface stays blank while
  // PaintRegion sets the paint area that later draws are clipped to.
  explicit DrawingRig(IRECT paintArea) {
    AddSolid(IRECT());
    mEditor.PaintRegion(&paintArea);
  }
  bool Inked(int x, int y) const { return mEditor.ReadPixel(x, y).mAlpha != 0; }
};

}  // namespace

// A null blend maps to mode 0x10000 at full alpha. Each listed mode keeps the blend's own alpha,
// and the unknown mode 9 falls back to 0x10000.
TEST(Drawing, BlendsMapToTheKitsModes) {
  struct Case {
    const IChannelBlend* blend;
    int mode;
    float alpha;
  };
  const IChannelBlend copy(kBlendCopy, 0.5f), add(kBlendAdditive, 0.75f), dodge(kBlendDodge, 1.0f),
      alpha(kBlendAlpha, 0.25f), unknown(9, 0.5f);
  const Case cases[] = {{nullptr, 0x10000, 1.0f}, {&copy, 0, 0.5f},         {&add, 0x10001, 0.75f},
                        {&dodge, 0x10002, 1.0f},  {&alpha, 0x10000, 0.25f}, {&unknown, 0x10000, 0.5f}};
  for (const Case& c : cases) {
    const IKitBlend kit = KitBlendFor(c.blend);
    EXPECT_EQ(kit.mMode, c.mode);
    EXPECT_FLOAT_EQ(kit.mAlpha, c.alpha);
  }
}

// Both strokes cover their span inclusively: the vertical one at x = 20 inks y = 10 and y = 20,
// and the horizontal one at y = 18 inks x = 10 and x = 30. The outline inks all four edges,
// including corners and midpoints, and leaves the interior at (20, 15) blank.
TEST(Drawing, PlainStrokesLandWhereTheirFractionsSay) {
  DrawingRig rig(IRECT(0, 0, PaintRig::kWidth, PaintRig::kHeight));
  const IRECT r(10, 10, 30, 20);
  rig.mEditor.StrokeVerticalAt(&kInk, &r, 0.5f);     // x = 10 + int(20 x 0.5)
  rig.mEditor.StrokeHorizontalAt(&kInk, &r, 0.25f);  // y = 20 - int(10 x 0.25), measured upwards
  rig.mEditor.StrokeVerticalAt(&kInk, &r, 3.0f);     // clamped to the right edge
  EXPECT_TRUE(rig.Inked(20, 10));
  EXPECT_TRUE(rig.Inked(20, 20));
  EXPECT_FALSE(rig.Inked(19, 15));
  EXPECT_TRUE(rig.Inked(10, 18));
  EXPECT_TRUE(rig.Inked(30, 18));
  EXPECT_FALSE(rig.Inked(15, 17));
  EXPECT_TRUE(rig.Inked(30, 12));

  DrawingRig outline(IRECT(0, 0, PaintRig::kWidth, PaintRig::kHeight));
  outline.mEditor.StrokeRectOutline(&kInk, &r);
  for (const auto& p : {std::pair{10, 10}, {30, 10}, {10, 20}, {30, 20}, {20, 10}, {20, 20}, {10, 15}, {30, 15}})
    EXPECT_TRUE(outline.Inked(p.first, p.second)) << p.first << "," << p.second;
  EXPECT_FALSE(outline.Inked(20, 15));
}

// Writes at x = kWidth or x = -1 are refused, and reading outside the surface returns the
// all-transparent colour.
TEST(Drawing, PixelsRoundTripInsideTheSurfaceOnly) {
  DrawingRig rig(IRECT(0, 0, PaintRig::kWidth, PaintRig::kHeight));
  EXPECT_TRUE(rig.mEditor.WritePixel(&kInk, 5, 6));
  EXPECT_EQ(rig.mEditor.ReadPixel(5, 6), kInk);
  EXPECT_FALSE(rig.mEditor.WritePixel(&kInk, PaintRig::kWidth, 0));
  EXPECT_FALSE(rig.mEditor.WritePixel(&kInk, -1, 0));
  EXPECT_EQ(rig.mEditor.ReadPixel(-1, 0), IColor(0, 0, 0, 0));
  EXPECT_NE(rig.mEditor.SurfacePixels(), nullptr);
}

// This editor is never opened or painted into, so it has no surface; every drawing call returns
// false and the pixel pointer is null.
TEST(Drawing, WithoutSurfaceNothingIsDrawn) {
  IGraphicsHeadless editor(nullptr, 20, 20);
  const IRECT r(0, 0, 10, 10);
  EXPECT_FALSE(editor.FillRectArea(&kInk, &r, nullptr));
  EXPECT_FALSE(editor.StrokeLine(&kInk, 0, 0, 5, 5, nullptr, true));
  EXPECT_FALSE(editor.WritePixel(&kInk, 1, 1));
  EXPECT_EQ(editor.SurfacePixels(), nullptr);
}

// Every draw reaches past the paint area (20, 10, 60, 40). Each one runs on a fresh rig and must
// ink at least one pixel inside that area and none outside it.
TEST(Drawing, EveryOperationStaysInsideThePaintArea) {
  const IRECT paint(20, 10, 60, 40);
  const IRECT big(0, 0, PaintRig::kWidth, PaintRig::kHeight);
  const IRECT crossing(30, 20, 90, 55);
  const int xs[] = {0, 99, 50};
  const int ys[] = {0, 0, 59};
  const auto stripBitmap = SyntheticImages::MakeFilmstrip(PaintRig::kWidth, PaintRig::kHeight, 1, false);
  const IImageStrip strip = IImageStrip::Of(stripBitmap.get(), 1, false);
  using Draw = std::function<void(IGraphics&)>;
  const std::vector<Draw> draws = {
      [&](IGraphics& g) { g.FillRectArea(&kInk, &big, nullptr); },
      [&](IGraphics& g) { g.FillRoundedBox(&kInk, &big, nullptr, 8, true); },
      [&](IGraphics& g) { g.StrokeRoundedBox(&kInk, &crossing, nullptr, 8, true); },
      [&](IGraphics& g) { g.StrokeLine(&kInk, 0, 0, 99, 59, nullptr, true); },
      [&](IGraphics& g) { g.StrokeSpoke(&kInk, 40, 25, 1.0f, 0, 200, nullptr, false); },
      [&](IGraphics& g) { g.StrokeArc(&kInk, 40, 25, 18, 0, 6, nullptr, true); },
      [&](IGraphics& g) { g.StrokeCircle(&kInk, 40, 25, 18, nullptr, true); },
      [&](IGraphics& g) { g.FillDisc(&kInk, 40, 25, 50, nullptr, true); },
      [&](IGraphics& g) { g.FillTri(&kInk, 0, 0, 99, 0, 50, 59, nullptr); },
      [&](IGraphics& g) { g.FillConvexShape(&kInk, xs, ys, 3, nullptr); },
      [&](IGraphics& g) { g.StrokeHorizontal(&kInk, 25, 0, 99); },
      [&](IGraphics& g) { g.StrokeVertical(&kInk, 40, 0, 59); },
      [&](IGraphics& g) { g.StrokeRectOutline(&kInk, &paint); },
      [&](IGraphics& g) { g.PlotPoint(&kInk, 70.0f, 5.0f, nullptr), g.PlotPoint(&kInk, 30.0f, 20.0f, nullptr); },
      [&](IGraphics& g) { g.WritePixel(&kInk, 70, 5), g.WritePixel(&kInk, 30, 20); },
      [&](IGraphics& g) { g.BlitBitmap(&strip, &big, 0, 0, nullptr); },
      [&](IGraphics& g) { g.BlitRotated(&strip, 40, 25, 0.3, 0, nullptr); },
      [&](IGraphics& g) { g.BlitRotatedMasked(&strip, &strip, &strip, 0, 0, 30.0, nullptr); },
  };
  for (size_t i = 0; i < draws.size(); ++i) {
    DrawingRig rig(paint);
    draws[i](rig.mEditor);
    int inkedInside = 0;
    int inkedOutside = 0;
    for (int y = 0; y < PaintRig::kHeight; ++y)
      for (int x = 0; x < PaintRig::kWidth; ++x)
        if (rig.Inked(x, y)) ++(paint.Contains(IRECT(x, y, x + 1, y + 1)) ? inkedInside : inkedOutside);
    EXPECT_GT(inkedInside, 0) << "draw " << i;
    EXPECT_EQ(inkedOutside, 0) << "draw " << i;
  }
}
