#pragma once

#include <cstdio>
#include <string>

#include "framework/IDataChunk.h"

// Whole-file reading and writing for preset files and source dumps. Paths are UTF-8 text.

// fopen for a UTF-8 path; Windows opens it as a wide string, so any path the user can name works.
// Null for a null or empty path. Defined once per platform.
std::FILE* OpenFileUtf8(const char* path, const char* mode);

// Reads the whole file (binary) into out, which is cleared first. False, with out empty, when the file
// cannot be opened or read or holds more than maxBytes bytes.
bool ReadWholeFile(const char* path, int maxBytes, IDataChunk* out);

// Creates or replaces the file with the bytes (binary) or the text (text mode); false when the file
// cannot be created or written completely.
bool WriteWholeFile(const char* path, const IDataChunk& data);
bool WriteTextFile(const char* path, const std::string& text);
