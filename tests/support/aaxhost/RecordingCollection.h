// The host's side of registration in our mini AAX host: a collection that records every description call, in
// order, as one line of text, and keeps what a host needs afterwards (components with their fields and
// properties, the process callback, the creation procedures). Descriptors it hands out live as long as it does.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/aax/AAX_ICollection.h"

// A description call that answers an error instead of success: the call's name and its answer.
struct FailingCall {
  std::string mCall;
  AAX_Result mCode = 0;
};

// What one field of a processing component was registered as.
struct RecordedField {
  enum Kind { kAudioIn, kAudioOut, kBufferLength, kPrivateData, kMidiNode, kMeters, kAuxStem };
  Kind mKind;
  std::int32_t mSize = 0;  // private data: the registered size
  std::int32_t mNodeType = -1;
};

class RecordingPropertyMap final : public AAX_IPropertyMap {
 public:
  explicit RecordingPropertyMap(std::vector<std::string>* log) : mLog(log) {}
  AAX_Result AddProperty(std::int32_t property, AAX_CPropertyValue value) override;
  // The value of a property, or fallback when it was not added.
  std::int64_t Value(std::int32_t property, std::int64_t fallback = -1) const;

 private:
  std::vector<std::string>* mLog;
  std::map<std::int32_t, AAX_CPropertyValue> mValues;
};

class RecordingComponent final : public AAX_IComponentDescriptor {
 public:
  explicit RecordingComponent(std::vector<std::string>* log) : mLog(log) {}
  AAX_Result AddAudioIn(AAX_CFieldIndex field) override;
  AAX_Result AddAudioOut(AAX_CFieldIndex field) override;
  AAX_Result AddAudioBufferLength(AAX_CFieldIndex field) override;
  AAX_Result AddPrivateData(AAX_CFieldIndex field, std::int32_t size, std::uint32_t options) override;
  AAX_Result AddMIDINode(AAX_CFieldIndex field, std::int32_t nodeType, const char* name,
                         std::uint32_t channelMask) override;
  AAX_Result AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* meterIds, std::uint32_t count) override;
  AAX_Result AddAuxOutputStem(AAX_CFieldIndex field, std::uint32_t stemFormat, const char* name) override;
  AAX_IPropertyMap* NewPropertyMap() override;
  AAX_Result AddProcessProc_Native(AAX_CProcessProc process, AAX_IPropertyMap* properties,
                                   AAX_CProcessInitProc instanceInit, AAX_CProcessInitProc background,
                                   void* outputProcedure) override;

  std::map<AAX_CFieldIndex, RecordedField> mFields;
  AAX_CProcessProc mProcess = nullptr;
  const RecordingPropertyMap* mProperties = nullptr;

 private:
  AAX_Result AddField(AAX_CFieldIndex field, RecordedField recorded, const std::string& line);
  std::vector<std::string>* mLog;
  std::vector<std::unique_ptr<RecordingPropertyMap>> mPropertyMaps;
};

class RecordingEffectDescriptor final : public AAX_IEffectDescriptor {
 public:
  RecordingEffectDescriptor(std::vector<std::string>* log, const FailingCall* failing) : mLog(log), mFailing(failing) {}
  AAX_Result AddName(const char* name) override;
  AAX_Result AddCategory(std::uint32_t category) override;
  AAX_Result AddProcPtr(AAX_CCreateEffectParametersProc procedure, std::int32_t procId) override;
  AAX_Result AddProcPtr(AAX_CCreateEffectGUIProc procedure, std::int32_t procId) override;
  AAX_IComponentDescriptor* NewComponentDescriptor() override;
  AAX_Result AddComponent(AAX_IComponentDescriptor* component) override;

  std::vector<RecordingComponent*> mComponents;  // added ones, in order
  AAX_CCreateEffectParametersProc mCreateParameters = nullptr;
  AAX_CCreateEffectGUIProc mCreateGui = nullptr;

 private:
  AAX_Result Answer(const char* call) const { return mFailing->mCall == call ? mFailing->mCode : AAX_SUCCESS; }
  std::vector<std::string>* mLog;
  const FailingCall* mFailing;
  std::vector<std::unique_ptr<RecordingComponent>> mMadeComponents;
};

class RecordingCollection final : public AAX_ICollection {
 public:
  AAX_IEffectDescriptor* NewDescriptor() override;
  AAX_Result AddEffect(const char* effectId, AAX_IEffectDescriptor* descriptor) override;
  AAX_Result SetManufacturerName(const char* name) override;
  AAX_Result AddPackageName(const char* name) override;
  AAX_Result SetPackageVersion(std::uint32_t version) override;

  std::vector<std::string> mLog;
  bool mGivesDescriptor = true;
  FailingCall mFailing;                               // for the descriptors it hands out
  RecordingEffectDescriptor* mAddedEffect = nullptr;  // the descriptor AddEffect received
  std::vector<std::unique_ptr<RecordingEffectDescriptor>> mDescriptors;
};
