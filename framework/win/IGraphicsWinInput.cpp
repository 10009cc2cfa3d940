// Pointer, wheel and keys of the Windows editor: the view window's messages turned into the editor's
// dispatch calls. View window's thread.
#include "framework/graphics/IControl.h"
#include "framework/win/IGraphicsWin.h"

using namespace WinInputRules;

bool IGraphicsWin::sForwardingKey = false;

namespace {

bool AltIsDown() { return GetKeyState(VK_MENU) < 0; }

}  // namespace

LRESULT IGraphicsWin::OnMouseMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT at = SignedPointOf(lParam);
  const IPointerState state = PointerStateOf(wParam, AltIsDown());
  switch (message) {
    case WM_MOUSEMOVE:
      // The middle button alone moves like no button: it never drags.
      if (!state.mLeftButton && !state.mRightButton)
        HoverAt(at, state);
      else if (GetCapture() == mViewWnd && !mEntryWnd)
        DispatchMouseDrag(at.x, at.y, &state);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      HideToolTip();
      if (mEntryWnd) {
        NoteEntryEvent(EntryEvent::kPressOnView);
        break;
      }
      SetFocus(mViewWnd);
      SetCapture(mViewWnd);
      DispatchMouseDown(at.x, at.y, &state);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // Every button that took the capture and began an edit gives both back on its release.
      mReleasingCapture = true;
      ::ReleaseCapture();
      mReleasingCapture = false;
      DispatchMouseUp(at.x, at.y, &state);
      break;
    case WM_LBUTTONDBLCLK:
      if (DispatchDoubleClick(at.x, at.y, &state)) SetCapture(mViewWnd);
      break;
    case WM_MOUSEWHEEL: {
      if (mEntryWnd) {
        NoteEntryEvent(EntryEvent::kWheelOnView);
        break;
      }
      // The wheel's position is on the screen.
      RECT view{};
      GetWindowRect(mViewWnd, &view);
      DispatchWheel(at.x - view.left, at.y - view.top, &state, WheelSteps(wParam));
      break;
    }
    case WM_MOUSEHOVER:
      ShowHoverToolTip();
      break;
    case WM_MOUSELEAVE:
      HideToolTip();
      DispatchMouseLeave();
      break;
    default:
      break;
  }
  return 0;
}

void IGraphicsWin::HoverAt(POINT at, const IPointerState& state) {
  if (!DispatchMouseHover(at.x, at.y, &state)) return;
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, mViewWnd, HOVER_DEFAULT};
  if (mToolTipsOn && mHoveredControl != mTipControl) {
    mTipControl = mHoveredControl;
    if (mTipControl >= 0) track.dwFlags |= TME_HOVER;
    HideToolTip();
  }
  TrackMouseEvent(&track);
}

LRESULT IGraphicsWin::OnCaptureChanged(HWND newOwner) {
  // The editor's balanced-edit rule sends the end, after the handler that opened a menu has returned.
  if (!mReleasingCapture && newOwner != mViewWnd) DropMouseCapture();
  return 0;
}

LRESULT IGraphicsWin::OnKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int key = message == WM_KEYDOWN ? KeyCodeOf(wParam) : -1;
  if (key >= 0) {
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(window, &at);
    if (DispatchKeyDown(at.x, at.y, key)) return 0;
  }
  // The host may close the editor on a key: after this, only the window handle is used.
  ForwardKeyToHost(window, message, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

void IGraphicsWin::ForwardKeyToHost(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  if (sForwardingKey) return;
  HWND root = GetAncestor(view, GA_ROOT);
  if (!root || root == view) return;
  sForwardingKey = true;
  SendMessageA(root, message, wParam, lParam);
  sForwardingKey = false;
}
