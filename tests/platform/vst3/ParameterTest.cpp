// The parameter objects' conversions between normalized, plain and text values, and the container.
#include "platform/vst3/ParameterContainer.h"
#include "platform/vst3/TextConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Formats a normalized value through the parameter's own toString and narrows it into a 128-byte
// buffer. Characters above 0xFF come out as '?', as TextConversionTest shows.
std::string text(ParamValue normalized, const Parameter& parameter) {
  String128 string;
  parameter.toString(normalized, string);
  char narrow[128];
  copyString16ToAscii(string, narrow, sizeof narrow);
  return narrow;
}

// The range is -15 to 15 and the plain value is min + normalized * 30, so 0.25 maps to -7.5. The
// default plain value of 0 gives the normalized default of 0.5.
TEST(ParameterTest, RangeParameterMapsPlainAndNormalizedBothWays) {
  RangeParameter gain(u"Gain", 3, u"dB", -15, 15, 0);
  struct Case {
    ParamValue normalized, plain;
  };
  for (const Case& c : {Case{0, -15}, Case{0.25, -7.5}, Case{0.5, 0}, Case{1, 15}}) {
    EXPECT_DOUBLE_EQ(gain.toPlain(c.normalized), c.plain);
    EXPECT_DOUBLE_EQ(gain.toNormalized(c.plain), c.normalized);
  }
  EXPECT_DOUBLE_EQ(gain.getInfo().defaultNormalizedValue, 0.5);
  EXPECT_DOUBLE_EQ(gain.getNormalized(), 0.5);
  // Outside the range, and values that are not numbers, stay within it.
  EXPECT_DOUBLE_EQ(gain.toNormalized(40), 1);
  // A normalized value of -3 is clamped to 0, which gives the minimum of -15.
  EXPECT_DOUBLE_EQ(gain.toPlain(-3), -15);
  // NaN on either side resolves to the bottom of the range.
  EXPECT_DOUBLE_EQ(gain.toPlain(std::numeric_limits<double>::quiet_NaN()), -15);
  EXPECT_DOUBLE_EQ(gain.toNormalized(std::numeric_limits<double>::quiet_NaN()), 0);
}

// With precision 1, the normalized value 0.75 shows as -15 + 22.5 = "7.5". Parsing accepts a
// trailing unit and turns -7.5 back into 0.25.
TEST(ParameterTest, RangeParameterTextUsesItsPrecisionAndParsesPlainValues) {
  RangeParameter gain(u"Gain", 3, u"dB", -15, 15, 0);
  gain.setPrecision(1);
  EXPECT_EQ(text(0.75, gain), "7.5");
  String128 typed;
  copyAsciiToString16("-7.5 dB", typed, 128);
  ParamValue normalized = -1;
  ASSERT_TRUE(gain.fromString(typed, normalized));
  EXPECT_DOUBLE_EQ(normalized, 0.25);
  // An empty string, a unit alone, and the words nan and inf must all be rejected, not parsed into
  // a value.
  for (const char* bad : {"", "dB", "nan", "inf"}) {
    copyAsciiToString16(bad, typed, 128);
    EXPECT_FALSE(gain.fromString(typed, normalized)) << bad;
  }
}

// Four steps over 0 to 100 give the plain values 0, 25, 50, 75 and 100. The value 0.3 is 1.2 steps
// and rounds to 25, while 0.4 is 1.6 steps and rounds to 50.
TEST(ParameterTest, SteppedRangeParameterLandsOnSteps) {
  RangeParameter amount(u"Amount", 1, u"%", 0, 100, 50, 4);
  EXPECT_DOUBLE_EQ(amount.toPlain(0.3), 25);
  EXPECT_DOUBLE_EQ(amount.toPlain(0.4), 50);
}

// With min equal to max, the normalized value must come out as 0 instead of a division by zero,
// and every normalized value maps back to 2.
TEST(ParameterTest, DegenerateRangeGivesNormalizedZero) {
  RangeParameter fixed(u"Fixed", 1, nullptr, 2, 2, 2);
  EXPECT_DOUBLE_EQ(fixed.toNormalized(2), 0);
  EXPECT_DOUBLE_EQ(fixed.toPlain(0.7), 2);
}

