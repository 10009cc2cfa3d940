#pragma once

#include <string>

// How an editor image's file name becomes a look-up in the plug-in bundle, which keeps its images flat in
// Contents/Resources and does not search sub-folders.

// True when the text after the last "." (the whole name when it has none) is "png" in any case.
bool HasPngExtension(const char* fileName);

// The resource name to ask the bundle for: the last path component without its extension.
std::string BundleImageBaseName(const char* fileName);
