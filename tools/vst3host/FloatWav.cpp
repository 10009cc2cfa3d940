/*
 * Reads RIFF WAVE files chunk by chunk and writes float WAV files with a fixed 44-byte header. The
 * reader walks the chunks once in open to find fmt and data, then converts raw little-endian
 * samples on each read while counting down the frames left. The writer puts down a header with
 * zero sizes, appends converted samples, and rewrites the header with the real sizes on close or
 * destruction. The whole-file functions wrap both, converting between interleaved frames and one
 * vector per channel.
 */
#include "tools/vst3host/FloatWav.h"

#include "tools/vst3host/SampleLimit.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

namespace vst3host {
namespace {

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
constexpr int kMaxChannels = 64;
constexpr int kHeaderBytes = 44;
// The RIFF size field counts everything after itself and is 32 bits wide.
constexpr int64_t kMaxDataBytes = 0xFFFFFFFFll - (kHeaderBytes - 8);

// Values are assembled byte by byte, so the result does not depend on the machine's byte order.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Writes the same little-endian layout, lowest byte first.
void put32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put16(unsigned char* p, std::uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bits = 0;
};

// The libsndfile-style subtype code for a sample encoding, 0 when this reader does not decode it.
int subtypeOf(const Format& f) {
  // E.g. tag 3 with 32 bits gives kWavFloat, while tag 1 with 8 bits gives 0, so 8-bit files are
  // refused.
  if (f.tag == kTagFloat) return f.bits == 32 ? kWavFloat : f.bits == 64 ? kWavDouble : 0;
  if (f.tag == kTagPcm) return f.bits == 16 ? kWavPcm16 : f.bits == 24 ? kWavPcm24 : f.bits == 32 ? kWavPcm32 : 0;
  return 0;
}

// Integers are scaled so full scale is ±1: a 16-bit -32768 becomes -1.0 and 32767 lands just under
// 1.
double sampleAt(const unsigned char* p, int subtype) {
  switch (subtype) {
    case kWavPcm16:
      return std::int16_t(le16(p)) / 32768.0;
    case kWavPcm24:
      // The three bytes fill the top of a 32-bit word, so the sign comes from the top byte and one
      // divisor serves 24- and 32-bit data; e.g. bytes 00 00 80 give 0x80000000, which is -1.0.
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
    // Only kWavDouble reaches here, because subtypeOf admits no other code.
    default: {
      const std::uint64_t bits = std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
      double v;
      std::memcpy(&v, &bits, 8);
      return v;
    }
  }
}

// Stores the sample's IEEE bits little-endian, narrowing to float first when the file holds 32-bit
// samples.
void putSample(unsigned char* p, double value, bool doubles) {
  if (doubles) {
    std::uint64_t raw;
    std::memcpy(&raw, &value, 8);
    put32(p, std::uint32_t(raw));
    put32(p + 4, std::uint32_t(raw >> 32));
  } else {
    const float narrow = static_cast<float>(value);
    std::uint32_t raw;
    std::memcpy(&raw, &narrow, 4);
    put32(p, raw);
  }
}

// The canonical 44-byte float WAV header for `dataBytes` of data.
void floatHeader(unsigned char* h, int channels, std::uint32_t rate, bool doubles, int64_t dataBytes) {
  const int sampleBytes = doubles ? 8 : 4;
  std::memcpy(h, "RIFF", 4);
  // The RIFF size counts from byte 8 on: the 36 remaining header bytes plus the data.
  put32(h + 4, std::uint32_t(kHeaderBytes - 8 + dataBytes));
  std::memcpy(h + 8, "WAVEfmt ", 8);
  put32(h + 16, 16);
  put16(h + 20, kTagFloat);
  put16(h + 22, std::uint16_t(channels));
  put32(h + 24, rate);
  // E.g. 2 channels of floats at 48000 Hz give 384000 bytes per second and 8-byte frames.
  put32(h + 28, std::uint32_t(rate * channels * sampleBytes));
  put16(h + 32, std::uint16_t(channels * sampleBytes));
  put16(h + 34, std::uint16_t(8 * sampleBytes));
  std::memcpy(h + 36, "data", 4);
  put32(h + 40, std::uint32_t(dataBytes));
}

// Finds the format and the data chunk; leaves `file` at the first byte of the data.
bool readHeader(std::ifstream& file, Format& format, int64_t& dataBytes, std::string& reason) {
  // The file size is the limit every chunk size is checked against below.
  file.seekg(0, std::ios::end);
  const int64_t fileSize = file.tellg();
  file.seekg(0);
  unsigned char riff[12];
  if (fileSize < 12 || !file.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    reason = "not a WAV file";
    return false;
  }
  bool found = false;
  // Each pass reads one chunk header; the loop ends at the data chunk, at an unreadable or
  // oversize chunk, or when fewer than 8 bytes remain.
  for (int64_t pos = 12; fileSize - pos >= 8 && !found;) {
    unsigned char chunk[8 + 40];
    file.seekg(pos);
    if (!file.read(reinterpret_cast<char*>(chunk), 8)) break;
    const int64_t size = le32(chunk + 4);
    const int64_t available = fileSize - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // A fmt chunk shorter than 16 bytes or longer than the file ends the search with nothing
      // found, so the check below refuses the file.
      if (size < 16 || size > available) break;
      // At most 40 bytes are read, enough for the extensible fields; the rest of a longer chunk is
      // skipped by the position step.
      if (!file.read(reinterpret_cast<char*>(chunk + 8), std::min<int64_t>(size, 40))) break;
      format.tag = le16(chunk + 8);
      format.channels = le16(chunk + 10);
      format.sampleRate = le32(chunk + 12);
      format.bits = le16(chunk + 22);
      // The extensible header names the real encoding in the first two bytes of its sub-format GUID.
      if (format.tag == kTagExtensible && size >= 40) format.tag = le16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Writers that stream may leave the size open or too large: take what is there.
      dataBytes = std::min(size, available);
      found = true;
      break;
    }
    if (size > available) break;
    // Chunks are padded to even sizes: a 5-byte chunk at position 12 moves pos to 12 + 8 + 5 + 1 =
    // 26.
    pos += 8 + size + (size & 1);
  }
  // A data chunk met before any fmt chunk leaves format zeroed, so subtypeOf gives 0 and the file
  // is refused.
  if (!found || subtypeOf(format) == 0 || format.channels == 0 || format.channels > kMaxChannels ||
      format.sampleRate == 0) {
    reason = "unsupported or damaged WAV file";
    return false;
  }
  return true;
}

}  // namespace

