/*
 * Plug-in base with nParams doubles followed by nEnums three-value enumerations.
 */
#include "tests/support/headless/HeadlessPlug.h"

#include <string>

HeadlessPlug::HeadlessPlug(int nParams, int nEnums)
    : IPlugBase(nParams + nEnums, "1-1 2-2", 1, "Headless", "Headless", "Tests", 0x00010000, 0x48646c73, 0x54657374, 0,
                false, false, false, 1) {
  // Doubles take indices 0 to nParams - 1, and enumerations start right after them.
  for (int i = 0; i < nParams; ++i) {
    const std::string name = "P" + std::to_string(i);
    GetParam(i)->DefineDouble(name.c_str(), 50.0, 0.0, 100.0, 0.01);
  }
  for (int i = 0; i < nEnums; ++i) {
    IParam* param = GetParam(nParams + i);
    const std::string name = "E" + std::to_string(i);
    // Default index 1 is "Mid".
    param->DefineEnum(name.c_str(), 1, 3);
    param->AddValueText(0, "Low");
    param->AddValueText(1, "Mid");
    param->AddValueText(2, "High");
  }
}

// Always reports 4/4, and skips a null pointer so a caller can ask for only one part.
void HeadlessPlug::HostTimeSignature(int* numerator, int* denominator) {
  if (numerator) *numerator = 4;
  if (denominator) *denominator = 4;
}
