#pragma once

#include <memory>
#include <mutex>
#include <vector>

class RasterBitmap;

// The process-wide store of decoded editor images, shared by every editor of the module, so each
// image is decoded once however many instances show it. It owns its bitmaps and frees them when the
// module unloads. Decoding happens outside the lock, so two first fetches of one id may both add
// an entry; look-ups find the first.
class IBitmapCache {
 public:
  static constexpr int kDerivedId = -1;  // bitmaps made by resampling or cutting

  static IBitmapCache& Instance();

  // The first bitmap stored under the id, or null.
  RasterBitmap* Find(int resourceId);
  // Takes ownership; a null bitmap is not stored.
  void Add(int resourceId, std::unique_ptr<RasterBitmap> bitmap);
  // Removes the first entry holding the bitmap and frees it; false when no entry holds it.
  bool Drop(const RasterBitmap* bitmap);

 private:
  struct Entry {
    int mResourceId;
    std::unique_ptr<RasterBitmap> mBitmap;
  };

  IBitmapCache() = default;

  std::recursive_mutex mMutex;
  std::vector<Entry> mEntries;
};
