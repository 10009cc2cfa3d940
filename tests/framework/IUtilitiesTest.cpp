/*
 * Tests small framework helpers: the local time stamp and its UTC offset, the build stamp, bounded
 * lower-casing, blank characters, a clock()-based timer, the packed version word, host name lookup
 * and channel I/O parsing. Each test feeds one helper hand-picked inputs, including null, empty,
 * out-of-range and oversized ones, and checks the exact result. The time-stamp helper changes the
 * process's TZ for one call and puts it back before returning.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <string>

#include "framework/IChannelIo.h"
#include "framework/IClockTimer.h"
#include "framework/IHostIdentity.h"
#include "framework/ITextUtils.h"
#include "framework/ITimeStamp.h"
#include "framework/IVersionWord.h"

namespace {

// Runs TimeStampText in a POSIX time zone (the sign of TZ is west-positive) and restores TZ.
std::string TimeStampIn(const char* zone) {
  const char* previous = std::getenv("TZ");
  // The value is copied because setenv below may invalidate the pointer getenv returned.
  const std::string saved = previous ? previous : "";
  setenv("TZ", zone, 1);
  // tzset makes the C library reread TZ before the stamp is formatted.
  tzset();
  const std::string text = TimeStampText();
  if (previous)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  // Reread the restored zone so later tests run in the original one.
  tzset();
  return text;
}

TEST(TimeStamp, EndsInTheZoneOffset) {
  EXPECT_TRUE(std::regex_match(TimeStampIn("UTC0"), std::regex(R"(\d{8} \d\d:\d\d \+0000)")));
  // CET-1 is one hour east, so the offset prints as +0100; NST5:30 is five and a half hours west
  // and prints -0530.
  EXPECT_TRUE(std::regex_match(TimeStampIn("CET-1"), std::regex(R"(\d{8} \d\d:\d\d \+0100)")));
  EXPECT_TRUE(std::regex_match(TimeStampIn("NST5:30"), std::regex(R"(\d{8} \d\d:\d\d -0530)")));
}

TEST(TimeStamp, OffsetHoldsAcrossNewYear) {
  std::tm local{};
  std::tm utc{};
  // Local 1 January 00:30 at UTC+1 is 31 December 23:30 UTC.
  local.tm_yday = 0, local.tm_hour = 0, local.tm_min = 30;
  utc.tm_yday = 364, utc.tm_hour = 23, utc.tm_min = 30;
  // Only day of year, hour and minute are compared; naively day 0 minus day 364 is almost a year,
  // so the wrap must be treated as one day to give 60.
  EXPECT_EQ(UtcOffsetMinutes(local, utc), 60);
  // Local 31 December 19:00 at UTC-5 is 1 January 00:00 UTC.
  local.tm_yday = 364, local.tm_hour = 19, local.tm_min = 0;
  utc.tm_yday = 0, utc.tm_hour = 0, utc.tm_min = 0;
  EXPECT_EQ(UtcOffsetMinutes(local, utc), -300);
  // Within a year, one day apart.
  local.tm_yday = 100, local.tm_hour = 1, local.tm_min = 0;
  utc.tm_yday = 99, utc.tm_hour = 22, utc.tm_min = 0;
  // Day 100 01:00 against day 99 22:00 is 1440 + 60 - 1320 = 180 minutes.
  EXPECT_EQ(UtcOffsetMinutes(local, utc), 180);
}

TEST(BuildStamp, JoinsMonthAndDayAndDropsSeconds) {
  std::string stamp;
  FormatBuildStamp("Nov 10 2026", "14:03:21", &stamp);
  // A two-digit day is joined to the month and the seconds are dropped.
  EXPECT_EQ(stamp, "[Nov10 14:03]");
  FormatBuildStamp("Nov  3 2026", "09:05:00", &stamp);
  // A space-padded single-digit day keeps one space between month and day.
  EXPECT_EQ(stamp, "[Nov 3 09:05]");
  EXPECT_STREQ(StampedText("Nov 10 2026", "14:03:21", "Build"), "Build [Nov10 14:03]");
}

TEST(TextUtils, LowerCaseCopyIsBoundedAndTakesAnyByte) {
  char out[8];
  LowerCaseCopy(out, sizeof out, "ProTools 12");
  // An 8-byte buffer holds seven characters plus the terminator, so the copy is cut to "protool".
  EXPECT_STREQ(out, "protool");
  const char highBytes[] = {'A', static_cast<char>(0xC4), static_cast<char>(0xFF), 0};
  LowerCaseCopy(out, sizeof out, highBytes);
  EXPECT_EQ(out[0], 'a');
  // Bytes above 0x7F pass through unchanged rather than being treated as negative.
  EXPECT_EQ(static_cast<unsigned char>(out[1]), 0xC4);
  EXPECT_EQ(static_cast<unsigned char>(out[2]), 0xFF);
  LowerCaseCopy(out, sizeof out, nullptr);
  EXPECT_STREQ(out, "");
}

TEST(TextUtils, BlankCharacters) {
  for (int c : {9, 10, 13, 32}) EXPECT_TRUE(IsBlankChar(c)) << c;
  // Only tab, line feed, carriage return and space count; vertical tab, form feed, NUL, -1 and the
  // non-breaking 160 do not.
  for (int c : {0, 11, 12, int('a'), -1, 160}) EXPECT_FALSE(IsBlankChar(c)) << c;
}

TEST(ClockTimer, ElapsesOnceTheClockMoves) {
  int ticks = 0;
  StartClockTimer(&ticks);
  EXPECT_FALSE(ClockTimerElapsed(&ticks, 1000.0));
  const std::clock_t start = std::clock();
  // Busy-waits until clock() advances so that a zero limit is sure to have elapsed.
  while (std::clock() == start) {
  }
  const int before = ticks;
  EXPECT_TRUE(ClockTimerElapsed(&ticks, 0.0));
  // An elapsed check also updates the stored tick value.
  EXPECT_NE(ticks, before);
}

TEST(VersionWord, SplitsAndFormats) {
  EXPECT_EQ(VersionWordToDecimal(0x10101), 10101);
  // Each byte is one field scaled by 10000, 100 and 1: 0x02, 0xFF and 0x7B give 20000 + 25500 +
  // 123.
  EXPECT_EQ(VersionWordToDecimal(0x02FF7B), 2 * 10000 + 255 * 100 + 123);
  char text[16];
  EXPECT_STREQ(FormatVersionWord(0x10101, text, sizeof text), "v1.1.1");
  int major, minor, fix;
  SplitVersionWord(0x030A05, &major, &minor, &fix);
  // 0x030A05 splits into 3, 10 and 5.
  EXPECT_EQ(major * 100 + minor * 10 + fix, 3 * 100 + 10 * 10 + 5);
}

TEST(HostIdentity, NamesMapToHostNumbers) {
  const struct {
    const char* name;
    int id;
  } cases[] = {
      {"Cubase Nuendo Suite", kHostCubase},
      {"Reaper", kHostReaper},
      {"Ableton Live 11", kHostLive},
      {"Logic Pro X", kHostLogic},
      {"PreSonus Studio One", kHostStudioOne},
      {"Pro Tools", kHostUnknown},
      {"ProTools", kHostProTools},
      {"Steinberg Media", kHostUnknown},
      {"VST3PluginTestHost", kHostVST3TestHost},
      {"Ardour", kHostArdour},
      {"Oliver's delivery", kHostLive},  // "live" inside another word still counts
      {"", kHostUnknown},
      {nullptr, kHostUnknown},
  };
  // Matching ignores case, as "Live" and "live" in another word both map to the same host.
  for (const auto& c : cases) EXPECT_EQ(HostIdFromName(c.name), c.id) << (c.name ? c.name : "(null)");

  const std::string longName = std::string(300, 'x') + "reaper";
  EXPECT_EQ(HostIdFromName(longName.c_str()), kHostUnknown);  // only 255 characters are searched
}

TEST(HostIdentity, DisplayNames) {
  char out[32];
  EXPECT_STREQ(HostNameFromId(21, out, sizeof out), "Logic");
  EXPECT_STREQ(HostNameFromId(6, out, sizeof out), "Vegas");
  EXPECT_STREQ(HostNameFromId(27, out, sizeof out), "VST3PluginTestHost");
  // Ids outside the table, and gaps in it, print "Unknown".
  for (int id : {-1, 0, 10, 11, 12, 19, 29}) EXPECT_STREQ(HostNameFromId(id, out, sizeof out), "Unknown") << id;
  EXPECT_STREQ(ApiKindName(kApiVST3), "VST3");
  EXPECT_STREQ(ApiKindName(kApiAAX), "AAX");
  // Out-of-range API kinds give an empty string rather than null.
  EXPECT_STREQ(ApiKindName(6), "");
  EXPECT_STREQ(ApiKindName(-1), "");
}

std::string PairsText(const std::vector<IIoPair>& pairs) {
  std::string text;
  // Renders each pair as "ins-outs;" so a whole parse compares as one string.
  for (const IIoPair& p : pairs) text += std::to_string(p.mIns) + "-" + std::to_string(p.mOuts) + ";";
  return text;
}

TEST(ChannelIo, ParsesTokens) {
  const struct {
    const char* text;
    const char* pairs;
    int maxIns, maxOuts;
  } cases[] = {
      {"1-1 2-2", "1-1;2-2;", 2, 2},
      {"2-2", "2-2;", 2, 2},
      {"", "0-0;", 0, 0},
      {"1-1  2-2", "1-1;0-0;2-2;", 2, 2},
      {"1-2 ", "1-2;0-0;", 1, 2},
      {"x-1 0-4", "0-0;0-4;", 0, 4},
      {"3", "3-0;", 3, 0},
      {"99999999999-1", "2147483647-1;", 2147483647, 1},
  };
  for (const auto& c : cases) {
    int maxIns = -1, maxOuts = -1;
    EXPECT_EQ(PairsText(ParseChannelIoText(c.text, &maxIns, &maxOuts)), c.pairs) << c.text;
    EXPECT_EQ(maxIns, c.maxIns) << c.text;
    EXPECT_EQ(maxOuts, c.maxOuts) << c.text;
  }
  int maxIns = -1, maxOuts = -1;
  EXPECT_TRUE(ParseChannelIoText(nullptr, &maxIns, &maxOuts).empty());
  // A null text yields no pairs; the test checks only that the two maxima sum to 0.
  EXPECT_EQ(maxIns + maxOuts, 0);
}

TEST(ChannelIo, LegalConfigurations) {
  int maxIns, maxOuts;
  const auto monoStereo = ParseChannelIoText("1-1 2-2", &maxIns, &maxOuts);
  EXPECT_TRUE(IsLegalIo(monoStereo, 2, 2));
  EXPECT_FALSE(IsLegalIo(monoStereo, 1, 2));
  // -1 accepts any count on that side, but a given count must match a pair exactly.
  EXPECT_TRUE(IsLegalIo(monoStereo, -1, 2));
  EXPECT_TRUE(IsLegalIo(monoStereo, 1, -1));
  EXPECT_FALSE(IsLegalIo(monoStereo, 3, -1));
  EXPECT_TRUE(IsLegalIo(monoStereo, -1, -1));
  EXPECT_FALSE(IsLegalIo(ParseChannelIoText("2-2", &maxIns, &maxOuts), 1, 1));
  // An empty list accepts nothing, even with both sides left open.
  EXPECT_FALSE(IsLegalIo({}, -1, -1));
}

}  // namespace
