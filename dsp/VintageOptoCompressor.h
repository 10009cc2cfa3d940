#pragma once

#include "dsp/CompressorFrame.h"
#include "dsp/filters/BiquadFilter.h"

// Feedback compressor with an opto cell's two-speed release: the output, through a high-shelf
// side chain, drives the saturating gain curve.
class VintageOptoCompressor final : public CompressorFrame {
 public:
  VintageOptoCompressor();

  void PrepareForRate(double rate) override;
  void SetOversampling(bool on) override;
  void CompressBlock(double* interleaved, int n) override;
  void ResetHistory() override;
  bool HistoryIsFinite() const override;

  double mAttackCoef = 0;       // 10 ms
  double mFastReleaseCoef = 0;  // 60 ms, down to 90 % of the level at the end of an attack
  double mSlowReleaseCoef = 0;  // 600 ms, below that
  double mEnvelope = 0;
  double mReleaseHold = 0;  // where the fast release hands over to the slow one
  bool mAttacking = false;
  double mLevel = 0;
  Dsp::BiquadHighShelf<1> mSideChain;
  double mDetectorScale = 0;  // mLevel x 450, refreshed every block

 private:
  void UpdateCoefficients(double rate);
};
