// The AAX editor object: connects the host's view container to the plug-in's editor. The host creates it through
// NewEffectGUI, initialises it with the instance's effect-parameters object, sets the view container (the editor
// opens in the host's window) and clears it (the editor closes). Host's GUI thread.
#pragma once

#include <memory>

#include "framework/aax/AAXHostViewContainer.h"
#include "platform/aax/AAX_CEffectGUI.h"

class IEditorLink;
class IPlugAAX;

class AAX_CEffectGUI_Editor final : public AAX_CEffectGUI {
 public:
  ~AAX_CEffectGUI_Editor() override;
  // The editor's size; size untouched without an editor.
  AAX_Result GetViewSize(AAX_Point* size) const override;

  IEditorLink* PlugGraphics() const { return mPlugGraphics; }

 protected:
  void CreateViewContents() override;
  void CreateViewContainer() override;
  void DeleteViewContainer() override;

 private:
  IPlugAAX* mPlug = nullptr;                                 // borrowed: the instance outlives its editor object
  IEditorLink* mPlugGraphics = nullptr;                      // borrowed from the plug-in
  std::unique_ptr<AAXHostViewContainer> mHostViewContainer;  // while the editor is open in the host's window
};
