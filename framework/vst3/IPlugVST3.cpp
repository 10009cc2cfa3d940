/*
 * Connects a framework plug-in to a VST 3 host. The constructor marks every channel connected,
 * sizes the per-slice pointer vectors and names the buses; initialize reads the host's name,
 * registers buses and parameters once, then applies preset 0. Parameter edits from the editor go
 * out through beginEdit, performEdit and endEdit, using the parameter index as the ParamID. Views
 * are kept in mViewList without owning them, and each view holds a reference on this object
 * through HoldForView and ReleaseForView.
 */
#include "framework/vst3/IPlugVST3.h"

#include "framework/ITrace.h"
#include "framework/vst3/IPlugVST3View.h"
#include "platform/vst3/IContextMenu.h"
#include "platform/vst3/IHostApplication.h"
#include "platform/vst3/IPlugView.h"
#include "platform/vst3/TextConversion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

IPlugVST3::IPlugVST3(int nParams, const char* channelIoText, int nPresets, const char* pluginName,
                     const char* productName, const char* makerName, int versionWord, int pluginCode, int makerCode,
                     int latency, bool takesMidi, bool usesChunks, bool isInstrument, int sidechainChannels)
    : IPlugBase(nParams, channelIoText, nPresets, pluginName, productName, makerName, versionWord, pluginCode,
                makerCode, latency, takesMidi, usesChunks, isInstrument, kApiVST3),
      mSidechainChannels(std::max(sidechainChannels, 0)) {
  // Every lane starts connected; setBusArrangements clears these marks.
  MarkInputsConnected(0, NInChannels(), true);
  MarkOutputsConnected(0, NOutChannels(), true);
  InstallLatencyLine();
  // One pointer per lane in either direction, so the larger channel count sets the size.
  mSliceDoubles.resize(static_cast<size_t>(std::max(NInChannels(), NOutChannels())));
  mSliceFloats.resize(mSliceDoubles.size());

  NameInputBus(0, "Main Input");
  if (mSidechainChannels != 0) NameInputBus(1, "Aux Input");
  if (isInstrument) {
    // One name per pair of outputs, as RegisterBuses adds one stereo bus per pair: 5 outputs give
    // k = 0, 1, 2, so "Output 1" to "Output 3".
    for (int k = 0; 2 * k < NOutChannels(); ++k) {
      char label[32];
      std::snprintf(label, sizeof label, "Output %i", k + 1);
      NameOutputBus(k, label);
    }
  } else {
    NameOutputBus(0, "Output");
  }
}

// The views are the host's: they are neither released nor touched here.
IPlugVST3::~IPlugVST3() = default;

tresult PLUGIN_API IPlugVST3::initialize(FUnknown* context) {
  const tresult result = SingleComponentEffect::initialize(context);
  // A refusal from the base is passed on before anything is read or registered.
  if (result != kResultOk) return result;

  // SetHost runs only when the context offers IHostApplication, and still runs if getName fails.
  if (IPtr<IHostApplication> host = queryInterfaceOf<IHostApplication>(context)) {
    String128 name16{};
    char name[128] = {};
    if (host->getName(name16) == kResultOk) copyString16ToAscii(name16, name, sizeof name);
    SetHost(name, 0);
  }
  // A host may terminate and initialise the same object again; what it registered the first time stays.
  if (!mHostInterfaceBuilt) {
    RegisterBuses();
    RegisterParameters();
    mHostInterfaceBuilt = true;
  }
  // These run on every successful initialize, a repeated one included, so the plug-in starts each
  // time from preset 0.
  AfterHostDetection();
  ApplyPreset(0);
  return result;
}

tresult PLUGIN_API IPlugVST3::terminate() {
  mViewList.clear();
  return SingleComponentEffect::terminate();
}

tresult PLUGIN_API IPlugVST3::queryInterface(const TUID _iid, void** obj) {
  // This object answers IUnitInfo and IMidiMapping itself and IComponent through mComponent; every
  // other interface, and a null obj or iid, goes to the base.
  if (obj && _iid &&
      (answerInterface<IUnitInfo>(_iid, this, obj) || answerInterface<IMidiMapping>(_iid, this, obj) ||
       answerInterface<IComponent>(_iid, &mComponent, obj)))
    return kResultOk;
  return SingleComponentEffect::queryInterface(_iid, obj);
}