// Two entries give a step count of 1. A normalized value rounds to an index, so 0.49 selects "off"
// and 0.51 selects "on".
TEST(ParameterTest, StringListParameterPicksEntriesByIndex) {
  StringListParameter bypass(u"Bypass", 7, nullptr, ParameterInfo::kCanAutomate);
  bypass.appendString(u"off");
  bypass.appendString(u"on");
  EXPECT_EQ(bypass.getInfo().stepCount, 1);
  EXPECT_NE(bypass.getInfo().flags & ParameterInfo::kIsList, 0);
  EXPECT_EQ(text(0, bypass), "off");
  EXPECT_EQ(text(0.49, bypass), "off");
  EXPECT_EQ(text(0.51, bypass), "on");
  EXPECT_EQ(text(1, bypass), "on");
  for (ParamValue index : {0.0, 1.0}) EXPECT_DOUBLE_EQ(bypass.toPlain(bypass.toNormalized(index)), index);
  ParamValue normalized = -1;
  ASSERT_TRUE(bypass.fromString(u"on", normalized));
  EXPECT_DOUBLE_EQ(normalized, 1);
  EXPECT_FALSE(bypass.fromString(u"maybe", normalized));
}

// NaN is refused and reported as false. Out-of-range values are accepted but clamped, so 3 is
// stored as 1 and minus infinity is stored as 0.
TEST(ParameterTest, ParameterRefusesValuesThatAreNotNumbersAndClampsTheRest) {
  Parameter preset(u"Preset", 0x70727374, nullptr, 0, 1, ParameterInfo::kIsProgramChange);
  EXPECT_FALSE(preset.setNormalized(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(preset.setNormalized(3));
  EXPECT_DOUBLE_EQ(preset.getNormalized(), 1);
  EXPECT_TRUE(preset.setNormalized(-std::numeric_limits<double>::infinity()));
  EXPECT_DOUBLE_EQ(preset.getNormalized(), 0);
}

// A 300-character title keeps 127 characters, which leaves room for the terminator. A null unit
// string leaves the units empty.
TEST(ParameterTest, TitlesAreCutToTheirField) {
  const std::u16string longTitle(300, u'x');
  Parameter parameter(longTitle.c_str(), 1);
  EXPECT_EQ(string16Length(parameter.getInfo().title), 127);
  EXPECT_EQ(string16Length(parameter.getInfo().units), 0);
}

// A second id 10 and a null pointer are both refused with nullptr. Indices follow insertion order,
// not id order, so id 5 sits at index 1, and indices of -1 or 2 find nothing.
TEST(ParameterContainerTest, FindsByIdAndIndexAndRefusesTakenIds) {
  ParameterContainer container;
  ASSERT_NE(container.addParameter(std::make_unique<Parameter>(u"A", 10)), nullptr);
  ASSERT_NE(container.addParameter(std::make_unique<Parameter>(u"B", 5)), nullptr);
  EXPECT_EQ(container.addParameter(std::make_unique<Parameter>(u"C", 10)), nullptr);
  EXPECT_EQ(container.addParameter(nullptr), nullptr);
  EXPECT_EQ(container.getParameterCount(), 2);
  EXPECT_EQ(container.getParameterByIndex(1)->getId(), 5u);
  EXPECT_EQ(container.getParameter(10), container.getParameterByIndex(0));
  EXPECT_EQ(container.getParameter(11), nullptr);
  EXPECT_EQ(container.getParameterByIndex(-1), nullptr);
  EXPECT_EQ(container.getParameterByIndex(2), nullptr);
}

// With room for 9, the 10-byte source keeps 8 characters plus the terminator. Each byte is widened
// as its own value, so 0xE9 becomes U+00E9. Narrowing with room for 6 keeps é as the single byte
// 0xE9, turns the euro sign into '?', and stops after "bc".
TEST(TextConversionTest, ConvertsCharacterByCharacterAndCutsToTheRoom) {
  TChar wide[9];
  copyAsciiToString16("Vorlix \xE9t\xE9", wide, 9);
  EXPECT_EQ(std::u16string(wide), u"Vorlix \u00E9");
  char narrow[6];
  copyString16ToAscii(u"a\u00E9\u20ACbcdef", narrow, sizeof narrow);
  EXPECT_EQ(std::string(narrow), "a\xE9?bc");
  copyAsciiToString16(nullptr, wide, 9);
  EXPECT_EQ(wide[0], 0);
}

}  // namespace
