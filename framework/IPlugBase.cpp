/*
 * The constructor sets up the plug-in's parameters, preset slots, names and channel pointer arrays
 * from the channel-I/O text. The other members record and report the host's identity, versions,
 * bus names, sample rate and parameters.
 */
#include "framework/IPlugBase.h"

#include <algorithm>
#include <cmath>

#include "framework/ITextUtils.h"
#include "framework/ITimeStamp.h"
#include "framework/ITrace.h"
#include "framework/IVersionWord.h"

IPlugBase::IPlugBase(int nParams, const char* channelIoText, int nPresets, const char* pluginName,
                     const char* productName, const char* makerName, int versionWord, int pluginCode, int makerCode,
                     int latency, bool takesMidi, bool usesChunks, bool isInstrument, int apiKind)
    : mPluginCode(pluginCode),
      mMakerCode(makerCode),
      mVersionWord(versionWord),
      mApiKind(apiKind),
      mUsesChunks(usesChunks),
      mInstrument(isInstrument),
      mTakesMidi(takesMidi),
      mLatencySamples(std::max(latency, 0)) {
  DebugLog("IPlugBase", __LINE__, "%s:%s", productName, TimeStampText());

  // Each parameter is its own heap object, so pointers to it survive growth of the list.
  for (int i = 0; i < nParams; ++i) mParamList.push_back(std::make_unique<IParam>());
  // A negative preset count gives no slots.
  mPresetList.resize(static_cast<std::size_t>(std::max(nPresets, 0)));

  CopyTruncated(mPluginName, sizeof mPluginName, pluginName);
  CopyTruncated(mProductTitle, sizeof mProductTitle, productName);
  CopyTruncated(mMakerName, sizeof mMakerName, makerName);

  int maxIns = 0;
  int maxOuts = 0;
  // The largest input and output counts among the pairs size the pointer arrays below.
  mIoPairs = ParseChannelIoText(channelIoText, &maxIns, &maxOuts);

  // Sized once: each lane keeps the address of its entry, and the plug-in gets the arrays.
  mInputPtrs.assign(static_cast<std::size_t>(maxIns), nullptr);
  mOutputPtrs.assign(static_cast<std::size_t>(maxOuts), nullptr);
  mInputLanes.resize(mInputPtrs.size());
  mOutputLanes.resize(mOutputPtrs.size());
  for (std::size_t i = 0; i < mInputLanes.size(); ++i) mInputLanes[i].mHostSlot = &mInputPtrs[i];
  for (std::size_t i = 0; i < mOutputLanes.size(); ++i) mOutputLanes[i].mHostSlot = &mOutputPtrs[i];
}

IPlugBase::~IPlugBase() {
  // The editor goes first: its controls may still refer to the parameters.
  mEditor.reset();
}

void IPlugBase::InstallLatencyLine() {
  // Built only when there are inputs, with the latency stored at the time of the call.
  if (NInChannels() > 0) mLatencyLine = std::make_unique<ILatencyLine>(NInChannels(), NOutChannels(), mLatencySamples);
}

bool IPlugBase::LegalIO(int ins, int outs) const {
  const bool legal = IsLegalIo(mIoPairs, ins, outs);
  DebugLog("LegalIO", __LINE__, "%d:%d:%s", ins, outs, legal ? "legal" : "illegal");
  return legal;
}

void IPlugBase::SetHost(const char* hostName, int hostVersionWord) {
  // A null name gives kHostUnknown.
  mHostKind = HostIdFromName(hostName);
  mHostVersionWord = hostVersionWord;
  char version[32];
  FormatVersionWord(hostVersionWord, version, sizeof version);
  // Logs "host_known" or "host_unknown".
  DebugLog("SetHost", __LINE__, "host_%sknown:%s:%s", mHostKind == kHostUnknown ? "un" : "", hostName ? hostName : "",
           version);
}

namespace {
void NameBus(std::vector<std::string>* names, int idx, const char* label) {
  // An index past the end appends at the end instead: with no names yet, index 3 is stored as bus
  // 0. A null label is stored as empty.
  if (static_cast<std::size_t>(idx) < names->size())
    (*names)[static_cast<std::size_t>(idx)] = label ? label : "";
  else
    names->push_back(label ? label : "");
}

const char* BusName(const std::vector<std::string>& names, int idx) {
  // Out-of-range indexes, negative ones included, read as empty.
  return idx >= 0 && static_cast<std::size_t>(idx) < names.size() ? names[static_cast<std::size_t>(idx)].c_str() : "";
}
}  // namespace

void IPlugBase::NameInputBus(int idx, const char* label) {
  // Only input buses 0 and 1 can be named; other indexes are ignored.
  if (idx == 0 || idx == 1) NameBus(&mInputBusNames, idx, label);
}

void IPlugBase::NameOutputBus(int idx, const char* label) {
  if (idx >= 0) NameBus(&mOutputBusNames, idx, label);
}

const char* IPlugBase::InputBusName(int idx) const { return BusName(mInputBusNames, idx); }

const char* IPlugBase::OutputBusName(int idx) const { return BusName(mOutputBusNames, idx); }

bool IPlugBase::StoreSampleRate(double rate) {
  // NaN, infinities, zero and negative rates are refused, and the old rate is kept.
  if (!std::isfinite(rate) || rate <= 0.0) return false;
  mRate = rate;
  return true;
}

int IPlugBase::PluginVersion(bool asDecimal) const {
  // The stored word unchanged, unless asDecimal asks for VersionWordToDecimal's form.
  return asDecimal ? VersionWordToDecimal(mVersionWord) : mVersionWord;
}

void IPlugBase::FormatPluginVersion(char* out, std::size_t room) const { FormatVersionWord(mVersionWord, out, room); }

int IPlugBase::HostVersion(bool asDecimal) const {
  return asDecimal ? VersionWordToDecimal(mHostVersionWord) : mHostVersionWord;
}

void IPlugBase::FormatHostVersion(char* out, std::size_t room) const { FormatVersionWord(mHostVersionWord, out, room); }

const char* IPlugBase::ApiName() { return ApiKindName(ApiId()); }

IParam* IPlugBase::GetParam(int idx) const {
  // Null outside 0..NParams()-1.
  return idx >= 0 && idx < NParams() ? mParamList[static_cast<std::size_t>(idx)].get() : nullptr;
}