bool FloatWavReader::open(const std::string& path, std::string& error) {
  mFile.open(path, std::ios::binary);
  if (!mFile) {
    error = "cannot read " + path + ": cannot open it";
    return false;
  }
  Format format;
  int64_t dataBytes = 0;
  std::string reason;
  if (!readHeader(mFile, format, dataBytes, reason)) {
    mFile.close();
    error = "cannot read " + path + ": " + reason;
    return false;
  }
  mSampleRate = format.sampleRate;
  mChannels = format.channels;
  // mFormat joins the WAV container code and the encoding; readFrames takes the encoding back out
  // with kWavSubtypeMask.
  mFormat = kWavFormatCode | subtypeOf(format);
  mSampleBytes = format.bits / 8;
  // Bytes short of a whole frame are dropped: 1000 data bytes of stereo 24-bit audio (6-byte
  // frames) give 166 frames.
  mFrames = dataBytes / (int64_t(mChannels) * mSampleBytes);
  mFramesLeft = mFrames;
  return true;
}

int64_t FloatWavReader::read(float* interleaved, int64_t frames) { return readFrames(interleaved, frames); }
int64_t FloatWavReader::read(double* interleaved, int64_t frames) { return readFrames(interleaved, frames); }

template <class Sample>
int64_t FloatWavReader::readFrames(Sample* interleaved, int64_t frames) {
  // Gives -1 before a successful open, and after a failed open, which closes the file.
  if (!mFile.is_open()) return -1;
  const int64_t frameBytes = int64_t(mChannels) * mSampleBytes;
  int64_t count = std::min(frames, mFramesLeft);
  if (count <= 0) return 0;
  mBytes.resize(static_cast<size_t>(count * frameBytes));
  mFile.read(reinterpret_cast<char*>(mBytes.data()), std::streamsize(mBytes.size()));
  if (mFile.bad()) return -1;
  // A file cut short since the header was read ends with its last whole frame.
  const int64_t got = mFile.gcount();
  // E.g. with 8-byte frames and 100 bytes arriving, 12 frames are decoded, the last 4 bytes are
  // dropped and no frames remain.
  if (got < count * frameBytes) {
    count = got / frameBytes;
    mFramesLeft = 0;
  } else {
    mFramesLeft -= count;
  }
  const int subtype = mFormat & kWavSubtypeMask;
  const int64_t samples = count * mChannels;
  for (int64_t i = 0; i < samples; ++i)
    interleaved[i] = static_cast<Sample>(sampleAt(mBytes.data() + i * mSampleBytes, subtype));
  return count;
}

FloatWavWriter::~FloatWavWriter() {
  std::string ignored;
  close(ignored);
}

