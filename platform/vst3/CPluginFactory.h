// The class factory: publishes a factory description and the registered classes, and builds instances
// through each class's creation function.
#pragma once

#include "platform/vst3/IPluginFactory.h"

#include <atomic>
#include <vector>

namespace Steinberg {

class CPluginFactory : public IPluginFactory3 {
 public:
  // Returns a new object with one reference held by the caller, or null.
  using CreateFunction = FUnknown* (*)(void* context);
  // Builds a factory with one reference for the caller, or null.
  using BuildFunction = CPluginFactory* (*)();

  explicit CPluginFactory(const PFactoryInfo& info);
  CPluginFactory(const CPluginFactory&) = delete;
  CPluginFactory& operator=(const CPluginFactory&) = delete;
  virtual ~CPluginFactory();

  // False when there is no creation function.
  bool registerClass(const PClassInfo2& info, CreateFunction create, void* context = nullptr);
  bool isClassRegistered(const Uid& cid) const;

  // The module's one live factory with one more reference; when there is none (or the last one is already
  // being destroyed) a new one from `build` takes its place. The check and the replacement happen under
  // one lock, and a dying factory forgets itself under the same lock.
  static IPluginFactory* shareModuleFactory(BuildFunction build);

  tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override;
  uint32 PLUGIN_API addRef() override;
  uint32 PLUGIN_API release() override;

  tresult PLUGIN_API getFactoryInfo(PFactoryInfo* info) override;
  int32 PLUGIN_API countClasses() override;
  tresult PLUGIN_API getClassInfo(int32 index, PClassInfo* info) override;
  // Never lets an exception through: a creation that throws answers kOutOfMemory or kInternalError.
  tresult PLUGIN_API createInstance(FIDString cid, FIDString _iid, void** obj) override;
  tresult PLUGIN_API getClassInfo2(int32 index, PClassInfo2* info) override;
  tresult PLUGIN_API getClassInfoUnicode(int32 index, PClassInfoW* info) override;
  tresult PLUGIN_API setHostContext(FUnknown* context) override;

 private:
  struct ClassEntry {
    PClassInfo2 info;
    CreateFunction create;
    void* context;
  };

  // Adds a reference unless the count has already reached zero.
  bool addRefIfAlive();
  const ClassEntry* entryAt(int32 index) const;

  std::atomic<uint32> mRefCount{1};
  PFactoryInfo mFactoryInfo;
  std::vector<ClassEntry> mClasses;
  FUnknown* mHostContext = nullptr;  // one reference held
};

}  // namespace Steinberg
