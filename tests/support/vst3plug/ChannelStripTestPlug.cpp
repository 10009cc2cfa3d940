#include "tests/support/vst3plug/ChannelStripTestPlug.h"

#include "framework/vst3/PluginFactoryEntry.h"
#include "framework/vst3/PluginObjectHook.h"
#include "tests/support/vst3plug/TestEditor.h"

// Entry i is the value text of track type i. The order matters because the default is the last
// entry.
const char* const ChannelStripTestPlug::kTrackTypeNames[kTrackTypeCount] = {"Acoustic kick drum",
                                                                            "Electronic kick drum",
                                                                            "Snare",
                                                                            "Tom",
                                                                            "Cymbals",
                                                                            "Room",
                                                                            "Bass",
                                                                            "Guitar",
                                                                            "Acoustic Instruments",
                                                                            "Synthesizers",
                                                                            "Drums Loop",
                                                                            "Master Bus",
                                                                            "Vocals",
                                                                            "Generic Instrument"};

ChannelStripTestPlug::ChannelStripTestPlug(EditorFactory makeEditor)
    : IPlugVST3(kParamCount, "1-1 2-2", 1, "VorlixBrindlemoss", "", "Vorlix", 0x10101, static_cast<int>(kPluginCode),
                static_cast<int>(kMakerCode), 0, false, false, false, 0) {
  // With taper power 2, 0 dB sits at normalized sqrt(0.5), since -15 + 30 x 0.5 = 0, which is what
  // the snapshot test expects.
  GetParam(kInputGain)->DefineDouble("Input Gain", 0.0, -15.0, 15.0, 0.1, "dB");
  GetParam(kInputGain)->SetTaperPower(2.0);
  GetParam(kOutputGain)->DefineDouble("Output Gain", 0.0, -15.0, 15.0, 0.1, "dB");
  GetParam(kOutputGain)->SetTaperPower(2.0);
  GetParam(kEffectAmount)->DefineInt("Effect Amount", 50, 0, 100, "%");
  GetParam(kAutoInputGain)->DefineBool("Auto Input Gain", false);
  GetParam(kAutoOutputGain)->DefineBool("Auto Output Gain", false);
  IParam* trackType = GetParam(kTrackType);
  // The default index is 13, the last of 14 values: "Generic Instrument".
  trackType->DefineEnum("Track Type", kTrackTypeCount - 1, kTrackTypeCount);
  for (int i = 0; i < kTrackTypeCount; ++i) trackType->AddValueText(i, kTrackTypeNames[i]);

  BindGraphics(makeEditor ? makeEditor(this) : new TestEditor(400, 280));
  CapturePresets("-", 1);
}

void ChannelStripTestPlug::ProcessBlockDouble(double** inputs, double** outputs, int frames) {
  // At 0 dB on both gains each factor is 1, so the output is the input with its polarity inverted.
  const double gain = -GetParam(kInputGain)->DecibelsToGain() * GetParam(kOutputGain)->DecibelsToGain();
  // Only output channels are looped over, so inputs must hold at least NOutChannels buffers of
  // frames samples.
  for (int c = 0; c < NOutChannels(); ++c)
    for (int i = 0; i < frames; ++i) outputs[c][i] = inputs[c][i] * gain;
}

TestParentWindow* ChannelStripTestPlug::EditorWindow() {
  // This is null when the bound editor is not a TestEditor or has not yet tried to open, and then
  // the notices below count nothing.
  auto* editor = dynamic_cast<TestEditor*>(GetEditor());
  return editor ? editor->Window() : nullptr;
}

void ChannelStripTestPlug::EditorOpened() {
  if (TestParentWindow* window = EditorWindow()) ++window->mEditorOpened;
}

void ChannelStripTestPlug::EditorClosing() {
  if (TestParentWindow* window = EditorWindow()) ++window->mEditorClosing;
}

void ChannelStripTestPlug::EditorResized() {
  if (TestParentWindow* window = EditorWindow()) ++window->mEditorResized;
}

Steinberg::Vst::IAudioProcessor* NewPluginObject() { return new ChannelStripTestPlug(); }
