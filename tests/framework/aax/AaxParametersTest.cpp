// Host parameters after EffectInit, the gain taper, automation from the host and the editor's traffic to it.
#include <string>
#include <vector>

#include "framework/aax/AAX_CIPlugTaperDelegate.h"
#include "plugin/TrackTypes.h"
#include "tests/framework/aax/AaxHostFixture.h"

namespace {

using AaxParameters = AaxHostFixture;

// Every plug-in parameter's plain value in index order, so comparing whole vectors also catches a
// stray change to a parameter other than the one targeted.
std::vector<double> PlainValues(IPlugAAX* plug) {
  std::vector<double> values;
  for (int i = 0; i < plug->NParams(); ++i) values.push_back(plug->GetParam(i)->mPlainValue);
  return values;
}

}  // namespace

TEST_F(AaxParameters, HostParameterTableAfterEffectInit) {
  auto instance = Host().NewInstance(2);
  const AAX_CParameterManager& manager = Plug(*instance)->Parameters();
  const struct {
    const char* mId;
    const char* mName;
    AAX_EParameterType mType;
    int mSteps;
    const char* mDefaultText;
    const char* mTopText;
  } table[] = {
      {AAX_CEffectParameters::kMasterBypassId, "Master Bypass", AAX_eParameterType_Discrete, 2, "bypass", "on"},
      {"1", "Input Gain", AAX_eParameterType_Continuous, 128, "0.00dB", "15.00dB"},
      {"2", "Output Gain", AAX_eParameterType_Continuous, 128, "0.00dB", "15.00dB"},
      {"3", "Effect Amount", AAX_eParameterType_Continuous, 128, "50%", "100%"},
      {"4", "Track Type", AAX_eParameterType_Discrete, 14, TrackTypeNames[13], TrackTypeNames[13]},
      {"5", "Auto Input Gain", AAX_eParameterType_Discrete, 2, "off", "on"},
      {"6", "Auto Output Gain", AAX_eParameterType_Discrete, 2, "off", "on"},
  };
  // Seven host parameters: the master bypass first, then one per plug-in parameter, and the
  // table's row order is the host's index order.
  ASSERT_EQ(manager.NumParameters(), 7);
  for (int i = 0; i < 7; ++i) {
    const auto& row = table[i];
    const AAX_IParameter* parameter = manager.GetParameter(i);
    EXPECT_EQ(parameter->Identifier(), row.mId) << i;
    EXPECT_EQ(parameter->Name(), row.mName) << i;
    EXPECT_EQ(parameter->GetType(), row.mType) << i;
    EXPECT_EQ(parameter->GetNumberOfSteps(), row.mSteps) << i;
    EXPECT_TRUE(parameter->Automatable()) << i;
    std::string text;
    // With no change since EffectInit this is the default's text; the call after it asks for the
    // text at normalized 1.0 instead.
    EXPECT_TRUE(parameter->GetValueString(&text));
    EXPECT_EQ(text, row.mDefaultText) << i;
    EXPECT_TRUE(parameter->GetNormalizedValueString(1.0, &text));
    EXPECT_EQ(text, row.mTopText) << i;
  }
  std::string bypassId;
  instance->Parameters()->GetMasterBypassParameter(&bypassId);
  EXPECT_EQ(bypassId, AAX_CEffectParameters::kMasterBypassId);
  EXPECT_EQ(manager.GetParameterByID(""), nullptr) << "no host parameter has an empty identifier";
}

TEST_F(AaxParameters, TrackTypeTextsFollowTheirValues) {
  auto instance = Host().NewInstance(2);
  const AAX_IParameter* trackType = Plug(*instance)->Parameters().GetParameterByID("4");
  for (int type = 0; type < kTrackTypeCount; ++type) {
    std::string text;
    // Fourteen types span thirteen intervals, so type t sits at t / 13: type 0 at 0.0, type 13 at
    // 1.0.
    EXPECT_TRUE(trackType->GetNormalizedValueString(type / 13.0, &text));
    EXPECT_EQ(text, TrackTypeNames[type]);
  }
}

TEST_F(AaxParameters, GainTaperIsThePlugInsPowerCurve) {
  // The pairs fit real = -15 + 30·n²: n = 0.5 gives -15 + 7.5 = -7.5, and n = √0.5 gives -15 + 15
  // = 0, so 0 dB sits past the middle of the travel.
  const AAX_CIPlugTaperDelegate<double> taper(-15, 15, 2);
  const struct {
    double mNormalized;
    double mReal;
  } pairs[] = {{0.0, -15.0}, {0.5, -7.5}, {1.0, 15.0}, {std::sqrt(0.5), 0.0}};
  for (const auto& pair : pairs) {
    EXPECT_NEAR(taper.NormalizedToReal(pair.mNormalized), pair.mReal, 1e-12) << pair.mNormalized;
    EXPECT_NEAR(taper.RealToNormalized(pair.mReal), pair.mNormalized, 1e-12) << pair.mReal;
  }
  // Real values beyond ±15 clamp to the ends of the normalized range.
  EXPECT_EQ(taper.RealToNormalized(20), 1.0);
  EXPECT_EQ(taper.RealToNormalized(-20), 0.0);
  EXPECT_EQ(taper.NormalizedToReal(2.0), 15.0) << "out-of-range values are constrained";
  EXPECT_EQ(taper.GetMinimumValue(), -15.0);
  EXPECT_EQ(taper.GetMaximumValue(), 15.0);

  auto instance = Host().NewInstance(2);
  std::string text;
  // Input Gain uses the same curve: normalized 0.5 shows as -7.50 dB, with two decimals like the
  // table's texts.
  Plug(*instance)->Parameters().GetParameterByID("1")->GetNormalizedValueString(0.5, &text);
  EXPECT_EQ(text, "-7.50dB");
}

