// The host's view of the test plug-in's parameters: the eight parameter infos, display texts, typed values,
// and plain/normalized conversions that follow the parameters' own tapers.
#include "tests/framework/vst3/TestPlugHost.h"

#include <cmath>
#include <limits>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace vst3test;

// Adds a display-text helper to the instance fixture's controller.
class PlugVst3ParametersTest : public InstanceTest {
 protected:
  // Fails the test if the controller refuses the value, then returns the text converted to 8 bits.
  std::string Display(ParamID id, double normalized) {
    String128 text{};
    EXPECT_EQ(controller->getParamStringByValue(id, normalized, text), kResultOk);
    return Text8(text);
  }
};

// A gain of -15..15 dB with taper power 2: normalized = ((dB + 15) / 30)^(1/2).
double GainNormalized(double dB) { return std::sqrt((dB + 15.0) / 30.0); }

// Checks every parameter info in host index order; each field must match and every parameter sits
// in the root unit.
TEST_F(PlugVst3ParametersTest, HostSeesPresetBypassAndTheSixParameters) {
  struct Expected {
    ParamID id;
    const char* title;
    const char* units;
    int32 stepCount;
    double defaultNormalized;
    int32 flags;
  };
  // The table is in index order: Preset, Bypass, then the six own parameters. A step count of 1
  // means two states. Track Type's 13 steps give fourteen entries, and its default of 1.0 is the
  // last one.
  const Expected expected[] = {
      {kPresetId, "Preset", "", 1, 0.0, ParameterInfo::kIsProgramChange},
      {kBypassId, "Bypass", "", 1, 0.0,
       ParameterInfo::kCanAutomate | ParameterInfo::kIsList | ParameterInfo::kIsBypass},
      {kInputGain, "Input Gain", "dB", 0, GainNormalized(0), ParameterInfo::kCanAutomate},
      {kOutputGain, "Output Gain", "dB", 0, GainNormalized(0), ParameterInfo::kCanAutomate},
      {kEffectAmount, "Effect Amount", "%", 0, 0.5, ParameterInfo::kCanAutomate},
      {kTrackType, "Track Type", "", 13, 1.0, ParameterInfo::kCanAutomate | ParameterInfo::kIsList},
      {kAutoInputGain, "Auto Input Gain", "", 1, 0.0, ParameterInfo::kCanAutomate | ParameterInfo::kIsList},
      {kAutoOutputGain, "Auto Output Gain", "", 1, 0.0, ParameterInfo::kCanAutomate | ParameterInfo::kIsList},
  };
  ASSERT_EQ(controller->getParameterCount(), 8);
  for (int32 i = 0; i < 8; ++i) {
    SCOPED_TRACE(expected[i].title);
    ParameterInfo info{};
    ASSERT_EQ(controller->getParameterInfo(i, info), kResultOk);
    EXPECT_EQ(info.id, expected[i].id);
    EXPECT_EQ(Text8(info.title), expected[i].title);
    EXPECT_EQ(Text8(info.units), expected[i].units);
    EXPECT_EQ(info.stepCount, expected[i].stepCount);
    // The gains' default is sqrt(15/30), about 0.7071, so the check is near rather than exact.
    EXPECT_NEAR(info.defaultNormalizedValue, expected[i].defaultNormalized, 1e-15);
    EXPECT_EQ(info.flags, expected[i].flags);
    EXPECT_EQ(info.unitId, kRootUnitId);
  }
}

TEST_F(PlugVst3ParametersTest, ResetToDefaultGivesTheDefinedDefaults) {
  ParameterInfo info{};
  // Index 2 is Input Gain and index 5 is Track Type, as in the table of the test above.
  ASSERT_EQ(controller->getParameterInfo(2, info), kResultOk);
  EXPECT_NEAR(controller->normalizedParamToPlain(kInputGain, info.defaultNormalizedValue), 0.0, 1e-12);
  EXPECT_EQ(Display(kInputGain, info.defaultNormalizedValue), "0.0");
  ASSERT_EQ(controller->getParameterInfo(5, info), kResultOk);
  // A normalized 1.0 times 13 steps gives entry 13, the last.
  EXPECT_EQ(controller->normalizedParamToPlain(kTrackType, info.defaultNormalizedValue), 13.0);
  EXPECT_EQ(Display(kTrackType, info.defaultNormalizedValue), "Generic Instrument");
}

