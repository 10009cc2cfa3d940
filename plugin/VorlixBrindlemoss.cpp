/*
 * Implements the plug-in's construction and its responses to host events. BuildPlugin defines the
 * parameters, builds and binds an editor when the platform supplies one, and sets the processors'
 * fixed flags. Parameter changes update the gains or reapply the track type under the instance
 * lock. Reinitialize prepares the followers and processors for the host rate, then reapplies the
 * track type, which needs the EQ's rate already set. SetMaxBlockFrames grows the stereo scratch
 * buffer before the base class accepts the new size.
 */
#include "plugin/VorlixBrindlemoss.h"

#include <climits>
#include <cmath>
#include <mutex>
#include <new>

#include "framework/IPlatform.h"
#include "framework/graphics/IGraphics.h"
#include "plugin/EditorLayout.h"

namespace {

// The gain parameters span -15 to +15 dB in 0.1 dB steps, with a squared taper.
constexpr double kGainRangeDb = 15;
constexpr double kGainStepDb = 0.1;
constexpr double kGainTaperPower = 2.0;

// The rate the follower and processor set-up truncates to an integer; anything outside this
// range cannot be truncated (or divided by) and leaves the previous set-up in place.
bool IsUsableSampleRate(double rate) { return rate >= 1 && rate <= INT_MAX; }

}  // namespace

void VorlixBrindlemoss::BuildPlugin() {
  DefineParameters();
  // The platform's editor, where it has one; the version label joins it as the last step. Binding hands it to
  // the plug-in, which owns it from then on: this pointer only borrows it for the constructor's steps.
  IGraphics* editor = CreatePlatformGraphics(this, EditorLayout::kWidth, EditorLayout::kHeight, 0);
  if (editor) EditorLayout::AttachControlsAndBind(this, editor);
  CapturePresets("-", 1);

  mEQ.mChannelMismatch = true;
  mEQ.mAnalogueOn = false;
  for (CompressorFrame* compressor : mCompressors) {
    compressor->mChannelMismatch = true;
    compressor->mAnalogueOn = false;
    compressor->SetOversampling(false);
  }

  // Two values per frame, the same sizing SetMaxBlockFrames uses.
  mStereo.assign(2 * static_cast<size_t>(kInitialScratchFrames), 0.0);
  // Added only after the processor set-up, as the editor's last control.
  if (editor) EditorLayout::AttachVersionLabel(this, editor);
}

void VorlixBrindlemoss::DefineParameters() {
  GetParam(kInputGain)->DefineDouble("Input Gain", 0, -kGainRangeDb, kGainRangeDb, kGainStepDb, "dB");
  GetParam(kInputGain)->SetTaperPower(kGainTaperPower);
  GetParam(kOutputGain)->DefineDouble("Output Gain", 0, -kGainRangeDb, kGainRangeDb, kGainStepDb, "dB");
  GetParam(kOutputGain)->SetTaperPower(kGainTaperPower);
  GetParam(kEffectAmount)->DefineInt("Effect Amount", 50, 0, 100, "%");
  GetParam(kAutoInputGain)->DefineBool("Auto Input Gain", false);
  GetParam(kAutoOutputGain)->DefineBool("Auto Output Gain", false);
  IParam* trackType = GetParam(kTrackType);
  // The default, kTrackTypeCount - 1, is type 13, "Generic Instrument".
  trackType->DefineEnum("Track Type", kTrackTypeCount - 1, kTrackTypeCount);
  for (int type = 0; type < kTrackTypeCount; ++type) trackType->AddValueText(type, TrackTypeNames[type]);
}

