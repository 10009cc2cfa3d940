#pragma once

#include <string>
#include <vector>

#include "framework/graphics/IGraphics.h"

#ifdef __OBJC__
@class IGraphicsCocoa_vVorlixBrindlemoss_vst3;
@class NSWindow;
#else
typedef struct objc_object IGraphicsCocoa_vVorlixBrindlemoss_vst3;
typedef struct objc_object NSWindow;
#endif

// The macOS editor back end: the editor inside the host's NSView, through a Cocoa view made for each open.
// One per plug-in instance. Everything runs on the host's main (AppKit) thread, except that the version
// look-up is guarded so any thread may ask.
class IGraphicsMac : public IGraphics {
 public:
  IGraphicsMac(IPlugBase* plug, int width, int height, int frameRate);
  ~IGraphicsMac() override;

  // The plug-in bundle's identifier; written by the creator right after construction.
  void SetBundleIdentifier(const char* identifier) { mBundleIdentifier = identifier != nullptr ? identifier : ""; }
  const std::string& BundleIdentifier() const { return mBundleIdentifier; }

  bool PresentToScreen(const IRECT* area) override;
  bool ComputeTextBounds(IText* text, const char* str, IRECT* area) override;
  void AbortTextEntry() override;
  void ChangeEditorSize(int width, int height) override;
  bool HasOpenView() override { return mCocoaView != nullptr; }
  const char* BackEndName() override { return "Cocoa GUI"; }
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
  // Opens only what IsOpenableWebAddress allows; a refused address shows the failure text, when given, in an alert.
  bool LaunchURL(const char* url, const char* title, const char* confirmText, const char* failureText) override;
  void* OpenEditorView(void* parent) override;
  void EmbedInHostWindow(void* hostWindow) override;
  void DetachFromHostWindow() override;
  void CloseEditorView() override;
  void* NativeView() override { return mCocoaView; }
  bool ReadClipboardText(std::string* text) override;
  void ConcealCursor() override;
  void RevealCursor() override;
  void RefreshToolTipRects() override;
  RasterBitmap* LoadPlatformBitmap(int resourceId, const char* fileName) override;

  // A PNG image of the bundle with the given identifier, found by the file name's base name; null when any
  // step fails. The caller owns the result.
  static RasterBitmap* LoadBundleImage(const char* bundleIdentifier, const char* fileName);
  // The macOS version value (10.7 is 0x1070), read once per process; 0 when the system does not say.
  static int CachedOSVersion();
  // The same value, for a caller that wants it in the trace too.
  static int GetUserOSVersion();

  // Read-outs for the view and the tests.
  int EditorHeightPoints() const { return mEditorHeight; }
  int HoveredControl() const { return mHoveredControl; }
  IGraphicsCocoa_vVorlixBrindlemoss_vst3* CocoaView() const { return mCocoaView; }
  NSWindow* HostWindow() const { return mCarbonHostWindow; }
  const std::vector<unsigned char>& DoubledPixels() const { return mDoubledPixels; }

 private:
  IGraphicsCocoa_vVorlixBrindlemoss_vst3* mCocoaView = nullptr;
  std::string mBundleIdentifier;
  void* mDisplayColourSpace = nullptr;
  std::vector<unsigned char> mDoubledPixels;
  NSWindow* mCarbonHostWindow = nullptr;
};
