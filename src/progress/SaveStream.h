#pragma once
#include "progress/PlayerData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The class name the saved record goes by in the stream.
inline constexpr std::string_view savedClassName = "PlayerData";

/// Why a stream was refused as a saved record.
enum class StreamError : uint8_t {
    none,
    truncated,
    notStreamHeader,
    unsupportedVersion,
    notLibrary,
    notClassRecord,
    notRootObject,
    wrongClass,
    badStringLength,
    badMemberCount,
    duplicateMember,
    nonPrimitiveMember,
    unsupportedPrimitive,
    memberTypeMismatch,
    unknownLibrary,
    missingMessageEnd,
};

/// How much of the saved record a readable stream held.
enum class RecordCoverage : uint8_t {
    /// Every saved field, each under its own name.
    whole,
    /// Some saved fields were not there and kept their start values: a damaged member name reads as
    /// a member of an unknown name, so the stream may still hold their values.
    part,
};

/// A short English reason for error, for tools and logs.
const char* describeStreamError(StreamError error);

/// Replaces out with the stream of data, exactly as save files hold it. Reusing out avoids an
/// allocation per save.
void writeStream(const PlayerData& data, std::vector<uint8_t>& out);

/// The stream of data in a new buffer.
std::vector<uint8_t> writeStream(const PlayerData& data);

/// Reads a saved record from a stream. Members may come in any order; members of unknown names are
/// skipped, absent ones keep their zero start values. Bytes after the message end are not read, as
/// the format's own reader leaves them. On any error out is left untouched. Safe on arbitrary bytes.
StreamError parseStream(std::span<const uint8_t> bytes, PlayerData& out);

/// parseStream, also telling whether the record was read whole (set only when a record is read).
StreamError parseStream(std::span<const uint8_t> bytes, PlayerData& out, RecordCoverage& coverage);

/// The saved record in bytes, or nothing when they do not hold one.
std::optional<PlayerData> readStream(std::span<const uint8_t> bytes);
