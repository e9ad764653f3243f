// Cutting requests out of the byte stream that reaches the simulated meter.

#include <gtest/gtest.h>

#include "core/protocol/crc16.h"
#include "sim/request_framer.h"

namespace vl3sim {
namespace {

using orteva::Bytes;
using orteva::WithChecksum;

// Feeds the bytes and then takes every complete frame the framer has.
std::vector<Bytes> Feed(RequestFramer& framer, const Bytes& bytes) {
    framer.Feed(bytes.data(), bytes.size());
    std::vector<Bytes> frames;
    while (auto frame = framer.NextFrame()) frames.push_back(*frame);
    return frames;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(SimRequestLength, KnownRequests) {
    struct Case {
        std::uint8_t function, parameter;
        std::size_t length;
    };
    for (const Case& c :
         {Case{3, 0, 8}, Case{3, 27, 11}, Case{4, 34, 8}, Case{4, 192, 9}, Case{4, 199, 9},
          Case{4, 200, 8}, Case{16, 21, 7}, Case{16, 22, 14}, Case{16, 37, 14}, Case{16, 23, 12},
          Case{16, 27, 12}, Case{16, 32, 12}, Case{31, 0, 14}, Case{32, 0, 6}}) {
        // The length is the whole request, checksum included: for function 3 it is 8 bytes, or 11
        // with parameter 27. An unknown parameter or function gives no length.
        EXPECT_EQ(RequestFrameLength(c.function, c.parameter), c.length)
            << int(c.function) << "/" << int(c.parameter);
    }
    EXPECT_FALSE(RequestFrameLength(16, 99).has_value());
    EXPECT_FALSE(RequestFrameLength(9, 0).has_value());
}

TEST(SimRequestFramer, ByteByByteAndBackToBack) {
    // a has 9 bytes plus 2 checksum bytes, which is the 11 listed for 3/27. b, with parameter 193,
    // has 9 bytes and c has 6.
    const Bytes a = WithChecksum({1, 3, 27, 0, 0, 0, 0, 0, 0});
    const Bytes b = WithChecksum({1, 4, 193, 1, 2, 3, 1});
    const Bytes c = WithChecksum({1, 32, 0, 0});
    RequestFramer framer;
    std::vector<Bytes> frames;
    for (const std::uint8_t byte : Join({a, b, c})) {
        for (const Bytes& f : Feed(framer, {byte})) frames.push_back(f);
    }
    // Fed one byte at a time, each frame comes out once, when its last byte arrives.
    EXPECT_EQ(frames, (std::vector<Bytes>{a, b, c}));
    EXPECT_FALSE(framer.HasPendingBytes());
}

TEST(SimRequestFramer, ResynchronisesAfterGarbageAndBrokenFrames) {
    Bytes broken = WithChecksum({1, 3, 0, 0, 0, 0});
    // The frame is 8 bytes long, so index 7 is the last checksum byte, and the checksum no longer
    // matches.
    broken[7] ^= 0xFF;
    const Bytes good = WithChecksum({1, 3, 41, 0, 0, 0});
    RequestFramer framer;
    // The garbage before, the broken frame and the stray 0x55 are all dropped. Only the good frame
    // comes out.
    EXPECT_EQ(Feed(framer, Join({{0xFF, 0x00, 0x13}, broken, {0x55}, good})),
              std::vector<Bytes>{good});
    // A leftover half frame is dropped by the silence and does not spoil the next request.
    EXPECT_TRUE(Feed(framer, {1, 3, 0}).empty());
    // Three bytes of an 8-byte request are held. Silence discards them without returning a frame,
    // because they do not form a complete frame with a valid checksum.
    EXPECT_FALSE(framer.OnSilence().has_value());
    EXPECT_EQ(Feed(framer, good), std::vector<Bytes>{good});
}

TEST(SimRequestFramer, UnknownLengthEndsWithSilence) {
    const Bytes unknown = WithChecksum({1, 9, 0, 0, 1, 2, 3});
    RequestFramer framer;
    // Function 9 has no known length, so the framer cannot tell where the request ends and waits.
    EXPECT_TRUE(Feed(framer, unknown).empty());
    // After silence the held bytes are returned as one request, because their checksum matches.
    EXPECT_EQ(framer.OnSilence(), unknown);
    EXPECT_FALSE(framer.HasPendingBytes());

    Bytes damaged = unknown;
    // Changing one byte breaks the checksum, so the silence drops the bytes instead of returning
    // them.
    damaged[4] ^= 0x10;
    EXPECT_TRUE(Feed(framer, damaged).empty());
    EXPECT_FALSE(framer.OnSilence().has_value());
    EXPECT_FALSE(framer.HasPendingBytes());
}

TEST(SimRequestFramer, GoodFrameFoundAfterLongNoise) {
    RequestFramer framer;
    const Bytes noise(100000, 0x03);
    // 100,000 bytes of 0x03 each look like the start of a function byte, yet none of them ends up
    // being taken as a frame.
    EXPECT_TRUE(Feed(framer, noise).empty());
    const Bytes good = WithChecksum({1, 3, 0, 0, 0, 0});
    // The good frame is still found afterwards, so the noise is not kept in front of it.
    EXPECT_EQ(Feed(framer, good), std::vector<Bytes>{good});
}

}  // namespace
}  // namespace vl3sim
