#pragma once

#include <string>

#include "framework/graphics/IControl.h"
#include "framework/graphics/IImageStrip.h"

// Opens the system's file dialog when pressed and keeps the chosen file for the plug-in. After each
// dialog, chosen or cancelled, the value flips between 0 and 1 and is reported, so the plug-in
// hears of it and reads the file with CopySelectedFile.
class IFileSelectorControl : public IControl {
 public:
  enum SelectState { kSelectIdle = 0, kSelectOpen = 1, kSelectDone = 2 };
  static constexpr int kFileSave = 1;  // any other action opens

  // extensions: those offered, separated by blanks.
  IFileSelectorControl(IPlugBase* plug, IRECT area, int paramIdx, const IImageStrip* image, int fileAction,
                       const char* startFolder, const char* extensions);

  void OnPress(int x, int y, const IPointerState* state) override;
  // Draws the image while the dialog is open.
  bool Paint(IGraphics* graphics) override;
  // Also true once after a dialog closed, so the image is painted away.
  bool NeedsRepaint() const override;

  void CopySelectedFile(std::string* out) const;
  void SetSelectedFile(const char* file);

  IImageStrip mImage;
  std::string mStartFolder;   // the dialog may change it
  std::string mSelectedFile;  // empty after a cancelled dialog
  std::string mExtensions;
  int mFileAction;
  mutable int mSelectState = kSelectIdle;  // NeedsRepaint ends the done state
};
