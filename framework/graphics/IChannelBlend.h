#pragma once

enum IBlendMode { kBlendAlpha = 0, kBlendCopy = 1, kBlendAdditive = 2, kBlendDodge = 3 };

// How a drawing operation combines its source with the editor surface.
struct IChannelBlend {
  int mMode = kBlendAlpha;
  float mOpacity = 1.0f;

  IChannelBlend() = default;
  IChannelBlend(int mode, float opacity) : mMode(mode), mOpacity(opacity) {}
};
