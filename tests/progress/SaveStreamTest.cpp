/*
 * Checks the save stream's writer and reader against each other and against StreamBuilder, an
 * encoder that shares no code with the writer. The writer must match it byte for byte. The reader
 * gets streams that are reordered, extended, shortened, damaged or random, and must either fill a
 * record or name the reason for refusing. Bad input is made in two ways: patched edits the bytes
 * of a written stream at a known offset, and built changes a part before encoding, which keeps the
 * rest consistent.
 */
#include "progress/SaveStream.h"

#include "ProgressTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// The 1008 bytes before the values, 133 bytes of values and the closing byte. A saved field added,
// removed or renamed to another length moves this number and firstValueOffset.
constexpr std::size_t fileSize = 1142;
constexpr std::size_t firstValueOffset = 1008;
// 17 bytes of header, 5 of library record type and id, 71 of library name with its length, 5 of
// class record type and id, and 11 of class name with its length: 17 + 5 + 71 + 5 + 11 = 109.
constexpr std::size_t memberCountOffset = 109;
// The 17 byte header, one byte of record type and four of library id come first. The length itself
// takes one byte, because 70 is below 128.
constexpr std::size_t libraryNameLengthOffset = 22;

TEST(SaveStream, WritesTheLayoutDevicesHold) {
    const std::vector<uint8_t> stream = writeStream(distinctRecord());
    ASSERT_EQ(stream.size(), fileSize);
    // Everything ahead of the library name's length: a zero byte, the numbers 1, -1, 1 and 0, then
    // record type 12 and library id 2.
    const std::vector<uint8_t> head = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), stream.begin()));
    EXPECT_EQ(stream.back(), 0x0B);
    EXPECT_EQ(stream[libraryNameLengthOffset], 70);
    // coins = INT32_MIN opens the values.
    EXPECT_EQ(std::vector<uint8_t>(stream.begin() + firstValueOffset, stream.begin() + firstValueOffset + 4),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x80}));
    // An encoder written from the format alone agrees byte for byte.
    EXPECT_EQ(stream, StreamBuilder::of(distinctRecord()).build());
}

// Values have fixed widths and the names do not change, so a default record takes as many bytes as
// one full of extremes.
TEST(SaveStream, SizeDoesNotDependOnValues) { EXPECT_EQ(writeStream(PlayerData{}).size(), fileSize); }

TEST(SaveStream, RoundTripKeepsEveryBit) {
    const PlayerData original = distinctRecord();
    const std::optional<PlayerData> back = readStream(writeStream(original));
    ASSERT_TRUE(back.has_value());
    // Compared as bits, since a NaN never equals itself and -0 equals 0 when compared as floats.
    EXPECT_EQ(savedBits(*back), savedBits(original));
}

TEST(SaveStream, ReusedBufferHoldsOnlyTheLatestStream) {
    // Longer than the stream and filled with a marker, so bytes left over from before would show
    // at the end or in between.
    std::vector<uint8_t> buffer(5000, 0xAA);
    writeStream(distinctRecord(), buffer);
    EXPECT_EQ(buffer, writeStream(distinctRecord()));
}

TEST(SaveStream, TakesMembersInAnyOrder) {
    StreamBuilder builder = StreamBuilder::of(distinctRecord());
    // Types and values move along with their names, so a reader that went by position would fill
    // the wrong fields or meet the wrong types.
    std::reverse(builder.members.begin(), builder.members.end());
    const std::optional<PlayerData> back = readStream(builder.build());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(savedBits(*back), savedBits(distinctRecord()));
}

