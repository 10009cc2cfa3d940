// The description interfaces a host hands to the plug-in's registration entry: the collection of effects, an
// effect's descriptor, a processing component's descriptor and its property map. The host implements them; each
// call answers AAX_SUCCESS or an error code, the creators the new object or null. Called on the thread the host
// registers plug-ins from.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IEffectParameters;
class AAX_IEffectGUI;

// The host's batch render callback: one entry per instance, each that instance's field block.
using AAX_CProcessProc = void (*)(void* const instancesBegin[], const void* instancesEnd);
using AAX_CProcessInitProc = AAX_Result (*)(void* instance);
using AAX_CCreateEffectParametersProc = AAX_IEffectParameters* (*)();
using AAX_CCreateEffectGUIProc = AAX_IEffectGUI* (*)();

// Identifiers of the creation procedures given to AddProcPtr.
enum AAX_EProcPtrId : std::int32_t { AAX_eProcPtrID_Create_EffectParameters = 0, AAX_eProcPtrID_Create_EffectGUI = 1 };

class AAX_IPropertyMap {
 public:
  virtual ~AAX_IPropertyMap() = default;
  virtual AAX_Result AddProperty(std::int32_t property, AAX_CPropertyValue value) = 0;
};

class AAX_IComponentDescriptor {
 public:
  virtual ~AAX_IComponentDescriptor() = default;
  virtual AAX_Result AddAudioIn(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddAudioOut(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddAudioBufferLength(AAX_CFieldIndex field) = 0;
  virtual AAX_Result AddPrivateData(AAX_CFieldIndex field, std::int32_t size, std::uint32_t options) = 0;
  virtual AAX_Result AddMIDINode(AAX_CFieldIndex field, std::int32_t nodeType, const char* name,
                                 std::uint32_t channelMask) = 0;
  virtual AAX_Result AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* meterIds, std::uint32_t count) = 0;
  // One side-chain or auxiliary stem on the component.
  virtual AAX_Result AddAuxOutputStem(AAX_CFieldIndex field, std::uint32_t stemFormat, const char* name) = 0;
  // Owned by the component descriptor.
  virtual AAX_IPropertyMap* NewPropertyMap() = 0;
  virtual AAX_Result AddProcessProc_Native(AAX_CProcessProc process, AAX_IPropertyMap* properties,
                                           AAX_CProcessInitProc instanceInit, AAX_CProcessInitProc background,
                                           void* outputProcedure) = 0;
};

class AAX_IEffectDescriptor {
 public:
  virtual ~AAX_IEffectDescriptor() = default;
  virtual AAX_Result AddName(const char* name) = 0;
  virtual AAX_Result AddCategory(std::uint32_t category) = 0;
  // The creation procedures, with the identifier of their kind.
  virtual AAX_Result AddProcPtr(AAX_CCreateEffectParametersProc procedure, std::int32_t procId) = 0;
  virtual AAX_Result AddProcPtr(AAX_CCreateEffectGUIProc procedure, std::int32_t procId) = 0;
  // Owned by the effect descriptor.
  virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
  virtual AAX_Result AddComponent(AAX_IComponentDescriptor* component) = 0;
};

class AAX_ICollection {
 public:
  virtual ~AAX_ICollection() = default;
  // Owned by the collection; null when it cannot make one.
  virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
  virtual AAX_Result AddEffect(const char* effectId, AAX_IEffectDescriptor* descriptor) = 0;
  virtual AAX_Result SetManufacturerName(const char* name) = 0;
  virtual AAX_Result AddPackageName(const char* name) = 0;
  virtual AAX_Result SetPackageVersion(std::uint32_t version) = 0;
};
