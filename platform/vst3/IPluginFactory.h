// The class factory a module hands out through GetPluginFactory, with its factory and class descriptions.
#pragma once

#include "platform/vst3/FUnknown.h"

#include <cstddef>

namespace Steinberg {

// Filled in by getFactoryInfo; each text is a fixed-size 8-bit buffer, and flags holds
// FactoryFlags bits combined with OR.
struct PFactoryInfo {
  enum FactoryFlags : int32 {
    kNoFlags = 0,
    kClassesDiscardable = 1 << 0,
    kLicenseCheck = 1 << 1,
    kComponentNonDiscardable = 1 << 3,
    kUnicode = 1 << 4,
  };
  static constexpr int32 kNameSize = 64;
  static constexpr int32 kURLSize = 256;
  static constexpr int32 kEmailSize = 128;

  char8 vendor[kNameSize];
  char8 url[kURLSize];
  char8 email[kEmailSize];
  int32 flags;
};
// 64 + 256 + 128 bytes of text are followed by the 4-byte flags at offset 448, which gives 452
// bytes with no padding.
static_assert(sizeof(PFactoryInfo) == 452, "PFactoryInfo layout");
static_assert(offsetof(PFactoryInfo, url) == 64 && offsetof(PFactoryInfo, email) == 320 &&
                  offsetof(PFactoryInfo, flags) == 448,
              "PFactoryInfo layout");

// A description of one class, filled in by getClassInfo for a given index.
struct PClassInfo {
  // The largest int32 value, used as a cardinality.
  static constexpr int32 kManyInstances = 0x7FFFFFFF;
  static constexpr int32 kCategorySize = 32;
  static constexpr int32 kNameSize = 64;

  TUID cid;
  int32 cardinality;
  char8 category[kCategorySize];
  char8 name[kNameSize];
};
// The 16-byte cid, then the 4-byte cardinality at 16, the 32-byte category at 20 and the 64-byte
// name at 52, which gives 116 bytes.
static_assert(sizeof(PClassInfo) == 116, "PClassInfo layout");
static_assert(offsetof(PClassInfo, cardinality) == 16 && offsetof(PClassInfo, category) == 20 &&
                  offsetof(PClassInfo, name) == 52,
              "PClassInfo layout");

// Begins with the same four fields at the same offsets as PClassInfo, then adds classFlags and
// further 8-bit texts.
struct PClassInfo2 {
  static constexpr int32 kCategorySize = 32;
  static constexpr int32 kNameSize = 64;
  static constexpr int32 kSubCategoriesSize = 128;
  static constexpr int32 kVendorSize = 64;
  static constexpr int32 kVersionSize = 64;

  TUID cid;
  int32 cardinality;
  char8 category[kCategorySize];
  char8 name[kNameSize];
  uint32 classFlags;
  char8 subCategories[kSubCategoriesSize];
  char8 vendor[kVendorSize];
  char8 version[kVersionSize];
  char8 sdkVersion[kVersionSize];
};
// 116 + 4 + 128 + 64 + 64 + 64 = 440.
static_assert(sizeof(PClassInfo2) == 440, "PClassInfo2 layout");
static_assert(offsetof(PClassInfo2, classFlags) == 116 && offsetof(PClassInfo2, subCategories) == 120 &&
                  offsetof(PClassInfo2, vendor) == 248 && offsetof(PClassInfo2, version) == 312 &&
                  offsetof(PClassInfo2, sdkVersion) == 376,
              "PClassInfo2 layout");

// PClassInfo2 with the name, vendor and version texts in UTF-16; category and sub-categories stay 8-bit.
struct PClassInfoW {
  static constexpr int32 kCategorySize = 32;
  static constexpr int32 kNameSize = 64;
  static constexpr int32 kSubCategoriesSize = 128;
  static constexpr int32 kVendorSize = 64;
  static constexpr int32 kVersionSize = 64;

  TUID cid;
  int32 cardinality;
  char8 category[kCategorySize];
  // Each UTF-16 character takes two bytes, so this array takes 128 bytes and every later field
  // moves back.
  char16 name[kNameSize];
  uint32 classFlags;
  char8 subCategories[kSubCategoriesSize];
  char16 vendor[kVendorSize];
  char16 version[kVersionSize];
  char16 sdkVersion[kVersionSize];
};
// The 128-byte name puts classFlags at 180 and subCategories at 184; that ends at 312, and three
// 128-byte UTF-16 texts follow, ending at 696.
static_assert(sizeof(PClassInfoW) == 696, "PClassInfoW layout");
static_assert(offsetof(PClassInfoW, name) == 52 && offsetof(PClassInfoW, classFlags) == 180 &&
                  offsetof(PClassInfoW, subCategories) == 184 && offsetof(PClassInfoW, vendor) == 312 &&
                  offsetof(PClassInfoW, version) == 440 && offsetof(PClassInfoW, sdkVersion) == 568,
              "PClassInfoW layout");

class IPluginFactory : public FUnknown {
 public:
  virtual tresult PLUGIN_API getFactoryInfo(PFactoryInfo* info) = 0;
  virtual int32 PLUGIN_API countClasses() = 0;
  virtual tresult PLUGIN_API getClassInfo(int32 index, PClassInfo* info) = 0;
  // `cid` and `_iid` point to 16-byte identifiers despite their string type.
  virtual tresult PLUGIN_API createInstance(FIDString cid, FIDString _iid, void** obj) = 0;

  static constexpr Uid iid = makeUid(0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F);
};

// Each newer factory derives from the one before, so an object that provides IPluginFactory3 also
// answers the calls of IPluginFactory2 and IPluginFactory.
class IPluginFactory2 : public IPluginFactory {
 public:
  virtual tresult PLUGIN_API getClassInfo2(int32 index, PClassInfo2* info) = 0;

  static constexpr Uid iid = makeUid(0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB);
};

class IPluginFactory3 : public IPluginFactory2 {
 public:
  virtual tresult PLUGIN_API getClassInfoUnicode(int32 index, PClassInfoW* info) = 0;
  virtual tresult PLUGIN_API setHostContext(FUnknown* context) = 0;

  static constexpr Uid iid = makeUid(0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931);
};

// The function type of the exported GetPluginFactory.
using GetFactoryProc = IPluginFactory*(PLUGIN_API*)();

}  // namespace Steinberg
