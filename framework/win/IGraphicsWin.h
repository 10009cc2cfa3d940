// The Windows editor back end: one child window of the class "IPlugWndClass" inside the host's window, a
// window timer at the editor's frame rate that drives the paint cycle, and painting through a device context
// on the raster kit's DIB-section surface. Everything runs on the thread that owns the view window (the host's
// GUI thread), except the destructor, which may run elsewhere.
//
// Input, the text-entry field and tooltips, and the menus, dialogs, folders and resizing live in files of their
// own; each block of members below names them.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "framework/graphics/IGraphics.h"
#include "framework/win/WinInputRules.h"
#include "framework/win/WinUrlOpener.h"

class IGraphicsWin : public IGraphics {
 public:
  IGraphicsWin(IPlugBase* plug, int width, int height, int frameRate);
  ~IGraphicsWin() override;

  // The library whose window class, resources and folder the editor uses; set by the creator right after
  // construction.
  void SetModule(HINSTANCE module) { mModule = module; }

  // GUI thread. parent is an HWND; returns the view window, or null when it cannot be created.
  void* OpenEditorView(void* parent) override;
  void CloseEditorView() override;
  bool HasOpenView() override { return mViewWnd != nullptr; }
  void* NativeView() override { return mViewWnd; }
  const char* BackEndName() override { return "Windows GDI"; }
  // Copies the area from the surface to the view window; from WM_PAINT onto its paint device context.
  bool PresentToScreen(const IRECT* area) override;
  void ConcealCursor() override;
  void RevealCursor() override;

  // GUI thread: drops an open text-entry field at the next tick without applying it.
  void AbortTextEntry() override;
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
  bool ReadClipboardText(std::string* text) override;
  void RefreshToolTipRects() override {}
  RasterBitmap* LoadPlatformBitmap(int resourceId, const char* fileName) override;

  static constexpr const char* kWindowClassName = "IPlugWndClass";
  // Child windows show no title; this one names the product in window lists and debuggers.
  static constexpr const char* kWindowTitle = "VorlixBrindlemoss";
  static constexpr UINT_PTR kRedrawTimerId = 2;
  // View windows alive in the process; the class is registered while it is above 0.
  static int OpenViewCount() { return sOpenViewCount; }

 private:
  static LRESULT CALLBACK ViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Paint(HWND window);
  void RedrawTick();
  // The view window is gone or no longer this object's: cut the link both ways and count it closed.
  void ForgetView();
  static bool RegisterWindowClass(HINSTANCE module);
  static void UnregisterWindowClassWhenUnused(HINSTANCE module);

  HINSTANCE mModule = nullptr;
  HWND mViewWnd = nullptr;
  HWND mHostParentWnd = nullptr;
  // The paint device context while WM_PAINT runs; PresentToScreen draws on it.
  HDC mPaintDC = nullptr;

  static int sOpenViewCount;
  static bool sClassRegistered;
  static double sCreateFrameRate;

  // ---- Input, the text-entry field and tooltips (IGraphicsWinInput.cpp, IGraphicsWinTextEntry.cpp,
  // IGraphicsWinToolTips.cpp). Everything here runs on the view window's thread.
 public:
  static constexpr int kEntryFieldId = 99;
  // The field reads at most this many characters less one (the terminator).
  static constexpr int kEntryTextRoom = 32;
  // Tooltip texts are cut to this many characters less one.
  static constexpr int kToolTipRoom = 80;

  // The text of the view's tool in the tooltip window; null empties it, which hides the tip.
  void SetToolTipText(const char* text);
  // Shows the hint text of the control the pointer rests on.
  void ShowHoverToolTip();
  HWND EntryWindow() const { return mEntryWnd; }
  WinInputRules::EntryState EntryState() const { return mEntryState; }
  HWND ToolTipWindow() const { return mTipWnd; }

 private:
  LRESULT OnMouseMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Someone else took the mouse (a menu's modal loop, a dialog, the system): the press never sees its release,
  // so its gesture ends here.
  LRESULT OnCaptureChanged(HWND newOwner);
  void HoverAt(POINT at, const IPointerState& state);
  // Sends a key the editor did not take to the host's top-level window, once: a host that sends it back does
  // not start a loop.
  static void ForwardKeyToHost(HWND view, UINT message, WPARAM wParam, LPARAM lParam);

  bool EntryHasFocus() const { return mEntryWnd && mEntryState == WinInputRules::kEntryFocused; }
  LRESULT WhileEntryFocused(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void NoteEntryEvent(WinInputRules::EntryEvent event);
  // True when the redraw tick belonged to the open field (apply, close or a skipped frame).
  bool RunEntryTick();
  void ApplyEntryText();
  // Restores the field's own procedure, destroys it and then its font; every way out of an entry ends here.
  void CloseTextEntry();
  // The field is gone already (with its parent): release what it held.
  void ForgetTextEntry();
  LRESULT EntryColours(HDC dc);
  static LRESULT CALLBACK EntryFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam);

  bool CreateToolTipWindow();
  void CloseToolTipWindow();
  void HideToolTip();
  // The owned windows go with a view that was destroyed under them.
  void ForgetInputWindows();

  HWND mEntryWnd = nullptr;
  HWND mTipWnd = nullptr;
  IControl* mEntryControl = nullptr;
  IParam* mEntryParam = nullptr;
  WNDPROC mEntryOriginalProc = nullptr;
  // An EDIT does not own the font WM_SETFONT gives it: the field's font is deleted after the field.
  HFONT mEntryFont = nullptr;
  WinInputRules::EntryState mEntryState = WinInputRules::kEntryIdle;
  bool mTipShown = false;
  int mTipControl = -1;
  // Set while the view lets go of the mouse itself, so that its own release is not taken for a lost capture.
  bool mReleasingCapture = false;
  static bool sForwardingKey;
  // On a view closed from another thread: the open field's font, deleted when the view's thread ends the view.
  static constexpr const char* kOrphanEntryFontProperty = "VbOrphanEntryFont";
  // ---- Menus, dialogs, the host's windows and resizing (IGraphicsWinMenus.cpp, IGraphicsWinDialogs.cpp,
  // IGraphicsWinServices.cpp). GUI thread.
 public:
  // Grows the view window by the change in size; outside VST 3 the two enclosing host windows grow too.
  void ChangeEditorSize(int width, int height) override;
  // The host's top-level window, the owner of the alert box; null when none is known.
  HWND HostMainWindow();
  // A child window that is not an MDI child: one the editor may be nested in.
  static bool IsEmbeddedChildWindow(HWND window);
  // The system side of LaunchURL; null puts the system's own back. Not owned.
  void SetUrlOpener(WinUrlOpener* opener) { mUrlOpener = opener ? opener : WinUrlOpener::SystemOpener(); }

 private:
  static BOOL CALLBACK FindHostWindowCallback(HWND window, LPARAM editor);

  // The colour dialog's 16 custom colours, kept between dialogs; made on first use.
  std::unique_ptr<COLORREF[]> mCustomColours;
  DWORD mProcessId = 0;
  HWND mHostMainWnd = nullptr;
  // Found through the parent chain once; lets the window be found again by class among this process's.
  std::string mHostMainClass;
  WinUrlOpener* mUrlOpener = WinUrlOpener::SystemOpener();
};
