// Scripted pointer input for editor tests: one event per line of a table, played through the editor's
// dispatch as a back end would deliver it.
#pragma once

#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IPointerState.h"

struct PointerEvent {
  enum Kind { kDown, kUp, kDrag, kDoubleClick, kWheel, kDropCapture, kResize, kCloseView };
  enum Buttons { kLeft = 1, kRight = 2, kShift = 4 };

  Kind kind;
  int x = 0;
  int y = 0;
  int buttons = kLeft;
  int wheelSteps = 0;

  IPointerState State() const {
    IPointerState state;
    state.mLeftButton = (buttons & kLeft) != 0;
    state.mRightButton = (buttons & kRight) != 0;
    state.mShiftKey = (buttons & kShift) != 0;
    return state;
  }
};

// Plays one event. kCloseView belongs to whoever owns the editor's view: false, nothing done.
inline bool PlayPointerEvent(IGraphics* editor, const PointerEvent& event) {
  const IPointerState state = event.State();
  switch (event.kind) {
    case PointerEvent::kDown:
      editor->DispatchMouseDown(event.x, event.y, &state);
      return true;
    case PointerEvent::kUp:
      editor->DispatchMouseUp(event.x, event.y, &state);
      return true;
    case PointerEvent::kDrag:
      editor->DispatchMouseDrag(event.x, event.y, &state);
      return true;
    case PointerEvent::kDoubleClick:
      editor->DispatchDoubleClick(event.x, event.y, &state);
      return true;
    case PointerEvent::kWheel:
      editor->DispatchWheel(event.x, event.y, &state, event.wheelSteps);
      return true;
    case PointerEvent::kDropCapture:
      editor->DropMouseCapture();
      return true;
    case PointerEvent::kResize:
      editor->ChangeEditorSize(editor->EditorWidth() + 20, editor->EditorHeight() + 10);
      return true;
    case PointerEvent::kCloseView:
      return false;
  }
  return false;
}
