/*
 * Owns each parameter in a vector kept in the order they were added, and mirrors it in an id map
 * of raw pointers into those same objects. addParameter refuses duplicate ids so the two stay in
 * step, and removeAll clears both together.
 */
#include "platform/vst3/ParameterContainer.h"

namespace Steinberg {
namespace Vst {

Parameter* ParameterContainer::addParameter(std::unique_ptr<Parameter> parameter) {
  if (!parameter || mById.count(parameter->getId()) != 0) return nullptr;
  Parameter* added = parameter.get();
  mById[added->getId()] = added;
  mParameters.push_back(std::move(parameter));
  return added;
}

Parameter* ParameterContainer::getParameter(ParamID id) const {
  const auto found = mById.find(id);
  return found == mById.end() ? nullptr : found->second;
}

Parameter* ParameterContainer::getParameterByIndex(int32 index) const {
  if (index < 0 || index >= getParameterCount()) return nullptr;
  return mParameters[static_cast<size_t>(index)].get();
}

void ParameterContainer::removeAll() {
  mById.clear();
  mParameters.clear();
}

}  // namespace Vst
}  // namespace Steinberg
