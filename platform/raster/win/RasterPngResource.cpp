/*
 * Finds a module resource of type "PNG", loads and locks its bytes, and passes them with the
 * resource's size to RasterLoadPngMemory, which decodes them.
 */
#include "platform/raster/win/RasterPngResource.h"

#include <windows.h>

#include "platform/raster/RasterPng.h"

std::unique_ptr<RasterMemBitmap> RasterLoadPngResource(void* module, int resourceId) {
  auto* instance = static_cast<HMODULE>(module);
  HRSRC resource = FindResourceA(instance, MAKEINTRESOURCEA(resourceId), "PNG");
  if (!resource) return nullptr;
  const DWORD size = SizeofResource(instance, resource);
  if (size < 8) return nullptr;
  HGLOBAL loaded = LoadResource(instance, resource);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  // Resource memory belongs to the module and is never freed separately.
  return data ? RasterLoadPngMemory(data, size) : nullptr;
}
