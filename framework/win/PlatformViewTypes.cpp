#include "framework/IPlatform.h"
#include "framework/IEditorLink.h"

namespace {

// The host's window handle becomes the parent of the editor's window.
bool OpenInHostWindow(IEditorLink* editor, void* parent) { return editor->OpenEditorView(parent) != nullptr; }

}  // namespace

const std::vector<IPlatformViewType>& PlatformViewTypes() {
  static const std::vector<IPlatformViewType> types{{"HWND", OpenInHostWindow}};
  return types;
}
