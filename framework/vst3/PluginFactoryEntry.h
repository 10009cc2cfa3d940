// The module's factory entry: the exported GetPluginFactory and the factory and class descriptions it
// publishes.
#pragma once

#include "framework/IFourCharCode.h"
#include "platform/vst3/IPluginFactory.h"
#include "platform/vst3/ModuleEntry.h"

constexpr Steinberg::uint32 kMakerCode = FourCharCode("Vrlx");
constexpr Steinberg::uint32 kPluginCode = FourCharCode("VrBm");

// The class identifier's four words; the platform's byte rule turns them into the stored bytes.
constexpr Steinberg::uint32 kClassIdWord1 = 0xF2AEE70D;
constexpr Steinberg::uint32 kClassIdWord2 = 0x00DE4F4E;
constexpr Steinberg::Uid kPluginClassId = Steinberg::makeUid(kClassIdWord1, kClassIdWord2, kMakerCode, kPluginCode);

// Built once per process, then reused.
const Steinberg::PFactoryInfo& FactoryDescription();
const Steinberg::PClassInfo2& ClassDescription();

// The module's factory with one reference for the caller, or null when it cannot be built. Two calls without
// a release in between give the same factory.
extern "C" VST3_EXPORT Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory();
