#pragma once

// The direction a knob is dragged in, a fader slides along or radio buttons are lined up in. Knobs
// and faders take any value other than kAxisVertical as horizontal.
enum IAxis : int { kAxisVertical = 0, kAxisHorizontal = 1 };
