#pragma once

#include "framework/graphics/IRECT.h"

// The editor counts integer pixels from the top left; the Cocoa view counts points from the bottom left, one
// point per pixel. These are the only conversions between the two. editorHeight is the editor's mEditorHeight.

// A rectangle in view points as the view passes it to AppKit.
struct CocoaViewRect {
  int mX = 0;
  int mY = 0;
  int mWidth = 0;
  int mHeight = 0;
  bool operator==(const CocoaViewRect& other) const {
    return mX == other.mX && mY == other.mY && mWidth == other.mWidth && mHeight == other.mHeight;
  }
};

// One pixel wider and taller than the IRECT (to its right and below), so an invalidation always covers the
// pixels a control's outside edge touches.
CocoaViewRect ViewRectOfIRect(const IRECT& area, int editorHeight);

// The rectangle AppKit asks the view to draw, each coordinate truncated first.
IRECT IRectOfViewRect(double x, double y, double width, double height, int editorHeight);

// Where a pointer event at view point (px, py) lands in the editor. The 2 and 3 point offsets put the hot spot
// where the system's arrow pointer draws its tip.
void EditorPointOfViewPoint(double px, double py, int editorHeight, int* x, int* y);
