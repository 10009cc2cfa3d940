#pragma once

#include <memory>

#include "plugin/VorlixBrindlemoss.h"

// A plug-in instance set up the way a host does it: the preset applied (every parameter announced),
// the sample rate and block size given, the processors prepared and processing activated.
inline std::unique_ptr<VorlixBrindlemoss> MakePreparedPlugin(double rate, int maxBlock = 4096) {
  auto plugin = std::make_unique<VorlixBrindlemoss>();
  plugin->ApplyPreset(0);
  plugin->StoreSampleRate(rate);
  plugin->SetMaxBlockFrames(maxBlock);
  plugin->Reinitialize();
  plugin->ActivationChanged(true);
  return plugin;
}

// A parameter change as host automation delivers it.
inline void SetNormalized(VorlixBrindlemoss& plugin, int paramIdx, double normalized) {
  plugin.GetParam(paramIdx)->SetFromNormalized(normalized);
  plugin.ParamChanged(paramIdx, 0);
}

inline void SetPlain(VorlixBrindlemoss& plugin, int paramIdx, double plain) {
  SetNormalized(plugin, paramIdx, plugin.GetParam(paramIdx)->NormalizePlain(plain));
}
