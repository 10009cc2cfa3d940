#include <algorithm>
#include <cmath>
#include <mutex>

#include "framework/IDecibels.h"
#include "plugin/VorlixBrindlemoss.h"

namespace {

constexpr double kAutoGainTarget = 0.125893;    // -18 dBFS
constexpr double kAutoGainMinimumPeak = 0.001;  // the automatic gains never divide by less

// A lane's samples from a frame offset on, or null for a lane the host gave no buffer.
const double* LaneFrom(double** lanes, int lane, int offset) { return lanes[lane] ? lanes[lane] + offset : nullptr; }

// A non-finite input sample would stay in every recursive filter and follower for good.
double FiniteOrSilence(double sample) { return std::isfinite(sample) ? sample : 0.0; }

// The output follower's samples: the sum of the two channels, not halved, or the left channel alone for a
// mono output. `finite` turns false at the first sample that is not finite.
auto OutputLevels(const double* stereo, bool stereoOutput, bool& finite) {
  return [stereo, stereoOutput, &finite](int i) {
    const double l = stereo[2 * i];
    const double r = stereo[2 * i + 1];
    finite = finite && std::isfinite(l) && std::isfinite(r);
    return stereoOutput ? l + r : l;
  };
}

}  // namespace

// The host's input for one piece as the plug-in hears it: non-finite samples and a lane the host gave no
// buffer or does not connect read as silence.
struct VorlixBrindlemoss::InputLanes {
  const double* left;
  const double* right;
  bool stereo;

  double Left(int i) const { return left ? FiniteOrSilence(left[i]) : 0.0; }
  double Right(int i) const { return right ? FiniteOrSilence(right[i]) : 0.0; }
  // What the input follower hears of a frame: the mean of the two channels, or the left channel alone for a
  // mono input.
  double Level(double l, double r) const { return stereo ? (l + r) * 0.5 : l; }
};

void VorlixBrindlemoss::ProcessBlockDouble(double** inputs, double** outputs, int nFrames) {
  if (nFrames <= 0 || !inputs || !outputs) return;
  // The scratch buffer holds a whole block of the size the host announced; longer blocks, which the
  // adapters never pass, are taken in pieces rather than refused.
  const int pieceFrames = static_cast<int>(mStereo.size() / 2);
  for (int offset = 0; offset < nFrames; offset += pieceFrames) {
    ProcessPiece(inputs, outputs, offset, std::min(pieceFrames, nFrames - offset));
  }
}

void VorlixBrindlemoss::ProcessPiece(double** inputs, double** outputs, int offset, int n) {
  // An input the host does not connect is silence, whatever its lane held before.
  const bool stereoInput = InputConnected(1);
  const InputLanes input{LaneFrom(inputs, 0, offset), stereoInput ? LaneFrom(inputs, 1, offset) : nullptr, stereoInput};
  // The automatic input gain needs the input level before the block is processed. Without it the input level
  // is only shown after the block, and the input follower runs beside the output follower, reading the
  // host's input a second time, so that their recursions overlap.
  const bool inputLevelFirst = mAutoInputGain;
  if (inputLevelFirst) {
    ReadAndMeasureInputs(input, n);
    ApplyAutoInputGain();
    ShowLevel(mInputMeterControl, mInputGain * mInputFollower.mPeakHold);
  } else {
    ReadInputs(input, n);
  }
  double* stereo = mStereo.data();
  const double inputGain = mInputGain;
  for (int i = 0; i < 2 * n; ++i) stereo[i] *= inputGain;

  RunProcessors(n);
  // The output follower hears the block as it checks it; a block that is not finite is silenced instead, and
  // silence after the signal state is cleared leaves the follower as the clearing leaves it.
  const LevelFollower outputFollowerBefore = mOutputFollower;
  const bool finite = inputLevelFirst ? MeasureFiniteOutput(n) : MeasureInputAndFiniteOutput(input, n);
  if (!inputLevelFirst) ShowLevel(mInputMeterControl, mInputGain * mInputFollower.mPeakHold);
  if (!finite || !CompressorHistoriesAreFinite()) {
    mOutputFollower = outputFollowerBefore;
    std::fill(stereo, stereo + 2 * n, 0.0);
    ClearSignalState();
  } else if (!mOutputFollower.IsFinite()) {
    mOutputFollower.Clear();
  }

  ApplyAutoOutputGain();
  ShowLevel(mOutputMeterControl, mOutputGain * mOutputFollower.mPeakHold);
  WriteOutputs(outputs, offset, n);
}

