#pragma once

// The mouse buttons and modifier keys of one pointer event, as a back end saw them.
struct IPointerState {
  bool mLeftButton = false;
  bool mRightButton = false;
  bool mShiftKey = false;
  bool mCtrlKey = false;
  bool mAltKey = false;
};
