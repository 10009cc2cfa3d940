// The plug-in's editor on the headless back end with the images the build drew: the ten controls,
// their indices, parameters and areas, the caption and version texts, and the frame each control
// shows for a value, compared with the frame composed over the background straight from the files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "framework/graphics/IKnobMultiControl.h"
#include "framework/graphics/ISwitchControl.h"
#include "framework/graphics/ITextControl.h"
#include "framework/headless/IGraphicsHeadless.h"
#include "platform/raster/RasterBlend.h"
#include "platform/raster/RasterBlit.h"
#include "platform/raster/RasterPng.h"
#include "plugin/EditorLayout.h"
#include "tests/plugin/HostlessPlugin.h"

namespace {

// A fresh plug-in with the editor its constructor built on this platform (the headless back end),
// opened; the images are fetched from the build folder first, where the editor then finds them.
struct EditorFixture {
  EditorFixture() {
    IGraphicsHeadless loader(nullptr, 1, 1, 0, VB_IMAGE_ROOT);
    EXPECT_TRUE(EditorLayout::FetchImages(&loader));
    plug = std::make_unique<VorlixBrindlemoss>();
    editor = dynamic_cast<IGraphicsHeadless*>(plug->GetEditor());
    if (editor) editor->OpenEditorView(nullptr);
  }
  std::unique_ptr<VorlixBrindlemoss> plug;
  IGraphicsHeadless* editor = nullptr;  // owned by the plug-in
};

std::unique_ptr<RasterMemBitmap> LoadImage(const EditorLayout::Image& image) {
  return RasterLoadPngFile((std::string(VB_IMAGE_ROOT) + "/" + image.mName).c_str());
}

}  // namespace

