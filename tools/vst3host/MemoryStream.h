// A growable in-memory stream for saving and restoring plug-in state.
#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IBStream.h"

#include <vector>

namespace vst3host {

class MemoryStream : public Steinberg::FObject, public Steinberg::IBStream, public Steinberg::ISizeableStream {
 public:
  MemoryStream() = default;
  // A stream holding `bytes`, positioned at the start.
  explicit MemoryStream(std::vector<Steinberg::uint8> bytes) : mBytes(std::move(bytes)) {}

  // Delivers what is there; reading at the end answers kResultOk with 0 bytes read.
  Steinberg::tresult PLUGIN_API read(void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead) override;
  Steinberg::tresult PLUGIN_API write(void* buffer, Steinberg::int32 numBytes,
                                      Steinberg::int32* numBytesWritten) override;
  // Positions outside 0..size are refused.
  Steinberg::tresult PLUGIN_API seek(Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
  Steinberg::tresult PLUGIN_API tell(Steinberg::int64* pos) override;
  Steinberg::tresult PLUGIN_API getStreamSize(Steinberg::int64& size) override;
  Steinberg::tresult PLUGIN_API setStreamSize(Steinberg::int64 size) override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

  const std::vector<Steinberg::uint8>& bytes() const { return mBytes; }
  void rewind() { mPosition = 0; }

 private:
  std::vector<Steinberg::uint8> mBytes;
  size_t mPosition = 0;
};

}  // namespace vst3host