bool IPlugVST3::isTypeOf(const char* name, bool askBaseClass) const {
  // isA(name) passes false here, so only this class's own name matches it.
  return sameClassName(name, "IPlugVST3") || (askBaseClass && SingleComponentEffect::isTypeOf(name, true));
}

void IPlugVST3::BeginInformHostOfParamChange(int paramIdx) {
  DebugLog("BeginInformHostOfParamChange", __LINE__, "%d", paramIdx);
  // The three Inform calls bracket one gesture: begin, any number of performs, end;
  // RegisterParameters gives parameter i the ParamID i.
  beginEdit(static_cast<ParamID>(paramIdx));
}

void IPlugVST3::InformHostOfParamChange(int paramIdx, double normalized) {
  DebugLog("InformHostOfParamChange", __LINE__, "%d:%f", paramIdx, normalized);
  performEdit(static_cast<ParamID>(paramIdx), normalized);
}

void IPlugVST3::EndInformHostOfParamChange(int paramIdx) {
  DebugLog("EndInformHostOfParamChange", __LINE__, "%d", paramIdx);
  endEdit(static_cast<ParamID>(paramIdx));
}

void IPlugVST3::ShowHostParamMenu(int paramIdx, int x, int y) {
  IPlugVST3View* view = FirstView();
  if (!view) return;
  // The host's menu needs both a listed view and IComponentHandler3; adopt takes the returned
  // reference, so the menu is released when it leaves scope.
  IPtr<IComponentHandler3> handler = queryInterfaceOf<IComponentHandler3>(getComponentHandler());
  if (!handler) return;
  const ParamID id = static_cast<ParamID>(paramIdx);
  IPtr<IContextMenu> menu = IPtr<IContextMenu>::adopt(handler->createContextMenu(view, &id));
  if (menu) menu->popup(x, y);
}

void IPlugVST3::RequestEditorSize(int width, int height) {
  IPlugVST3View* view = FirstView();
  // The request goes only to the first listed view, and only while an editor exists.
  if (GetEditor() && view) view->RequestSize(width, height);
}

void IPlugVST3::SetLatencySamples(int samples) {
  IPlugBase::SetLatencySamples(samples);
  // Without a component handler the new latency is only stored; with one, the host is told to
  // query it again.
  if (IComponentHandler* handler = getComponentHandler()) handler->restartComponent(kLatencyChanged);
}

void IPlugVST3::AddView(IPlugVST3View* view) {
  // Null is ignored; the same view may be listed twice, and RemoveView takes out one entry at a
  // time.
  if (view) mViewList.push_back(view);
}

void IPlugVST3::RemoveView(IPlugVST3View* view) {
  const auto found = std::find(mViewList.begin(), mViewList.end(), view);
  if (found != mViewList.end()) mViewList.erase(found);
}

// Undoes HoldForView's addRef for this view.
void IPlugVST3::ReleaseForView(IPlugVST3View* view) {
  RemoveView(view);
  // The last statement: the view's hold may have been the last reference on this object.
  release();
}

bool IPlugVST3::HasAttachedViewOtherThan(const IPlugVST3View* view) const {
  // Views are compared by pointer, so a null view counts every attached view.
  return std::any_of(mViewList.begin(), mViewList.end(),
                     [view](const IPlugVST3View* other) { return other != view && other->isAttached(); });
}

IPlugView* PLUGIN_API IPlugVST3::createView(FIDString name) {
  // Only the exact "editor" type string is accepted.
  if (!name || std::strcmp(name, ViewType::kEditor) != 0) return nullptr;
  // Nothing may throw into the host: without memory there is no view. The list grows first, so that a view,
  // once made, is always listed and never left holding a reference on this object.
  try {
    mViewList.reserve(mViewList.size() + 1);
    auto* view = new IPlugVST3View(this);
    AddView(view);
    return view;
  } catch (...) {
    return nullptr;
  }
}
