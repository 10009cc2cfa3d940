/*
 * Answers a plug-in's host queries: the name as UTF-16 text, no created objects, and
 * IHostApplication besides FObject's own interfaces.
 */
#include "tools/vst3host/HostApplication.h"

#include "platform/vst3/TextConversion.h"

namespace vst3host {

using namespace Steinberg;

tresult PLUGIN_API HostApplication::getName(String128 name) {
  if (!name) return kInvalidArgument;
  // The 128 limit is the size of a String128.
  copyAsciiToString16(mName.c_str(), name, 128);
  return kResultTrue;
}

tresult PLUGIN_API HostApplication::createInstance(TUID, TUID, void** obj) {
  // Clears the out pointer so the caller never reads a stale object after the refusal.
  if (obj) *obj = nullptr;
  return kResultFalse;
}

tresult PLUGIN_API HostApplication::queryInterface(const TUID _iid, void** obj) {
  if (obj && _iid && answerInterface<Vst::IHostApplication>(_iid, this, obj)) return kResultOk;
  return FObject::queryInterface(_iid, obj);
}

}  // namespace vst3host
