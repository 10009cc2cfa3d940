// A small WAV reader and writer of our own, for builds without libsndfile (Windows). Reads 16-, 24- and
// 32-bit integer and 32- and 64-bit float WAV files (plain or extensible format); writes 32-bit float, or
// 64-bit float when the data's format code asks for it.
#pragma once

#include <string>

#include "tools/vst3host/WavFile.h"

namespace vst3host {

// Format codes as libsndfile numbers them, so that AudioData::format means the same with either reader.
constexpr int kWavFormatCode = 0x010000;
constexpr int kWavPcm16 = 0x0002;
constexpr int kWavPcm24 = 0x0003;
constexpr int kWavPcm32 = 0x0004;
constexpr int kWavFloat = 0x0006;
constexpr int kWavDouble = 0x0007;
constexpr int kWavSubtypeMask = 0xFFFF;

bool readFloatWav(const std::string& path, AudioData& audio, std::string& error);
bool writeFloatWav(const std::string& path, const AudioData& audio, std::string& error);

}  // namespace vst3host