void VorlixBrindlemoss::ReadInputs(const InputLanes& input, int n) {
  double* stereo = mStereo.data();
  for (int i = 0; i < n; ++i) {
    stereo[2 * i] = input.Left(i);
    stereo[2 * i + 1] = input.Right(i);
  }
}

void VorlixBrindlemoss::ReadAndMeasureInputs(const InputLanes& input, int n) {
  double* stereo = mStereo.data();
  // The follower takes each frame as it is read: its recursion sets the pace, and the reading fits in beside
  // it.
  mInputFollower.FollowEach(n, [&input, stereo](int i) {
    const double l = input.Left(i);
    const double r = input.Right(i);
    stereo[2 * i] = l;
    stereo[2 * i + 1] = r;
    return input.Level(l, r);
  });
  KeepInputFollowerFinite();
}

bool VorlixBrindlemoss::MeasureFiniteOutput(int n) {
  bool finite = true;
  mOutputFollower.FollowEach(n, OutputLevels(mStereo.data(), OutputConnected(1), finite));
  return finite;
}

bool VorlixBrindlemoss::MeasureInputAndFiniteOutput(const InputLanes& input, int n) {
  bool finite = true;
  LevelFollower::FollowEachTogether(
      n, mInputFollower, [&input](int i) { return input.Level(input.Left(i), input.Right(i)); }, mOutputFollower,
      OutputLevels(mStereo.data(), OutputConnected(1), finite));
  KeepInputFollowerFinite();
  return finite;
}

// Only an input near the largest double can overflow the mean.
void VorlixBrindlemoss::KeepInputFollowerFinite() {
  if (!mInputFollower.IsFinite()) mInputFollower.Clear();
}

void VorlixBrindlemoss::RunProcessors(int n) {
  double* stereo = mStereo.data();
  mEQ.ProcessBlock(stereo, n);
  mActiveCompressor->ProcessBlock(stereo, n);
}

bool VorlixBrindlemoss::CompressorHistoriesAreFinite() const {
  return std::all_of(mCompressors.begin(), mCompressors.end(),
                     [](const CompressorFrame* compressor) { return compressor->HistoryIsFinite(); });
}

void VorlixBrindlemoss::ClearSignalState() {
  mInputFollower.Clear();
  mOutputFollower.Clear();
  mEQ.ResetHistory();
  for (CompressorFrame* compressor : mCompressors) compressor->ResetHistory();
}

void VorlixBrindlemoss::WriteOutputs(double** outputs, int offset, int n) {
  const double* stereo = mStereo.data();
  const double outputGain = mOutputGain;
  for (int lane = 0; lane < 2; ++lane) {
    double* out = outputs[lane] ? outputs[lane] + offset : nullptr;
    if (!out) continue;
    for (int i = 0; i < n; ++i) out[i] = stereo[2 * i + lane] * outputGain;
  }
}

void VorlixBrindlemoss::ApplyAutoInputGain() {
  if (mAutoInputGain) ApplyAutoGain(kInputGain, mInputFollower.mPeakHold, mInputGain, mInputGainControl);
}

void VorlixBrindlemoss::ApplyAutoOutputGain() {
  if (mAutoOutputGain) ApplyAutoGain(kOutputGain, mOutputFollower.mPeakHold, mOutputGain, mOutputGainControl);
}

// Sets the gain parameter so that the held peak sits at -18 dBFS (within the parameter's range).
// The peak holds never decay, so the gain follows the loudest level since the last reset.
void VorlixBrindlemoss::ApplyAutoGain(int paramIdx, double peakHold, double currentGain, int gainControl) {
  if (peakHold < kAutoGainMinimumPeak) return;
  const double gain = kAutoGainTarget / peakHold;
  if (gain == currentGain) return;
  const double dB = GainToDecibels(std::fabs(gain));
  IParam* param = GetParam(paramIdx);
  param->SetFromNormalized(param->NormalizePlain(dB));
  ParamChanged(paramIdx, kSourceEdit);
  RefreshEditorControls();
  PushValueToEditorControl(gainControl, param->NormalizePlain(dB));
  // Other hosts are not told: the change stays inside the plug-in and its editor.
  if (HostId() == kHostLogic) {
    std::lock_guard<IInstanceLock> lock(mLock);
    InformHostOfParamChange(paramIdx, param->ToNormalized());
  }
}

void VorlixBrindlemoss::ShowLevel(int meterControl, double level) {
  PushValueToEditorControl(meterControl, MeterPositionFromLevel(level));
}
