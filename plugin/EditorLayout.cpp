/*
 * Builds the plug-in's editor by fetching the image strips and adding the knobs, meters, switches
 * and caption in a fixed order, so each control's index follows from its position in that order.
 * The indices returned for the gain knobs and meters are stored in the plug-in before the editor
 * is bound to it. The version label is added by a separate call after the plug-in's own set-up.
 * FetchImages only loads the images and reports whether all of them loaded.
 */
#include "plugin/EditorLayout.h"

#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IKnobMultiControl.h"
#include "framework/graphics/ISwitchControl.h"
#include "framework/graphics/ITextControl.h"
#include "plugin/VorlixBrindlemoss.h"

namespace EditorLayout {

namespace {

// Drag gearing passed to every knob-style control, the level meters included.
constexpr double kGearing = 4.0;

IImageStrip Fetch(IGraphics* editor, const Image& image) {
  return editor->FetchBitmap(image.mId, image.mName, image.mFrames, false);
}

int AddKnob(VorlixBrindlemoss* plug, IGraphics* editor, const IImageStrip& image, int x, int y, int paramIdx) {
  return editor->AddControl(new IKnobMultiControl(plug, x, y, paramIdx, &image, kAxisVertical, kGearing));
}

}  // namespace

IText CaptionTextStyle() {
  IText style;
  style.SetFaceName("Arial");
  style.mFontHeight = 12;
  style.mTextColour = IColor(255, 170, 170, 170);
  style.mEntryBackColour = IColor(255, 255, 255, 255);
  style.mEntryTextColour = IColor(255, 0, 0, 0);
  style.mFaceStyle = kFaceRegular;
  style.mJustify = kJustifyCentre;
  style.mAngle = 0;
  style.mGlyphQuality = kGlyphsDefault;
  return style;
}

void AttachControlsAndBind(VorlixBrindlemoss* plug, IGraphics* editor) {
  const IText captionStyle = CaptionTextStyle();
  editor->AddBackgroundBitmap(kBackground.mId, kBackground.mName);

  const IImageStrip amount = Fetch(editor, kAmountKnob);
  AddKnob(plug, editor, amount, 136, 61, kEffectAmount);

  // One strip serves both gain knobs.
  const IImageStrip gain = Fetch(editor, kGainKnob);
  plug->mInputGainControl = AddKnob(plug, editor, gain, 39, 125, kInputGain);
  plug->mOutputGainControl = AddKnob(plug, editor, gain, 298, 125, kOutputGain);

  // The meters have no parameter: they show only what processing pushes into them.
  const IImageStrip meter = Fetch(editor, kLevelMeter);
  plug->mInputMeterControl = AddKnob(plug, editor, meter, 39, 90, -1);
  plug->mOutputMeterControl = AddKnob(plug, editor, meter, 298, 90, -1);

  const IImageStrip onOff = Fetch(editor, kOnOff);
  editor->AddControl(new ISwitchControl(plug, 260, 222, kAutoInputGain, &onOff, kBlendAlpha));
  editor->AddControl(new ISwitchControl(plug, 321, 222, kAutoOutputGain, &onOff, kBlendAlpha));

  // The caption control shows the Track Type parameter's value text inside this rectangle, in the
  // caption style.
  editor->AddControl(new ICaptionControl(plug, IRECT(178, 25, 293, 40), kTrackType, &captionStyle, false));

  plug->BindGraphics(editor);
}

void AttachVersionLabel(VorlixBrindlemoss* plug, IGraphics* editor) {
  const IText captionStyle = CaptionTextStyle();
  editor->AddControl(new ITextControl(plug, IRECT(348, 262, 373, 274), &captionStyle, kVersionText));
}

bool FetchImages(IGraphics* editor) {
  bool all = true;
  for (const Image& image : {kBackground, kGainKnob, kAmountKnob, kLevelMeter, kOnOff})
    all = Fetch(editor, image).IsLoaded() && all;
  return all;
}

}  // namespace EditorLayout
