#pragma once

#include "framework/graphics/IText.h"

class IGraphics;
class VorlixBrindlemoss;

// The plug-in's editor: 400 x 280 pixels, ten controls in a fixed order (their index order), built
// from the images in resources/img. The indices of the gain knobs and meters go into the plug-in so
// that processing can push levels and automatic gains into them.
namespace EditorLayout {

constexpr int kWidth = 400;
constexpr int kHeight = 280;

// An image as the editor fetches it: resource identifier, file name and frame count.
struct Image {
  int mId;
  const char* mName;
  int mFrames;
};

constexpr Image kBackground{100, "resources/img/background.png", 1};
constexpr Image kGainKnob{101, "resources/img/gain-knob.png", 100};
constexpr Image kAmountKnob{102, "resources/img/hundred.png", 101};
constexpr Image kLevelMeter{103, "resources/img/level-meter.png", 100};
constexpr Image kOnOff{104, "resources/img/onoff.png", 2};

constexpr const char* kVersionText = "v1.1.1";

// Light grey Arial, 12 pixels, centred: the Track Type caption and the version label.
IText CaptionTextStyle();

// Attaches controls 0 to 8 to an empty editor made for the plug-in and binds the editor to it: the
// plug-in owns it from then on, and every control shows its parameter's value. Runs on the thread
// that constructs the plug-in, as its constructor's editor step.
void AttachControlsAndBind(VorlixBrindlemoss* plug, IGraphics* editor);
// Attaches the version label (control 9) to the editor bound to the plug-in: the constructor's last
// step, when it built an editor.
void AttachVersionLabel(VorlixBrindlemoss* plug, IGraphics* editor);

// Fetches every image of the layout through the editor into the process-wide image cache, where
// every editor made later finds them by identifier. False when one does not load.
bool FetchImages(IGraphics* editor);

}  // namespace EditorLayout
