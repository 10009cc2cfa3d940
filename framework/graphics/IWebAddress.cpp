#include "framework/graphics/IWebAddress.h"

namespace {

// Schemes match without regard to case (RFC 3986, 3.1); the prefix is given in lower case.
const char* AfterPrefixIgnoringCase(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix) {
    char c = *text;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != *prefix) return nullptr;
  }
  return text;
}

// The authority begins with its host; these end it at once, so no host was named.
bool EndsTheHost(char c) { return c == '\0' || c == '/' || c == '?' || c == '#' || c == ':'; }

}  // namespace

bool IsOpenableWebAddress(const char* url) {
  if (url == nullptr) return false;
  const char* host = AfterPrefixIgnoringCase(url, "http://");
  if (host == nullptr) host = AfterPrefixIgnoringCase(url, "https://");
  if (host == nullptr || EndsTheHost(*host)) return false;
  for (const char* c = url; *c; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte <= ' ' || byte == 0x7F || byte == '"') return false;
  }
  return true;
}
