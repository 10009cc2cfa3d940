// Scalar types, calling convention and result codes of the VST 3 binary interface.
#pragma once

#include <cstdint>

// Every interface method uses the COM calling convention on 32-bit Windows; elsewhere the compiler default.
#if defined(_WIN32) && !defined(_WIN64)
#define PLUGIN_API __stdcall
#else
#define PLUGIN_API
#endif

namespace Steinberg {

using int8 = signed char;
using uint8 = unsigned char;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;
using TSize = int64;
using TPtrInt = std::uintptr_t;

using tresult = int32;
using TBool = uint8;
using char8 = char;
using char16 = char16_t;
using TChar = char16;
using String128 = TChar[128];
using FIDString = const char8*;
using CString = const char8*;
using UCoord = int32;

// Windows hosts expect the COM values; macOS and Linux use small positive numbers.
#if defined(_WIN32)
enum : tresult {
  kNoInterface = static_cast<tresult>(0x80004002L),
  kResultOk = 0,
  kResultTrue = kResultOk,
  kResultFalse = 1,
  kInvalidArgument = static_cast<tresult>(0x80070057L),
  kNotImplemented = static_cast<tresult>(0x80004001L),
  kInternalError = static_cast<tresult>(0x80004005L),
  kNotInitialized = static_cast<tresult>(0x8000FFFFL),
  kOutOfMemory = static_cast<tresult>(0x8007000EL),
};
#else
enum : tresult {
  kNoInterface = -1,
  kResultOk = 0,
  kResultTrue = kResultOk,
  kResultFalse = 1,
  kInvalidArgument = 2,
  kNotImplemented = 3,
  kInternalError = 4,
  kNotInitialized = 5,
  kOutOfMemory = 6,
};
#endif

namespace Vst {

using ParamID = uint32;
using ParamValue = double;
using SampleRate = double;
using Sample32 = float;
using Sample64 = double;
using TSamples = int64;
using TQuarterNotes = double;
using SpeakerArrangement = uint64;
using Speaker = uint64;
using MediaType = int32;
using BusDirection = int32;
using BusType = int32;
using IoMode = int32;
using UnitID = int32;
using ProgramListID = int32;
using KnobMode = int32;
using CtrlNumber = int16;
using NoteExpressionTypeID = uint32;
using NoteExpressionValue = double;

constexpr ParamID kNoParamId = 0xFFFFFFFF;

}  // namespace Vst
}  // namespace Steinberg
