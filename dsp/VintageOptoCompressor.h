#pragma once

#include "dsp/CompressorFrame.h"
#include "dsp/filters/BiquadFilter.h"

// Feedback compressor with an opto cell's two-speed release: the output, through a high-shelf
// side chain, drives the saturating gain curve.
class VintageOptoCompressor : public CompressorFrame {
 public:
  VintageOptoCompressor();

  void PrepareForRate(double rate);
  void SetOversampling(bool on);
  void ProcessBlock(double* interleaved, int n);
  void CompressBlock(double* interleaved, int n);

  // Forgets what the compressor has heard (detector, carried gain, analogue stage, oversampling
  // filters) and keeps its settings and coefficients.
  void ResetHistory();
  // Whether the carried gain and the detector are finite; a non-finite detector never recovers
  // by itself.
  bool HistoryIsFinite() const;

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
