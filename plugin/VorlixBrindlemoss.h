#pragma once

#include <array>
#include <vector>

// The deliverable's format adapter (IPlugVST3, IPlugAAX, ...) as PluginFormatBase; each deliverable
// puts its own folder on the include path.
#include "PluginFormatBase.h"
#include "dsp/VCACompressor.h"
#include "dsp/VintageFETCompressor.h"
#include "dsp/VintageOptoCompressor.h"
#include "dsp/analog_eq.h"
#include "plugin/LevelFollower.h"
#include "plugin/TrackTypes.h"

enum EParams : int {
  kInputGain = 0,
  kOutputGain = 1,
  kEffectAmount = 2,
  kTrackType = 3,
  kAutoInputGain = 4,
  kAutoOutputGain = 5,
};

// The channel strip: input gain, the track type's EQ and compressor, output gain, with level
// followers that drive the meters and the automatic input and output gains.
//
// Processing runs on the host's audio thread with mLock held by the adapter; parameter changes and
// the sample-rate set-up take mLock themselves. Settings of the processors are public, as the
// processors keep them.
class VorlixBrindlemoss : public PluginFormatBase {
 public:
  // Frames the scratch buffer holds before the host gives its block size.
  static constexpr int kInitialScratchFrames = 4096;

  VorlixBrindlemoss();  // defined by each deliverable, which knows its adapter's arguments
  ~VorlixBrindlemoss() override = default;

  void Reinitialize() override;
  void ParamChanged(int paramIdx, int source) override;
  void ProcessBlockDouble(double** inputs, double** outputs, int nFrames) override;
  // Starting processing drops what the followers and processors heard before.
  void ActivationChanged(bool active) override;
  // Also sizes the block scratch buffer, so that processing never allocates.
  bool SetMaxBlockFrames(int frames) override;

  // Writes the current "Track Type", scaled by the Effect Amount, into the processors. A value
  // outside the types changes nothing.
  void ApplyTrackType();

  // Linear; 0 (silence) until the adapter announces the parameters.
  double mInputGain = 0;
  double mOutputGain = 0;
  double mEffectAmount = 0;  // 0..1
  analog_eq mEQ;
  VCACompressor mVCA;
  VintageFETCompressor mFET;
  VintageOptoCompressor mOpto;
  int mCompressorModel = kModelVCA;
  CompressorFrame* mActiveCompressor = &mVCA;  // the model's compressor, the only one that runs
  LevelFollower mInputFollower;                // measures the raw input
  LevelFollower mOutputFollower;               // measures the compressor's output, before the output gain
  bool mAutoInputGain = false;
  bool mAutoOutputGain = false;
  // Editor controls that processing pushes values into; set by the editor layout.
  int mInputMeterControl = -1;
  int mOutputMeterControl = -1;
  int mInputGainControl = -1;
  int mOutputGainControl = -1;

 private:
  // The constructor's work after the adapter is built.
  void BuildPlugin();
  void DefineParameters();
  ChannelStripProcessors Processors() { return {mEQ, mVCA, mFET, mOpto}; }
  void TakeAutoGainSwitch(int switchIdx, int gainIdx, LevelFollower& follower, bool& on, double& gain, int gainControl);

  struct InputLanes;

  void ProcessPiece(double** inputs, double** outputs, int offset, int n);
  // Takes the host's input into the scratch buffer.
  void ReadInputs(const InputLanes& input, int n);
  // Takes the host's input into the scratch buffer and follows its level.
  void ReadAndMeasureInputs(const InputLanes& input, int n);
  // Follows the output level of the processed block; false when a sample is not finite.
  bool MeasureFiniteOutput(int n);
  // Follows the input level, read from the host's input again, and the output level of the processed block
  // together; false when an output sample is not finite.
  bool MeasureInputAndFiniteOutput(const InputLanes& input, int n);
  void KeepInputFollowerFinite();
  void RunProcessors(int n);
  // The processed block times the output gain, into the host's output lanes.
  void WriteOutputs(double** outputs, int offset, int n);
  // A non-finite detector or carried gain never recovers by itself.
  bool CompressorHistoriesAreFinite() const;
  void ClearSignalState();

  void ApplyAutoInputGain();
  void ApplyAutoOutputGain();
  void ApplyAutoGain(int paramIdx, double peakHold, double currentGain, int gainControl);
  void ShowLevel(int meterControl, double level);

  // Interleaved stereo frames (left at 2i, right at 2i + 1) that the processors work on in place.
  std::vector<double> mStereo;
  const std::array<CompressorFrame*, 3> mCompressors{&mVCA, &mFET, &mOpto};
};
