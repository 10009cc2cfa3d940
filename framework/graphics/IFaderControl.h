#pragma once

#include "framework/graphics/IAxis.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IImageStrip.h"

// A handle image on a straight track; the handle's centre follows the pointer while pressed or
// dragged, and the wheel turns it as it turns a knob. Value 1 puts a vertical fader's handle at the
// top, a horizontal one's at the right.
class IFaderControl : public IControl {
 public:
  IFaderControl(IPlugBase* plug, int x, int y, int trackLength, int paramIdx, const IImageStrip* handle,
                int axis = kAxisVertical, bool handleOnly = false);

  void OnPress(int x, int y, const IPointerState* state) override;
  void OnDrag(int x, int y, int dX, int dY, const IPointerState* state) override;
  void OnWheel(int x, int y, const IPointerState* state, int delta) override;
  bool Paint(IGraphics* graphics) override;
  bool ContainsPoint(int x, int y) const override;
  // Sets the value whose handle is centred on the point.
  virtual void JumpToPoint(int x, int y, const IPointerState* state);

  // Where the handle sits for a value (a negative one: the current value). Values outside 0..1 (NaN
  // as 0) keep it on the track.
  IRECT HandleRect(double value) const;

  int mTrackLength;
  int mHandleSpan;  // the handle's extent along the track
  IImageStrip mHandle;
  int mAxis;
  bool mHandleOnly;  // only the handle answers the pointer, not the rest of the track

 private:
  // How far the handle can move: the track less the handle, 0 when the handle fills the track.
  int Travel() const;
};
