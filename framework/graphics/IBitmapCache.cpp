/*
 * Implements the shared image store as a list searched in order under one recursive mutex.
 */
#include "framework/graphics/IBitmapCache.h"

#include "platform/raster/RasterBitmap.h"

// Built on first use and destroyed when the module unloads.
IBitmapCache& IBitmapCache::Instance() {
  static IBitmapCache cache;
  return cache;
}

RasterBitmap* IBitmapCache::Find(int resourceId) {
  std::lock_guard<std::recursive_mutex> lock(mMutex);
  for (const Entry& entry : mEntries)
    if (entry.mResourceId == resourceId) return entry.mBitmap.get();
  return nullptr;
}

void IBitmapCache::Add(int resourceId, std::unique_ptr<RasterBitmap> bitmap) {
  if (!bitmap) return;
  std::lock_guard<std::recursive_mutex> lock(mMutex);
  mEntries.push_back(Entry{resourceId, std::move(bitmap)});
}

bool IBitmapCache::Drop(const RasterBitmap* bitmap) {
  if (!bitmap) return false;
  std::lock_guard<std::recursive_mutex> lock(mMutex);
  for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
    if (it->mBitmap.get() != bitmap) continue;
    // Erasing frees the bitmap, so any pointer Find returned for it no longer points to a live
    // bitmap.
    mEntries.erase(it);
    return true;
  }
  return false;
}
