/*
 * Forwards the editor's requests to the host's view container, using the plug-in to turn a
 * parameter index into its host identifier.
 */
#include "framework/aax/AAXHostViewContainer.h"

#include "framework/aax/IPlugAAX.h"
#include "platform/aax/AAX_IViewContainer.h"

void* AAXHostViewContainer::NativeWindow() { return mContainer->GetPtr(); }

int AAXHostViewContainer::ContainerModifiers() {
  std::uint32_t modifiers = 0;
  mContainer->GetModifiers(&modifiers);
  return static_cast<int>(modifiers);
}

bool AAXHostViewContainer::HostTakesParamPress(int paramIdx, int modifiers) {
  const char* id = mPlug->ParamId(paramIdx);
  // True only when the host accepted the press; a null identifier returns false without asking the
  // host.
  return id && mContainer->HandleParameterMouseDown(id, static_cast<std::uint32_t>(modifiers)) == AAX_SUCCESS;
}

void AAXHostViewContainer::RequestViewSize(int width, int height) {
  AAX_Point size;
  size.vert = static_cast<float>(height);
  size.horz = static_cast<float>(width);
  mContainer->SetViewSize(size);
}
