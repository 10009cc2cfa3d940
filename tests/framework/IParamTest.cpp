/*
 * Checks IParam, the record for a single parameter, with tables of cases. Each case defines a
 * fresh parameter through one of the Define calls and then reads its public fields, or converts
 * values between plain and normalized form. Formatting goes through a local helper, which
 * pre-fills its buffer so that an unwritten byte or a missing terminator shows in the string read
 * back. Later groups cover clamping of stored values, display under a decimal-comma locale,
 * value-text lookups and the decibel-to-gain conversion.
 */
#include "framework/IParam.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Fills the buffer with 'x' before formatting, so any byte FormatValue leaves unwritten shows up
// in the result. room may be smaller than the buffer to test truncation, but must stay at most 64,
// the size of out.
std::string Format(const IParam& p, double value, bool normalized, bool useTexts, std::size_t room = 64) {
  char out[64];
  std::fill(std::begin(out), std::end(out), 'x');
  p.FormatValue(value, normalized, out, room, useTexts);
  // Reading out as a C string relies on FormatValue writing a terminator within room; with room 1
  // only the terminator fits, which gives an empty string.
  return out;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Pins the settings every other test starts from before its first Define call.
TEST(IParamDefinition, FreshParameterHasNeutralSettings) {
  IParam p;
  EXPECT_EQ(p.mKind, kParamNone);
  EXPECT_EQ(p.mPlainValue, 0.0);
  EXPECT_EQ(p.mRangeLo, 0.0);
  EXPECT_EQ(p.mRangeHi, 1.0);
  EXPECT_EQ(p.mStepSize, 1.0);
  EXPECT_EQ(p.mTaperPower, 1.0);
  EXPECT_TRUE(p.mHostAutomatable);
  EXPECT_FALSE(p.mShowNegated);
  EXPECT_EQ(p.CountValueTexts(), 0);
  EXPECT_STREQ(p.Title(), "");
}

// One row per Define call: define sets the parameter up, and the remaining fields are the expected
// kind, range, step, display decimals, live and initial value, and count of value texts.
struct DefinitionCase {
  const char* what;
  void (*define)(IParam&);
  IParamKind kind;
  double lo, hi, step;
  int decimals;
  double value;
  int valueTexts;
};

const DefinitionCase kDefinitions[] = {
    {"bool true", [](IParam& p) { p.DefineBool("B", true); }, kParamBool, 0, 1, 0.1, 1, 1, 2},
    {"enum 14", [](IParam& p) { p.DefineEnum("E", 3, 14); }, kParamEnum, 0, 13, 0.1, 1, 3, 0},
    {"enum 1", [](IParam& p) { p.DefineEnum("E", 0, 1); }, kParamEnum, 0, 0.1, 0.1, 1, 0, 0},
    {"int 5..5", [](IParam& p) { p.DefineInt("I", 5, 5, 5); }, kParamInt, 5, 6, 1, 0, 5, 0},
    {"double 0.25", [](IParam& p) { p.DefineDouble("D", 0, 0, 10, 0.25); }, kParamDouble, 0, 10, 0.25, 2, 0, 0},
    {"double 0.001", [](IParam& p) { p.DefineDouble("D", 0, 0, 10, 0.001); }, kParamDouble, 0, 10, 0.001, 3, 0, 0},
    {"double 0.125", [](IParam& p) { p.DefineDouble("D", 0, 0, 10, 0.125); }, kParamDouble, 0, 10, 0.125, 3, 0, 0},
    {"double 1e-7", [](IParam& p) { p.DefineDouble("D", 0, 0, 1, 1e-7); }, kParamDouble, 0, 1, 1e-7, 6, 0, 0},
    {"double 1", [](IParam& p) { p.DefineDouble("D", 2, -15, 15, 1); }, kParamDouble, -15, 15, 1, 0, 2, 0},
    {"double max below min+step", [](IParam& p) { p.DefineDouble("D", 1, 1, 1, 0.5); }, kParamDouble, 1, 1.5, 0.5, 1, 1,
     0},
};

// SCOPED_TRACE names the failing row, and each row builds its own IParam so that no setting
// carries over from the row before.
TEST(IParamDefinition, TableOfDefinitions) {
  for (const DefinitionCase& c : kDefinitions) {
    SCOPED_TRACE(c.what);
    IParam p;
    c.define(p);
    EXPECT_EQ(p.mKind, c.kind);
    EXPECT_DOUBLE_EQ(p.mRangeLo, c.lo);
    EXPECT_DOUBLE_EQ(p.mRangeHi, c.hi);
    EXPECT_DOUBLE_EQ(p.mStepSize, c.step);
    EXPECT_EQ(p.mDecimals, c.decimals);
    EXPECT_EQ(p.mPlainValue, c.value);
    // Define sets the live value and the initial value to the same default.
    EXPECT_EQ(p.mInitialValue, c.value);
    EXPECT_EQ(p.CountValueTexts(), c.valueTexts);
  }
}

// The second Define takes the title, texts, value and taper of the double but keeps mKind as the
// int from the first call.
TEST(IParamDefinition, SecondDefinitionKeepsKindButTakesSettings) {
  IParam p;
  p.DefineInt("First", 1, 0, 10, "Hz", "A");
  p.DefineDouble("Second", 2.5, -1, 4, 0.5, "dB", "B", 2.0);
  EXPECT_EQ(p.mKind, kParamInt);
  EXPECT_STREQ(p.Title(), "Second");
  EXPECT_STREQ(p.UnitText(), "dB");
  EXPECT_STREQ(p.GroupName(), "B");
  EXPECT_EQ(p.mPlainValue, 2.5);
  EXPECT_EQ(p.mTaperPower, 2.0);
  // A power of zero is refused and the previous power of 2.0 stays.
  p.SetTaperPower(0.0);
  EXPECT_EQ(p.mTaperPower, 2.0);
}

// Every stored text, title, unit, group and value text alike, comes back as the first 31 of its 40
// characters.
TEST(IParamDefinition, TextsAreCutTo31Characters) {
  const std::string longText(40, 'a');
  IParam p;
  p.DefineDouble(longText.c_str(), 0, 0, 1, 0.1, longText.c_str(), longText.c_str());
  p.AddValueText(0, longText.c_str());
  EXPECT_EQ(std::string(p.Title()), longText.substr(0, 31));
  EXPECT_EQ(std::string(p.UnitText()), longText.substr(0, 31));
  EXPECT_EQ(std::string(p.GroupName()), longText.substr(0, 31));
  EXPECT_EQ(std::string(p.TextForValue(0)), longText.substr(0, 31));
}

struct NormalizedCase {
  const char* what;
  void (*define)(IParam&);
  double normalized;
  double plain;
};

// An enum of 14 at 0.5 gives 6.5 unsnapped. A step-1 double rounds -15 + 30 * 0.51 = 0.3 down to
// 0, while step 0.1 keeps 0.3. An int over 0..10 rounds half up (0.4 to 0, 0.5 to 1). Taper 2 maps
// 0.5 to 100 * 0.25 = 25. Inputs below 0, above 1 or infinite are limited to the range ends, and
// NaN leaves the default 3.
const NormalizedCase kFromNormalized[] = {
    {"enum 14 at half", [](IParam& p) { p.DefineEnum("E", 0, 14); }, 0.5, 6.5},
    {"enum 3 at top", [](IParam& p) { p.DefineEnum("E", 0, 3); }, 1.0, 2.0},
    {"dB step 1 rounds", [](IParam& p) { p.DefineDouble("D", 0, -15, 15, 1); }, 0.51, 0.0},
    {"dB step 0.1 unrounded", [](IParam& p) { p.DefineDouble("D", 0, -15, 15, 0.1); }, 0.51, -15 + 30 * 0.51},
    {"int top", [](IParam& p) { p.DefineInt("I", 0, 0, 10); }, 1.0, 10},
    {"int 0.4 goes down", [](IParam& p) { p.DefineInt("I", 0, 0, 10); }, 0.04, 0},
    {"int 0.5 goes up", [](IParam& p) { p.DefineInt("I", 0, 0, 10); }, 0.05, 1},
    {"double step 0.2 not snapped", [](IParam& p) { p.DefineDouble("D", 0, 0, 10.6, 0.2); }, 1.0, 10.6},
    {"taper 2", [](IParam& p) { p.DefineDouble("D", 0, 0, 100, 0.01, "", "", 2.0); }, 0.5, 25.0},
    {"below 0 limited", [](IParam& p) { p.DefineDouble("D", 3, -15, 15, 0.1); }, -0.5, -15},
    {"above 1 limited", [](IParam& p) { p.DefineDouble("D", 3, -15, 15, 0.1); }, 7.0, 15},
    {"infinity limited", [](IParam& p) { p.DefineDouble("D", 3, -15, 15, 0.1); }, kInf, 15},
    {"NaN ignored", [](IParam& p) { p.DefineDouble("D", 3, -15, 15, 0.1); }, kNaN, 3},
};

// A fresh parameter per row means the NaN row sees its own default rather than a value left by an
// earlier row.
TEST(IParamNormalize, SetFromNormalizedTable) {
  for (const NormalizedCase& c : kFromNormalized) {
    SCOPED_TRACE(c.what);
    IParam p;
    c.define(p);
    p.SetFromNormalized(c.normalized);
    EXPECT_DOUBLE_EQ(p.mPlainValue, c.plain);
  }
}

// NormalizePlain inverts the taper: with power 2, 25 of 0..100 maps to sqrt(0.25) = 0.5. Values
// outside the range, including both infinities, clamp to 0 or 1.
TEST(IParamNormalize, ToNormalizedLimitsAndTapers) {
  IParam p;
  p.DefineDouble("D", 0, 0, 100, 0.01, "", "", 2.0);
  EXPECT_DOUBLE_EQ(p.NormalizePlain(25.0), 0.5);
  EXPECT_EQ(p.NormalizePlain(150.0), 1.0);
  EXPECT_EQ(p.NormalizePlain(-3.0), 0.0);
  EXPECT_EQ(p.NormalizePlain(kInf), 1.0);
  EXPECT_EQ(p.NormalizePlain(-kInf), 0.0);
  EXPECT_EQ(p.NormalizePlain(kNaN), 0.0);  // the default, 0
  // ToNormalized works from the stored value: sqrt(81 / 100) = 0.9.
  p.mPlainValue = 81.0;
  EXPECT_DOUBLE_EQ(p.ToNormalized(), 0.9);
}

TEST(IParamNormalize, RoundTripThroughNormalizedIsExactForDoubles) {
  IParam p;
  p.DefineDouble("D", 0, -15, 15, 0.1);
  // Each sampled value must survive NormalizePlain followed by SetFromNormalized to within
  // floating-point error.
  for (double plain = -15; plain <= 15; plain += 0.7) {
    p.SetFromNormalized(p.NormalizePlain(plain));
    EXPECT_NEAR(p.mPlainValue, plain, 1e-12);
  }
}

// Finite values are limited to -15..15, but NaN and both infinities fall back to the default 2,
// unlike SetFromNormalized, which sends infinity to the top.
TEST(IParamState, SetPlainClampedGuardsStoredValues) {
  IParam p;
  p.DefineDouble("D", 2, -15, 15, 0.1);
  const struct {
    double stored, expected;
  } cases[] = {{4.5, 4.5}, {99, 15}, {-99, -15}, {kNaN, 2}, {kInf, 2}, {-kInf, 2}};
  for (const auto& c : cases) {
    p.SetPlainClamped(c.stored);
    EXPECT_EQ(p.mPlainValue, c.expected) << c.stored;
  }
}

TEST(IParamDisplay, FormatValueTable) {
  IParam enumParam;
  enumParam.DefineEnum("E", 0, 14);
  // Gives every enum value 0..13 a text, so that a lookup at 6 finds "type 6".
  for (int i = 0; i < 14; ++i) enumParam.AddValueText(i, ("type " + std::to_string(i)).c_str());
  IParam boolParam;
  boolParam.DefineBool("B", true);
  IParam gain;
  gain.DefineDouble("G", 0, -15, 15, 1);
  IParam negated;
  negated.DefineDouble("N", 0, -15, 15, 0.1);
  negated.mShowNegated = true;
  IParam fine;
  fine.DefineDouble("F", 0, 0, 1, 1e-6);

  // Texts are used only when useTexts is set. The fractional 6.5 is cut to 6 for the lookup, and
  // normalized 0.5 maps to the same unsnapped 6.5.
  EXPECT_EQ(Format(enumParam, 6.5, false, true), "type 6");
  EXPECT_EQ(Format(enumParam, 0.5, true, true), "type 6");  // 6.5, not snapped
  EXPECT_EQ(Format(enumParam, 6.5, false, false), "6.5");
  EXPECT_EQ(Format(boolParam, 1, false, true), "on");
  // Without texts a bool prints one decimal. The step-1 gain prints -3.7 as "-3", truncated toward
  // zero. A negated parameter prints 4 as "-4.0", and a 1e-6 step gives six decimals.
  EXPECT_EQ(Format(boolParam, 1, false, false), "1.0");
  EXPECT_EQ(Format(gain, -3.7, false, false), "-3");
  EXPECT_EQ(Format(negated, 4, false, false), "-4.0");
  EXPECT_EQ(Format(fine, 0.5, false, false), "0.500000");
}

TEST(IParamDisplay, FormatValueLimitsBoundsAndGuardsItsInput) {
  IParam gain;
  gain.DefineDouble("G", 1.5, -15, 15, 0.1);
  // Plain input is clamped to the range before printing, NaN prints the default 1.5, and a
  // normalized 3.0 is first limited to 1 and so shows 15.0.
  EXPECT_EQ(Format(gain, 1e300, false, false), "15.0");
  EXPECT_EQ(Format(gain, -1e300, false, false), "-15.0");
  EXPECT_EQ(Format(gain, kNaN, false, false), "1.5");
  EXPECT_EQ(Format(gain, 3.0, true, false), "15.0");
  EXPECT_EQ(Format(gain, kNaN, true, false), "1.5");
  // The text "-12.2" needs five characters; room 4 leaves three plus the terminator.
  EXPECT_EQ(Format(gain, -12.25, false, false, 4), "-12");  // cut to the room given
  EXPECT_EQ(Format(gain, -12.25, false, false, 1), "");

  IParam huge;
  huge.DefineInt("I", 0, 0, 2000000000);
  huge.mRangeHi = 1e300;  // a range no int can hold
  // The clamped 1e300 cannot be held in an int, so the integer text saturates at the largest int.
  EXPECT_EQ(Format(huge, 1e300, false, false), "2147483647");
}

TEST(IParamDisplay, FormatValueIgnoresTheHostLocale) {
  // The returned name is copied at once, because a later setlocale call may overwrite the buffer
  // it points to.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no decimal-comma locale installed";
  IParam p;
  p.DefineDouble("D", 0, 0, 10, 0.01);
  // With a comma locale active, "2.50" shows that FormatValue keeps the point and does not follow
  // LC_NUMERIC.
  EXPECT_EQ(Format(p, 2.5, false, false), "2.50");
  // Restores the locale for later tests in the process; a failed EXPECT above still reaches here,
  // since EXPECT does not return.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(IParamTexts, LookUpsAndUnits) {
  IParam boolParam;
  boolParam.DefineBool("B", false, "dB");
  IParam gain;
  gain.DefineDouble("G", 0, -15, 15, 0.1, "dB");
  // A bool reports no unit to the host even when given one.
  EXPECT_STREQ(boolParam.UnitTextForHost(), "");
  EXPECT_STREQ(gain.UnitTextForHost(), "dB");

  int value = 42;
  // The lookup is case-sensitive, and a miss leaves the output untouched at 42.
  EXPECT_FALSE(boolParam.LookUpValueText("On", &value));
  EXPECT_EQ(value, 42);
  EXPECT_TRUE(boolParam.LookUpValueText("on", &value));
  EXPECT_EQ(value, 1);
  EXPECT_STREQ(boolParam.TextForValue(2), "");
  EXPECT_STREQ(boolParam.ValueTextAt(1, &value), "on");
  EXPECT_STREQ(boolParam.ValueTextAt(2, &value), "");
  // Indices outside the texts give an empty string, and a null output pointer is accepted in that
  // case.
  EXPECT_STREQ(boolParam.ValueTextAt(-1, nullptr), "");

  IParam dup;
  dup.DefineEnum("E", 0, 3);
  dup.AddValueText(1, "first");
  dup.AddValueText(1, "second");
  // A second text for an index that already has one does not replace it.
  EXPECT_STREQ(dup.TextForValue(1), "first");
}

TEST(IParamTexts, DecibelsToGainUsesTheFixedFactor) {
  IParam gain;
  gain.DefineDouble("G", -6, -15, 15, 0.1);
  // 0.1151292546497 is ln(10) / 20, so exp(dB * factor) equals 10^(dB / 20). This line demands the
  // exact fixed-factor expression, and the next checks it against the usual formula within 1e-12.
  EXPECT_EQ(gain.DecibelsToGain(), std::exp(-6 * 0.1151292546497));
  EXPECT_NEAR(gain.DecibelsToGain(), std::pow(10.0, -6 / 20.0), 1e-12);
}

}  // namespace
