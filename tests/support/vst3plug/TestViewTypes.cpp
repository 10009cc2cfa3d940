/*
 * Offers one view type, the test window's name, whose opener succeeds when the editor returns a
 * non-null view.
 */
#include "framework/IPlatform.h"
#include "framework/IEditorLink.h"
#include "tests/support/vst3plug/TestViewType.h"

namespace {

bool OpenInTestWindow(IEditorLink* editor, void* parent) { return editor->OpenEditorView(parent) != nullptr; }

}  // namespace

const std::vector<IPlatformViewType>& PlatformViewTypes() {
  // Built once, so the returned reference stays valid.
  static const std::vector<IPlatformViewType> types{{kTestViewType, OpenInTestWindow}};
  return types;
}
