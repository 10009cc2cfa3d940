// A host parameter: an identifier, a name, a value kept normalized, the number of steps and its type. The
// parameter manager owns them. Value access: any thread (the value is atomic); the rest is set at initialisation.
#pragma once

#include <string>

#include "platform/aax/AAX.h"

class AAX_IParameter {
 public:
  virtual ~AAX_IParameter() = default;
  virtual const std::string& Identifier() const = 0;
  virtual const std::string& Name() const = 0;
  virtual bool Automatable() const = 0;
  virtual double GetNormalizedValue() const = 0;
  virtual void SetNormalizedValue(double normalized) = 0;
  virtual std::int32_t GetNumberOfSteps() const = 0;
  virtual void SetNumberOfSteps(std::int32_t steps) = 0;
  virtual AAX_EParameterType GetType() const = 0;
  virtual void SetType(AAX_EParameterType type) = 0;
  virtual bool GetValueAsBool(bool* value) const = 0;
  virtual bool GetValueAsInt32(std::int32_t* value) const = 0;
  virtual bool GetValueAsDouble(double* value) const = 0;
  // The display text of the current value, or of a normalized value.
  virtual bool GetValueString(std::string* text) const = 0;
  virtual bool GetNormalizedValueString(double normalized, std::string* text) const = 0;
  virtual double RealToNormalized(double real) const = 0;
  virtual double NormalizedToReal(double normalized) const = 0;
};
