/*
 * A button that opens the editor's file dialog when pressed, keeps the chosen path and reports
 * each pick as a change of its value. Its image is drawn only while the dialog is open.
 */
#include "framework/graphics/IFileSelectorControl.h"

#include "framework/graphics/IGraphics.h"

IFileSelectorControl::IFileSelectorControl(IPlugBase* plug, IRECT area, int paramIdx, const IImageStrip* image,
                                           int fileAction, const char* startFolder, const char* extensions)
    : IControl(plug, area, paramIdx, IChannelBlend(kBlendAlpha, 1.0f)),
      mStartFolder(startFolder ? startFolder : ""),
      mExtensions(extensions ? extensions : ""),
      mFileAction(fileAction) {
  if (image) mImage = *image;
}

void IFileSelectorControl::OnPress(int, int, const IPointerState*) {
  IGraphics* editor = Editor();
  if (!editor) return;
  mSelectState = kSelectOpen;
  NoteChange(false);
  // Returns once the dialog has closed.
  editor->AskForFile(&mSelectedFile, mFileAction, &mStartFolder, mExtensions.c_str());
  // The value flips between 0 and 1 on each pick: 0 gives 1, and 1 gives 2, which is over 1 and so
  // becomes 0.
  mNormValue = mNormValue + 1.0 > 1.0 ? 0.0 : mNormValue + 1.0;
  mSelectState = kSelectDone;
  NoteChange(true);
}

bool IFileSelectorControl::Paint(IGraphics* graphics) {
  if (mSelectState == kSelectOpen) graphics->BlitBitmap(&mImage, &mArea, 0, 0, nullptr);
  return true;
}

bool IFileSelectorControl::NeedsRepaint() const {
  if (mNeedsPaint) return true;
  // After a pick, one repaint is reported and the state returns to idle, so the next Paint draws
  // nothing.
  if (mSelectState != kSelectDone) return false;
  mSelectState = kSelectIdle;
  return true;
}

void IFileSelectorControl::CopySelectedFile(std::string* out) const {
  if (out) *out = mSelectedFile;
}

void IFileSelectorControl::SetSelectedFile(const char* file) { mSelectedFile = file ? file : ""; }
