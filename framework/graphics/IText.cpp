/*
 * Stores a face name, zeroed first, so null leaves it empty and the last byte stays the
 * terminator.
 */
#include "framework/graphics/IText.h"

#include <cstring>

void IText::SetFaceName(const char* faceName) {
  std::memset(mFaceName, 0, sizeof(mFaceName));
  if (faceName) std::strncpy(mFaceName, faceName, sizeof(mFaceName) - 1);
}
