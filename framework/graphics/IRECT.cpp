/*
 * Integer rectangle arithmetic in which the all-zero rectangle stands for "none". Intersection,
 * union, clipping and point hits all special-case it. Contains and == compare coordinates plainly.
 */
#include "framework/graphics/IRECT.h"

#include <algorithm>

bool IRECT::Empty() const { return mLeft == 0 && mTop == 0 && mRight == 0 && mBottom == 0; }

bool IRECT::Intersects(const IRECT& other) const {
  if (Empty() || other.Empty()) return false;
  // For example, A(0,0,10,10) and B(10,0,20,10): A.Intersects(B) is true because 10 >= 10, but
  // B.Intersects(A) is false because 10 < 10 fails.
  return mRight >= other.mLeft && mLeft < other.mRight && mBottom >= other.mTop && mTop < other.mBottom;
}

IRECT IRECT::Union(const IRECT& other) const {
  // The empty rectangle acts as the identity for union, so a union can start from IRECT().
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return IRECT(std::min(mLeft, other.mLeft), std::min(mTop, other.mTop), std::max(mRight, other.mRight),
               std::max(mBottom, other.mBottom));
}

IRECT IRECT::Clip(const IRECT& other) const {
  // Rectangles that do not meet clip to the empty one; a pair that only touches at an edge clips
  // to a zero-width rectangle, which is not empty.
  if (!Intersects(other)) return IRECT();
  return IRECT(std::max(mLeft, other.mLeft), std::max(mTop, other.mTop), std::min(mRight, other.mRight),
               std::min(mBottom, other.mBottom));
}

bool IRECT::Contains(const IRECT& inner) const {
  return mLeft <= inner.mLeft && mTop <= inner.mTop && inner.mRight <= mRight && inner.mBottom <= mBottom;
}

bool IRECT::operator==(const IRECT& other) const {
  return mLeft == other.mLeft && mTop == other.mTop && mRight == other.mRight && mBottom == other.mBottom;
}

bool IRECT::ContainsPoint(int x, int y) const {
  if (Empty()) return false;
  return mLeft <= x && x < mRight && mTop <= y && y < mBottom;
}
