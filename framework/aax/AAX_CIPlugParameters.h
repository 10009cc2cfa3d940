// The effect-parameters part of an AAX plug-in instance: what every instance registers about its processing
// component, the per-instance field block the host renders with, and the batch render that routes each
// instance's block to its object.
#pragma once

#include "framework/IFourCharCode.h"
#include "platform/aax/AAX_CEffectParameters.h"
#include "platform/aax/AAX_ICollection.h"

class AAX_CIPlugParameters;
class AAX_IMIDINode;

// Description of one processing component (one channel configuration).
struct IAAXEffectSetup {
  static constexpr int kMaxExtras = 16;

  bool mGlobalMidiOn = false;
  const char* mGlobalMidiName = "GlobalMIDI";
  std::uint32_t mGlobalMidiMask = 0xffff;
  bool mInputMidiOn = false;
  const char* mInputMidiName = "InputMIDI";
  std::uint32_t mInputMidiMask = 0xffff;
  bool mTransportOn = false;
  const char* mTransportName = "Transport";
  std::int32_t mMeterCount = 0;
  const AAX_CTypeID* mMeterIds = nullptr;
  std::int32_t mExtraCount = 0;
  const char* mExtraNames[kMaxExtras] = {};
  std::uint32_t mExtraStems[kMaxExtras] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::uint32_t mInputStem = 1;
  std::uint32_t mOutputStem = 1;
  bool mHostGui = false;
  bool mBypassAllowed = true;
  AAX_CTypeID mMakerId = FourCharCode("none");
  AAX_CTypeID mProductId = FourCharCode("none");
  AAX_CTypeID mNativeTypeId = FourCharCode("none");
  AAX_CTypeID mAudioSuiteTypeId = FourCharCode("none");
  std::int32_t mSetupLatency = 0;
};

// Field indices of the processing component.
enum IAAXField : AAX_CFieldIndex {
  kFieldAudioIn = 0,
  kFieldAudioOut = 1,
  kFieldBufferLength = 3,
  kFieldInputMidi = 5,
  kFieldGlobalMidi = 6,
  kFieldTransport = 7,
  kFieldPlugParameters = 8,
  kFieldMeters = 9,
};

// One instance's field block, one pointer-sized entry per field index, filled by the host for every block.
struct IAAXRenderFields {
  float** mInputs;                           // 0: the host's input channel buffers
  float** mOutputs;                          // 1: the host's output channel buffers
  void* mUnused2;                            // 2
  const std::int32_t* mBufferLength;         // 3: the block's frame count
  void* mUnused4;                            // 4
  AAX_IMIDINode* mInputMidi;                 // 5: the input MIDI node, when registered as one
  void* mGlobalMidi;                         // 6
  AAX_IMIDINode* mTransportNode;             // 7: the transport node
  AAX_CIPlugParameters* const* mPlugParams;  // 8: the private block ResetFieldData wrote the object into
  void* mMeters;                             // 9
};
static_assert(sizeof(IAAXRenderFields) == 10 * sizeof(void*), "one pointer-sized entry per field");
static_assert(offsetof(IAAXRenderFields, mPlugParams) == kFieldPlugParameters * sizeof(void*), "field 8");

class AAX_CIPlugParameters : public AAX_CEffectParameters {
 public:
  // [host] Field 8 receives this object's pointer (when size has room for it); every other field, and field 8
  // when too small, is zero-filled over size bytes.
  AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, std::uint32_t size) override;

  // [host registration] Adds one processing component; the OR of every non-zero answer.
  static AAX_Result DescribeComponent(AAX_IEffectDescriptor* descriptor, const IAAXEffectSetup* setup);
  // [audio] The native process callback: each instance whose field 8 names an object renders, in order.
  static void RenderBatch(void* const instancesBegin[], const void* instancesEnd);

  // [audio] One block of one instance.
  virtual void RenderInstance(IAAXRenderFields*) {}
};
