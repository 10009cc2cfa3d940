/*
 * Checks the conversions between Cocoa view coordinates and the editor's IRECT coordinates for a
 * view kHeight pixels tall. It also checks that a rectangle invalidated in view terms paints back
 * as its IRECT, grown by one pixel.
 */
#include "framework/mac/rules/CocoaGeometry.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHeight = 280;

TEST(CocoaGeometry, PointerPositionsTruncateThenOffset) {
  struct Case {
    double px, py;
    int x, y;
  };
  // Every case works out as x = trunc(px) - 2 and y = kHeight - trunc(py) - 3. For (10.7, 270.2)
  // that gives 10 - 2 = 8 and 280 - 270 - 3 = 7.
  const Case cases[] = {
      {10.7, 270.2, 8, 7},
      {1.5, 279.9, -1, -2},  // negative positions go on as they are
      {0.0, 0.0, -2, 277},
      {-0.5, 300.0, -2, -23},  // truncation toward zero, not floor
  };
  for (const Case& c : cases) {
    int x = 0, y = 0;
    EditorPointOfViewPoint(c.px, c.py, kHeight, &x, &y);
    EXPECT_EQ(x, c.x) << c.px << "," << c.py;
    EXPECT_EQ(y, c.y) << c.px << "," << c.py;
  }
}

TEST(CocoaGeometry, InvalidationIsOnePixelLargerRightAndBelow) {
  // y is kHeight - bottom - 1 = 280 - 40 - 1 = 239, and width and height are each right - left + 1
  // = 21.
  const CocoaViewRect expected{10, 239, 21, 21};
  EXPECT_EQ(ViewRectOfIRect(IRECT(10, 20, 30, 40), kHeight), expected);
  const CocoaViewRect whole{0, -1, 401, 281};
  EXPECT_EQ(ViewRectOfIRect(IRECT(0, 0, 400, 280), kHeight), whole);
}

TEST(CocoaGeometry, DrawRectOfTheInvalidatedRectanglePaintsItsIRect) {
  // top is kHeight - y - height = 280 - 239 - 21 = 20, right is x + width = 31, and bottom is top
  // + height = 41. So IRECT(10, 20, 30, 40) comes back one pixel wider and taller.
  EXPECT_EQ(IRectOfViewRect(10, 239, 21, 21, kHeight), IRECT(10, 20, 31, 41));
  // Fractions are cut before the sums.
  EXPECT_EQ(IRectOfViewRect(10.9, 239.9, 21.9, 21.9, kHeight), IRECT(10, 20, 31, 41));
  EXPECT_EQ(IRectOfViewRect(0, 0, 400, 280, kHeight), IRECT(0, 0, 400, 280));
}

}  // namespace