void VorlixBrindlemoss::ParamChanged(int paramIdx, int) {
  std::lock_guard<IInstanceLock> lock(mLock);
  switch (paramIdx) {
    case kInputGain:
      mInputGain = GetParam(kInputGain)->DecibelsToGain();
      break;
    case kOutputGain:
      mOutputGain = GetParam(kOutputGain)->DecibelsToGain();
      break;
    case kEffectAmount:
      // Maps 0..100 % onto the 0..1 amount the gain laws take; 50 % gives 0.5.
      mEffectAmount = GetParam(kEffectAmount)->ToNormalized();
      // Falls through, so the new amount is written into the EQ and compressor straight away.
      [[fallthrough]];
    case kTrackType:
      ApplyTrackType();
      // A new sound: Auto Output Gain measures afresh.
      mOutputFollower.mPeakHold = 0;
      break;
    case kAutoInputGain:
      TakeAutoGainSwitch(kAutoInputGain, kInputGain, mInputFollower, mAutoInputGain, mInputGain, mInputGainControl);
      break;
    case kAutoOutputGain:
      TakeAutoGainSwitch(kAutoOutputGain, kOutputGain, mOutputFollower, mAutoOutputGain, mOutputGain,
                         mOutputGainControl);
      break;
    default:
      break;
  }
}

// Switching an automatic gain makes it measure afresh from the next block.
void VorlixBrindlemoss::TakeAutoGainSwitch(int switchIdx, int gainIdx, LevelFollower& follower, bool& on, double& gain,
                                           int gainControl) {
  follower.mPeakHold = 0;
  on = GetParam(switchIdx)->mPlainValue >= 0.5;
  gain = GetParam(gainIdx)->DecibelsToGain();
  // The gain knob is set back to the parameter's own value, replacing whatever the automatic gain
  // last pushed into it.
  PushValueToEditorControl(gainControl, GetParam(gainIdx)->ToNormalized());
}

void VorlixBrindlemoss::Reinitialize() {
  std::lock_guard<IInstanceLock> lock(mLock);
  const double hostRate = SampleRate();
  if (!IsUsableSampleRate(hostRate)) return;
  const int rate = static_cast<int>(hostRate);
  // Falls to 1 % (-40 dB) in 400 ms.
  const double coef = std::pow(0.01, 1 / (static_cast<double>(rate) * 400 * 0.001));
  for (LevelFollower* follower : {&mInputFollower, &mOutputFollower}) {
    // Equal coefficients make rising and falling follow the same curve; the hold restarts at its
    // prepared value.
    follower->mAttackCoef = follower->mReleaseCoef = coef;
    follower->mPeakHold = LevelFollower::kPreparedPeakHold;
  }
  mEQ.mSampleRate = rate;
  mEQ.mAnalogue.PrepareForRate(rate, false, 0);
  // The compressors get the unrounded host rate, while the EQ and followers get the truncated
  // integer.
  for (CompressorFrame* compressor : mCompressors) compressor->PrepareForRate(hostRate);
  // Comes last because the track-type writes normalise by mEQ.mSampleRate and compute compressor
  // coefficients at the rates just prepared.
  ApplyTrackType();
}

void VorlixBrindlemoss::ApplyTrackType() {
  // ParamChanged calls this while holding the same lock, so IInstanceLock must allow one thread to
  // take it again.
  std::lock_guard<IInstanceLock> lock(mLock);
  const double value = GetParam(kTrackType)->mPlainValue;
  // The negated test also rejects NaN; an out-of-range or NaN value leaves the current settings in
  // place.
  if (!(value >= 0 && value < kTrackTypeCount)) return;
  const int type = static_cast<int>(value);
  const CompressorModel model = WriteTrackTypeSettings(type, mEffectAmount, Processors());
  mCompressorModel = model;
  // Points into this instance's own compressors, picked by the model just written.
  mActiveCompressor = &Processors().Compressor(model);
}

void VorlixBrindlemoss::ActivationChanged(bool active) {
  std::lock_guard<IInstanceLock> lock(mLock);
  // Only activation clears the history; deactivation leaves it.
  if (active) ClearSignalState();
}

bool VorlixBrindlemoss::SetMaxBlockFrames(int frames) {
  std::lock_guard<IInstanceLock> lock(mLock);
  if (frames < 0) return false;
  const size_t needed = 2 * static_cast<size_t>(frames);
  // The buffer only grows, so a smaller block size keeps the larger allocation.
  if (needed > mStereo.size()) {
    try {
      mStereo.resize(needed, 0.0);
    } catch (const std::bad_alloc&) {
      // On allocation failure the old buffer and old maximum stay in force, and the base class is
      // not told of the new size.
      return false;
    }
  }
  return PluginFormatBase::SetMaxBlockFrames(frames);
}
