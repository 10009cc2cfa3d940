#pragma once

#include <string>
#include <vector>

// One channel of the plug-in's audio I/O. Before each block the adapter marks whether the host
// connected it and binds the host's buffer; mHostSlot is the lane's fixed entry in the pointer
// array handed to the processing callback, aimed either at a host buffer or at mSpare.
struct IAudioLane {
  bool mLinked = false;
  double** mHostSlot = nullptr;
  std::vector<double> mSpare;  // max-block-frames samples: stands in for the host's buffer
  std::string mLaneName;
};

struct IInputLane : IAudioLane {};

struct IOutputLane : IAudioLane {
  float* mFloatDest = nullptr;  // the host's 32-bit output buffer for the current block
};
