/*
 * Table checks for HasPngExtension and BundleImageBaseName. The extension test ignores letter case
 * and needs exactly "png" after the last dot. The base name drops any directory part and the
 * extension, so "a.b/knob.png" gives "knob".
 */
#include "framework/mac/rules/BundleImageName.h"

#include <gtest/gtest.h>

namespace {

TEST(BundleImageName, ExtensionTestAndBaseName) {
  struct Case {
    const char* name;
    bool png;
    const char* base;
  };
  const Case cases[] = {
      {"images/knob.png", true, "knob"},
      {"knob.PNG", true, "knob"},
      {"background.png", true, "background"},
      {"png", true, "png"},  // a name without "." is compared whole
      {"knob.jpg", false, "knob"},
      {"knob.pngx", false, "knob"},
      {"a.b/knob.png", true, "knob"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasPngExtension(c.name), c.png) << c.name;
    EXPECT_EQ(BundleImageBaseName(c.name), c.base) << c.name;
  }
  // A null name has no PNG extension.
  EXPECT_FALSE(HasPngExtension(nullptr));
}

}  // namespace
