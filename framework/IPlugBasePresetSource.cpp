// IPlugBase: presets dumped as C++ source lines, to be compiled into a plug-in's constructor.
#include <charconv>
#include <string>

#include "framework/IFileAccess.h"
#include "framework/IPlugBase.h"
#include "framework/ISafeConvert.h"
#include "framework/ITextUtils.h"

namespace {

// The value as MakePresetFromNamedParams takes it: a whole number for int and enum parameters, a
// truth value for bool ones, six decimals (with a '.' whatever the locale) otherwise.
std::string SourceValueText(const IParam& param) {
  const double value = param.mPlainValue;
  switch (param.mKind) {
    case kParamInt:
    case kParamEnum:
      return std::to_string(TruncToInt(value));
    case kParamBool:
      return value >= 0.5 ? "true" : "false";
    default: {
      char number[400];  // any double in fixed notation with six decimals
      const std::to_chars_result written =
          std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 6);
      return written.ec == std::errc() ? std::string(number, written.ptr) : std::string("0.000000");
    }
  }
}

// The text grows with the data: a preset state of any size is dumped whole.
std::string BlobLine(const char* escapedName, const IDataChunk& data) {
  return std::string("MakePresetFromBlob(\"") + escapedName + "\", \"" + EncodeBase64(data.Data(), data.Size()) +
         "\", " + std::to_string(data.Size()) + ");\n";
}

}  // namespace

bool IPlugBase::WritePresetSource(const char* path, const char* const* paramNames) {
  if (!paramNames) return false;
  std::string text;
  {
    std::lock_guard<decltype(mLock)> lock(mLock);
    text = "  MakePresetFromNamedParams(\"name\", " + std::to_string(NParams());
    for (int i = 0; i < NParams(); ++i) {
      if (!paramNames[i]) return false;
      text += std::string(",\n    ") + paramNames[i] + ", " + SourceValueText(*GetParam(i));
    }
  }
  text += ");\n";
  return WriteTextFile(path, text);
}

bool IPlugBase::WriteCurrentPresetBlob(const char* path) {
  std::string text;
  {
    std::lock_guard<decltype(mLock)> lock(mLock);
    const IPresetSlot* current = GetPreset(mPresetIndex);
    if (!current) return false;
    text = BlobLine("name", current->mData);
  }
  return WriteTextFile(path, text);
}

bool IPlugBase::WriteAllPresetBlobs(const char* path) {
  std::string text;
  {
    std::lock_guard<decltype(mLock)> lock(mLock);
    // Names may come from files: escaped, they cannot end the literal or the line.
    for (const IPresetSlot& preset : mPresetList)
      text += BlobLine(EscapeForCppString(preset.mPresetName).c_str(), preset.mData);
  }
  return WriteTextFile(path, text);
}
