// The product registered once in our mini AAX host, for the suites that drive its instances.
#pragma once

#include <gtest/gtest.h>

#include "framework/aax/AAXEffectDescription.h"
#include "framework/aax/IPlugAAX.h"
#include "tests/support/aaxhost/MiniAaxHost.h"

class AaxHostFixture : public ::testing::Test {
 protected:
  static MiniAaxHost& Host() {
    static MiniAaxHost host(GetEffectDescriptions);
    return host;
  }
  // The plug-in object behind an instance's effect-parameters object.
  static IPlugAAX* Plug(const AaxHostInstance& instance) { return dynamic_cast<IPlugAAX*>(instance.Parameters()); }
  static std::int32_t Changes(const AaxHostInstance& instance) {
    std::int32_t changes = -1;
    instance.Parameters()->GetNumberOfChanges(&changes);
    return changes;
  }
};
