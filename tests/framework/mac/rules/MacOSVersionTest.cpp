/*
 * Checks that ParseProductVersion packs a dotted system version string into hexadecimal digits.
 * Also checks that kFirstDisplayColourSpaceVersion separates versions before 10.7 from 10.7 and
 * later.
 */
#include "framework/mac/rules/MacOSVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(MacOSVersion, ProductVersionsAsHexDigits) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"10.6.8", 0x1068},   {"10.7", 0x1070},   {"10.9.5", 0x1095}, {"10.10", 0x10100},
      {"10.12.6", 0x10126}, {"11.2.3", 0x1123}, {"11", 0x110},      {nullptr, 0},  // no readable version: 0
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProductVersion(c.text), c.value) << (c.text ? c.text : "null");
}

TEST(MacOSVersion, DisplayColourSpaceFromTenSeven) {
  EXPECT_LT(ParseProductVersion("10.6.8"), kFirstDisplayColourSpaceVersion);
  EXPECT_GE(ParseProductVersion("10.7"), kFirstDisplayColourSpaceVersion);
  EXPECT_GE(ParseProductVersion("10.10"), kFirstDisplayColourSpaceVersion);
  // A null text parses to 0, which falls below the threshold like any version before 10.7.
  EXPECT_LT(ParseProductVersion(nullptr), kFirstDisplayColourSpaceVersion);
}

}  // namespace
