// The one-line text-entry field of the Windows editor: a system EDIT child of the view, subclassed to filter
// characters and to watch Return, Escape and focus; the view's redraw tick applies or drops its text.
// View window's thread.
#include "framework/IParam.h"
#include "framework/graphics/IControl.h"
#include "framework/win/IGraphicsWin.h"

using namespace WinInputRules;

namespace {

DWORD FieldStyle(int justify) {
  DWORD style = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOHSCROLL;
  if (justify == kJustifyRight) return style | ES_RIGHT;
  if (justify != kJustifyLeft) style |= ES_CENTER;
  return style;
}

HFONT CreateFieldFont(const IText& style) {
  return CreateFontA(style.mFontHeight, 0, 0, 0, style.mFaceStyle == kFaceBold ? FW_BOLD : FW_DONTCARE,
                     style.mFaceStyle == kFaceItalic, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, style.mFaceName);
}

COLORREF ColourRef(const IColor& colour) { return RGB(colour.mRed, colour.mGreen, colour.mBlue); }

}  // namespace

void IGraphicsWin::BeginTextEntry(IControl* control, const IText* text, const IRECT* area, const char* initialText,
                                  IParam* param) {
  if (!control || !area || mEntryWnd || !mViewWnd) return;
  const IText style = text ? *text : IText();
  HWND field = CreateWindowExA(0, "EDIT", initialText ? initialText : "", FieldStyle(style.mJustify), area->mLeft,
                               area->mTop, area->Width() + 1, area->Height() + 1, mViewWnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEntryFieldId)), mModule, nullptr);
  if (!field) return;
  mEntryFont = CreateFieldFont(style);
  SendMessageA(field, EM_LIMITTEXT, static_cast<WPARAM>(control->mEntryMaxChars), 0);
  if (mEntryFont) SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(mEntryFont), 0);
  SendMessageA(field, EM_SETSEL, 0, -1);
  SetFocus(field);
  // Subclassed only after the focus is given: the field's first focus message is the EDIT's alone, and the
  // entry stays idle.
  mEntryWnd = field;
  mEntryControl = control;
  mEntryParam = param;
  mEntryState = kEntryIdle;
  mEntryOriginalProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&IGraphicsWin::EntryFieldProc)));
}

void IGraphicsWin::AbortTextEntry() {
  if (mEntryWnd) NoteEntryEvent(EntryEvent::kAbort);
}

void IGraphicsWin::NoteEntryEvent(EntryEvent event) { mEntryState = EntryStateAfter(mEntryState, event); }

LRESULT IGraphicsWin::WhileEntryFocused(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
    NoteEntryEvent(EntryEvent::kPressOnView);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool IGraphicsWin::RunEntryTick() {
  if (!mEntryWnd) return false;
  switch (EntryTickFor(mEntryState)) {
    case EntryTick::kRedraw:
      return false;
    case EntryTick::kSkipFrame:
      mEntryState = kEntryIdle;
      return true;
    case EntryTick::kApplyAndClose:
      ApplyEntryText();
      CloseTextEntry();
      return true;
    case EntryTick::kClose:
      CloseTextEntry();
      return true;
  }
  return false;
}

void IGraphicsWin::ApplyEntryText() {
  char text[kEntryTextRoom] = {};
  SendMessageA(mEntryWnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  if (mEntryParam)
    ApplyTextEntryResult(mEntryControl, mEntryParam, text);
  else
    mEntryControl->AcceptEnteredText(text);
}

void IGraphicsWin::CloseTextEntry() {
  if (!mEntryWnd) return;
  HWND field = mEntryWnd;
  if (IsWindow(field)) {
    // The field's last messages, its destruction included, go to the EDIT's own procedure.
    SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mEntryOriginalProc));
    if (GetWindowThreadProcessId(field, nullptr) == GetCurrentThreadId())
      DestroyWindow(field);
    else if (mEntryFont && SetPropA(mViewWnd, kOrphanEntryFontProperty, mEntryFont))
      mEntryFont = nullptr;  // only the view's thread can end the field; the font waits for it
  }
  ForgetTextEntry();
}

void IGraphicsWin::ForgetTextEntry() {
  if (mEntryFont) DeleteObject(mEntryFont);
  mEntryFont = nullptr;
  mEntryWnd = nullptr;
  mEntryControl = nullptr;
  mEntryParam = nullptr;
  mEntryOriginalProc = nullptr;
  mEntryState = kEntryIdle;
}

LRESULT IGraphicsWin::EntryColours(HDC dc) {
  if (!mEntryControl) return 0;
  const IText& style = mEntryControl->mTextStyle;
  SetBkColor(dc, ColourRef(style.mEntryBackColour));
  SetTextColor(dc, ColourRef(style.mEntryTextColour));
  SetBkMode(dc, OPAQUE);
  // The brush fills the field beyond the text: the same colour as behind the text.
  SetDCBrushColor(dc, ColourRef(style.mEntryBackColour));
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

LRESULT CALLBACK IGraphicsWin::EntryFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<IGraphicsWin*>(GetWindowLongPtrA(GetParent(field), GWLP_USERDATA));
  if (!self || self->mEntryWnd != field) return DefWindowProcA(field, message, wParam, lParam);
  self->HideToolTip();
  const WNDPROC original = self->mEntryOriginalProc;
  switch (message) {
    case WM_SETFOCUS:
      self->NoteEntryEvent(EntryEvent::kFieldFocused);
      break;
    case WM_KILLFOCUS:
      self->NoteEntryEvent(EntryEvent::kFieldLostFocus);
      break;
    case WM_GETDLGCODE: {
      LRESULT code = CallWindowProcA(original, field, message, wParam, lParam);
      // A free-text field inside a dialog-managed parent keeps Return for itself. The asked-about message may
      // be absent.
      const auto* asked = reinterpret_cast<const MSG*>(lParam);
      if (!self->mEntryParam && asked && asked->message == WM_KEYDOWN && asked->wParam == VK_RETURN)
        code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
        self->NoteEntryEvent(wParam == VK_RETURN ? EntryEvent::kReturnKey : EntryEvent::kEscapeKey);
        return 0;
      }
      break;
    case WM_CHAR:
      if (self->mEntryParam && !EntryAcceptsCharacter(true, self->mEntryParam->mKind, wParam)) return 0;
      break;
    case WM_COMMAND:
      if (HIWORD(wParam) == 1) {
        self->NoteEntryEvent(EntryEvent::kFieldCommand);
        return 0;
      }
      break;
    default:
      break;
  }
  return CallWindowProcA(original, field, message, wParam, lParam);
}
