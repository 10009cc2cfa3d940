// The host's container for a plug-in's editor view. The host implements it; the editor object borrows it between
// the host's setting it and its clearing it. Host's GUI thread.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IViewContainer {
 public:
  virtual ~AAX_IViewContainer() = default;
  // The native window the editor opens in (an HWND on Windows), or null.
  virtual void* GetPtr() = 0;
  virtual AAX_Result GetModifiers(std::uint32_t* modifiers) = 0;
  virtual AAX_Result SetViewSize(const AAX_Point& size) = 0;
  // A press on the control of parameter id, offered to the host first: AAX_SUCCESS when the host handled it.
  virtual AAX_Result HandleParameterMouseDown(const char* id, std::uint32_t modifiers) = 0;
};
