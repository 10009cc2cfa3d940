// Our mini AAX host: it drives a module's registration entry with a recording collection, creates instances
// through the procedures the module registered, initialises them with a controller, allocates each component's
// private fields by their registered sizes, builds the field blocks and renders one or more instances through
// the component's process callback, as an AAX host does.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/aax/AAX_CEffectGUI.h"
#include "tests/support/aaxhost/HostObjects.h"
#include "tests/support/aaxhost/RecordingCollection.h"

class AaxHostInstance;

class MiniAaxHost {
 public:
  using DescribeEntry = AAX_Result (*)(AAX_ICollection*);

  // Registers the module through its entry; Registered() tells whether an effect was added.
  explicit MiniAaxHost(DescribeEntry entry);

  bool Registered() const { return mCollection.mAddedEffect != nullptr; }
  AAX_Result RegistrationResult() const { return mResult; }
  const RecordingCollection& Collection() const { return mCollection; }
  const RecordingEffectDescriptor& Effect() const { return *mCollection.mAddedEffect; }
  // The component whose input stem has this channel count; null when none.
  const RecordingComponent* ComponentFor(int channels) const;

  // A new instance with the component of that channel count; initialised unless told otherwise.
  std::unique_ptr<AaxHostInstance> NewInstance(int channels, bool initialise = true);

  // One block of frames over the instances, in order, through the component's process callback.
  static void Render(const std::vector<AaxHostInstance*>& instances, int frames);

  // An editor object for the instance, made through the module's procedure and initialised with the instance, as
  // a host makes one before it hands it a view container; null when the module registered none. The host's GUI
  // thread; the instance must outlive it.
  std::unique_ptr<AAX_IEffectGUI> NewEditor(const AaxHostInstance& instance) const;

 private:
  RecordingCollection mCollection;
  AAX_Result mResult;
};

class AaxHostInstance {
 public:
  AaxHostInstance(AAX_IEffectParameters* parameters, const RecordingComponent* component, int channels);
  ~AaxHostInstance();
  AaxHostInstance(const AaxHostInstance&) = delete;
  AaxHostInstance& operator=(const AaxHostInstance&) = delete;

  // Initialize with the controller and automation, then ResetFields.
  AAX_Result Initialise();
  // Has the plug-in fill every private field, as before the first block.
  void ResetFields();
  AAX_IEffectParameters* Parameters() const { return mParameters; }
  // The field block for a block of frames over the instance's buffers (input and output sized to frames).
  void* FieldBlock(int frames);
  AAX_CProcessProc Process() const { return mComponent->mProcess; }

  // Save the state into a chunk as a host does (size, then chunk), or load one.
  HostChunk SaveChunk();
  AAX_Result LoadChunk(const HostChunk& chunk);

  std::vector<std::vector<float>> mInputs;
  std::vector<std::vector<float>> mOutputs;
  HostController mController;
  HostAutomation mAutomation;
  HostTransport mTransport;
  HostMidiNode mTransportNode;
  HostMidiNode mInputMidi;

 private:
  AAX_IEffectParameters* mParameters;  // owned: the host deletes it with the instance
  const RecordingComponent* mComponent;
  std::map<AAX_CFieldIndex, std::vector<std::uint64_t>> mPrivateBlocks;
  std::vector<void*> mFields;
  std::vector<float*> mInputPointers;
  std::vector<float*> mOutputPointers;
  std::int32_t mFrames = 0;
};
