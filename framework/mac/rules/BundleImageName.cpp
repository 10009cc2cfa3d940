/*
 * Turns an editor image's file name into a bundle look-up. HasPngExtension compares the last
 * extension with "png", ignoring case. BundleImageBaseName strips the folders and then the last
 * extension.
 */
#include "framework/mac/rules/BundleImageName.h"

#include <cctype>
#include <cstring>

bool HasPngExtension(const char* fileName) {
  if (fileName == nullptr) return false;
  const char* dot = std::strrchr(fileName, '.');
  // A name without a dot is tested whole, so "png" alone counts.
  const char* extension = dot != nullptr ? dot + 1 : fileName;
  if (std::strlen(extension) != 3) return false;
  return std::tolower(static_cast<unsigned char>(extension[0])) == 'p' &&
         std::tolower(static_cast<unsigned char>(extension[1])) == 'n' &&
         std::tolower(static_cast<unsigned char>(extension[2])) == 'g';
}

std::string BundleImageBaseName(const char* fileName) {
  if (fileName == nullptr) return std::string();
  std::string name(fileName);
  const std::size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.find_last_of('.');
  // A dot at the start is kept, so ".png" stays ".png", while "a/b.c.png" gives "b.c".
  if (dot != std::string::npos && dot != 0) name.erase(dot);
  return name;
}