bool FloatWavWriter::open(const std::string& path, int format, double sampleRate, int channels, std::string& error) {
  // The negated range test also refuses a NaN rate, which fails both comparisons.
  if (channels < 1 || channels > kMaxChannels || !(sampleRate >= 1 && sampleRate <= 0xFFFFFFFFu)) {
    error = "cannot write " + path + ": no channels or a sample rate WAV cannot hold";
    return false;
  }
  mPath = path;
  mChannels = channels;
  // Any encoding but kWavDouble, integer codes included, is written as 32-bit float.
  mDoubles = (format & kWavSubtypeMask) == kWavDouble;
  mFile.open(path, std::ios::binary | std::ios::trunc);
  unsigned char header[kHeaderBytes];
  // The header declares no data until close writes the real sizes.
  floatHeader(header, channels, static_cast<std::uint32_t>(sampleRate), mDoubles, 0);
  if (!mFile || !mFile.write(reinterpret_cast<const char*>(header), kHeaderBytes)) {
    mFile.close();
    error = "cannot write " + path;
    return false;
  }
  mSampleRate = static_cast<std::uint32_t>(sampleRate);
  return true;
}

bool FloatWavWriter::write(float* interleaved, int64_t frames, std::string& error) {
  return writeFrames(interleaved, frames, error);
}
bool FloatWavWriter::write(double* interleaved, int64_t frames, std::string& error) {
  return writeFrames(interleaved, frames, error);
}

template <class Sample>
bool FloatWavWriter::writeFrames(Sample* interleaved, int64_t frames, std::string& error) {
  const int sampleBytes = mDoubles ? 8 : 4;
  const int64_t samples = frames * mChannels;
  // Frames already written count toward the limit: with 2 channels of 4-byte floats it is reached
  // after about 536.87 million frames.
  if (!mFile.is_open() || (mFrames + frames) * mChannels * sampleBytes > kMaxDataBytes) {
    error = "cannot write all of " + mPath + ": not open, or longer than a WAV file holds";
    return false;
  }
  // Only the 32-bit path is limited, and it changes the caller's buffer, so the narrowing in
  // putSample stays within float's range.
  if (!mDoubles) mClipped += limitSamples(interleaved, samples, FLT_MAX);
  mBytes.resize(static_cast<size_t>(samples * sampleBytes));
  for (int64_t i = 0; i < samples; ++i) putSample(mBytes.data() + i * sampleBytes, interleaved[i], mDoubles);
  if (!mFile.write(reinterpret_cast<const char*>(mBytes.data()), std::streamsize(mBytes.size()))) {
    error = "cannot write all of " + mPath;
    return false;
  }
  // mFrames grows only after a whole block is written, and close derives the data size from it.
  mFrames += frames;
  return true;
}

bool FloatWavWriter::close(std::string& error) {
  // Closing twice, or closing a writer never opened, succeeds and does nothing.
  if (!mFile.is_open()) return true;
  unsigned char header[kHeaderBytes];
  floatHeader(header, mChannels, mSampleRate, mDoubles, mFrames * mChannels * (mDoubles ? 8 : 4));
  // Seeking back to byte 0 overwrites the first header in place.
  mFile.seekp(0);
  mFile.write(reinterpret_cast<const char*>(header), kHeaderBytes);
  mFile.close();
  // A failed seek or header write leaves the stream failed, and close does not clear that, so this
  // test catches it too.
  if (!mFile) {
    error = "cannot finish " + mPath;
    return false;
  }
  return true;
}

bool readFloatWav(const std::string& path, AudioData& audio, std::string& error) {
  FloatWavReader reader;
  if (!reader.open(path, error)) return false;
  const auto channels = static_cast<size_t>(reader.channels());
  const auto frames = static_cast<size_t>(reader.frames());
  // All frames are read in one call into doubles, so no sample is narrowed on the way.
  std::vector<double> interleaved(frames * channels);
  const int64_t read = reader.read(interleaved.data(), reader.frames());
  if (read < 0) {
    error = "cannot read " + path + ": read error";
    return false;
  }
  AudioData result;
  result.sampleRate = reader.sampleRate();
  result.format = reader.format();
  // Channels are sized by the frames actually read, which is fewer than the header's count when
  // the file is cut short.
  result.channels.assign(channels, std::vector<double>(static_cast<size_t>(read)));
  for (size_t frame = 0; frame < static_cast<size_t>(read); ++frame)
    for (size_t c = 0; c < channels; ++c) result.channels[c][frame] = interleaved[frame * channels + c];
  // audio is replaced only on success; on any failure it keeps its earlier contents.
  audio = std::move(result);
  return true;
}

bool writeFloatWav(const std::string& path, const AudioData& audio, std::string& error) {
  FloatWavWriter writer;
  const size_t channels = audio.channels.size();
  if (!writer.open(path, audio.format, audio.sampleRate, static_cast<int>(channels), error)) return false;
  std::vector<double> interleaved(audio.frameCount() * channels);
  for (size_t frame = 0; frame < audio.frameCount(); ++frame)
    for (size_t c = 0; c < channels; ++c) interleaved[frame * channels + c] = audio.channels[c][frame];
  // close runs only after a successful write; otherwise the destructor still closes the file and
  // writes its header.
  return writer.write(interleaved.data(), static_cast<int64_t>(audio.frameCount()), error) && writer.close(error);
}

}  // namespace vst3host
