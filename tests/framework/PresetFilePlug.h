#pragma once

#include <vector>

#include "tests/framework/FakePlug.h"

// The instance the program and bank file fixtures were made for: plug-in id "Vrlx", version 1.1.1, six
// parameters of every kind (one with a square taper); preset 0 captured as "-" from the defaults.
class PresetFilePlug : public FakePlug {
 public:
  explicit PresetFilePlug(bool usesChunks, int presets = 2) : FakePlug(6, "1-1 2-2", presets, 0, usesChunks) {
    GetParam(0)->DefineDouble("Gain", 0, -15, 15, 0.1, "dB");
    GetParam(1)->DefineInt("Amount", 50, 0, 100);
    GetParam(2)->DefineBool("Auto", false);
    GetParam(3)->DefineEnum("Type", 13, 14);
    GetParam(4)->DefineDouble("Mix", 1, 0, 1, 0.01);
    GetParam(5)->DefineDouble("Drive", 1, 1, 10, 0.01, "", "", 2.0);
    CapturePresets("-", 1);
  }

  std::vector<double> Values() const {
    std::vector<double> values;
    for (int i = 0; i < NParams(); ++i) values.push_back(GetParam(i)->mPlainValue);
    return values;
  }
};
