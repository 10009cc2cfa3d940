/*
 * Pins down IRECT's edge rules, which the paint cycle relies on: which rectangles count as empty,
 * how Intersects treats shared edges, and what Union, Clip and Contains return at edges and with
 * empty operands.
 */
#include "framework/graphics/IRECT.h"

#include <gtest/gtest.h>

// Emptiness means all four fields are zero, not zero width or height: (5,5,5,10) has no width but
// is not empty.
TEST(IRECT, OnlyAllZeroIsEmpty) {
  EXPECT_TRUE(IRECT().Empty());
  EXPECT_TRUE(IRECT(0, 0, 0, 0).Empty());
  EXPECT_FALSE(IRECT(5, 5, 5, 10).Empty());
  EXPECT_FALSE(IRECT(0, 0, 0, 1).Empty());
}

// Intersects counts a.right == b.left or a.bottom == b.top as meeting, but not the reverse, so
// swapping the arguments can change the answer. An empty rectangle on either side never meets
// anything.
TEST(IRECT, IntersectsIsAsymmetricAtTheEdges) {
  struct Case {
    IRECT a, b;
    bool meets;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {10, 0, 20, 10}, true},   // a's right edge on b's left edge
      {{10, 0, 20, 10}, {0, 0, 10, 10}, false},  // a's left edge on b's right edge
      {{0, 0, 10, 10}, {0, 10, 10, 20}, true},   // a's bottom on b's top
      {{0, 10, 10, 20}, {0, 0, 10, 10}, false},  // a's top on b's bottom
      {{0, 0, 10, 10}, {5, 5, 6, 6}, true},
      {{0, 0, 10, 10}, {11, 0, 20, 10}, false},
      {{0, 0, 10, 10}, {}, false},
      {{}, {0, 0, 10, 10}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a.Intersects(c.b), c.meets) << c.a.mLeft << "," << c.b.mLeft;
}

// An empty operand is skipped rather than stretching the result to include (0,0).
TEST(IRECT, UnionSkipsEmptyAndCoversBoth) {
  EXPECT_EQ(IRECT().Union(IRECT(1, 2, 3, 4)), IRECT(1, 2, 3, 4));
  EXPECT_EQ(IRECT(1, 2, 3, 4).Union(IRECT()), IRECT(1, 2, 3, 4));
  EXPECT_EQ(IRECT(10, 10, 20, 20).Union(IRECT(30, 5, 40, 15)), IRECT(10, 5, 40, 20));
}

// Rectangles that only share an edge clip to empty, as does clipping against an empty rectangle.
TEST(IRECT, ClipIsTheOverlapOrEmpty) {
  EXPECT_EQ(IRECT(10, 10, 60, 60).Clip(IRECT(40, 0, 100, 100)), IRECT(40, 10, 60, 60));
  EXPECT_TRUE(IRECT(10, 0, 20, 10).Clip(IRECT(0, 0, 10, 10)).Empty());
  EXPECT_TRUE(IRECT(10, 10, 60, 60).Clip(IRECT()).Empty());
}

// Edges are inclusive: a rectangle contains itself, but not anything that sticks out by even one
// pixel on any side.
TEST(IRECT, ContainsIncludesTheEdges) {
  EXPECT_TRUE(IRECT(0, 0, 10, 10).Contains(IRECT(0, 0, 10, 10)));
  EXPECT_TRUE(IRECT(0, 0, 10, 10).Contains(IRECT(2, 2, 8, 8)));
  EXPECT_FALSE(IRECT(0, 0, 10, 10).Contains(IRECT(2, 2, 11, 8)));
  EXPECT_FALSE(IRECT(5, 5, 10, 10).Contains(IRECT(4, 5, 10, 10)));
}
