/*
 * Maps normalized values to filmstrip frames and steps, and places a frame; each function returns
 * a fixed answer for degenerate input instead of dividing by zero.
 */
#include "framework/graphics/IFrameRules.h"

#include <cstddef>

IRECT FilmstripFrameArea(int x, int y, const IImageStrip* image) {
  if (!image || image->mFrames < 1) return IRECT(x, y, x, y);
  return IRECT(x, y, x + image->mWidth, y + image->mHeight / image->mFrames);
}

int FilmstripFrame(int frames, double value) {
  if (frames < 2) return 1;
  // Compared before truncating: converting NaN or a huge value to int first would be undefined.
  const double c = (frames - 1) * value + 0.5;
  // Worked: 5 frames and value 0.6 give c = 2.9, frame 3; value 1 gives 4.5, frame 5; NaN fails
  // this test and gives frame 1.
  if (!(c >= 0.0)) return 1;
  if (c >= frames) return frames;
  return static_cast<int>(c) + 1;
}

double StepValue(int index, int count) {
  if (count < 2) return 0.0;
  return static_cast<double>(index) / (count - 1);
}

int FirstRectHit(const std::vector<IRECT>& rects, int x, int y) {
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (rects[i].ContainsPoint(x, y)) return static_cast<int>(i);
  return -1;
}
