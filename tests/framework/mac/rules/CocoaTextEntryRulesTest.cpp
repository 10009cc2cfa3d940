/*
 * Checks the rules a text entry field applies while typing. EntryCharactersOfKind gives the
 * characters allowed for each parameter kind. IsPartialEntryValid checks text against that set, a
 * maximum length and a maximum value, using LeadingIntValue for the value. EntryFontSize scales
 * the field's font.
 */
#include "framework/mac/rules/CocoaTextEntryRules.h"

#include <gtest/gtest.h>

#include "framework/IParam.h"

namespace {

TEST(CocoaTextEntryRules, CharactersAndLengthPerKind) {
  struct Case {
    int kind;
    std::u16string text;
    int maxLength;
    bool valid;
  };
  // A maximum length of 0 sets no limit, while 7 allows seven characters but not eight. The double
  // set rejects "e", so "1e3" fails. Empty text passes even for kParamNone, which rejects "1".
  const Case cases[] = {
      {kParamDouble, u"-1.5", 0, true},      {kParamDouble, u"1e3", 0, false}, {kParamInt, u"12", 0, true},
      {kParamInt, u"1.5", 0, false},         {kParamBool, u"+1", 0, true},     {kParamEnum, u"x", 0, false},
      {kParamNone, u"1", 0, false},          {kParamNone, u"", 0, true},       {kParamDouble, u"1234567", 7, true},
      {kParamDouble, u"12345678", 7, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPartialEntryValid(c.text, EntryCharactersOfKind(c.kind), c.maxLength, 0), c.valid)
        << "kind " << c.kind << " length " << c.text.size();
  }
}

TEST(CocoaTextEntryRules, WithoutCharacterSetAnyTextOfAnyLength) {
  EXPECT_TRUE(IsPartialEntryValid(u"any text \u00e9 at all, quite long indeed", nullptr, 0, 0));
}

TEST(CocoaTextEntryRules, MaximumValueReadsTheLeadingInteger) {
  EXPECT_TRUE(IsPartialEntryValid(u"99", nullptr, 0, 100));
  EXPECT_FALSE(IsPartialEntryValid(u"101", nullptr, 0, 100));
  // Text with no leading digits still passes the maximum-value check.
  EXPECT_TRUE(IsPartialEntryValid(u"abc", nullptr, 0, 100));
  struct Case {
    std::u16string text;
    int value;
  };
  // Leading spaces and a sign are read, reading stops at the first non-digit, and out-of-range
  // values clamp to the int limits.
  const Case cases[] = {{u"  -42x", -42},
                        {u"+7", 7},
                        {u"", 0},
                        {u"x1", 0},
                        {u"99999999999", 2147483647},
                        {u"-99999999999", -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(LeadingIntValue(c.text), c.value);
}

TEST(CocoaTextEntryRules, FontSizeIsNineTenthsTruncated) {
  // The result is nine tenths of the size, truncated: 11 gives 9.9, cut to 9.
  EXPECT_EQ(EntryFontSize(11), 9);
  EXPECT_EQ(EntryFontSize(12), 10);
  EXPECT_EQ(EntryFontSize(10), 9);
}

}  // namespace
