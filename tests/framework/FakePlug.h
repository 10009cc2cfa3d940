/*
 * Records what the plug-in base sends outward so tests can check it without a host or a real
 * editor. FakeEditor logs each parameter push together with whether the pushing thread held the
 * lock set in mWatchedLock, counts draw-surface creation, and sets a caller-owned flag on
 * destruction. FakePlug passes fixed identity values to IPlugBase, lets tests vary parameter
 * count, channel layout, presets, latency and chunk use, and appends parameter changes, host
 * notifications, program-change reports and emitted MIDI events to public members; it also exposes
 * its lock, its pointer arrays and InstallLatencyLine.
 */
#pragma once

#include <utility>
#include <vector>

#include "framework/IEditorLink.h"
#include "framework/IPlugBase.h"

// An editor that records what the plug-in base pushes into it.
class FakeEditor : public IEditorLink {
 public:
  struct Push {
    int paramIdx;
    double value;
    bool normalized;
    bool underLock;  // whether the pushing thread held the watched lock
  };

  explicit FakeEditor(bool* destroyed = nullptr) : mDestroyed(destroyed) {}
  ~FakeEditor() override {
    if (mDestroyed) *mDestroyed = true;
  }
  void PushParamValueToControls(int paramIdx, double value, bool normalized) override {
    // underLock is false whenever no lock is watched, so only tests that set mWatchedLock learn
    // anything from it.
    mPushes.push_back({paramIdx, value, normalized, mWatchedLock && mWatchedLock->HeldByThisThread()});
  }
  void PushValueToControl(int, double) override {}
  void RefreshAllControls() override {}
  void CreateDrawSurfaces() override { ++mSurfacesCreated; }
  void* OpenEditorView(void*) override { return nullptr; }
  void CloseEditorView() override {}
  int EditorWidth() const override { return 0; }
  int EditorHeight() const override { return 0; }

  std::vector<Push> mPushes;
  int mSurfacesCreated = 0;
  const IInstanceLock* mWatchedLock = nullptr;

 private:
  // Owned by the caller and must outlive the editor; null skips the report.
  bool* mDestroyed;
};

// A stand-in adapter: answers the host-facing operations and records the traffic.
class FakePlug : public IPlugBase {
 public:
  explicit FakePlug(int nParams = 6, const char* channelIo = "1-1 2-2", int nPresets = 1, int latency = 0,
                    bool usesChunks = false)
      : IPlugBase(nParams, channelIo, nPresets, "Plug", "Product", "Maker", 0x10101, 0x56726C78, 0x5672426D, latency,
                  false, usesChunks, false, kApiVST3) {}

  struct Change {
    int paramIdx;
    int source;
    bool operator==(const Change& other) const { return paramIdx == other.paramIdx && source == other.source; }
  };

  // The base runs first, so its state is updated before the change is logged with its source.
  void ParamChanged(int paramIdx, int source) override {
    IPlugBase::ParamChanged(paramIdx, source);
    mChanges.push_back({paramIdx, source});
  }
  void BeginInformHostOfParamChange(int) override {}
  void InformHostOfParamChange(int paramIdx, double normalized) override {
    mInformed.emplace_back(paramIdx, normalized);
  }
  void EndInformHostOfParamChange(int) override {}
  void ReportProgramChange() override { ++mProgramChanges; }
  int HostSamplePosition() override { return 0; }
  double HostTempo() override { return mTempo; }
  void HostTimeSignature(int* numerator, int* denominator) override {
    *numerator = 4;
    *denominator = 4;
  }
  void FillTransportInfo(ITransportInfo* info) override { info->mBpm = mTempo; }
  void RequestEditorSize(int, int) override {}
  // The result follows mEmitSucceeds, which starts false, so emission reports failure unless a
  // test turns it on.
  bool EmitMidiMessage(IMidiEvent* event) override {
    mEmitted.push_back(*event);
    return mEmitSucceeds;
  }

  IInstanceLock& Lock() { return mLock; }
  double** InputPtrs() { return mInputPtrs.data(); }
  double** OutputPtrs() { return mOutputPtrs.data(); }
  void AddLatencyLine() { InstallLatencyLine(); }

  std::vector<Change> mChanges;
  std::vector<std::pair<int, double>> mInformed;
  std::vector<IMidiEvent> mEmitted;
  int mProgramChanges = 0;
  bool mEmitSucceeds = false;
  double mTempo = 120.0;
};
