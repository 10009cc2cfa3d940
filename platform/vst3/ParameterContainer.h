// The edit controller's parameters, in the order they were added and found by id.
#pragma once

#include "platform/vst3/Parameter.h"

#include <map>
#include <memory>
#include <vector>

namespace Steinberg {
namespace Vst {

class ParameterContainer {
 public:
  // Takes the parameter over and returns it; null (and the parameter is dropped) when it is null or its id
  // is already taken.
  Parameter* addParameter(std::unique_ptr<Parameter> parameter);

  Parameter* getParameter(ParamID id) const;
  // Null when the index is out of range.
  Parameter* getParameterByIndex(int32 index) const;
  int32 getParameterCount() const { return static_cast<int32>(mParameters.size()); }
  void removeAll();

 private:
  std::vector<std::unique_ptr<Parameter>> mParameters;
  std::map<ParamID, Parameter*> mById;
};

}  // namespace Vst
}  // namespace Steinberg
