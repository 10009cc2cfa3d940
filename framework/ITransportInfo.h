#pragma once

// A snapshot of the host transport, filled by the adapters.
struct ITransportInfo {
  double mBpm = 0.0;
  double mSamplePosition = 0.0;
  double mQuarterPosition = 0.0;
  double mBarStartQuarter = 0.0;
  double mLoopStartQuarter = 0.0;
  double mLoopEndQuarter = 0.0;
  int mBeatsPerBar = 0;
  int mBeatUnit = 0;
  bool mPlaying = false;
  bool mLooping = false;
};
