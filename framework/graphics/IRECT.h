#pragma once

// An integer rectangle in editor pixels: origin at the top left, y growing downwards, right and
// bottom edges outside. (0, 0, 0, 0) is the one "empty" rectangle; a zero-width rectangle elsewhere
// is not empty, because the paint cycle and the hit tests treat only the all-zero area as "none".
struct IRECT {
  int mLeft = 0;
  int mTop = 0;
  int mRight = 0;
  int mBottom = 0;

  IRECT() = default;
  IRECT(int left, int top, int right, int bottom) : mLeft(left), mTop(top), mRight(right), mBottom(bottom) {}

  bool Empty() const;
  int Width() const { return mRight - mLeft; }
  int Height() const { return mBottom - mTop; }

  // Not symmetric at the edges: a rectangle whose right edge equals the other's left edge meets it,
  // one whose left edge equals the other's right edge does not. The paint cycle relies on this order.
  bool Intersects(const IRECT& other) const;
  IRECT Union(const IRECT& other) const;
  IRECT Clip(const IRECT& other) const;
  // True when the other rectangle lies wholly inside this one (edges included).
  bool Contains(const IRECT& inner) const;
  // The hit rule of controls: left and top edges inside, right and bottom edges outside; the empty
  // rectangle contains no point, not even (0, 0).
  bool ContainsPoint(int x, int y) const;

  bool operator==(const IRECT& other) const;
  bool operator!=(const IRECT& other) const { return !(*this == other); }
};
