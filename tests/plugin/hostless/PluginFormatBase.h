#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "framework/IPlugBase.h"

// The plug-in class's base in the hostless test build: a format adapter without a host, which
// answers the host-facing operations and records what the plug-in tells the host.
class PluginFormatBase : public IPlugBase {
 public:
  PluginFormatBase();

  void BeginInformHostOfParamChange(int) override {}
  void InformHostOfParamChange(int paramIdx, double normalized) override {
    mInformed.emplace_back(paramIdx, normalized);
  }
  void EndInformHostOfParamChange(int) override {}
  void ReportProgramChange() override {}
  int HostSamplePosition() override { return 0; }
  double HostTempo() override { return 0; }
  void HostTimeSignature(int* numerator, int* denominator) override { *numerator = *denominator = 4; }
  void FillTransportInfo(ITransportInfo*) override {}
  void RequestEditorSize(int, int) override {}
  bool EmitMidiMessage(IMidiEvent*) override { return false; }

  // The mutex a host's threads would serialise on.
  IInstanceLock& InstanceLock() { return mLock; }

  std::vector<std::pair<int, double>> mInformed;
};
