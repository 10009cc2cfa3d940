// What the host tells an effect-parameters object about the instance it runs in, and the host's side of
// parameter automation. The host implements both; any thread the host calls from.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IController {
 public:
  virtual ~AAX_IController() = default;
  virtual AAX_Result GetSampleRate(float* rate) const = 0;
  virtual AAX_Result GetInputStemFormat(std::uint32_t* stemFormat) const = 0;
  virtual AAX_Result GetOutputStemFormat(std::uint32_t* stemFormat) const = 0;
  // The host's delay compensation for this instance.
  virtual AAX_Result SetSignalLatency(std::int32_t samples) = 0;
};

// Edit gestures and value requests of the plug-in, forwarded to the host. The host answers a value request by
// calling the effect-parameters object's UpdateParameterNormalizedValue, now or later.
class AAX_IAutomationDelegate {
 public:
  virtual ~AAX_IAutomationDelegate() = default;
  virtual AAX_Result TouchParameter(const char* id) = 0;
  virtual AAX_Result PostSetValueRequest(const char* id, double normalized) = 0;
  virtual AAX_Result ReleaseParameter(const char* id) = 0;
};