TEST(EditorLayout, TenControlsInTheirOrderPlacesAndParameters) {
  EditorFixture f;
  ASSERT_NE(f.editor, nullptr);
  struct Expected {
    const std::type_info& type;
    int param;
    IRECT area;
  };
  const Expected expected[] = {
      {typeid(IBitmapControl), -1, IRECT(0, 0, 400, 280)},
      {typeid(IKnobMultiControl), kEffectAmount, IRECT(136, 61, 264, 189)},  // centred on the editor
      {typeid(IKnobMultiControl), kInputGain, IRECT(39, 125, 102, 188)},
      {typeid(IKnobMultiControl), kOutputGain, IRECT(298, 125, 361, 188)},  // mirrors the input side
      {typeid(IKnobMultiControl), -1, IRECT(39, 90, 102, 120)},
      {typeid(IKnobMultiControl), -1, IRECT(298, 90, 361, 120)},
      {typeid(ISwitchControl), kAutoInputGain, IRECT(260, 222, 304, 246)},
      {typeid(ISwitchControl), kAutoOutputGain, IRECT(321, 222, 365, 246)},
      {typeid(ICaptionControl), kTrackType, IRECT(178, 25, 293, 40)},
      {typeid(ITextControl), -1, IRECT(348, 262, 373, 274)},
  };
  ASSERT_EQ(f.editor->NControls(), 10);
  for (int i = 0; i < 10; ++i) {
    const IControl* control = f.editor->GetControl(i);
    EXPECT_EQ(typeid(*control), expected[i].type) << i;
    EXPECT_EQ(control->mBoundParam, expected[i].param) << i;
    EXPECT_EQ(control->mArea, expected[i].area) << i;
  }
  EXPECT_EQ(f.plug->mInputGainControl, 2);
  EXPECT_EQ(f.plug->mOutputGainControl, 3);
  EXPECT_EQ(f.plug->mInputMeterControl, 4);
  EXPECT_EQ(f.plug->mOutputMeterControl, 5);
  EXPECT_EQ(f.editor->EditorWidth(), 400);
  EXPECT_EQ(f.editor->EditorHeight(), 280);
  // The controls in front of the background never overlap one another.
  for (int i = 1; i < 10; ++i)
    for (int j = i + 1; j < 10; ++j) {
      const IRECT& a = f.editor->GetControl(i)->mArea;
      const IRECT& b = f.editor->GetControl(j)->mArea;
      const bool apart = a.mRight <= b.mLeft || b.mRight <= a.mLeft || a.mBottom <= b.mTop || b.mBottom <= a.mTop;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  for (int i : {1, 2, 3, 4, 5}) {
    const auto* knob = static_cast<const IKnobMultiControl*>(f.editor->GetControl(i));
    EXPECT_EQ(knob->mAxis, kAxisVertical);
    EXPECT_EQ(knob->mDragScale, 4.0);
  }
}

TEST(EditorLayout, CaptionShowsTheTrackTypeAndTheLabelTheVersion) {
  EditorFixture f;
  EXPECT_TRUE(f.editor->Tick());
  const auto* caption = static_cast<const ICaptionControl*>(f.editor->GetControl(8));
  const auto* version = static_cast<const ITextControl*>(f.editor->GetControl(9));
  EXPECT_EQ(caption->mContent, "Generic Instrument");
  EXPECT_FALSE(caption->mAppendUnit);
  EXPECT_EQ(version->mContent, "v1.1.1");
  for (const IControl* text : {static_cast<const IControl*>(caption), static_cast<const IControl*>(version)}) {
    EXPECT_STREQ(text->mTextStyle.mFaceName, "Arial");
    EXPECT_EQ(text->mTextStyle.mFontHeight, 12);
    EXPECT_EQ(text->mTextStyle.mTextColour, IColor(255, 170, 170, 170));
    EXPECT_EQ(text->mTextStyle.mJustify, kJustifyCentre);
    EXPECT_EQ(text->mTextStyle.mFaceStyle, kFaceRegular);
    EXPECT_EQ(text->mTextStyle.mAngle, 0);
    EXPECT_EQ(text->mTextStyle.mGlyphQuality, kGlyphsDefault);
    // The value-entry field: black text on an opaque white ground.
    EXPECT_EQ(text->mTextStyle.mEntryBackColour, IColor(255, 255, 255, 255));
    EXPECT_EQ(text->mTextStyle.mEntryTextColour, IColor(255, 0, 0, 0));
  }

  f.plug->SetParameterFromHost(kTrackType, 12.0 / 13.0);  // "Vocals"
  EXPECT_TRUE(f.editor->Tick());
  EXPECT_EQ(caption->mContent, "Vocals");
}

// The frame shown for a value: the editor's screen over the control's area equals that frame of
// the image composed over the background by the raster kit directly, and differs from its neighbours.
TEST(EditorLayout, EachControlShowsTheFrameOfItsValue) {
  struct Case {
    int control;
    EditorLayout::Image image;
    double value;
    int frame;  // 1-based
  };
  const Case cases[] = {
      {1, EditorLayout::kAmountKnob, 0.0, 1},   {1, EditorLayout::kAmountKnob, 0.5, 51},
      {1, EditorLayout::kAmountKnob, 1.0, 101}, {2, EditorLayout::kGainKnob, 0.25, 26},
      {3, EditorLayout::kGainKnob, 0.995, 100}, {4, EditorLayout::kLevelMeter, 0.7, 70},
      {5, EditorLayout::kLevelMeter, 0.0, 1},   {6, EditorLayout::kOnOff, 1.0, 2},
      {7, EditorLayout::kOnOff, 0.0, 1},
  };
  const auto background = LoadImage(EditorLayout::kBackground);
  ASSERT_NE(background, nullptr);
  for (const Case& c : cases) {
    EditorFixture f;
    f.editor->PushValueToControl(c.control, c.value);
    f.editor->Tick();
    const IRECT area = f.editor->GetControl(c.control)->mArea;
    const auto strip = LoadImage(c.image);
    ASSERT_NE(strip, nullptr);
    const int frameHeight = strip->Height() / c.image.mFrames;
    const auto screenMatchesFrame = [&](int frame) {
      RasterMemBitmap expected(area.Width(), area.Height(), 4);
      RasterBlit(&expected, background.get(), 0, 0, area.mLeft, area.mTop, area.Width(), area.Height(), 1.0f,
                 kRasterBlendCopy);
      RasterBlit(&expected, strip.get(), 0, 0, 0, (frame - 1) * frameHeight, area.Width(), area.Height(), 1.0f,
                 kRasterBlendUseSourceAlpha);
      for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
          if (f.editor->Screen().Row(area.mTop + y)[area.mLeft + x] != expected.Row(y)[x]) return false;
      return true;
    };
    EXPECT_TRUE(screenMatchesFrame(c.frame)) << c.control << " at " << c.value;
    const int before = c.frame > 1 ? c.frame - 1 : c.frame + 1;
    const int after = c.frame < c.image.mFrames ? c.frame + 1 : c.frame - 1;
    EXPECT_FALSE(screenMatchesFrame(before)) << c.control;
    EXPECT_FALSE(screenMatchesFrame(after)) << c.control;
  }
}
