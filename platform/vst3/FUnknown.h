// The root interface of every VST 3 object, and the 16-byte identifiers that name interfaces and classes.
#pragma once

#include "platform/vst3/Vst3Types.h"

#include <cstring>

namespace Steinberg {

using TUID = int8[16];

// An identifier as stored in memory. It is published as four 32-bit words; how those words become bytes
// depends on the platform (see makeUid), and identifiers are compared as raw bytes.
struct Uid {
  int8 bytes[16];
};
static_assert(sizeof(Uid) == 16, "an identifier is 16 bytes");

// Windows stores identifiers as COM GUIDs: the first word and the two halves of the second word
// little-endian, the last two words big-endian.
constexpr Uid makeUidComOrder(uint32 l1, uint32 l2, uint32 l3, uint32 l4) {
  return Uid{{static_cast<int8>(l1 & 0xFF), static_cast<int8>((l1 >> 8) & 0xFF), static_cast<int8>((l1 >> 16) & 0xFF),
              static_cast<int8>((l1 >> 24) & 0xFF), static_cast<int8>((l2 >> 16) & 0xFF),
              static_cast<int8>((l2 >> 24) & 0xFF), static_cast<int8>(l2 & 0xFF), static_cast<int8>((l2 >> 8) & 0xFF),
              static_cast<int8>((l3 >> 24) & 0xFF), static_cast<int8>((l3 >> 16) & 0xFF),
              static_cast<int8>((l3 >> 8) & 0xFF), static_cast<int8>(l3 & 0xFF), static_cast<int8>((l4 >> 24) & 0xFF),
              static_cast<int8>((l4 >> 16) & 0xFF), static_cast<int8>((l4 >> 8) & 0xFF), static_cast<int8>(l4 & 0xFF)}};
}

// Every other platform stores the four words one after the other, most significant byte first.
constexpr Uid makeUidBigEndian(uint32 l1, uint32 l2, uint32 l3, uint32 l4) {
  return Uid{{static_cast<int8>((l1 >> 24) & 0xFF), static_cast<int8>((l1 >> 16) & 0xFF),
              static_cast<int8>((l1 >> 8) & 0xFF), static_cast<int8>(l1 & 0xFF), static_cast<int8>((l2 >> 24) & 0xFF),
              static_cast<int8>((l2 >> 16) & 0xFF), static_cast<int8>((l2 >> 8) & 0xFF), static_cast<int8>(l2 & 0xFF),
              static_cast<int8>((l3 >> 24) & 0xFF), static_cast<int8>((l3 >> 16) & 0xFF),
              static_cast<int8>((l3 >> 8) & 0xFF), static_cast<int8>(l3 & 0xFF), static_cast<int8>((l4 >> 24) & 0xFF),
              static_cast<int8>((l4 >> 16) & 0xFF), static_cast<int8>((l4 >> 8) & 0xFF), static_cast<int8>(l4 & 0xFF)}};
}

constexpr Uid makeUid(uint32 l1, uint32 l2, uint32 l3, uint32 l4) {
#if defined(_WIN32)
  return makeUidComOrder(l1, l2, l3, l4);
#else
  return makeUidBigEndian(l1, l2, l3, l4);
#endif
}

inline bool iidEqual(const void* a, const void* b) { return std::memcmp(a, b, sizeof(TUID)) == 0; }

// createInstance passes identifiers through its string-typed parameters.
inline FIDString asFIDString(const Uid& id) { return reinterpret_cast<FIDString>(id.bytes); }

class FUnknown {
 public:
  // On success stores the requested interface of this object in *obj with one added reference; on
  // failure stores null and answers kNoInterface.
  virtual tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) = 0;
  virtual uint32 PLUGIN_API addRef() = 0;
  virtual uint32 PLUGIN_API release() = 0;

  static constexpr Uid iid = makeUid(0x00000000, 0x00000000, 0xC0000000, 0x00000046);
};

// When iid names Interface, hands out `object` as that interface with one added reference.
template <class Interface, class Object>
bool answerInterface(const TUID _iid, Object* object, void** obj) {
  if (!iidEqual(_iid, Interface::iid.bytes)) return false;
  Interface* answer = object;
  answer->addRef();
  *obj = answer;
  return true;
}

// Holds one reference to an interface and gives it back when it goes.
template <class T>
class IPtr {
 public:
  IPtr() = default;
  // Takes over a reference the caller already owns.
  static IPtr adopt(T* p) {
    IPtr result;
    result.mPtr = p;
    return result;
  }
  // Adds a reference of its own.
  static IPtr share(T* p) {
    if (p) p->addRef();
    return adopt(p);
  }
  IPtr(const IPtr& other) : mPtr(other.mPtr) {
    if (mPtr) mPtr->addRef();
  }
  IPtr(IPtr&& other) noexcept : mPtr(other.mPtr) { other.mPtr = nullptr; }
  IPtr& operator=(IPtr other) noexcept {
    T* old = mPtr;
    mPtr = other.mPtr;
    other.mPtr = old;
    return *this;
  }
  ~IPtr() { reset(); }

  void reset() {
    if (mPtr) mPtr->release();
    mPtr = nullptr;
  }
  T* get() const { return mPtr; }
  T* operator->() const { return mPtr; }
  T& operator*() const { return *mPtr; }
  explicit operator bool() const { return mPtr != nullptr; }

 private:
  T* mPtr = nullptr;
};

// Asks `unknown` for interface T; empty when it does not offer it.
template <class T>
IPtr<T> queryInterfaceOf(FUnknown* unknown) {
  void* obj = nullptr;
  if (!unknown || unknown->queryInterface(T::iid.bytes, &obj) != kResultOk || !obj) return IPtr<T>();
  return IPtr<T>::adopt(static_cast<T*>(obj));
}

}  // namespace Steinberg
