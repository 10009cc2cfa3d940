/*
 * Opens only into a TestParentWindow that accepts editors, counting every attempt.
 */
#include "tests/support/vst3plug/TestEditor.h"

void* TestEditor::OpenEditorView(void* parent) {
  mWindow = static_cast<TestParentWindow*>(parent);
  if (!mWindow) return nullptr;
  ++mWindow->mOpenAttempts;
  return mWindow->mAcceptsEditor ? this : nullptr;
}
