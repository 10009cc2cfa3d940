// The editor object base a plug-in builds on. The host creates the object through the plug-in's creation
// procedure, initialises it with the instance's effect-parameters object, then sets and later clears the view
// container; the base calls the plug-in's four operations at those moments. Host's GUI thread.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IEffectParameters;
class AAX_IViewContainer;

class AAX_IEffectGUI {
 public:
  virtual ~AAX_IEffectGUI() = default;
  virtual AAX_Result Initialize(AAX_IEffectParameters* effectParameters) = 0;
  // Null closes the view; the container stays the host's.
  virtual AAX_Result SetViewContainer(AAX_IViewContainer* container) = 0;
  virtual AAX_Result GetViewSize(AAX_Point* size) const = 0;
};

class AAX_CEffectGUI : public AAX_IEffectGUI {
 public:
  // Stores the object, then CreateViewContents.
  AAX_Result Initialize(AAX_IEffectParameters* effectParameters) override;
  // With a container: stores it, then CreateViewContainer. With null: DeleteViewContainer, then forgets it.
  AAX_Result SetViewContainer(AAX_IViewContainer* container) override;

 protected:
  virtual void CreateViewContents() = 0;
  virtual void CreateViewContainer() = 0;
  virtual void DeleteViewContainer() = 0;

  AAX_IEffectParameters* GetEffectParameters() const { return mEffectParameters; }
  AAX_IViewContainer* GetViewContainer() const { return mViewContainer; }

 private:
  AAX_IEffectParameters* mEffectParameters = nullptr;
  AAX_IViewContainer* mViewContainer = nullptr;
};
