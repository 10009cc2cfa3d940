// The reference-counted object base of the support classes, with the class-identity queries
// (isA / isTypeOf) that walk the chain of class names.
#pragma once

#include "platform/vst3/FUnknown.h"

#include <atomic>

namespace Steinberg {

class FObject : public FUnknown {
 public:
  // The creator holds the first reference.
  FObject() = default;
  FObject(const FObject&) = delete;
  FObject& operator=(const FObject&) = delete;
  virtual ~FObject() = default;

  tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override;
  uint32 PLUGIN_API addRef() override;
  // Destroys the object when the last reference goes.
  uint32 PLUGIN_API release() override;

  uint32 getRefCount() const { return mRefCount.load(); }

  virtual const char* isA() const { return "FObject"; }
  virtual bool isA(const char* name) const { return isTypeOf(name, true); }
  // True when `name` is this class's name, or with askBaseClass also one of its base classes' names.
  virtual bool isTypeOf(const char* name, bool askBaseClass = true) const;

  // The FUnknown pointer that stands for this object whichever interface it was reached through.
  FUnknown* unknownIdentity() { return this; }

 protected:
  static bool sameClassName(const char* name, const char* className);

 private:
  std::atomic<uint32> mRefCount{1};
};

}  // namespace Steinberg
