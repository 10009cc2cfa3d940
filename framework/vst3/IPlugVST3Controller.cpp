// IPlugVST3: the edit-controller operations through which a host reads, sets and shows parameter values, and
// the transport read-outs from the last block's process context.
#include "framework/vst3/IPlugVST3.h"

#include <optional>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Ids below NParams() map one-to-one to parameter indices. Any id at or above NParams() gives
// null, and the callers below treat it as an id with no plug-in parameter.
IParam* ParamOfId(const IPlugBase& plug, ParamID id) {
  return id < static_cast<ParamID>(plug.NParams()) ? plug.GetParam(static_cast<int>(id)) : nullptr;
}

}  // namespace

ParamValue PLUGIN_API IPlugVST3::getParamNormalized(ParamID id) {
  // The bypass is read under the instance lock, because process and setState write mBypassOn under
  // that lock. An unknown id reads as 0.
  if (id == kBypassParamId) {
    std::lock_guard<IInstanceLock> lock(mLock);
    return mBypassOn ? 1 : 0;
  }
  const IParam* param = ParamOfId(*this, id);
  return param ? param->ToNormalized() : 0;
}

tresult PLUGIN_API IPlugVST3::setParamNormalized(ParamID id, ParamValue value) {
  IParam* param = ParamOfId(*this, id);
  // Only a registered parameter and a value that LimitNormalized accepts get through. Bypass and
  // other ids above the parameters fail here.
  if (!param || !IParam::LimitNormalized(value)) return kResultFalse;
  param->SetFromNormalized(value);
  return kResultOk;
}

ParamValue PLUGIN_API IPlugVST3::plainParamToNormalized(ParamID id, ParamValue plain) {
  const IParam* param = ParamOfId(*this, id);
  // An unknown id passes the plain value back unchanged.
  return param ? param->NormalizePlain(plain) : plain;
}

// The registered parameter object shows the value as the parameter does; other ids have no text here.
tresult PLUGIN_API IPlugVST3::getParamStringByValue(ParamID id, ParamValue normalized, String128 text) {
  if (!ParamOfId(*this, id)) return kResultFalse;
  return EditController::getParamStringByValue(id, normalized, text);
}

tresult PLUGIN_API IPlugVST3::getMidiControllerAssignment(int32, int16, CtrlNumber controller, ParamID& id) {
  // Controller numbers 0 to 127 map to ids just past the parameters. With 10 parameters,
  // controller 7 becomes id 17, and ApplyParameterValue turns that id back into a controller
  // message.
  if (!mTakesMidi || controller < 0 || controller >= 128) return kResultFalse;
  id = static_cast<ParamID>(NParams() + controller);
  return kResultOk;
}

// These read-outs come from the last block that carried a process context. Until one arrives, they
// hold whatever mLastContext started with.
int IPlugVST3::HostSamplePosition() { return static_cast<int>(mLastContext.projectTimeSamples); }

double IPlugVST3::HostTempo() { return mLastContext.tempo; }

void IPlugVST3::HostTimeSignature(int* numerator, int* denominator) {
  if (numerator) *numerator = mLastContext.timeSigNumerator;
  if (denominator) *denominator = mLastContext.timeSigDenominator;
}

// A null target is ignored. Playing and looping come from the context's state bit field.
void IPlugVST3::FillTransportInfo(ITransportInfo* info) {
  if (!info) return;
  info->mBpm = mLastContext.tempo;
  info->mSamplePosition = static_cast<double>(mLastContext.projectTimeSamples);
  info->mQuarterPosition = mLastContext.projectTimeMusic;
  info->mBarStartQuarter = mLastContext.barPositionMusic;
  info->mLoopStartQuarter = mLastContext.cycleStartMusic;
  info->mLoopEndQuarter = mLastContext.cycleEndMusic;
  info->mBeatsPerBar = mLastContext.timeSigNumerator;
  info->mBeatUnit = mLastContext.timeSigDenominator;
  info->mPlaying = (mLastContext.state & ProcessContext::kPlaying) != 0;
  info->mLooping = (mLastContext.state & ProcessContext::kCycleActive) != 0;
}
