#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "plugin/VorlixBrindlemoss.h"

// Two planar channels run through a plug-in block by block, the way the framework's lanes hand them
// over (both lanes always present; lane 1 marked unconnected for mono).
struct StereoSignal {
  std::vector<double> left;
  std::vector<double> right;

  explicit StereoSignal(size_t frames = 0, double l = 0, double r = 0) : left(frames, l), right(frames, r) {}
  size_t Frames() const { return left.size(); }
};

inline StereoSignal RunBlocks(VorlixBrindlemoss& plugin, const StereoSignal& input, int blockSize) {
  StereoSignal output(input.Frames());
  StereoSignal in = input;
  // As an adapter does, for the whole of every block.
  std::lock_guard<IInstanceLock> processing(plugin.InstanceLock());
  for (size_t start = 0; start < input.Frames(); start += blockSize) {
    const int n = static_cast<int>(std::min<size_t>(blockSize, input.Frames() - start));
    double* inputs[2] = {in.left.data() + start, in.right.data() + start};
    double* outputs[2] = {output.left.data() + start, output.right.data() + start};
    plugin.ProcessBlockDouble(inputs, outputs, n);
  }
  return output;
}
