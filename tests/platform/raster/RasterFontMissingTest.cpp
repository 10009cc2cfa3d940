#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/raster/RasterCachedFont.h"

// A machine without fonts: fontconfig finds no face at all, and every request answers null.
TEST(RasterFontMissing, NoInstalledFaceGivesNullNotACrash) {
  const std::string config = testing::TempDir() + "raster_no_fonts.conf";
  std::FILE* file = std::fopen(config.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", file);
  std::fclose(file);
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  RasterFontRequest request;
  request.height = 12;
  request.faceName = "Arial";
  EXPECT_EQ(RasterCreatePlatformFont(request), nullptr);
  std::remove(config.c_str());
}
