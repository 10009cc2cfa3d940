/*
 * Owns the parameters through a vector of unique pointers; look-up by identifier is a linear scan
 * that returns the first match, so a duplicate identifier hides later ones.
 */
#include "platform/aax/AAX_CParameterManager.h"

void AAX_CParameterManager::AddParameter(AAX_IParameter* parameter) {
  if (parameter) mParameters.emplace_back(parameter);
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID(const char* id) const {
  if (!id) return nullptr;
  for (const auto& parameter : mParameters)
    if (parameter->Identifier() == id) return parameter.get();
  return nullptr;
}

AAX_IParameter* AAX_CParameterManager::GetParameter(int index) const {
  if (index < 0 || index >= NumParameters()) return nullptr;
  return mParameters[static_cast<std::size_t>(index)].get();
}
