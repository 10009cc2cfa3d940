/*
 * Connects a framework plug-in to the AAX host. EffectInit creates the master bypass and then one
 * host parameter per IParam, named by index. mParamIdTexts keeps those names in IParam order and
 * maps both ways: ParamId turns an index into a name for outgoing gestures, and
 * UpdateParameterNormalizedValue finds the index of an incoming name. Before EffectInit the list
 * is empty, so no parameter traffic reaches the host.
 */
#include "framework/aax/IPlugAAX.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "framework/IHostViewContainer.h"
#include "framework/aax/AAX_CIPlugTaperDelegate.h"

namespace {

constexpr int kMaxBlockFrames = 1024;
constexpr std::int32_t kContinuousSteps = 128;

}  // namespace

IPlugAAX::IPlugAAX(int nParams, const char* channelIoText, int nPresets, const char* pluginName,
                   const char* productName, const char* makerName, int versionWord, int pluginCode, int makerCode,
                   int latency, bool takesMidi, bool usesChunks, bool isInstrument)
    : IPlugBase(nParams, channelIoText, nPresets, pluginName, productName, makerName, versionWord, pluginCode,
                makerCode, latency, takesMidi, usesChunks, isInstrument, kApiAAX) {
  // Every channel is marked connected from the start.
  MarkInputsConnected(0, NInChannels(), true);
  MarkOutputsConnected(0, NOutChannels(), true);
  InstallLatencyLine();
  SetMaxBlockFrames(kMaxBlockFrames);
  SetHost("ProTools", versionWord);
  // The slice pointer vectors get their size once here, from the lane counts.
  mSliceInputs.resize(static_cast<std::size_t>(NInChannels()));
  mSliceOutputs.resize(static_cast<std::size_t>(NOutChannels()));
}

IPlugAAX::~IPlugAAX() = default;

AAX_Result IPlugAAX::EffectInit() {
  if (mMasterBypassParam) return AAX_SUCCESS;  // a second initialisation keeps the parameters it made
  // The master bypass takes the identifier the base looks it up by, so that no host parameter is left with an
  // empty one.
  mMasterBypassParam =
      new AAX_CParameter<bool>(kMasterBypassId, "Master Bypass", false, AAX_CBinaryTaperDelegate<bool>(),
                               AAX_CBinaryDisplayDelegate<bool>("bypass", "on"), true);
  mMasterBypassParam->SetNumberOfSteps(2);
  mMasterBypassParam->SetType(AAX_eParameterType_Discrete);
  mParameterManager.AddParameter(mMasterBypassParam);

  // The list is cleared before parameters are added, so each appended text lands at the same
  // position as its IParam index.
  mParamIdTexts.clear();
  for (int i = 0; i < NParams(); ++i) AddHostParameter(i);

  float rate = 0;
  if (Controller() && Controller()->GetSampleRate(&rate) == AAX_SUCCESS) StoreSampleRate(rate);
  Reinitialize();
  ApplyAllParams();
  return AAX_SUCCESS;
}

