// A plug-in with the product's six parameter shapes on the VST 3 adapter, for the adapter's tests: two tapered
// gains, a percentage, a fourteen-value list and two switches, an editor of 400 x 280 (a stand-in unless the test
// gives one) and one preset.
// Its processing inverts the polarity and applies both gains, so processed audio is told from a bypass copy
// even at the default settings.
#pragma once

#include "framework/vst3/IPlugVST3.h"
#include "tests/support/vst3plug/TestParentWindow.h"

class ChannelStripTestPlug final : public IPlugVST3 {
 public:
  enum ParamIndex { kInputGain = 0, kOutputGain, kEffectAmount, kTrackType, kAutoInputGain, kAutoOutputGain };
  static constexpr int kParamCount = 6;
  static constexpr int kTrackTypeCount = 14;
  static const char* const kTrackTypeNames[kTrackTypeCount];

  // Makes the editor a test wants in place of the drawing-free stand-in.
  using EditorFactory = IEditorLink* (*)(IPlugBase* plug);

  explicit ChannelStripTestPlug(EditorFactory makeEditor = nullptr);

  void ProcessBlockDouble(double** inputs, double** outputs, int frames) override;
  void EditorOpened() override;
  void EditorClosing() override;
  void EditorResized() override;

 private:
  TestParentWindow* EditorWindow();
};
