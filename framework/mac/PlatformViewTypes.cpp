#include "framework/IPlatform.h"
#include "framework/graphics/IGraphics.h"

namespace {

bool OpenInHostView(IEditorLink* editor, void* parent) { return editor->OpenEditorView(parent) != nullptr; }

// A Carbon control: only a back end that can embed into one opens; the others refuse rather than report an
// editor that is not there.
bool OpenInHostControl(IEditorLink* editor, void* parent) {
  // The platform's editors are the ones CreatePlatformGraphics makes.
  return static_cast<IGraphics*>(editor)->OpenEditorViewInControl(parent, nullptr) != nullptr;
}

}  // namespace

const std::vector<IPlatformViewType>& PlatformViewTypes() {
  static const std::vector<IPlatformViewType> types{{"NSView", OpenInHostView}, {"HIView", OpenInHostControl}};
  return types;
}
