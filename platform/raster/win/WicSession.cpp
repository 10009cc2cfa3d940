#include "platform/raster/win/WicSession.h"

WicSession::WicSession() {
  // S_FALSE means COM was already started in the same mode: that start is balanced too. A thread the host
  // runs in another mode (RPC_E_CHANGED_MODE) keeps it, and the factory works in it as well.
  const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  mStartedCom = SUCCEEDED(started);
  if (FAILED(started) && started != RPC_E_CHANGED_MODE) return;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(&mFactory))))
    mFactory = nullptr;
}

WicSession::~WicSession() {
  if (mFactory) mFactory->Release();
  if (mStartedCom) CoUninitialize();
}
