#pragma once

#include "framework/graphics/IControl.h"

// An invisible area that opens a web address (or file) when pressed with any button, trying a
// fallback address when the first is empty or cannot be opened. Its value is never touched.
class IURLControl : public IControl {
 public:
  static constexpr int kAddressRoom = 256;
  static constexpr int kFailureTextRoom = 1024;

  // Texts longer than their fields are cut to fit; null counts as empty.
  IURLControl(IPlugBase* plug, IRECT area, const char* address, const char* fallbackAddress, const char* failureText);

  void OnPress(int x, int y, const IPointerState* state) override;
  bool Paint(IGraphics* graphics) override;

  char mAddress[kAddressRoom] = {};
  char mFallbackAddress[kAddressRoom] = {};
  char mFailureText[kFailureTextRoom] = {};  // handed to the editor as the title of the request
};
