/*
 * Checks AlertButtonsOfType and AlertAnswerOf for each alert type. For every type it checks which
 * of the default, alternate and other button titles are set, and which answer code each response
 * index from 0 to 3 maps to.
 */
#include "framework/mac/rules/CocoaDialogRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns a null title into "(none)", so a missing button compares as an equal string instead of as
// a pointer.
std::string Text(const char* s) { return s != nullptr ? s : "(none)"; }

TEST(CocoaDialogRules, AlertButtonsAndAnswers) {
  struct Case {
    int type;
    const char* def;
    const char* alternate;
    const char* other;
    int answers[4];  // default, alternate, other, no button
  };
  const Case cases[] = {
      {1, nullptr, "Cancel", nullptr, {1, 2, 0, 0}}, {3, "Yes", "No", "Cancel", {6, 7, 2, 0}},
      {4, "Yes", "No", nullptr, {6, 7, 0, 0}},       {2, nullptr, nullptr, nullptr, {1, 0, 0, 0}},
      {0, nullptr, nullptr, nullptr, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const CocoaAlertButtons b = AlertButtonsOfType(c.type);
    EXPECT_EQ(Text(b.mDefault), Text(c.def)) << c.type;
    EXPECT_EQ(Text(b.mAlternate), Text(c.alternate)) << c.type;
    EXPECT_EQ(Text(b.mOther), Text(c.other)) << c.type;
    // Index 3 stands for no button and answers 0 for every type in the table; types 0 and 2 answer
    // 1 only for the default button.
    for (unsigned long response = 0; response < 4; ++response) {
      EXPECT_EQ(AlertAnswerOf(c.type, response), c.answers[response]) << c.type << " " << response;
    }
  }
}

}  // namespace
