/*
 * Implements FObject's reference counting and class-name checks. The object answers only FUnknown
 * itself, deletes itself when release brings the atomic count to zero, and compares class names
 * with strcmp, treating a null name as no match.
 */
#include "platform/vst3/FObject.h"

#include <cstring>

namespace Steinberg {

tresult PLUGIN_API FObject::queryInterface(const TUID _iid, void** obj) {
  if (!obj) return kInvalidArgument;
  if (_iid && answerInterface<FUnknown>(_iid, this, obj)) return kResultOk;
  *obj = nullptr;
  return kNoInterface;
}

uint32 PLUGIN_API FObject::addRef() { return ++mRefCount; }

uint32 PLUGIN_API FObject::release() {
  const uint32 remaining = --mRefCount;
  if (remaining == 0) delete this;
  return remaining;
}

bool FObject::isTypeOf(const char* name, bool) const { return sameClassName(name, "FObject"); }

bool FObject::sameClassName(const char* name, const char* className) {
  return name && std::strcmp(name, className) == 0;
}

}  // namespace Steinberg
