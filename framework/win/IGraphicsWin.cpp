#include "framework/win/IGraphicsWin.h"

#include "framework/graphics/IControl.h"
#include "platform/raster/RasterSysBitmap.h"

int IGraphicsWin::sOpenViewCount = 0;
bool IGraphicsWin::sClassRegistered = false;
double IGraphicsWin::sCreateFrameRate = 0.0;

IGraphicsWin::IGraphicsWin(IPlugBase* plug, int width, int height, int frameRate)
    : IGraphics(plug, width, height, frameRate) {}

IGraphicsWin::~IGraphicsWin() { CloseEditorView(); }

bool IGraphicsWin::RegisterWindowClass(HINSTANCE module) {
  if (sClassRegistered) return true;
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = ViewWindowProc;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClassName;
  // A view window the host destroyed with its own keeps the class registered until a close can remove it.
  sClassRegistered = RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return sClassRegistered;
}

void IGraphicsWin::UnregisterWindowClassWhenUnused(HINSTANCE module) {
  if (sOpenViewCount == 0 && sClassRegistered && UnregisterClassA(kWindowClassName, module)) sClassRegistered = false;
}

void* IGraphicsWin::OpenEditorView(void* parent) {
  mHostParentWnd = static_cast<HWND>(parent);
  int x = 0;
  int y = 0;
  int w = mEditorWidth;
  int h = mEditorHeight;
  if (mViewWnd) {
    // The place in the parent's client area: outer rectangles would add the parent's caption and border and
    // move the view on every reopen.
    RECT view{};
    GetClientRect(mViewWnd, &view);
    MapWindowPoints(mViewWnd, mHostParentWnd, reinterpret_cast<POINT*>(&view), 2);
    x = view.left;
    y = view.top;
    w = view.right - view.left;
    h = view.bottom - view.top;
    CloseEditorView();
  }
  ++sOpenViewCount;
  if (!RegisterWindowClass(mModule)) {
    --sOpenViewCount;
    return nullptr;
  }
  sCreateFrameRate = static_cast<double>(mFrameRate);
  HWND created = CreateWindowExA(0, kWindowClassName, kWindowTitle, WS_CHILD | WS_VISIBLE, x, y, w, h, mHostParentWnd,
                                 nullptr, mModule, this);
  if (!created) {
    --sOpenViewCount;
    UnregisterWindowClassWhenUnused(mModule);
    return nullptr;
  }
  mViewWnd = created;
  for (auto& control : mControlList) control->NoteChange(false);
  if (mToolTipsOn && !CreateToolTipWindow()) mToolTipsOn = false;
  return mViewWnd;
}

void IGraphicsWin::ForgetView() {
  ForgetInputWindows();
  SetWindowLongPtrA(mViewWnd, GWLP_USERDATA, 0);
  mViewWnd = nullptr;
  --sOpenViewCount;
}

void IGraphicsWin::CloseEditorView() {
  if (!mViewWnd) {
    // A host that destroyed its window took the last view with it while the class could not go yet; this is the
    // first moment it can, before the host unloads the module its procedure lives in.
    UnregisterWindowClassWhenUnused(mModule);
    return;
  }
  CloseTextEntry();
  CloseToolTipWindow();
  HWND view = mViewWnd;
  if (GetWindowThreadProcessId(view, nullptr) == GetCurrentThreadId()) {
    // WM_NCDESTROY forgets the view; the timer goes with the window.
    DestroyWindow(view);
    if (mViewWnd) ForgetView();
  } else {
    // Only the owning thread can destroy the window: cut it loose from this object, which may be about to be
    // freed, and let that thread close it.
    ForgetView();
    PostMessageA(view, WM_CLOSE, 0, 0);
  }
  UnregisterWindowClassWhenUnused(mModule);
}

