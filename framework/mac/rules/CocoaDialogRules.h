#pragma once

// The alert box's buttons and answers (the Windows message box codes the editor speaks).

enum CocoaAlertType { kAlertOk = 0, kAlertOkCancel = 1, kAlertYesNoCancel = 3, kAlertYesNo = 4 };
enum CocoaAlertAnswer { kAnswerNone = 0, kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

// The three button titles of an alert of type; null where the system's OK title stands (default) or where there
// is no button (alternate, other).
struct CocoaAlertButtons {
  const char* mDefault = nullptr;
  const char* mAlternate = nullptr;
  const char* mOther = nullptr;
};
CocoaAlertButtons AlertButtonsOfType(int type);

// The notification service's response flags: 0 default, 1 alternate, 2 other, 3 ended without a button.
int AlertAnswerOf(int type, unsigned long response);
