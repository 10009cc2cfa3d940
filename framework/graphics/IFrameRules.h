#pragma once

#include <vector>

#include "framework/graphics/IImageStrip.h"
#include "framework/graphics/IRECT.h"

// The rules shared by every control that shows one frame of a filmstrip or picks one of n steps.

// The area one frame covers when the strip is placed at (x, y): the image's width and the height of
// one frame. A strip without frames (or none at all) covers nothing.
IRECT FilmstripFrameArea(int x, int y, const IImageStrip* image);

// The 1-based frame of an n-frame strip that shows a normalized value: value 0 is frame 1, value 1
// frame n, in between rounded to the nearest. Any value, NaN and infinities included, gives a
// frame of the strip (NaN the first); strips of fewer than two frames always show frame 1.
int FilmstripFrame(int frames, double value);

// The normalized value of step index (0-based) among count steps: index / (count - 1), and 0 when
// there are fewer than two steps.
double StepValue(int index, int count);

// The index of the first rectangle that contains the point (the controls' hit rule), -1 for none.
int FirstRectHit(const std::vector<IRECT>& rects, int x, int y);
