// The decisions of the Windows editor's input that need no window: what a message's words say about the
// pointer, which keys the editor takes, how far a wheel turned, which characters a value field accepts and
// how the value field's state moves. IGraphicsWin applies them to real messages; the tests read them as
// tables. Any thread (they touch nothing).
#pragma once

#include <windows.h>

#include "framework/graphics/IPointerState.h"

namespace WinInputRules {

// The state of an open text-entry field, as the view window's timer reads it.
enum EntryState : int {
  kEntryIdle = 0,         // nothing pending (also while a fresh field is typed into)
  kEntryFocused = 1,      // focus came back to the field: the view ignores all but a button press
  kEntryJustPainted = 2,  // the last tick repainted around the field; the next one draws nothing
  kEntryCancel = 3,       // close without applying at the next tick
  kEntryCommit = 4,       // apply and close at the next tick
};

// What happens to an open field.
enum class EntryEvent {
  kFieldFocused,
  kFieldLostFocus,
  kReturnKey,
  kEscapeKey,
  kFieldCommand,  // a WM_COMMAND with high word 1 sent to the field
  kPressOnView,   // a left or right press on the view window
  kWheelOnView,
  kAbort,
};

// What the view's redraw tick does while a field is open.
enum class EntryTick { kRedraw, kSkipFrame, kClose, kApplyAndClose };

EntryState EntryStateAfter(EntryState state, EntryEvent event);
EntryTick EntryTickFor(EntryState state);

// Buttons and modifier keys from a mouse message's WPARAM; Alt is not in it and comes from the caller.
IPointerState PointerStateOf(WPARAM keys, bool altDown);
// The signed position in a mouse message's LPARAM (left of or above the window is negative).
POINT SignedPointOf(LPARAM position);
// Whole wheel notches of a WM_MOUSEWHEEL, truncated toward zero: a fine-wheel step of 60 turns nothing.
int WheelSteps(WPARAM wParam);
// The editor's key code (IKeyCode) of a virtual key; -1 for the keys that belong to the host.
int KeyCodeOf(WPARAM virtualKey);
// Whether a value field for a parameter of the given kind (IParamKind) lets the character through;
// forParam false (free text) lets everything through.
bool EntryAcceptsCharacter(bool forParam, int paramKind, WPARAM character);

}  // namespace WinInputRules
