#include "tools/vst3host/FloatWav.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace vst3host {
namespace {

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
constexpr std::uint32_t kMaxChannels = 64;

std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bits = 0;
};

// The libsndfile-style subtype code for a sample encoding, 0 when this reader does not decode it.
int subtypeOf(const Format& f) {
  if (f.tag == kTagFloat) return f.bits == 32 ? kWavFloat : f.bits == 64 ? kWavDouble : 0;
  if (f.tag == kTagPcm) return f.bits == 16 ? kWavPcm16 : f.bits == 24 ? kWavPcm24 : f.bits == 32 ? kWavPcm32 : 0;
  return 0;
}

double sampleAt(const unsigned char* p, int subtype) {
  switch (subtype) {
    case kWavPcm16:
      return std::int16_t(le16(p)) / 32768.0;
    case kWavPcm24:
      return std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24) /
             2147483648.0;
    case kWavPcm32:
      return std::int32_t(le32(p)) / 2147483648.0;
    case kWavFloat: {
      const std::uint32_t bits = le32(p);
      float v;
      std::memcpy(&v, &bits, 4);
      return v;
    }
    default: {
      const std::uint64_t bits = std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
      double v;
      std::memcpy(&v, &bits, 8);
      return v;
    }
  }
}

bool parse(const std::vector<unsigned char>& file, AudioData& audio, std::string& reason) {
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
    reason = "not a WAV file";
    return false;
  }
  Format format;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  std::size_t pos = 12;
  while (file.size() - pos >= 8) {
    const unsigned char* chunk = file.data() + pos;
    const std::size_t size = le32(chunk + 4);
    const std::size_t available = file.size() - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) break;
      format.tag = le16(chunk + 8);
      format.channels = le16(chunk + 10);
      format.sampleRate = le32(chunk + 12);
      format.bits = le16(chunk + 22);
      // The extensible header names the real encoding in the first two bytes of its sub-format GUID.
      if (format.tag == kTagExtensible && size >= 40) format.tag = le16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      // Writers that stream may leave the size open or too large: take what is there.
      dataSize = size < available ? size : available;
      break;
    }
    if (size > available) break;
    pos += 8 + size + (size & 1);
  }
  const int subtype = subtypeOf(format);
  if (!data || subtype == 0 || format.channels == 0 || format.channels > kMaxChannels || format.sampleRate == 0) {
    reason = "unsupported or damaged WAV file";
    return false;
  }
  const std::size_t frameBytes = std::size_t(format.channels) * (format.bits / 8);
  const std::size_t frames = dataSize / frameBytes;
  audio.sampleRate = format.sampleRate;
  audio.format = kWavFormatCode | subtype;
  audio.channels.assign(format.channels, std::vector<double>(frames));
  const int sampleBytes = format.bits / 8;
  for (std::size_t frame = 0; frame < frames; ++frame)
    for (std::size_t c = 0; c < format.channels; ++c)
      audio.channels[c][frame] = sampleAt(data + frame * frameBytes + c * sampleBytes, subtype);
  return true;
}

}  // namespace

bool readFloatWav(const std::string& path, AudioData& audio, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path + ": cannot open it";
    return false;
  }
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string reason;
  AudioData read;
  if (in.bad() || !parse(file, read, reason)) {
    error = "cannot read " + path + ": " + (reason.empty() ? "read error" : reason);
    return false;
  }
  audio = std::move(read);
  return true;
}

bool writeFloatWav(const std::string& path, const AudioData& audio, std::string& error) {
  const bool doubles = (audio.format & kWavSubtypeMask) == kWavDouble;
  const std::uint16_t bits = doubles ? 64 : 32;
  const std::size_t channels = audio.channels.size();
  const std::size_t dataBytes = audio.frameCount() * channels * (bits / 8);
  if (channels == 0 || channels > kMaxChannels || audio.sampleRate <= 0 || dataBytes > 0xFFFFFF00u) {
    error = "cannot write " + path + ": no channels, bad sample rate or too long";
    return false;
  }
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  put32(out, std::uint32_t(36 + dataBytes));
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(out, 16);
  put16(out, kTagFloat);
  put16(out, std::uint16_t(channels));
  const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
  put32(out, rate);
  put32(out, std::uint32_t(rate * channels * (bits / 8)));
  put16(out, std::uint16_t(channels * (bits / 8)));
  put16(out, bits);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(out, std::uint32_t(dataBytes));
  for (std::size_t frame = 0; frame < audio.frameCount(); ++frame)
    for (std::size_t c = 0; c < channels; ++c) {
      const double value = audio.channels[c][frame];
      if (doubles) {
        std::uint64_t raw;
        std::memcpy(&raw, &value, 8);
        put32(out, std::uint32_t(raw));
        put32(out, std::uint32_t(raw >> 32));
      } else {
        const float narrow = static_cast<float>(value);
        std::uint32_t raw;
        std::memcpy(&raw, &narrow, 4);
        put32(out, raw);
      }
    }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  file.close();
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace vst3host