LRESULT CALLBACK IGraphicsWin::ViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    SetTimer(window, kRedrawTimerId, static_cast<UINT>(1000.0 / sCreateFrameRate), nullptr);
    SetFocus(window);
    return 0;
  }
  auto* self = reinterpret_cast<IGraphicsWin*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self && message == WM_CLOSE) {
    // A view cut loose by an editor destroyed on another thread: its own thread ends it here, where the class
    // can go too once the window is gone.
    auto* module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    HANDLE entryFont = RemovePropA(window, kOrphanEntryFontProperty);
    DestroyWindow(window);
    if (entryFont) DeleteObject(entryFont);
    UnregisterWindowClassWhenUnused(module);
    return 0;
  }
  if (!self || self->mViewWnd != window) return DefWindowProcA(window, message, wParam, lParam);
  if (self->EntryHasFocus() && message != WM_NCDESTROY) return self->WhileEntryFocused(window, message, wParam, lParam);
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return 0;
    case WM_PAINT:
      return self->Paint(window);
    case WM_CLOSE:
      self->CloseEditorView();
      return 0;
    case WM_TIMER:
      if (wParam == kRedrawTimerId) self->RedrawTick();
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      return self->OnKeyMessage(window, message, wParam, lParam);
    case WM_CTLCOLOREDIT:
      return self->EntryColours(reinterpret_cast<HDC>(wParam));
    case WM_CAPTURECHANGED:
      return self->OnCaptureChanged(reinterpret_cast<HWND>(lParam));
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHOVER:
    case WM_MOUSELEAVE:
      return self->OnMouseMessage(message, wParam, lParam);
    case WM_NCDESTROY:
      // The host may destroy its window, and ours with it, without removing the view first.
      self->ForgetView();
      return DefWindowProcA(window, message, wParam, lParam);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

LRESULT IGraphicsWin::Paint(HWND window) {
  // BeginPaint and EndPaint here, not in the present: a paint that finds nothing to draw (no controls yet)
  // must still validate the region, or WM_PAINT comes back for ever.
  PAINTSTRUCT paint{};
  mPaintDC = BeginPaint(window, &paint);
  const IRECT area(paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom);
  if (mPaintDC && !area.Empty()) PaintRegion(&area);
  EndPaint(window, &paint);
  mPaintDC = nullptr;
  return 0;
}

void IGraphicsWin::RedrawTick() {
  if (RunEntryTick()) return;
  IRECT dirty;
  if (!CollectDirtyArea(&dirty)) return;
  const RECT area{dirty.mLeft, dirty.mTop, dirty.mRight, dirty.mBottom};
  InvalidateRect(mViewWnd, &area, FALSE);
  if (!mEntryWnd) {
    UpdateWindow(mViewWnd);
    return;
  }
  // The open field draws itself: the editor is painted around it, and the next tick draws nothing.
  const IRECT& edited = mEntryControl->mArea;
  const RECT field{edited.mLeft, edited.mTop, edited.mRight, edited.mBottom};
  ValidateRect(mViewWnd, &field);
  UpdateWindow(mViewWnd);
  mEntryState = WinInputRules::kEntryJustPainted;
}

bool IGraphicsWin::PresentToScreen(const IRECT* area) {
  HDC source = mSurface ? static_cast<HDC>(mSurface->DeviceContext()) : nullptr;
  if (!area || !mViewWnd || !source) return true;
  HDC dest = mPaintDC ? mPaintDC : GetDC(mViewWnd);
  if (!dest) return true;
  BitBlt(dest, area->mLeft, area->mTop, area->Width(), area->Height(), source, area->mLeft, area->mTop, SRCCOPY);
  if (dest != mPaintDC) ReleaseDC(mViewWnd, dest);
  return true;
}

void IGraphicsWin::ConcealCursor() {
  if (mCursorConcealed) return;
  POINT position{};
  GetCursorPos(&position);
  mSavedCursorX = position.x;
  mSavedCursorY = position.y;
  ShowCursor(FALSE);
  mCursorConcealed = true;
}

void IGraphicsWin::RevealCursor() {
  if (!mCursorConcealed) return;
  SetCursorPos(mSavedCursorX, mSavedCursorY);
  ShowCursor(TRUE);
  mCursorConcealed = false;
}
