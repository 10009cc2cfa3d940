#pragma once

#include "dsp/CompressorFrame.h"

// Feedback compressor: a gated peak detector on the output drives the saturating gain curve.
class VintageFETCompressor final : public CompressorFrame {
 public:
  VintageFETCompressor();

  void PrepareForRate(double rate) override;
  void SetOversampling(bool on) override;
  void CompressBlock(double* interleaved, int n) override;
  void ResetHistory() override;
  bool HistoryIsFinite() const override;

  double mAttackCoef = 0;
  double mReleaseCoef = 0;
  double mAttackMs = 0.019999999552965164;
  double mReleaseMs = 50;
  double mDetectorGain = 0;
  double mEnvelope = 0;
  double mLevel = 0;

 private:
  void UpdateCoefficients(double rate);
  template <bool kAddRightOffset>
  void CompressFrames(double* interleaved, int n);
};
