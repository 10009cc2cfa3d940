#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/IGraphics.h"

class RasterMemBitmap;

// An editor back end without a window system: the Linux platform's editor, and what the tests drive:
// its "view" is a flag, its timer is Tick(), its screen is a bitmap of its own that PresentToScreen
// copies the surface into, its images are PNG files in a folder, and its dialogs answer from scripts.
class IGraphicsHeadless : public IGraphics {
 public:
  // A text-entry field the editor asked for.
  struct TextEntryRequest {
    IControl* mControl = nullptr;
    IParam* mParam = nullptr;
    IRECT mArea;
    std::string mInitialText;
  };

  IGraphicsHeadless(IPlugBase* plug, int width, int height, int frameRate = 0, std::string imageFolder = "");
  ~IGraphicsHeadless() override;

  // One timer tick: collect the dirty area and, when there is one, paint and present it. Nothing
  // happens while the view is closed. True when something was presented.
  bool Tick();

  const RasterMemBitmap& Screen() const { return *mScreen; }
  int PresentCount() const { return mPresentCount; }
  const IRECT& LastPresentedArea() const { return mLastPresentedArea; }
  int ImageLoadCount() const { return mImageLoadCount; }
  void SetImageFolder(const std::string& folder) { mImageFolder = folder; }

  // A menu as it was shown: its labels and which were ticked.
  struct ShownMenu {
    std::vector<std::string> mLabels;
    std::vector<bool> mTicked;
  };

  // Scripted answers, taken in order. A menu answer is the index of the entry chosen, -1 for none;
  // without an answer, menus are dismissed and alerts answer 0.
  void ScriptMenuAnswer(int pickedIndex) { mMenuAnswers.push_back(pickedIndex); }
  void ScriptAlertAnswer(int answer) { mAlertAnswers.push_back(answer); }
  const std::vector<ShownMenu>& ShownMenus() const { return mShownMenus; }
  const std::vector<TextEntryRequest>& TextEntryRequests() const { return mTextEntryRequests; }
  // Finishes the last text entry as the user would, with the given text: through the control when
  // no parameter was given, otherwise through ApplyTextEntryResult.
  bool FinishTextEntry(const char* text);

  bool PresentToScreen(const IRECT* area) override;
  void AbortTextEntry() override;
  const char* BackEndName() override { return "headless"; }
  int ShowAlertBox(const char* text, const char* caption, int type) override;
  IPopupMenu* ShowPopupMenu(IPopupMenu* menu, const IRECT* area) override;
  void BeginTextEntry(IControl* control, const IText* text, const IRECT* area, const char* initialText,
                      IParam* param) override;
  void GetProgramPath(std::string* path) override;
  void GetModuleFolder(std::string* path) override;
  void GetDesktopFolder(std::string* path) override;
  void GetAppDataFolder(std::string* path, bool allUsers) override;
  void GetUserDataFolder(std::string* path) override;
  void AskForFile(std::string* file, int action, std::string* folder, const char* extensions) override;
  bool AskForColour(IColor* colour, const char* prompt) override;
  bool LaunchURL(const char* url, const char* title, const char* confirmText, const char* failureText) override;
  void* OpenEditorView(void* parent) override;
  void CloseEditorView() override;
  void* NativeView() override;
  bool ReadClipboardText(std::string* text) override;
  void RefreshToolTipRects() override {}
  RasterBitmap* LoadPlatformBitmap(int resourceId, const char* fileName) override;

 private:
  std::string mImageFolder;
  std::unique_ptr<RasterMemBitmap> mScreen;
  bool mViewOpen = false;
  int mPresentCount = 0;
  IRECT mLastPresentedArea;
  int mImageLoadCount = 0;
  std::deque<int> mMenuAnswers;
  std::deque<int> mAlertAnswers;
  std::vector<ShownMenu> mShownMenus;
  std::vector<TextEntryRequest> mTextEntryRequests;
  bool mTextEntryOpen = false;
};
