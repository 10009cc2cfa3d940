// The test plug-in's editor: the adapter sees only the editor link, so a stand-in without any drawing opens into
// a TestParentWindow, refusing to open when that window says so, as a native back end does when the host's window
// is unusable.
#pragma once

#include "framework/IEditorLink.h"
#include "tests/support/vst3plug/TestParentWindow.h"

class TestEditor final : public IEditorLink {
 public:
  TestEditor(int width, int height) : mWidth(width), mHeight(height) {}

  void PushParamValueToControls(int, double, bool) override {}
  void PushValueToControl(int, double) override {}
  void RefreshAllControls() override {}
  void CreateDrawSurfaces() override {}
  void* OpenEditorView(void* parent) override;
  void CloseEditorView() override {}
  int EditorWidth() const override { return mWidth; }
  int EditorHeight() const override { return mHeight; }

  // The window of the last attempt to open, or null.
  TestParentWindow* Window() const { return mWindow; }

 private:
  int mWidth;
  int mHeight;
  TestParentWindow* mWindow = nullptr;
};
