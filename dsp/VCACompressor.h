#pragma once

#include "dsp/CompressorFrame.h"

// Feed-forward compressor: an RMS detector on the input, a threshold and a ratio on linear
// amplitude.
class VCACompressor final : public CompressorFrame {
 public:
  VCACompressor();

  // Works with the rate truncated to a whole number of hertz.
  void PrepareForRate(double rate) override;
  void SetOversampling(bool on) override;
  void CompressBlock(double* interleaved, int n) override;
  void ResetHistory() override;
  bool HistoryIsFinite() const override;

  double mAttackCoef = 0;   // while the level rises
  double mReleaseCoef = 0;  // while it falls
  double mRatio = 1.0;
  double mThreshold = 0;  // linear amplitude
  double mEnvelope = 0;   // smoothed RMS level
  double mAttackMs = 9.989999771118164;
  double mReleaseMs = 100;
  double mMeanSquare = 0;
  double mRmsCoef = 0;

 private:
  void UpdateCoefficients(double rate);
};