TEST_F(PlugVst3ParametersTest, DisplayTextsFollowTheParameters) {
  struct Case {
    ParamID id;
    double normalized;
    const char* text;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A gain at 0.5 gives -15 + 30 * 0.5^2 = -7.5 through the taper. 1.5 is clamped to the top, and
  // NaN shows the default 0.0. Effect Amount shows whole percent, and track type k sits at k/13.
  const Case cases[] = {
      {kInputGain, 0.0, "-15.0"},
      {kInputGain, 1.0, "15.0"},
      {kInputGain, 0.5, "-7.5"},
      {kOutputGain, GainNormalized(6.0), "6.0"},
      {kOutputGain, 1.5, "15.0"},
      {kOutputGain, nan, "0.0"},
      {kEffectAmount, 0.5, "50"},
      {kEffectAmount, 0.0, "0"},
      {kEffectAmount, 1.0, "100"},
      {kTrackType, 0.0, "Acoustic kick drum"},
      {kTrackType, 5.0 / 13, "Room"},
      {kTrackType, 12.0 / 13, "Vocals"},
      {kTrackType, 1.0, "Generic Instrument"},
      {kAutoInputGain, 0.0, "off"},
      {kAutoOutputGain, 1.0, "on"},
  };
  // Each case names the parameter and value on failure, so a single wrong text is easy to find.
  for (const Case& c : cases) EXPECT_EQ(Display(c.id, c.normalized), c.text) << c.id << " at " << c.normalized;

  String128 text{};
  // Bypass and id 6, which names no parameter, both refuse to give a text.
  EXPECT_NE(controller->getParamStringByValue(kBypassId, 1.0, text), kResultOk);
  EXPECT_NE(controller->getParamStringByValue(6, 0.5, text), kResultOk);
}

TEST_F(PlugVst3ParametersTest, TypedTextsBecomeNormalizedValues) {
  struct Case {
    ParamID id;
    const char* text;
    double normalized;
  };
  // A trailing unit is accepted, values past the range clamp to the end, and list entries are
  // found by name: Snare is entry 2 of 13, so 2/13.
  const Case cases[] = {
      {kInputGain, "-7.5", 0.5},
      {kInputGain, "0", GainNormalized(0)},
      {kOutputGain, "15 dB", 1.0},
      {kOutputGain, "99", 1.0},
      {kEffectAmount, "25", 0.25},
      {kTrackType, "Snare", 2.0 / 13},
      {kTrackType, "Generic Instrument", 1.0},
      {kAutoInputGain, "on", 1.0},
      {kAutoOutputGain, "off", 0.0},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that a call which reports success without writing would show up.
    ParamValue normalized = -1;
    std::u16string text = Text16(c.text);
    ASSERT_EQ(controller->getParamValueByString(c.id, text.data(), normalized), kResultOk) << c.text;
    EXPECT_NEAR(normalized, c.normalized, 1e-12) << c.text;
  }
  // A text that is not a number fails and leaves the output value as it was.
  ParamValue untouched = 0.25;
  std::u16string words = Text16("loud");
  EXPECT_NE(controller->getParamValueByString(kInputGain, words.data(), untouched), kResultOk);
  EXPECT_EQ(untouched, 0.25);
}

// Hosts such as Ardour store plain values and convert them back, so the two conversions must undo each other.
TEST_F(PlugVst3ParametersTest, PlainAndNormalizedAreInverses) {
  // Forty-one points from 0 to 1, in steps of 1/40, must survive the round trip through plain and
  // back.
  for (ParamID id : {kInputGain, kOutputGain, kEffectAmount}) {
    for (int k = 0; k <= 40; ++k) {
      const double n = k / 40.0;
      const double plain = controller->normalizedParamToPlain(id, n);
      EXPECT_NEAR(controller->plainParamToNormalized(id, plain), n, 1e-12) << id << " at " << n;
    }
  }
  struct List {
    ParamID id;
    int steps;
  };
  // For the list parameters, step k sits at exactly k/steps in both directions: 13 steps for Track
  // Type and 1 for each switch.
  for (const List& list : {List{kTrackType, 13}, List{kAutoInputGain, 1}, List{kAutoOutputGain, 1}}) {
    for (int k = 0; k <= list.steps; ++k) {
      const double n = static_cast<double>(k) / list.steps;
      EXPECT_EQ(controller->normalizedParamToPlain(list.id, n), k);
      EXPECT_NEAR(controller->plainParamToNormalized(list.id, k), n, 1e-15);
    }
  }
  // The gain's taper, against the closed form.
  EXPECT_NEAR(controller->normalizedParamToPlain(kInputGain, 0.5), -7.5, 1e-12);
  // 3 dB gives sqrt(18/30), about 0.7746.
  EXPECT_NEAR(controller->plainParamToNormalized(kInputGain, 3.0), GainNormalized(3.0), 1e-15);
  // The preset parameter's conversion passes the value through unchanged.
  EXPECT_EQ(controller->plainParamToNormalized(kPresetId, 0.3), 0.3);
}

// Between two steps a list parameter's plain value is the nearer step, as the plug-in itself takes it: a switch
// at 0.7 is on.
TEST_F(PlugVst3ParametersTest, ListValuesBetweenStepsRoundToTheNearerStep) {
  struct Case {
    ParamID id;
    double normalized;
    double plain;
  };
  // The plain value is the nearest step of normalized times steps. 5.45/13 gives 5.45, so 5, and
  // 12.51/13 gives 13. A switch at exactly 0.5 rounds up to on.
  const Case cases[] = {
      {kAutoInputGain, 0.3, 0},   {kAutoInputGain, 0.49, 0},    {kAutoInputGain, 0.5, 1},
      {kAutoInputGain, 0.7, 1},   {kAutoOutputGain, 0.2, 0},    {kAutoOutputGain, 0.7, 1},
      {kTrackType, 0.4 / 13, 0},  {kTrackType, 0.6 / 13, 1},    {kTrackType, 5.45 / 13, 5},
      {kTrackType, 5.55 / 13, 6}, {kTrackType, 12.51 / 13, 13}, {kTrackType, 12.49 / 13, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(controller->normalizedParamToPlain(c.id, c.normalized), c.plain) << c.id << " at " << c.normalized;
  }
}

TEST_F(PlugVst3ParametersTest, SetParamNormalizedKeepsToTheRangeAndRefusesWhatIsNoParameter) {
  // Out-of-range values are accepted but clamped: 2.0 reads back as 1.0, and -1.0 as 0.0.
  EXPECT_EQ(controller->setParamNormalized(kInputGain, 2.0), kResultOk);
  EXPECT_EQ(controller->getParamNormalized(kInputGain), 1.0);
  EXPECT_EQ(controller->setParamNormalized(kInputGain, -1.0), kResultOk);
  EXPECT_EQ(controller->getParamNormalized(kInputGain), 0.0);
  // NaN is refused and leaves the previous 0.0 in place.
  EXPECT_NE(controller->setParamNormalized(kInputGain, std::numeric_limits<double>::quiet_NaN()), kResultOk);
  EXPECT_EQ(controller->getParamNormalized(kInputGain), 0.0);
  EXPECT_EQ(controller->setParamNormalized(kTrackType, 2.0 / 13), kResultOk);
  EXPECT_NEAR(controller->getParamNormalized(kTrackType), 2.0 / 13, 1e-15);
  // Bypass, preset and id 6 are all refused, and each still reads 0.0 afterwards.
  for (ParamID other : {kBypassId, kPresetId, ParamID{6}}) {
    EXPECT_NE(controller->setParamNormalized(other, 1.0), kResultOk) << other;
    EXPECT_EQ(controller->getParamNormalized(other), 0.0) << other;
  }
}

}  // namespace
