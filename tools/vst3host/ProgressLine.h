// The "processing: N%" line on stderr for long files. Drawn only where someone watches it (a terminal), and
// ended with its own line break so that nothing printed afterwards runs into it.
#pragma once

#include <cstdint>
#include <ostream>

namespace vst3host {

class ProgressLine {
 public:
  // Nothing is shown unless `shown`, or when `totalFrames` is not known.
  ProgressLine(std::ostream& err, bool shown, int64_t totalFrames);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  // Ends the line if it was drawn.
  ~ProgressLine() { finish(); }

  void update(int64_t framesDone);
  // Ends the line; later updates draw nothing.
  void finish();

 private:
  std::ostream& mErr;
  bool mShown;
  int64_t mTotalFrames;
  int mPercentShown = -1;
};

}  // namespace vst3host
