#pragma once

#include "framework/IFourCharCode.h"

// What the plug-in tells its format adapter about itself when it is constructed; every deliverable
// passes the same values.
namespace plugin_description {

constexpr int kParamCount = 6;
constexpr const char* kChannelIo = "1-1 2-2";
constexpr int kPresetCount = 1;
constexpr const char* kPluginName = "VorlixBrindlemoss";
constexpr const char* kProductName = "";
constexpr const char* kMakerName = "Vorlix";
constexpr int kVersionWord = 0x10101;  // 1.1.1
constexpr int kLatency = 0;
constexpr bool kTakesMidi = false;
constexpr bool kUsesChunks = false;
constexpr bool kIsInstrument = false;

constexpr int kPluginCode = static_cast<int>(FourCharCode("VrBm"));
constexpr int kMakerCode = static_cast<int>(FourCharCode("Vrlx"));

}  // namespace plugin_description
