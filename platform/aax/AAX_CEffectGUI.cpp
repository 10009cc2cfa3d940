/*
 * Stores what the host hands over before calling the plug-in's hook, so each hook can read the new
 * value.
 */
#include "platform/aax/AAX_CEffectGUI.h"

AAX_Result AAX_CEffectGUI::Initialize(AAX_IEffectParameters* effectParameters) {
  mEffectParameters = effectParameters;
  CreateViewContents();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetViewContainer(AAX_IViewContainer* container) {
  if (container) {
    mViewContainer = container;
    CreateViewContainer();
  } else {
    // The hook runs before the container is forgotten, so it can still reach it.
    DeleteViewContainer();
    mViewContainer = nullptr;
  }
  return AAX_SUCCESS;
}
