#include "tools/vst3host/ProgressLine.h"

#include <algorithm>

namespace vst3host {

ProgressLine::ProgressLine(std::ostream& err, bool shown, int64_t totalFrames)
    : mErr(err), mShown(shown && totalFrames > 0), mTotalFrames(totalFrames) {}

void ProgressLine::update(int64_t framesDone) {
  if (!mShown) return;
  // The header's length may be more than the data holds; the line never claims more than all of it.
  const int percent = static_cast<int>(std::min<int64_t>(100, 100 * framesDone / mTotalFrames));
  if (percent == mPercentShown) return;
  mPercentShown = percent;
  mErr << "\rprocessing: " << percent << "%" << std::flush;
}

void ProgressLine::finish() {
  if (mShown && mPercentShown >= 0) mErr << "\n" << std::flush;
  mShown = false;
}

}  // namespace vst3host
