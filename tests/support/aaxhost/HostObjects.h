// The objects our mini AAX host hands to a plug-in instance: its controller, its automation (which records the
// plug-in's gestures and, as a host does, echoes value requests back, at once or later), the transport and MIDI
// nodes of the field block, a chunk record and a view container. All plain data the tests set and read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IMIDINode.h"
#include "platform/aax/AAX_ITransport.h"
#include "platform/aax/AAX_IViewContainer.h"

class HostController final : public AAX_IController {
 public:
  AAX_Result GetSampleRate(float* rate) const override;
  AAX_Result GetInputStemFormat(std::uint32_t* stemFormat) const override;
  AAX_Result GetOutputStemFormat(std::uint32_t* stemFormat) const override;
  AAX_Result SetSignalLatency(std::int32_t samples) override;

  float mRate = 48000;
  std::uint32_t mInputStem = 0x00010002;
  std::uint32_t mOutputStem = 0x00010002;
  std::int32_t mLatency = 0;
};

class HostAutomation final : public AAX_IAutomationDelegate {
 public:
  AAX_Result TouchParameter(const char* id) override;
  AAX_Result PostSetValueRequest(const char* id, double normalized) override;
  AAX_Result ReleaseParameter(const char* id) override;
  // Sends the answers held back while mAnswersLater was set, in the order of their requests.
  void FlushAnswers();

  std::vector<std::string> mLog;             // "touch 3", "set 3 0.5", "release 3"
  AAX_IEffectParameters* mEchoTo = nullptr;  // value requests come back here, as the host's answer
  // A real host may answer a value request later, from its own queue: the answers wait for FlushAnswers.
  bool mAnswersLater = false;

 private:
  struct Answer {
    std::string mId;
    double mNormalized;
  };
  std::vector<Answer> mPendingAnswers;
};

class HostTransport final : public AAX_ITransport {
 public:
  AAX_Result GetCurrentTempo(double* bpm) const override;
  AAX_Result GetCurrentMeter(std::int32_t* numerator, std::int32_t* denominator) const override;
  AAX_Result IsTransportPlaying(bool* playing) const override;
  AAX_Result GetCurrentTickPosition(std::int64_t* ticks) const override;
  AAX_Result GetCurrentLoopPosition(bool* looping, std::int64_t* loopStartTick,
                                    std::int64_t* loopEndTick) const override;
  AAX_Result GetCurrentNativeSampleLocation(std::int64_t* sampleLocation) const override;

  double mTempo = 120;
  std::int32_t mNumerator = 4;
  std::int32_t mDenominator = 4;
  bool mPlaying = false;
  std::int64_t mTicks = 0;
  bool mLooping = false;
  std::int64_t mLoopStart = 0;
  std::int64_t mLoopEnd = 0;
  std::int64_t mSampleLocation = 0;
};

class HostMidiNode final : public AAX_IMIDINode {
 public:
  AAX_CMidiStream* GetNodeBuffer() override;
  AAX_ITransport* GetTransport() override { return mTransport; }

  std::vector<AAX_CMidiPacket> mPackets;
  AAX_ITransport* mTransport = nullptr;

 private:
  AAX_CMidiStream mStream;
};

// A chunk record as a host allocates it: the header, then room for the data.
class HostChunk {
 public:
  explicit HostChunk(std::int32_t room);
  AAX_SPlugInChunk* Record() { return reinterpret_cast<AAX_SPlugInChunk*>(mStorage.data()); }
  const AAX_SPlugInChunk* Record() const { return reinterpret_cast<const AAX_SPlugInChunk*>(mStorage.data()); }
  std::int32_t Room() const { return mRoom; }
  // The data, as doubles, for as many as the room holds.
  std::vector<double> Doubles() const;

 private:
  std::int32_t mRoom;
  std::vector<std::uint64_t> mStorage;  // 8-byte aligned, like a host's allocation
};

class HostViewContainer final : public AAX_IViewContainer {
 public:
  void* GetPtr() override { return mNative; }
  AAX_Result GetModifiers(std::uint32_t* modifiers) override;
  AAX_Result SetViewSize(const AAX_Point& size) override;
  AAX_Result HandleParameterMouseDown(const char* id, std::uint32_t modifiers) override;

  void* mNative = nullptr;
  std::uint32_t mModifiers = 0;
  AAX_Result mMouseDownAnswer = 1;  // 0: the host takes the press
  std::vector<std::string> mLog;    // "size 400x280", "press 3 0x11"
};
