#pragma once

#include <utility>
#include <vector>

#include "framework/IPlugBase.h"

// A plug-in without a format adapter, for editor tests: every host call is recorded.
class HeadlessPlug : public IPlugBase {
 public:
  // nParams double parameters "P0", "P1", ... from 0 to 100, each at 50, followed by nEnums
  // enumerations "E0", "E1", ... with the value texts "Low", "Mid" and "High", each at "Mid".
  explicit HeadlessPlug(int nParams, int nEnums = 0);

  void BeginInformHostOfParamChange(int paramIdx) override { mBegun.push_back(paramIdx); }
  void InformHostOfParamChange(int paramIdx, double normalized) override {
    mInformed.emplace_back(paramIdx, normalized);
  }
  void EndInformHostOfParamChange(int paramIdx) override { mEnded.push_back(paramIdx); }
  void ReportProgramChange() override {}
  int HostSamplePosition() override { return 0; }
  double HostTempo() override { return 120.0; }
  void HostTimeSignature(int* numerator, int* denominator) override;
  void FillTransportInfo(ITransportInfo*) override {}
  void RequestEditorSize(int width, int height) override { mRequestedSizes.emplace_back(width, height); }
  bool EmitMidiMessage(IMidiEvent*) override { return false; }

  std::vector<int> mBegun;
  std::vector<int> mEnded;
  std::vector<std::pair<int, double>> mInformed;
  std::vector<std::pair<int, int>> mRequestedSizes;
};
