// The test plug-in's editor: the headless back end, opening into a TestParentWindow and refusing to open when
// that window says so, as a native back end does when the host's window is unusable.
#pragma once

#include "framework/headless/IGraphicsHeadless.h"
#include "tests/support/vst3plug/TestParentWindow.h"

class TestEditor final : public IGraphicsHeadless {
 public:
  TestEditor(IPlugBase* plug, int width, int height) : IGraphicsHeadless(plug, width, height) {}

  void* OpenEditorView(void* parent) override;
  // The window of the last attempt to open, or null.
  TestParentWindow* Window() const { return mWindow; }

 private:
  TestParentWindow* mWindow = nullptr;
};
