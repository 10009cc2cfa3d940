/*
 * Prints a plug-in factory's vendor details and one entry per class to a stream, with class
 * identifiers as hex text. The factory lines are skipped when getFactoryInfo fails. Each class is
 * described through IPluginFactory2 when the factory offers it and the call succeeds, else through
 * the basic class info; a class neither call describes prints nothing. Text fields are copied only
 * up to their terminator or their array size.
 */
#include "tools/vst3host/FactoryInfoPrinter.h"

#include <cstdio>
#include <string>

namespace vst3host {

using namespace Steinberg;

namespace {

// A fixed-size field may be full without a terminator.
template <size_t N>
std::string fieldText(const char (&field)[N]) {
  size_t length = 0;
  while (length < N && field[length] != 0) ++length;
  return std::string(field, length);
}

}  // namespace

std::string uidString(const TUID id) {
  // Undo the platform's byte rule so the words come out in their published order.
  const Uid probe = makeUid(0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F);
  std::string text;
  // For output byte word, find where makeUid put that value in the probe and take id's byte from
  // there; e.g. if the first word is stored little-endian, position 3 holds 0, so output byte 0
  // comes from id[3].
  for (int word = 0; word < 16; ++word) {
    int stored = 0;
    while (probe.bytes[stored] != word) ++stored;
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(static_cast<uint8>(id[stored])));
    text += hex;
  }
  return text;
}

void printFactoryInfo(IPluginFactory* factory, std::ostream& out) {
  PFactoryInfo info{};
  if (factory->getFactoryInfo(&info) == kResultOk) {
    out << "Factory vendor: " << fieldText(info.vendor) << "\n";
    out << "Factory url: " << fieldText(info.url) << "\n";
    out << "Factory email: " << fieldText(info.email) << "\n";
    out << "Factory flags: " << info.flags << "\n";
  }
  // Null when the factory lacks IPluginFactory2; each class then goes straight to getClassInfo.
  IPtr<IPluginFactory2> factory2 = queryInterfaceOf<IPluginFactory2>(factory);
  const int32 count = factory->countClasses();
  out << "Classes: " << count << "\n";
  for (int32 i = 0; i < count; ++i) {
    PClassInfo2 classInfo{};
    PClassInfo basic{};
    if (factory2 && factory2->getClassInfo2(i, &classInfo) == kResultOk) {
      out << "Class " << i << ": " << fieldText(classInfo.name) << "\n";
      out << "  id: " << uidString(classInfo.cid) << "\n";
      out << "  category: " << fieldText(classInfo.category) << "\n";
      out << "  sub-categories: " << fieldText(classInfo.subCategories) << "\n";
      out << "  vendor: " << fieldText(classInfo.vendor) << "\n";
      out << "  version: " << fieldText(classInfo.version) << "\n";
      out << "  sdk version: " << fieldText(classInfo.sdkVersion) << "\n";
      out << "  cardinality: " << classInfo.cardinality << "\n";
      out << "  class flags: " << classInfo.classFlags << "\n";
    } else if (factory->getClassInfo(i, &basic) == kResultOk) {
      out << "Class " << i << ": " << fieldText(basic.name) << "\n";
      out << "  id: " << uidString(basic.cid) << "\n";
      out << "  category: " << fieldText(basic.category) << "\n";
    }
  }
}

}  // namespace vst3host
