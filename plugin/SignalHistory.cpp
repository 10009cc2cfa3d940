/*
 * Resets the processors' signal-dependent state: filters and detectors are reset and a
 * compressor's carried gain returns to 1, while settings stay untouched. HistoryIsFinite tests
 * each compressor's floating state for non-finite values.
 */
#include "plugin/SignalHistory.h"

#include <cmath>

namespace {

void ClearAnalogueStage(analogue_block& stage) {
  for (int channel = 0; channel < 2; ++channel) {
    stage.mDcPreviousInput[channel] = 0;
    stage.mDcPreviousOutput[channel] = 0;
  }
  stage.mSaturator.mBandLimit.Reset();
}

void ClearCompressorFrame(CompressorFrame& frame) {
  // The carried gain goes back to 1, not 0.
  frame.mGain = 1.0;
  ClearAnalogueStage(frame.mAnalogue);
  frame.mUpsampler.Reset();
  frame.mDownsampler.Reset();
}

}  // namespace

void ClearSignalHistory(analog_eq& eq) {
  eq.mHighPass.Reset();
  eq.mLowPass.Reset();
  eq.mHighShelf.Reset();
  eq.mLowShelf.Reset();
  eq.mPeak1.Reset();
  eq.mPeak2.Reset();
  eq.mPeak3.Reset();
  ClearAnalogueStage(eq.mAnalogue);
}

void ClearSignalHistory(VCACompressor& vca) {
  ClearCompressorFrame(vca);
  vca.mEnvelope = 0;
  vca.mMeanSquare = 0;
}

void ClearSignalHistory(VintageFETCompressor& fet) {
  ClearCompressorFrame(fet);
  fet.mEnvelope = 0;
}

void ClearSignalHistory(VintageOptoCompressor& opto) {
  ClearCompressorFrame(opto);
  opto.mEnvelope = 0;
  opto.mReleaseHold = 0;
  // The opto detector also restarts in its non-attacking state, with no release hold and a reset
  // side-chain filter.
  opto.mAttacking = false;
  opto.mSideChain.Reset();
}

bool HistoryIsFinite(const VCACompressor& vca) {
  return std::isfinite(vca.mGain) && std::isfinite(vca.mEnvelope) && std::isfinite(vca.mMeanSquare);
}

bool HistoryIsFinite(const VintageFETCompressor& fet) {
  return std::isfinite(fet.mGain) && std::isfinite(fet.mEnvelope);
}

bool HistoryIsFinite(const VintageOptoCompressor& opto) {
  // The opto's attacking flag and side-chain filter are not tested; only its floating values are.
  return std::isfinite(opto.mGain) && std::isfinite(opto.mEnvelope) && std::isfinite(opto.mReleaseHold);
}
