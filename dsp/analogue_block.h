#pragma once

#include <cstdint>
#include <vector>

#include "dsp/saturator.h"

// The optional "analogue" stage: low-order harmonics from a band-limited copy of the signal, a
// clip to +-1, a 10 Hz DC blocker and a noise floor below 1e-7. Works in place on interleaved
// stereo doubles.
class analogue_block {
 public:
  // Frames the scratch copy holds before any SetMaxBlockSize; longer blocks run in pieces.
  static constexpr int kDefaultMaxFrames = 4096;

  analogue_block();
  virtual ~analogue_block() = default;

  virtual void SetChannelMismatch(bool on);

  // Model 0 serves the EQ and the VCA compressor, 1 the FET compressor, 2 the opto compressor.
  // extraFilters changes nothing that processing uses. Reseeds the C library generator.
  void PrepareForRate(int rate, bool extraFilters, int model);

  // Grows the scratch copy so blocks up to this length run in one piece. Allocates: call it off
  // the audio path.
  void SetMaxBlockSize(int frames);

  void ProcessBlock(double* interleaved, int n);

  // Forgets what the stage has heard: the band-limiting filter and the DC blocker start from rest.
  // The noise generator runs on whatever the signal, so it carries on where it is.
  void ResetHistory();

  int mSampleRate = 44100;
  double mDcPreviousInput[2] = {0, 0};  // left, right
  double mDcPreviousOutput[2] = {0, 0};
  double mDcA0 = 0;  // y = a0 x + a1 x_prev + b1 y_prev
  double mDcA1 = 0;
  double mDcB1 = 0;
  double mTolerance1 = 0;
  double mTolerance2 = 0;
  uint32_t mNoiseA = 0x67452301;
  uint32_t mNoiseB = 0xefcdab89;
  double mNoiseScale = 4.656612873077393e-10;  // 2^-31
  bool mChannelMismatch = false;
  saturator mSaturator;

 private:
  void ProcessPiece(double* interleaved, int n);
  void ApplyToleranceGains(int n);
  void ShapeClipAndBlockDc(double* interleaved, int n);

  std::vector<double> mScratch;
};

// The harmonics added for a band-limited sample x at the given drive: odd terms fixed, even terms
// scaled by the drive.
double AnalogueHarmonics(double x, double drive);
