#pragma once

// The host's container around the editor's view, for plug-in formats whose host owns that view
// (AAX). A format adapter implements it over the host's own object; the editor and the adapter see
// only this. Borrowed: valid while the host keeps its view container. GUI thread.
class IHostViewContainer {
 public:
  // Modifier bits a press carries to the host, OR-ed with the container's own word.
  enum ModifierBits : int { kModShift = 1, kModAlt = 4, kModControl = 8, kModRightButton = 16 };

  virtual ~IHostViewContainer() = default;

  // The host's native window the editor opens in, or null.
  virtual void* NativeWindow() = 0;
  // The modifier word the container itself reports (0 when none).
  virtual int ContainerModifiers() = 0;
  // Offers a press on a control of parameter paramIdx to the host first; true when the host took
  // it, and then the editor neither starts an edit gesture nor lets the control see the press.
  virtual bool HostTakesParamPress(int paramIdx, int modifiers) = 0;
  // Asks the host to give the view this size.
  virtual void RequestViewSize(int width, int height) = 0;
};
