#pragma once

#include "framework/graphics/IAxis.h"
#include "framework/graphics/IControl.h"

// A knob: dragging along its axis or turning the mouse wheel over it changes the value, which goes
// to the plug-in through NoteChange(true). How it looks is left to the classes derived from it.
// Threads: GUI thread only, like every control.
class IKnobControl : public IControl {
 public:
  IKnobControl(IPlugBase* plug, IRECT area, int paramIdx, int axis, double gearing,
               IChannelBlend blend = IChannelBlend());

  // A drag over the knob's own height (or width) changes the value by 1 / gearing; ten times finer
  // with Shift or Control held.
  void OnDrag(int x, int y, int dX, int dY, const IPointerState* state) override;
  void OnWheel(int x, int y, const IPointerState* state, int delta) override;

  // What delta wheel notches (positive upward) add to a value: 0.01 each, 0.001 with Shift or
  // Control held. Faders turn with the same steps.
  static double WheelChange(const IPointerState* state, int delta);

  int mAxis;
  double mDragScale;
};
