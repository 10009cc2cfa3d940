// The one rule every editor back end asks before it opens an address.
#include "framework/graphics/IWebAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddress, OnlyHttpAndHttpsWithAHostAndNothingThatCouldEndTheAddress) {
  struct Case {
    const char* url;
    bool open;
  };
  const Case cases[] = {
      {"http://example.org/", true},
      {"https://example.org/manual", true},
      {"http://example.org", true},
      {"https://example.org:8443/a?b=c#d", true},
      {"https://user@example.org/", true},
      // Schemes are not case-sensitive: a link typed in capitals is still a web address.
      {"HTTPS://EXAMPLE.ORG", true},
      {"Http://example.org", true},
      {"hTtPs://example.org/", true},
      {"https://exämple.org/", true},  // bytes above ASCII are neither blanks nor control characters
      // Not web addresses: programs, files, shares and other schemes.
      {"/Applications/Calculator.app", false},
      {"/Users/me/http-stuff/file.txt", false},  // the scheme word inside a path is not enough
      {"C:\\Windows\\System32\\calc.exe", false},
      {"calc", false},
      {"\\\\server\\share\\setup.exe", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org", false},
      {"mailto:someone@example.org", false},
      {"javascript:alert(1)", false},
      {"HTTP", false},
      {"http:/example.org", false},
      {"httpx://example.org", false},
      // No host.
      {"https://", false},
      {"http:///etc", false},
      {"http://?q=1", false},
      {"http://#top", false},
      {"http://:80/", false},
      // Blanks, control characters and quotes anywhere.
      {"https://example.org/a b", false},
      {"https://example.org/a\tb", false},
      {"https://example.org/\"-flag", false},
      {"https://example.org/\r\nnext", false},
      {"https://example.org/\x7F", false},
      {"https://example.org/\x1B", false},
      {" https://example.org", false},
      {"https://example.org ", false},
      {"", false},
      {nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableWebAddress(c.url), c.open) << (c.url ? c.url : "(null)");
}

}  // namespace
