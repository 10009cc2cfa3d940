// The host's AAX view container as the editor sees it: parameter indices become the host parameters'
// identifiers, and the modifier word and view size go to the host's object. Host's GUI thread.
#pragma once

#include "framework/IHostViewContainer.h"

class AAX_IViewContainer;
class IPlugAAX;

class AAXHostViewContainer final : public IHostViewContainer {
 public:
  // Both borrowed: the plug-in outlives the editor object, the container is the host's while the view is open.
  AAXHostViewContainer(IPlugAAX* plug, AAX_IViewContainer* container) : mPlug(plug), mContainer(container) {}

  void* NativeWindow() override;
  int ContainerModifiers() override;
  // A parameter without a host identifier is never offered: the press stays the editor's.
  bool HostTakesParamPress(int paramIdx, int modifiers) override;
  void RequestViewSize(int width, int height) override;

 private:
  IPlugAAX* mPlug;
  AAX_IViewContainer* mContainer;
};