TEST(SaveStream, SkipsUnknownMembersOfEveryFixedSizeType) {
    StreamBuilder builder = StreamBuilder::of(distinctRecord());
    // Pairs of type code and width in bytes. The reader has to know each width exactly: one byte
    // too many or too few would shift every value that follows.
    const std::vector<std::pair<uint8_t, std::size_t>> fixedTypes = {
        {1, 1}, {2, 1}, {6, 8}, {7, 2}, {8, 4}, {9, 8}, {10, 1}, {11, 4}, {12, 8}, {13, 8}, {14, 2}, {15, 4}, {16, 8}};
    auto at = builder.members.begin();
    for (const auto& [type, size] : fixedTypes) {
        // insert may move the whole vector, so the iterator is taken from its result.
        at = builder.members.insert(at, {"extra" + std::to_string(type), type, std::vector<uint8_t>(size, 0xEE)});
        // Steps over the new member and two saved ones, which leaves real values after each
        // skipped one to reveal a wrong width.
        at += 3;
    }
    const std::optional<PlayerData> back = readStream(builder.build());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(savedBits(*back), savedBits(distinctRecord()));
}

TEST(SaveStream, AbsentMembersKeepTheirStartValues) {
    StreamBuilder builder = StreamBuilder::of(distinctRecord());
    // The member count is taken from the vector, so the stream stays well formed with a single
    // member.
    builder.members.erase(builder.members.begin() + 1, builder.members.end()); // only coins is left
    const std::optional<PlayerData> back = readStream(builder.build());
    ASSERT_TRUE(back.has_value());
    PlayerData expected;
    expected.coins = distinctRecord().coins;
    EXPECT_EQ(savedBits(*back), savedBits(expected));
}

TEST(SaveStream, TakesAnyLibraryNameIncludingLongOnes) {
    StreamBuilder builder = StreamBuilder::of(distinctRecord());
    // 20000 is written as A0 9C 01 in hex: 32, then 28 times 128, then 1 times 16384.
    builder.libraryName = std::string(20000, 'L'); // a three-byte length
    EXPECT_TRUE(readStream(builder.build()).has_value());
    builder.libraryName.clear();
    EXPECT_TRUE(readStream(builder.build()).has_value());
}

TEST(SaveStream, ReadsAnyNonZeroBoolByteAsTrue) {
    StreamBuilder builder = StreamBuilder::of(PlayerData{});
    // The value is replaced after encoding, because a bool in a record can only yield 0 or 1.
    builder.members[1].value = {0x02}; // music
    const std::optional<PlayerData> back = readStream(builder.build());
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->music);
}

std::vector<uint8_t> validStream() { return writeStream(distinctRecord()); }

// Puts bytes in place of the given number of bytes at offset; the two lengths may differ. No new
// bytes cuts a piece out, as patched(1100, {}, 42) drops the last 42, and nothing replaced
// inserts, which at fileSize means appending. offset + replaced must not pass the end of the
// stream.
std::vector<uint8_t> patched(std::size_t offset, std::vector<uint8_t> bytes, std::size_t replaced) {
    std::vector<uint8_t> stream = validStream();
    stream.erase(stream.begin() + std::ptrdiff_t(offset), stream.begin() + std::ptrdiff_t(offset + replaced));
    stream.insert(stream.begin() + std::ptrdiff_t(offset), bytes.begin(), bytes.end());
    return stream;
}

// Suits changes that alter lengths or counts, since build works these out again from the changed
// parts.
std::vector<uint8_t> built(const std::function<void(StreamBuilder&)>& change) {
    StreamBuilder builder = StreamBuilder::of(distinctRecord());
    change(builder);
    return builder.build();
}

// expected is the exact reason, so a stream refused for some other fault fails the test.
struct DamagedCase {
    const char* name;
    std::vector<uint8_t> bytes;
    StreamError expected;
};