void IPlugAAX::AddHostParameter(int paramIdx) {
  const IParam* param = GetParam(paramIdx);
  char id[33];
  // The identifier is the index plus one in decimal, so IParam 0 becomes "1" and IParam 41 becomes
  // "42".
  std::snprintf(id, sizeof id, "%i", paramIdx + 1);
  // A kParamNone entry stores empty text, so that ParamId reports null for it.
  mParamIdTexts.emplace_back(param->mKind == kParamNone ? "" : id);
  // For int-based kinds, the range and initial value are truncated toward zero; a range of 0.0 to
  // 10.9 becomes 0 to 10. The double case uses the unconverted values.
  const auto lo = static_cast<std::int32_t>(param->mRangeLo);
  const auto hi = static_cast<std::int32_t>(param->mRangeHi);
  const auto initial = static_cast<std::int32_t>(param->mInitialValue);
  AAX_IParameter* hostParam = nullptr;
  switch (param->mKind) {
    case kParamInt:
      hostParam =
          new AAX_CParameter<std::int32_t>(id, param->Title(), initial, AAX_CLinearTaperDelegate<std::int32_t>(lo, hi),
                                           AAX_CUnitDisplayDelegateDecorator<std::int32_t>(
                                               AAX_CNumberDisplayDelegate<std::int32_t>(), param->UnitTextForHost()),
                                           param->mHostAutomatable);
      // Integer parameters are presented as continuous with kContinuousSteps steps.
      hostParam->SetNumberOfSteps(kContinuousSteps);
      hostParam->SetType(AAX_eParameterType_Continuous);
      break;
    case kParamDouble:
      hostParam = new AAX_CParameter<double>(
          id, param->Title(), param->mInitialValue,
          AAX_CIPlugTaperDelegate<double>(param->mRangeLo, param->mRangeHi, param->mTaperPower),
          AAX_CUnitDisplayDelegateDecorator<double>(AAX_CNumberDisplayDelegate<double>(), param->UnitTextForHost()),
          param->mHostAutomatable);
      hostParam->SetNumberOfSteps(kContinuousSteps);
      hostParam->SetType(AAX_eParameterType_Continuous);
      break;
    case kParamBool:
    case kParamEnum: {
      std::map<std::int32_t, std::string> texts;
      // The texts are keyed by value, and emplace keeps the first text when two entries share a
      // value. The step count is still the number of entries.
      for (int k = 0; k < param->CountValueTexts(); ++k) {
        int value = 0;
        const char* text = param->ValueTextAt(k, &value);
        texts.emplace(value, text);
      }
      hostParam = new AAX_CParameter<std::int32_t>(
          id, param->Title(), initial, AAX_CLinearTaperDelegate<std::int32_t>(lo, hi),
          AAX_CStringDisplayDelegate<std::int32_t>(std::move(texts)), param->mHostAutomatable);
      hostParam->SetNumberOfSteps(param->CountValueTexts());
      hostParam->SetType(AAX_eParameterType_Discrete);
      break;
    }
    case kParamNone:
      break;
  }
  mParameterManager.AddParameter(hostParam);
}

// Without this the plug-in's derived values (its gains among them) would wait for the host to push every
// parameter, and a fresh instance would be silent.
void IPlugAAX::ApplyAllParams() {
  // Every parameter is announced under the instance lock as a restore.
  std::lock_guard<IInstanceLock> lock(mLock);
  AnnounceAllParams(kSourceRestore);
}

const char* IPlugAAX::ParamId(int paramIdx) const {
  // An index that is negative or past the list, including any index before EffectInit, gives null.
  if (paramIdx < 0 || paramIdx >= static_cast<int>(mParamIdTexts.size())) return nullptr;
  const std::string& id = mParamIdTexts[static_cast<std::size_t>(paramIdx)];
  return id.empty() ? nullptr : id.c_str();
}

AAX_Result IPlugAAX::UpdateParameterNormalizedValue(const char* id, double value, std::int32_t) {
  // An unknown identifier changes nothing. A known one updates the host parameter first.
  AAX_IParameter* hostParam = mParameterManager.GetParameterByID(id);
  if (!hostParam) return AAX_ERROR_INVALID_PARAMETER_ID;
  hostParam->SetNormalizedValue(value);
  // The list is searched linearly by string. An identifier the host knows but the list lacks
  // updates only the host parameter and the change count.
  const auto found = std::find(mParamIdTexts.begin(), mParamIdTexts.end(), id);
  if (found != mParamIdTexts.end()) SetParameterFromHost(static_cast<int>(found - mParamIdTexts.begin()), value);
  CountChange();
  // The dispatcher's answer to marking the identifier dirty becomes the result.
  return mPacketDispatcher.SetDirty(id);
}

void IPlugAAX::BeginInformHostOfParamChange(int paramIdx) {
  // A parameter without an identifier sends no touch, value or release to the host.
  if (const char* id = ParamId(paramIdx)) TouchParameter(id);
}

void IPlugAAX::InformHostOfParamChange(int paramIdx, double normalized) {
  if (const char* id = ParamId(paramIdx)) SetParameterNormalizedValue(id, normalized);
}

void IPlugAAX::EndInformHostOfParamChange(int paramIdx) {
  if (const char* id = ParamId(paramIdx)) ReleaseParameter(id);
}

void IPlugAAX::RequestEditorSize(int width, int height) {
  IEditorLink* editor = GetEditor();
  if (!editor) return;
  // The host is asked only while the editor has a container, but EditorResized runs whenever an
  // editor exists.
  if (IHostViewContainer* container = editor->HostViewContainer()) container->RequestViewSize(width, height);
  EditorResized();
}

void IPlugAAX::SetLatencySamples(int samples) {
  // A negative count is ignored entirely. Otherwise the host controller hears of it before the
  // base records it.
  if (samples < 0) return;
  if (Controller()) Controller()->SetSignalLatency(samples);
  IPlugBase::SetLatencySamples(samples);
}
