// The Windows Imaging Component for one image operation (kit-internal).
#pragma once

#include <wincodec.h>

/// Starts COM on the calling thread when the host has not (and stops it again at the end), and holds
/// an imaging factory. A plug-in runs on the host's threads, so it never leaves COM state changed.
class WicSession {
 public:
  WicSession();
  ~WicSession();
  WicSession(const WicSession&) = delete;
  WicSession& operator=(const WicSession&) = delete;

  /// Null when COM or the component is not available.
  IWICImagingFactory* Factory() const { return mFactory; }

 private:
  bool mStartedCom = false;
  IWICImagingFactory* mFactory = nullptr;
};

/// Releases a COM interface when the holder goes out of scope.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (mPointer) mPointer->Release();
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;

  T* operator->() const { return mPointer; }
  T* get() const { return mPointer; }
  T** out() { return &mPointer; }

 private:
  T* mPointer = nullptr;
};
