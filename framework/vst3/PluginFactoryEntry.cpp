/*
 * Builds the module's plug-in factory and the descriptions it publishes. GetPluginFactory passes
 * BuildFactory to CPluginFactory::shareModuleFactory. BuildFactory makes a factory from
 * FactoryDescription and registers the single class from ClassDescription, with InstantiatePlugin
 * as its creator. Both descriptions are function-local statics, built on their first call, and
 * fillField zero-fills and bounds each of their text fields.
 */
#include "framework/vst3/PluginFactoryEntry.h"

#include "framework/vst3/InstanceCreation.h"
#include "platform/vst3/CPluginFactory.h"

#include <cstring>
#include <memory>

#ifndef VB_MAKER_URL
// A build that defines neither macro publishes empty url and email fields.
#define VB_MAKER_URL ""
#endif
#ifndef VB_MAKER_EMAIL
#define VB_MAKER_EMAIL ""
#endif

namespace {

using Steinberg::CPluginFactory;
using Steinberg::PClassInfo;
using Steinberg::PClassInfo2;
using Steinberg::PFactoryInfo;

// Text followed by zero bytes up to the end of the field.
template <size_t N>
void fillField(char (&field)[N], const char* text) {
  static_assert(N > 0, "a field has room");
  std::memset(field, 0, N);
  // Copying at most N - 1 bytes after the memset keeps the last byte zero, so the field always
  // ends. With N of 4, "abcdef" is stored as "abc" followed by a zero.
  std::strncpy(field, text, N - 1);
}

CPluginFactory* BuildFactory() {
  auto factory = std::make_unique<CPluginFactory>(FactoryDescription());
  // Ownership is released only after registration succeeds. A failed registration keeps ownership
  // with the unique_ptr and answers null.
  if (!factory->registerClass(ClassDescription(), &InstantiatePlugin, nullptr)) return nullptr;
  return factory.release();
}

}  // namespace

const PFactoryInfo& FactoryDescription() {
  static const PFactoryInfo description = [] {
    PFactoryInfo info;
    fillField(info.vendor, "Vorlix");
    fillField(info.url, VB_MAKER_URL);
    fillField(info.email, VB_MAKER_EMAIL);
    info.flags = PFactoryInfo::kUnicode;
    return info;
  }();
  return description;
}

const PClassInfo2& ClassDescription() {
  static const PClassInfo2 description = [] {
    PClassInfo2 info;
    std::memcpy(info.cid, kPluginClassId.bytes, sizeof info.cid);
    info.cardinality = PClassInfo::kManyInstances;
    fillField(info.category, "Audio Module Class");
    fillField(info.name, "VorlixBrindlemoss");
    // Simple I/O mode support.
    info.classFlags = 2;
    fillField(info.subCategories, "Fx");
    // Empty on purpose: hosts then show the factory's vendor.
    fillField(info.vendor, "");
    fillField(info.version, "1.1.1");
    fillField(info.sdkVersion, "VST 3.5.2");
    return info;
  }();
  return description;
}

extern "C" VST3_EXPORT Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory() {
  try {
    // No exception may leave this extern "C" entry into the host, so any throw while building
    // becomes a null answer.
    return CPluginFactory::shareModuleFactory(&BuildFactory);
  } catch (...) {
    return nullptr;
  }
}
