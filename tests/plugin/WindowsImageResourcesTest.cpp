// The Windows module's editor images: the product DLL's "PNG" resources, fetched as the editor fetches them
// (IGraphicsWin::LoadPlatformBitmap with the module's handle), under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/win/IGraphicsWin.h"
#include "platform/raster/RasterBitmap.h"
#include "plugin/EditorLayout.h"
#include "tests/support/headless/HeadlessPlug.h"

namespace {

struct ImageCase {
  EditorLayout::Image image;
  const char* drawnFile;
  int frameWidth;
  int frameHeight;
};

const ImageCase kImages[] = {
    {EditorLayout::kBackground, "background.png", EditorLayout::kWidth, EditorLayout::kHeight},
    {EditorLayout::kGainKnob, "gain-knob.png", 63, 63},
    {EditorLayout::kAmountKnob, "hundred.png", 128, 128},
    {EditorLayout::kLevelMeter, "level-meter.png", 63, 30},
    {EditorLayout::kOnOff, "onoff.png", 44, 24},
};

std::vector<char> FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class WindowsImageResourcesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // As data: the resources are read without running the module's entry point.
    sModule = LoadLibraryExA(VB_PRODUCT_DLL, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  }
  static void TearDownTestSuite() {
    if (sModule) FreeLibrary(sModule);
    sModule = nullptr;
  }
  void SetUp() override { ASSERT_NE(sModule, nullptr) << "cannot load " << VB_PRODUCT_DLL; }

  static HMODULE sModule;
};

HMODULE WindowsImageResourcesTest::sModule = nullptr;

TEST_F(WindowsImageResourcesTest, EditorFetchesEveryLayoutImageWithItsSize) {
  HeadlessPlug plug(0);
  IGraphicsWin editor(&plug, EditorLayout::kWidth, EditorLayout::kHeight, 0);
  editor.SetModule(sModule);
  for (const ImageCase& c : kImages) {
    SCOPED_TRACE(c.image.mName);
    std::unique_ptr<RasterBitmap> bitmap(editor.LoadPlatformBitmap(c.image.mId, c.image.mName));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), c.frameWidth);
    EXPECT_EQ(bitmap->Height(), c.frameHeight * c.image.mFrames);
  }
}

TEST_F(WindowsImageResourcesTest, ResourcesAreTheDrawnFilesInUsEnglish) {
  for (const ImageCase& c : kImages) {
    SCOPED_TRACE(c.drawnFile);
    HRSRC resource =
        FindResourceExA(sModule, "PNG", MAKEINTRESOURCEA(c.image.mId), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(resource, nullptr);
    const char* data = static_cast<const char*>(LockResource(LoadResource(sModule, resource)));
    ASSERT_NE(data, nullptr);
    const std::vector<char> drawn = FileBytes(std::string(VB_EDITOR_IMAGES) + "/" + c.drawnFile);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(std::vector<char>(data, data + SizeofResource(sModule, resource)), drawn);
  }
}

}  // namespace
