#pragma once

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

// A four-character code with its first character in the most significant byte.
constexpr int FourCharCode(const char (&code)[5]) {
  return static_cast<int>(static_cast<unsigned>(static_cast<unsigned char>(code[0])) << 24 |
                          static_cast<unsigned>(static_cast<unsigned char>(code[1])) << 16 |
                          static_cast<unsigned>(static_cast<unsigned char>(code[2])) << 8 |
                          static_cast<unsigned>(static_cast<unsigned char>(code[3])));
}

constexpr int kPluginCode = FourCharCode("VrBm");
constexpr int kMakerCode = FourCharCode("Vrlx");

}  // namespace plugin_description