TEST(SaveStream, RefusesDamagedStreamsWithTheirReason) {
    // Most cases carry one fault in an otherwise valid stream, so that the reader gets as far as
    // the check meant. The library case cuts 76 bytes, the whole library record, from just behind
    // the header. The count bytes 00 94 35 77 are 2,000,000,000. The length FF FF FF FF 07 is
    // 2,147,483,647, which is a valid number but far beyond the stream, while 80 80 80 80 08 is
    // one more and no longer fits 31 bits.
    const std::vector<DamagedCase> cases = {
        {"empty", {}, StreamError::truncated},
        {"header only", patched(17, {}, fileSize - 17), StreamError::truncated},
        {"cut inside the member types", patched(900, {}, fileSize - 900), StreamError::truncated},
        {"cut inside the values", patched(1100, {}, fileSize - 1100), StreamError::truncated},
        {"no message end", patched(fileSize - 1, {}, 1), StreamError::truncated},
        {"other first record", patched(0, {0x01}, 1), StreamError::notStreamHeader},
        {"version 2", built([](StreamBuilder& b) { b.majorVersion = 2; }), StreamError::unsupportedVersion},
        {"class before library", patched(17, {}, 76), StreamError::notLibrary},
        {"system class record", built([](StreamBuilder& b) { b.classRecordType = 4; }), StreamError::notClassRecord},
        {"class is not the root", built([](StreamBuilder& b) { b.objectId = 3; }), StreamError::notRootObject},
        {"another class", built([](StreamBuilder& b) { b.className = "PlayerDatA"; }), StreamError::wrongClass},
        {"class name with a namespace", built([](StreamBuilder& b) { b.className = "Game.PlayerData"; }),
         StreamError::wrongClass},
        {"member count of two billion", patched(memberCountOffset, {0x00, 0x94, 0x35, 0x77}, 4),
         StreamError::badMemberCount},
        {"negative member count", patched(memberCountOffset, {0xFF, 0xFF, 0xFF, 0xFF}, 4), StreamError::badMemberCount},
        {"string length past the end", patched(libraryNameLengthOffset, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}, 1),
         StreamError::badStringLength},
        {"string length of six groups", patched(libraryNameLengthOffset, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, 1),
         StreamError::badStringLength},
        {"string length above 31 bits", patched(libraryNameLengthOffset, {0x80, 0x80, 0x80, 0x80, 0x08}, 1),
         StreamError::badStringLength},
        {"duplicate member", built([](StreamBuilder& b) { b.members.push_back(b.members[0]); }),
         StreamError::duplicateMember},
        {"string member", built([](StreamBuilder& b) { b.members[5].binaryType = 1; }),
         StreamError::nonPrimitiveMember},
        {"object member", built([](StreamBuilder& b) { b.members[5].binaryType = 2; }),
         StreamError::nonPrimitiveMember},
        {"char member", built([](StreamBuilder& b) {
             // The types 3, 5 and 18 of this and the next two cases are missing from the fixed
             // widths above. The reader must refuse them even under a name it does not know,
             // rather than skip them.
             b.members.push_back({"letter", 3, {'a'}});
         }),
         StreamError::unsupportedPrimitive},
        {"decimal member", built([](StreamBuilder& b) {
             b.members.push_back({"money", 5, {1, '1'}});
         }),
         StreamError::unsupportedPrimitive},
        {"string primitive member", built([](StreamBuilder& b) {
             b.members.push_back({"text", 18, {0}});
         }),
         StreamError::unsupportedPrimitive},
        {"coins as a float", built([](StreamBuilder& b) { b.members[0].primitiveType = 11; }),
         StreamError::memberTypeMismatch},
        {"music as a byte", built([](StreamBuilder& b) { b.members[1].primitiveType = 2; }),
         StreamError::memberTypeMismatch},
        {"unknown library", built([](StreamBuilder& b) { b.classLibraryId = 7; }), StreamError::unknownLibrary},
        {"another record after the values", patched(fileSize - 1, {0x05}, 1), StreamError::missingMessageEnd},
    };
    for (const DamagedCase& c : cases) {
        PlayerData untouched = distinctRecord();
        // parseStream gives the reason, while readStream below turns the same refusal into an
        // empty optional.
        EXPECT_EQ(parseStream(c.bytes, untouched), c.expected) << c.name;
        EXPECT_EQ(savedBits(untouched), savedBits(distinctRecord())) << c.name;
        EXPECT_FALSE(readStream(c.bytes).has_value()) << c.name;
        // Each reason needs a text that differs from the one for success.
        EXPECT_STRNE(describeStreamError(c.expected), describeStreamError(StreamError::none)) << c.name;
    }
}

