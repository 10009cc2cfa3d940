/*
 * Maps message-box types to alert button titles and alert responses back to message-box answers.
 * Both sides use one button order: default, alternate, other.
 */
#include "framework/mac/rules/CocoaDialogRules.h"

CocoaAlertButtons AlertButtonsOfType(int type) {
  CocoaAlertButtons buttons;
  switch (type) {
    case kAlertOkCancel:
      // The default title stays null, so the system's OK shows beside Cancel.
      buttons.mAlternate = "Cancel";
      break;
    case kAlertYesNoCancel:
      buttons = {"Yes", "No", "Cancel"};
      break;
    case kAlertYesNo:
      buttons = {"Yes", "No", nullptr};
      break;
    // Other types, kAlertOk among them, keep a single system OK button.
    default:
      break;
  }
  return buttons;
}

int AlertAnswerOf(int type, unsigned long response) {
  // The low two bits say which button ended the alert.
  const unsigned long button = response & 3;
  switch (type) {
    case kAlertOkCancel:
      return button == 0 ? kAnswerOk : button == 1 ? kAnswerCancel : kAnswerNone;
    case kAlertYesNoCancel:
      return button == 0 ? kAnswerYes : button == 1 ? kAnswerNo : button == 2 ? kAnswerCancel : kAnswerNone;
    case kAlertYesNo:
      return button == 0 ? kAnswerYes : button == 1 ? kAnswerNo : kAnswerNone;
    default:
      // Here only the default button answers OK; e.g. response 1 gives kAnswerNone.
      return button == 0 ? kAnswerOk : kAnswerNone;
  }
}
