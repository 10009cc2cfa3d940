// The host parameters of one effect-parameters object, owned, in the order they were added. Parameters are added
// at initialisation on the host's thread; look-ups run on any thread afterwards.
#pragma once

#include <memory>
#include <vector>

#include "platform/aax/AAX_IParameter.h"

class AAX_CParameterManager {
 public:
  // Takes ownership; null is ignored.
  void AddParameter(AAX_IParameter* parameter);
  // Null when no parameter has this identifier (or id is null).
  AAX_IParameter* GetParameterByID(const char* id) const;
  AAX_IParameter* GetParameter(int index) const;  // null outside the list
  int NumParameters() const { return static_cast<int>(mParameters.size()); }

 private:
  std::vector<std::unique_ptr<AAX_IParameter>> mParameters;
};
