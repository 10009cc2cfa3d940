// Blocks on the host's real-time thread while its other threads automate parameters and ask for the transport:
// the transport values are the plug-in's copy, and the block holds the instance mutex.
#include <atomic>
#include <thread>

#include "tests/framework/aax/AaxHostFixture.h"

using AaxThreads = AaxHostFixture;

TEST_F(AaxThreads, RenderAutomationAndTransportQueriesRunTogether) {
  auto instance = Host().NewInstance(2);
  IPlugAAX* plug = Plug(*instance);
  for (auto& channel : instance->mInputs) channel.assign(256, 0.25f);
  std::atomic<bool> done{false};

  std::thread automation([&] {
    for (int k = 0; !done; ++k)
      instance->Parameters()->UpdateParameterNormalizedValue(k % 2 ? "1" : "4", (k % 10) / 10.0, 0);
  });
  std::thread queries([&] {
    while (!done) {
      ITransportInfo info;
      plug->FillTransportInfo(&info);
      EXPECT_TRUE(info.mBpm == 0 || (info.mBpm >= 100 && info.mBpm < 300));
    }
  });
  for (int block = 0; block < 200; ++block) {
    instance->mTransport.mTempo = 100 + block;
    MiniAaxHost::Render({instance.get()}, 256);
  }
  done = true;
  automation.join();
  queries.join();
  EXPECT_EQ(plug->HostTempo(), 299);
}
