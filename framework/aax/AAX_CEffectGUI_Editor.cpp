#include "framework/aax/AAX_CEffectGUI_Editor.h"

#include "framework/IEditorLink.h"
#include "framework/aax/IPlugAAX.h"
#include "platform/aax/AAX_IViewContainer.h"

AAX_CEffectGUI_Editor::~AAX_CEffectGUI_Editor() {
  // A host that destroys the editor object without clearing the container first leaves no dangling container.
  DeleteViewContainer();
}

void AAX_CEffectGUI_Editor::CreateViewContents() {
  // The host's object is the instance's second base: dynamic_cast finds the plug-in object around it.
  mPlug = dynamic_cast<IPlugAAX*>(GetEffectParameters());
  mPlugGraphics = mPlug ? mPlug->GetEditor() : nullptr;
}

void AAX_CEffectGUI_Editor::CreateViewContainer() {
  AAX_IViewContainer* container = GetViewContainer();
  void* native = container ? container->GetPtr() : nullptr;
  if (!mPlugGraphics) return;
  // A host may hand over another container without clearing the first, which it may then destroy: nothing of
  // the first stays in use. Without a window the editor closes; with one it moves there (the back end reopens
  // an open view at its place in the new window).
  if (!native) {
    DeleteViewContainer();
    return;
  }
  if (mHostViewContainer) mPlugGraphics->DropMouseCapture();
  auto next = std::make_unique<AAXHostViewContainer>(mPlug, container);
  mPlugGraphics->SetHostViewContainer(next.get());
  mHostViewContainer = std::move(next);
  if (!mPlugGraphics->OpenEditorView(native)) {
    mPlugGraphics->SetHostViewContainer(nullptr);
    mHostViewContainer.reset();
  }
}

void AAX_CEffectGUI_Editor::DeleteViewContainer() {
  if (!mPlugGraphics || !mHostViewContainer) return;
  // A gesture in progress ends here: the host hears its release before the view goes.
  mPlugGraphics->DropMouseCapture();
  mPlugGraphics->CloseEditorView();
  // Presses and resize requests after this must not reach the container the host is about to destroy.
  mPlugGraphics->SetHostViewContainer(nullptr);
  mHostViewContainer.reset();
}

AAX_Result AAX_CEffectGUI_Editor::GetViewSize(AAX_Point* size) const {
  if (size && mPlugGraphics) {
    size->horz = static_cast<float>(mPlugGraphics->EditorWidth());
    size->vert = static_cast<float>(mPlugGraphics->EditorHeight());
  }
  return AAX_SUCCESS;
}
