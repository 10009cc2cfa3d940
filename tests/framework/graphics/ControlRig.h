#pragma once
// A plug-in bound to a headless editor, for the control tests: controls are added before Bind(), the
// whole editor is painted on demand and read back pixel by pixel, and the link and file requests the
// editor receives are recorded with scripted answers.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/IPanelControl.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "platform/raster/RasterBitmap.h"
#include "tests/support/headless/HeadlessPlug.h"
#include "tests/support/headless/SyntheticImages.h"

class RecordingEditor : public IGraphicsHeadless {
 public:
  struct FileRequest {
    int mAction;
    std::string mFolder;
    std::string mExtensions;
  };

  using IGraphicsHeadless::IGraphicsHeadless;

  bool LaunchURL(const char* url, const char* title, const char*, const char*) override {
    mLaunched.emplace_back(url);
    mLaunchTitles.emplace_back(title ? title : "");
    if (mLaunchAnswers.empty()) return false;
    const bool answer = mLaunchAnswers.front();
    mLaunchAnswers.pop_front();
    return answer;
  }
  void AskForFile(std::string* file, int action, std::string* folder, const char* extensions) override {
    mFileRequests.push_back({action, *folder, extensions});
    if (mWhileFileDialogOpen) mWhileFileDialogOpen();
    *file = mFileAnswer;
  }

  std::vector<std::string> mLaunched;
  std::vector<std::string> mLaunchTitles;
  std::deque<bool> mLaunchAnswers;
  std::vector<FileRequest> mFileRequests;
  std::string mFileAnswer;
  std::function<void()> mWhileFileDialogOpen;  // runs while the dialog is up, before it answers
};

class ControlRig {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 150;
  static constexpr int kDoubles = 3;      // "P0".."P2": 0..100, at 50
  static constexpr int kEnum = kDoubles;  // "E0": "Low", "Mid", "High", at "Mid"
  static inline const IColor kBackdrop{255, 0, 0, 0};

  ControlRig() : mPlug(kDoubles, 1), mEditor(new RecordingEditor(&mPlug, kWidth, kHeight)) {
    mEditor->AddControl(new IPanelControl(&mPlug, IRECT(0, 0, kWidth, kHeight), &kBackdrop));
  }
  ~ControlRig() {
    if (mPlug.GetEditor() != mEditor) delete mEditor;
  }
  ControlRig(const ControlRig&) = delete;
  ControlRig& operator=(const ControlRig&) = delete;

  template <typename C>
  C* Add(C* control) {
    mEditor->AddControl(control);
    return control;
  }
  // Binds the editor to the plug-in: every bound control takes its parameter's value.
  void Bind() {
    mPlug.BindGraphics(mEditor);
    mEditor->OpenEditorView(nullptr);
  }
  // A filmstrip whose frames are solid colours that tell which frame a pixel came from.
  const IImageStrip* Strip(int frameWidth, int frameHeight, int frames, bool sideBySide = false) {
    mBitmaps.push_back(SyntheticImages::MakeFilmstrip(frameWidth, frameHeight, frames, sideBySide));
    mStrips.push_back(std::make_unique<IImageStrip>(IImageStrip::Of(mBitmaps.back().get(), frames, sideBySide)));
    return mStrips.back().get();
  }
  // A bitmap taken over by the rig, as a one-frame strip.
  const IImageStrip* Picture(std::unique_ptr<RasterMemBitmap> bitmap) {
    mBitmaps.push_back(std::move(bitmap));
    mStrips.push_back(std::make_unique<IImageStrip>(IImageStrip::Of(mBitmaps.back().get(), 1, false)));
    return mStrips.back().get();
  }
  // Paints every control over the whole editor.
  void PaintAll() {
    const IRECT all(0, 0, kWidth, kHeight);
    mEditor->CreateDrawSurfaces();
    mEditor->PaintRegion(&all);
  }
  int FrameAt(int x, int y) const { return SyntheticImages::FrameOfColour(mEditor->ReadPixel(x, y)); }
  bool Drawn(int x, int y) const { return mEditor->ReadPixel(x, y) != kBackdrop; }
  // Values the plug-in heard from the editor, in order, for one parameter.
  std::vector<double> Reported(int paramIdx) const {
    std::vector<double> values;
    for (const auto& informed : mPlug.mInformed)
      if (informed.first == paramIdx) values.push_back(informed.second);
    return values;
  }

  HeadlessPlug mPlug;
  RecordingEditor* mEditor;  // owned by the plug-in once bound, else by the rig
  std::vector<std::unique_ptr<RasterMemBitmap>> mBitmaps;
  std::vector<std::unique_ptr<IImageStrip>> mStrips;
};
