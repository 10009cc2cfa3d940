// Our own stand-in for the few basic types, result codes and fixed records of the AAX interface that the adapter
// uses. It is not the vendor's SDK and a module built on it is not loaded by real AAX hosts.
#pragma once

#include <cstddef>
#include <cstdint>

using AAX_Result = std::int32_t;
// A four-character code: the first character in the most significant byte.
using AAX_CTypeID = std::uint32_t;
using AAX_CFieldIndex = std::int32_t;
using AAX_CPropertyValue = std::int32_t;

enum AAX_EResult : AAX_Result {
  AAX_SUCCESS = 0,
  AAX_ERROR_INVALID_PARAMETER_ID = -20001,
  AAX_ERROR_NULL_OBJECT = -20004,
  AAX_ERROR_INVALID_CHUNK_INDEX = -20006,
  AAX_ERROR_INVALID_CHUNK_ID = -20007,
  AAX_ERROR_INCORRECT_CHUNK_SIZE = -20008,
};

// Property identifiers of a processing component's property map.
enum AAX_EProperty : std::int32_t {
  AAX_eProperty_ManufacturerID = 11,
  AAX_eProperty_ProductID = 12,
  AAX_eProperty_PlugInID_Native = 13,
  AAX_eProperty_PlugInID_AudioSuite = 14,
  AAX_eProperty_InputStemFormat = 51,
  AAX_eProperty_OutputStemFormat = 52,
  AAX_eProperty_LatencyContribution = 56,
  AAX_eProperty_CanBypass = 60,
  AAX_eProperty_UsesClientGUI = 151,
};

// Node types of AddMIDINode.
enum AAX_EMIDINodeType : std::int32_t {
  AAX_eMIDINodeType_LocalInput = 0,
  AAX_eMIDINodeType_Global = 2,
  AAX_eMIDINodeType_Transport = 3,
};

// Stem format codes: the high 16 bits name the layout, the low 16 bits are the channel count.
enum AAX_EStemFormat : std::uint32_t {
  AAX_eStemFormat_None = 0xFF9C0000u,
};
constexpr int AAX_StemChannelCount(std::uint32_t stemFormat) { return static_cast<int>(stemFormat & 0xFFFFu); }

enum AAX_EParameterType : std::int32_t { AAX_eParameterType_Discrete = 0, AAX_eParameterType_Continuous = 1 };

struct AAX_Point {
  float vert = 0;
  float horz = 0;
};

// The host's chunk record: a fixed header, then fSize bytes of the plug-in's data. The host allocates the header
// and the data together; integers are in the machine's (little-endian) order.
struct AAX_SPlugInChunk {
  std::int32_t fSize;
  std::int32_t fVersion;
  AAX_CTypeID fManufacturerID;
  AAX_CTypeID fProductID;
  AAX_CTypeID fPlugInID;
  AAX_CTypeID fChunkID;
  char fName[32];
  char fData[8];  // the data runs on for fSize bytes
};
constexpr std::size_t AAX_kChunkHeaderSize = 56;
static_assert(offsetof(AAX_SPlugInChunk, fSize) == 0, "chunk size at 0");
static_assert(offsetof(AAX_SPlugInChunk, fChunkID) == 20, "chunk identifier at 20");
static_assert(offsetof(AAX_SPlugInChunk, fName) == 24, "chunk name at 24");
static_assert(offsetof(AAX_SPlugInChunk, fData) == AAX_kChunkHeaderSize, "chunk data at 56");
