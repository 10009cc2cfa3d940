// libFuzzer target: arbitrary chunk records handed to the AAX adapter's SetChunk and CompareActiveChunk. The
// input's first four bytes are the size the record claims, the next four its identifier, the rest its data (the
// record holds at least what it claims up to the largest chunk the adapter reads, as a host's allocation does;
// larger claims are lies). Nothing may crash or read past the record, a refused chunk must change nothing, and
// every value must stay within its parameter's range.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/IFourCharCode.h"
#include "framework/aax/IPlugAAX.h"
#include "plugin/VorlixBrindlemoss.h"

namespace {

std::vector<double> Values(const IPlugAAX& plug) {
  std::vector<double> values;
  for (int i = 0; i < plug.NParams(); ++i) values.push_back(plug.GetParam(i)->mPlainValue);
  return values;
}

void CheckRanges(const IPlugAAX& plug) {
  for (int i = 0; i < plug.NParams(); ++i) {
    const IParam* param = plug.GetParam(i);
    const double value = param->mPlainValue;
    if (!(value >= param->mRangeLo && value <= param->mRangeHi)) std::abort();
  }
}

// The product, initialised once; chunks accumulate state across inputs as a long host session would.
VorlixBrindlemoss& Plug() {
  static VorlixBrindlemoss* plug = [] {
    auto* made = new VorlixBrindlemoss();
    made->Initialize(nullptr, nullptr);
    return made;
  }();
  return *plug;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8 || size > 4096) return 0;
  std::int32_t claimed = 0;
  AAX_CTypeID id = 0;
  std::memcpy(&claimed, data, 4);
  std::memcpy(&id, data + 4, 4);
  // Half the inputs get the plug-in's identifier, so that the size and data checks are reached.
  if (id & 1) id = FourCharCode("VrBm");
  const std::size_t dataBytes = size - 8;
  // A claim beyond what the adapter reads stays a claim: the record then holds only the data.
  const bool held = claimed <= IPlugAAX::kLargestChunkBytes;
  const std::size_t room = held && claimed > 0 ? std::max(dataBytes, static_cast<std::size_t>(claimed)) : dataBytes;

  std::vector<std::uint64_t> storage((AAX_kChunkHeaderSize + room + 7) / 8 + 1, 0);
  auto* record = reinterpret_cast<AAX_SPlugInChunk*>(storage.data());
  std::memcpy(record->fData, data + 8, dataBytes);
  record->fSize = claimed;
  record->fChunkID = id;

  VorlixBrindlemoss& plug = Plug();
  const std::vector<double> before = Values(plug);
  const AAX_Result result = plug.SetChunk(id, record);
  if (result != AAX_SUCCESS && Values(plug) != before) std::abort();
  CheckRanges(plug);
  // The comparison trusts the record's size, as the host allocated it: only records that hold their claim.
  bool equal = false;
  if (held && plug.CompareActiveChunk(record, &equal) != AAX_SUCCESS) std::abort();
  return 0;
}
