// The host-side objects handed to plug-ins: the memory stream, the parameter-change queues, the component
// handler's record and the host context.
#include "platform/vst3/TextConversion.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/MemoryStream.h"
#include "tools/vst3host/ParameterChanges.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace vst3host;

// After 6 bytes are written, a read of 8 from position 2 returns the 4 bytes that remain with
// kResultOk, and a further read returns 0.
TEST(MemoryStreamTest, ReadsPartlyAtTheEndAndKeepsSeeksInside) {
  IPtr<MemoryStream> stream = IPtr<MemoryStream>::adopt(new MemoryStream());
  uint8 bytes[6] = {1, 2, 3, 4, 5, 6};
  int32 count = -1;
  ASSERT_EQ(stream->write(bytes, 6, &count), kResultOk);
  EXPECT_EQ(count, 6);
  int64 position = -1;
  EXPECT_EQ(stream->seek(2, IBStream::kIBSeekSet, &position), kResultOk);
  EXPECT_EQ(position, 2);
  uint8 read[8] = {};
  ASSERT_EQ(stream->read(read, 8, &count), kResultOk);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(read[0], 3);
  ASSERT_EQ(stream->read(read, 8, &count), kResultOk);
  EXPECT_EQ(count, 0);
  // From the end of 6 bytes, −7 would land at −1 and +1 at 7, so both seeks are refused, as is the
  // unknown seek mode 9.
  EXPECT_EQ(stream->seek(-7, IBStream::kIBSeekEnd, nullptr), kInvalidArgument);
  EXPECT_EQ(stream->seek(1, IBStream::kIBSeekEnd, nullptr), kInvalidArgument);
  EXPECT_EQ(stream->seek(0, 9, nullptr), kInvalidArgument);
  EXPECT_EQ(stream->read(nullptr, 4, &count), kInvalidArgument);
  EXPECT_EQ(stream->write(bytes, -1, &count), kInvalidArgument);
  int64 size = 0;
  EXPECT_EQ(stream->getStreamSize(size), kResultOk);
  // The refused write of −1 bytes leaves the size at the 6 bytes written first.
  EXPECT_EQ(size, 6);
}

// Changes to one parameter go into one queue, and queues are indexed in the order their parameters
// first appear, so parameter 5 is at index 0 with two points.
TEST(ParameterChangesTest, OneQueuePerParameterKeptAcrossBlocks) {
  IPtr<ParameterChanges> changes = IPtr<ParameterChanges>::adopt(new ParameterChanges());
  changes->addChange(5, 0.2);
  changes->addChange(9, 0.1);
  changes->addChange(5, 0.4, 16);
  ASSERT_EQ(changes->getParameterCount(), 2);
  IParamValueQueue* queue = changes->getParameterData(0);
  EXPECT_EQ(queue->getParameterId(), 5u);
  ASSERT_EQ(queue->getPointCount(), 2);
  int32 offset = 0;
  ParamValue value = 0;
  ASSERT_EQ(queue->getPoint(1, offset, value), kResultTrue);
  EXPECT_EQ(offset, 16);
  EXPECT_EQ(value, 0.4);
  // Out-of-range indexes fail: point 2 of a two-point queue gives kResultFalse, and queue 2 of two
  // gives nullptr.
  EXPECT_EQ(queue->getPoint(2, offset, value), kResultFalse);
  EXPECT_EQ(changes->getParameterData(2), nullptr);
  changes->clear();
  EXPECT_EQ(changes->getParameterCount(), 0);
  changes->addChange(7, 1.0);
  // clear() empties the list but keeps the queue objects, so the next parameter reuses the same
  // queue with the new id and only its new point.
  EXPECT_EQ(changes->getParameterData(0), queue);
  EXPECT_EQ(queue->getParameterId(), 7u);
  EXPECT_EQ(queue->getPointCount(), 1);
}

TEST(ComponentHandlerTest, RecordsEditsInOrderOfArrival) {
  IPtr<ComponentHandler> handler = IPtr<ComponentHandler>::adopt(new ComponentHandler());
  IPtr<IComponentHandler> asHost = queryInterfaceOf<IComponentHandler>(handler->unknownIdentity());
  ASSERT_TRUE(asHost);
  asHost->beginEdit(3);
  asHost->performEdit(3, 0.5);
  asHost->endEdit(3);
  asHost->restartComponent(kLatencyChanged);
  // Each record holds the kind, the parameter id, the value and the restart flags, with 0 in the
  // fields a call does not use and kNoParamId for a restart.
  const std::vector<EditRecord> expected = {{EditRecord::Kind::kBegin, 3, 0, 0},
                                            {EditRecord::Kind::kPerform, 3, 0.5, 0},
                                            {EditRecord::Kind::kEnd, 3, 0, 0},
                                            {EditRecord::Kind::kRestart, kNoParamId, 0, kLatencyChanged}};
  EXPECT_EQ(handler->records(), expected);
  // The same object must also answer for IComponentHandler2.
  EXPECT_TRUE(queryInterfaceOf<IComponentHandler2>(handler->unknownIdentity()));
}

TEST(HostApplicationTest, TellsItsNameAndCreatesNothing) {
  IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication("vst3host"));
  IPtr<IHostApplication> asHost = queryInterfaceOf<IHostApplication>(host->unknownIdentity());
  ASSERT_TRUE(asHost);
  String128 name;
  ASSERT_EQ(asHost->getName(name), kResultTrue);
  EXPECT_EQ(std::u16string(name), u"vst3host");
  // obj starts out non-null, so the null check below proves that createInstance wrote to it.
  void* obj = this;
  TUID cid = {};
  TUID iid = {};
  EXPECT_EQ(asHost->createInstance(cid, iid, &obj), kResultFalse);
  EXPECT_EQ(obj, nullptr);
}

}  // namespace
