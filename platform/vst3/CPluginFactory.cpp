/*
 * Implements the class factory. Classes are registered with their info and a creation function,
 * and the info queries index into that list. createInstance finds the class by cid, builds an
 * instance, asks it for the requested interface and drops its own reference. One factory per
 * module can be shared through a mutex-guarded pointer, which the destructor clears under the same
 * lock. addRefIfAlive keeps a factory whose count has reached zero from being handed out again.
 */
#include "platform/vst3/CPluginFactory.h"

#include "platform/vst3/TextConversion.h"

#include <cstring>
#include <mutex>
#include <new>

namespace Steinberg {

namespace {

std::mutex& moduleFactoryLock() {
  // The function-local static is created on first use, so the lock exists whatever order the
  // statics are initialised in.
  static std::mutex lock;
  return lock;
}

// Holds no reference of its own: the factory's count alone decides its lifetime, and the
// destructor clears this pointer.
CPluginFactory* sModuleFactory = nullptr;

}  // namespace

CPluginFactory::CPluginFactory(const PFactoryInfo& info) : mFactoryInfo(info) {}

CPluginFactory::~CPluginFactory() {
  {
    std::lock_guard<std::mutex> guard(moduleFactoryLock());
    // Clearing only when the pointer is still this factory keeps a replacement installed by
    // shareModuleFactory from being forgotten.
    if (sModuleFactory == this) sModuleFactory = nullptr;
  }
  if (mHostContext) mHostContext->release();
}

bool CPluginFactory::registerClass(const PClassInfo2& info, CreateFunction create, void* context) {
  if (!create) return false;
  mClasses.push_back(ClassEntry{info, create, context});
  return true;
}

bool CPluginFactory::isClassRegistered(const Uid& cid) const {
  for (const ClassEntry& entry : mClasses)
    if (iidEqual(entry.info.cid, cid.bytes)) return true;
  return false;
}

IPluginFactory* CPluginFactory::shareModuleFactory(BuildFunction build) {
  std::lock_guard<std::mutex> guard(moduleFactoryLock());
  // Between the count reaching zero and the destructor taking the lock, the pointer still names
  // the dying factory. addRefIfAlive refuses it, so a new one is built instead.
  if (sModuleFactory && sModuleFactory->addRefIfAlive()) return sModuleFactory;
  // A null build function, or a failed build, leaves no module factory and returns null.
  sModuleFactory = build ? build() : nullptr;
  return sModuleFactory;
}

tresult PLUGIN_API CPluginFactory::queryInterface(const TUID _iid, void** obj) {
  if (!obj) return kInvalidArgument;
  if (_iid && (answerInterface<FUnknown>(_iid, this, obj) || answerInterface<IPluginFactory>(_iid, this, obj) ||
               answerInterface<IPluginFactory2>(_iid, this, obj) || answerInterface<IPluginFactory3>(_iid, this, obj)))
    return kResultOk;
  *obj = nullptr;
  return kNoInterface;
}

uint32 PLUGIN_API CPluginFactory::addRef() { return ++mRefCount; }

uint32 PLUGIN_API CPluginFactory::release() {
  const uint32 remaining = --mRefCount;
  // The object deletes itself on the last release, and the destructor then clears the shared
  // pointer.
  if (remaining == 0) delete this;
  return remaining;
}

bool CPluginFactory::addRefIfAlive() {
  // On failure, compare_exchange_weak reloads count and the loop retries, so the count rises only
  // from a non-zero value and never goes from 0 to 1.
  uint32 count = mRefCount.load();
  while (count != 0)
    if (mRefCount.compare_exchange_weak(count, count + 1)) return true;
  return false;
}

const CPluginFactory::ClassEntry* CPluginFactory::entryAt(int32 index) const {
  // Negative and past-the-end indexes give null, and each getClassInfo call turns that into
  // kInvalidArgument.
  if (index < 0 || static_cast<size_t>(index) >= mClasses.size()) return nullptr;
  return &mClasses[static_cast<size_t>(index)];
}

tresult PLUGIN_API CPluginFactory::getFactoryInfo(PFactoryInfo* info) {
  if (!info) return kInvalidArgument;
  *info = mFactoryInfo;
  return kResultOk;
}

int32 PLUGIN_API CPluginFactory::countClasses() { return static_cast<int32>(mClasses.size()); }

tresult PLUGIN_API CPluginFactory::getClassInfo(int32 index, PClassInfo* info) {
  const ClassEntry* entry = entryAt(index);
  if (!info || !entry) return kInvalidArgument;
  std::memcpy(info->cid, entry->info.cid, sizeof info->cid);
  info->cardinality = entry->info.cardinality;
  std::memcpy(info->category, entry->info.category, sizeof info->category);
  std::memcpy(info->name, entry->info.name, sizeof info->name);
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfo2(int32 index, PClassInfo2* info) {
  const ClassEntry* entry = entryAt(index);
  if (!info || !entry) return kInvalidArgument;
  *info = entry->info;
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info) {
  const ClassEntry* entry = entryAt(index);
  if (!info || !entry) return kInvalidArgument;
  // Clearing the whole struct first means any part the copies below do not reach reads as zero.
  std::memset(info, 0, sizeof *info);
  std::memcpy(info->cid, entry->info.cid, sizeof info->cid);
  info->cardinality = entry->info.cardinality;
  std::memcpy(info->category, entry->info.category, sizeof info->category);
  info->classFlags = entry->info.classFlags;
  std::memcpy(info->subCategories, entry->info.subCategories, sizeof info->subCategories);
  // The 8-bit fields are zero-padded but need not be terminated when full, so copy through a terminated buffer.
  char8 text[PClassInfo2::kSubCategoriesSize + 1];
  // widen relies on each fieldSize being at most kSubCategoriesSize, so that the terminator
  // written at text[fieldSize] stays inside the buffer.
  const auto widen = [&text](const char8* field, size_t fieldSize, char16* target, int32 targetCount) {
    std::memcpy(text, field, fieldSize);
    text[fieldSize] = 0;
    copyAsciiToString16(text, target, targetCount);
  };
  widen(entry->info.name, sizeof entry->info.name, info->name, PClassInfoW::kNameSize);
  widen(entry->info.vendor, sizeof entry->info.vendor, info->vendor, PClassInfoW::kVendorSize);
  widen(entry->info.version, sizeof entry->info.version, info->version, PClassInfoW::kVersionSize);
  widen(entry->info.sdkVersion, sizeof entry->info.sdkVersion, info->sdkVersion, PClassInfoW::kVersionSize);
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::createInstance(FIDString cid, FIDString _iid, void** obj) {
  if (!obj) return kInvalidArgument;
  *obj = nullptr;
  if (!cid || !_iid) return kInvalidArgument;
  for (const ClassEntry& entry : mClasses) {
    if (!iidEqual(entry.info.cid, cid)) continue;
    try {
      // The creation function hands back one reference, held here.
      FUnknown* instance = entry.create(entry.context);
      if (!instance) return kOutOfMemory;
      const tresult result = instance->queryInterface(reinterpret_cast<const int8*>(_iid), obj);
      // Dropping the creation reference leaves the caller holding only the reference that
      // queryInterface gave out with *obj. When the query fails, this release is the instance's
      // last.
      instance->release();
      // A success that still leaves *obj null is answered as kNoInterface.
      if (result == kResultOk && *obj) return kResultOk;
      *obj = nullptr;
      return kNoInterface;
    } catch (const std::bad_alloc&) {
      *obj = nullptr;
      return kOutOfMemory;
    } catch (...) {
      *obj = nullptr;
      return kInternalError;
    }
  }
  // No registered class has this cid.
  return kNoInterface;
}

tresult PLUGIN_API CPluginFactory::setHostContext(FUnknown* context) {
  // The new context gets its reference before the old one is released, so setting the same context
  // again cannot drop it to zero in between.
  if (context) context->addRef();
  if (mHostContext) mHostContext->release();
  mHostContext = context;
  return kResultOk;
}

}  // namespace Steinberg