TEST_F(AaxParameters, HostAutomationRoutesByIdentifier) {
  auto instance = Host().NewInstance(2);
  IPlugAAX* plug = Plug(*instance);
  const std::vector<double> defaults = PlainValues(plug);

  const std::int32_t before = Changes(*instance);
  // Host identifier "3" is plug-in index 2, since host identifiers are the plug-in index plus one;
  // normalized 0.5 on Effect Amount gives plain 50.
  EXPECT_EQ(instance->Parameters()->UpdateParameterNormalizedValue("3", 0.5, 0), AAX_SUCCESS);
  std::vector<double> expected = defaults;
  expected[2] = 50;
  EXPECT_EQ(PlainValues(plug), expected);
  // Each accepted update adds one to the change count, and the dirty set names only the identifier
  // that was set.
  EXPECT_EQ(Changes(*instance), before + 1);
  EXPECT_EQ(plug->PacketDispatcher().TakeDirty(), std::set<std::string>{"3"});

  EXPECT_EQ(instance->Parameters()->UpdateParameterNormalizedValue("3", 0.8, 0), AAX_SUCCESS);
  expected[2] = 80;
  EXPECT_EQ(PlainValues(plug), expected);

  // The bypass parameter changes only itself.
  EXPECT_EQ(instance->Parameters()->UpdateParameterNormalizedValue(AAX_CEffectParameters::kMasterBypassId, 1, 0),
            AAX_SUCCESS);
  EXPECT_EQ(PlainValues(plug), expected);
  // Three accepted updates so far, two on "3" and one on the bypass, which counts as a change even
  // though no plug-in value moved.
  EXPECT_EQ(Changes(*instance), before + 3);

  // Rejected are the empty identifier, one past the last, zero, a trailing space, a bypass-like
  // name and null; none of them counts as a change.
  for (const char* unknown : {"", "7", "0", "3 ", "MasterBypass", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(instance->Parameters()->UpdateParameterNormalizedValue(unknown, 0.1, 0), AAX_ERROR_INVALID_PARAMETER_ID)
        << (unknown ? unknown : "null");
  }
  EXPECT_EQ(PlainValues(plug), expected);
  EXPECT_EQ(Changes(*instance), before + 3);
  // The first take drains what the accepted updates left; the second coming back empty shows that
  // a take clears the set.
  plug->PacketDispatcher().TakeDirty();
  EXPECT_TRUE(plug->PacketDispatcher().TakeDirty().empty());
}

TEST_F(AaxParameters, EditorTrafficReachesTheHostAndComesBack) {
  auto instance = Host().NewInstance(2);
  IPlugAAX* plug = Plug(*instance);
  plug->BeginInformHostOfParamChange(2);
  // Plug-in index 2 reaches the host as identifier "3", and the host's echo leaves the plain value
  // at 25 and the host parameter at 0.25.
  plug->SetParameterFromGUI(2, 0.25);
  plug->EndInformHostOfParamChange(2);
  EXPECT_EQ(instance->mAutomation.mLog, (std::vector<std::string>{"touch 3", "set 3 0.25", "release 3"}));
  EXPECT_EQ(plug->GetParam(2)->mPlainValue, 25);
  EXPECT_EQ(plug->Parameters().GetParameterByID("3")->GetNormalizedValue(), 0.25) << "the host's echo";

  // Indices without a host parameter send nothing: in particular nothing with an empty identifier.
  instance->mAutomation.mLog.clear();
  // Index 6 is one past the last plug-in parameter, so like -1 and 99 it maps to no host
  // identifier.
  for (int idx : {-1, 6, 99}) {
    plug->BeginInformHostOfParamChange(idx);
    plug->InformHostOfParamChange(idx, 0.5);
    plug->EndInformHostOfParamChange(idx);
  }
  EXPECT_TRUE(instance->mAutomation.mLog.empty());
}

TEST_F(AaxParameters, LatencyGoesToTheHostsDelayCompensationFirst) {
  auto instance = Host().NewInstance(2);
  IPlugAAX* plug = Plug(*instance);
  plug->SetLatencySamples(64);
  EXPECT_EQ(instance->mController.mLatency, 64);
  EXPECT_EQ(plug->LatencySamples(), 64);
  // A negative latency is ignored: both the controller and the plug-in keep 64.
  plug->SetLatencySamples(-5);
  EXPECT_EQ(instance->mController.mLatency, 64);
  EXPECT_EQ(plug->LatencySamples(), 64);
}
