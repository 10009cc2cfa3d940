/*
 * Converts between top-left editor pixels and bottom-left view points by flipping on the editor
 * height.
 */
#include "framework/mac/rules/CocoaGeometry.h"

CocoaViewRect ViewRectOfIRect(const IRECT& area, int editorHeight) {
  CocoaViewRect r;
  r.mX = area.mLeft;
  // E.g. with height 100, top 10 and bottom 19 give y 80 and height 10.
  r.mY = editorHeight - 1 - area.mBottom;
  r.mWidth = area.mRight - area.mLeft + 1;
  r.mHeight = area.mBottom - area.mTop + 1;
  return r;
}

IRECT IRectOfViewRect(double x, double y, double width, double height, int editorHeight) {
  const int ix = static_cast<int>(x);
  const int iy = static_cast<int>(y);
  const int iw = static_cast<int>(width);
  const int ih = static_cast<int>(height);
  // E.g. y 0 and height 10 in a 100-high editor give top 90 and bottom 100.
  return IRECT(ix, editorHeight - (ih + iy), iw + ix, editorHeight - iy);
}

void EditorPointOfViewPoint(double px, double py, int editorHeight, int* x, int* y) {
  *x = static_cast<int>(px) - 2;
  *y = editorHeight - static_cast<int>(py) - 3;
}
