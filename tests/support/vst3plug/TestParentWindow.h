// What the tests hand the test plug-in's editor as the host's parent window: whether the editor may open in
// it, and a record of what the plug-in heard while it was the editor's window.
#pragma once

struct TestParentWindow {
  bool mAcceptsEditor = true;
  int mOpenAttempts = 0;
  int mEditorOpened = 0;
  int mEditorClosing = 0;
  int mEditorResized = 0;
};