struct CoverageCase {
    const char* name;
    std::vector<uint8_t> bytes;
    RecordCoverage expected;
};

// A record that lacks some of its fields is still read, but the reader says so: the stream may hold
// the missing values under a damaged name, and only a copy of the file keeps them.
TEST(SaveStream, TellsARecordReadWholeFromOneReadInPart) {
    // Bytes after the message end and members with unknown names leave a record whole. Flipping
    // 0x20 in a name's first letter changes its case: the reader then skips that member as
    // unknown, and the field it belonged to counts as missing.
    const std::vector<CoverageCase> cases = {
        {"as written", validStream(), RecordCoverage::whole},
        {"trailing garbage", patched(fileSize, {0x00, 0x2A}, 0), RecordCoverage::whole},
        {"two message ends", patched(fileSize, {0x0B}, 0), RecordCoverage::whole},
        {"an extra member", built([](StreamBuilder& b) {
             b.members.push_back({"extra", 8, {1, 2, 3, 4}});
         }),
         RecordCoverage::whole},
        {"a flipped byte in a name", built([](StreamBuilder& b) { b.members[72].name[0] ^= 0x20; }),
         RecordCoverage::part},
        {"a member missing", built([](StreamBuilder& b) { b.members.pop_back(); }), RecordCoverage::part},
    };
    for (const CoverageCase& c : cases) {
        PlayerData record;
        // Starts as the opposite of the expected answer, so a reader that never sets it fails.
        RecordCoverage coverage = c.expected == RecordCoverage::whole ? RecordCoverage::part : RecordCoverage::whole;
        ASSERT_EQ(parseStream(c.bytes, record, coverage), StreamError::none) << c.name;
        EXPECT_EQ(coverage, c.expected) << c.name;
    }
    // What bytes follow the record change nothing in it.
    PlayerData record;
    RecordCoverage coverage = RecordCoverage::part;
    ASSERT_EQ(parseStream(patched(fileSize, {0x0B, 0x00, 0x01}, 0), record, coverage), StreamError::none);
    EXPECT_EQ(savedBits(record), savedBits(distinctRecord()));
}

TEST(SaveStream, RefusesEveryTruncation) {
    const std::vector<uint8_t> stream = validStream();
    // Covers every length from 0 to 1141; the last lacks only the message end.
    for (std::size_t size = 0; size < stream.size(); ++size)
        EXPECT_FALSE(readStream(std::span(stream).first(size)).has_value()) << "cut at " << size;
}

TEST(SaveStream, SurvivesRandomBytesAndMutations) {
    // A fixed seed repeats the same input on each run, so a failure can be reproduced.
    std::mt19937 random(20240613);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        // From 0 to 1499 bytes, so both shorter and longer than a real file.
        std::vector<uint8_t> garbage(std::size_t(random() % 1500));
        for (uint8_t& b : garbage)
            b = uint8_t(byte(random));
        EXPECT_FALSE(readStream(garbage).has_value());
    }
    // Mutating a valid stream reaches deeper into the reader than pure noise does.
    for (int round = 0; round < 5000; ++round) {
        std::vector<uint8_t> stream = validStream();
        // Overwrites one to four bytes. A new byte may equal the old one or land in a value, so
        // the stream can still be valid; the result is therefore ignored, and the reader only has
        // to return.
        for (int flips = 1 + int(random() % 4); flips > 0; --flips)
            stream[random() % stream.size()] = uint8_t(byte(random));
        (void)readStream(stream);
    }
}

} // namespace
