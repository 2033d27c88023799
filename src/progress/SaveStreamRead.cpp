/*
 * Decodes a saved record from a binary stream and refuses malformed input with a StreamError.
 * parseStream passes one ByteCursor through the readers of header, library, class, values and end;
 * their order is fixed, because each starts where the one before stopped. The class reader builds
 * a list of members that pairs each name in the stream with a saved field and a type. The value
 * reader follows that list to put raw bits into one slot per saved field, and the slots become a
 * record only after the end marker has been seen.
 */
#include "progress/SaveStream.h"
#include "progress/StreamFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace {

// The position in this array is the field's index everywhere below: in fieldTypes, in
// Member::field and in RawValues.
constexpr std::array<std::string_view, savedFieldCount> fieldNames = {
#define DUSKVALE_SAVED_FIELD_NAME(type, name, hubName) std::string_view(#name),
    DUSKVALE_SAVED_FIELDS(DUSKVALE_SAVED_FIELD_NAME)
#undef DUSKVALE_SAVED_FIELD_NAME
};

// The type a stream must declare for the field at the same index. readMemberTypes compares against
// it, so decode can later take the raw bits for the field's own type.
constexpr std::array<PrimitiveType, savedFieldCount> fieldTypes = {
#define DUSKVALE_SAVED_FIELD_TYPE(type, name, hubName) primitiveTypeOf<type>(),
    DUSKVALE_SAVED_FIELDS(DUSKVALE_SAVED_FIELD_TYPE)
#undef DUSKVALE_SAVED_FIELD_TYPE
};

// Every member costs at least a name length, a binary type, a primitive type and a value byte; a count
// above a quarter of the bytes left cannot be honest, so it is refused before anything is reserved.
constexpr std::size_t minimumBytesPerMember = 4;

/// Reads little-endian values off the stream; every read checks the bytes left first.
class ByteCursor {
public:
    // Keeps a view, not a copy: the bytes must outlive the cursor and every name that string()
    // hands out.
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // position_ never passes the end, because each method compares with this before it advances;
    // the subtraction therefore cannot wrap.
    std::size_t remaining() const { return bytes_.size() - position_; }

    StreamError byte(uint8_t& out) {
        if (remaining() < 1) return StreamError::truncated;
        out = bytes_[position_++];
        return StreamError::none;
    }

    /// An unsigned value of size bytes (at most 4), little-endian.
    StreamError unsignedValue(std::size_t size, uint32_t& out) {
        if (remaining() < size) return StreamError::truncated;
        out = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 0x2C | 0x01 << 8, which is 300.
        for (std::size_t i = 0; i < size; ++i)
            out |= uint32_t(bytes_[position_ + i]) << (8 * i);
        position_ += size;
        return StreamError::none;
    }

    StreamError i32(int32_t& out) {
        uint32_t raw = 0;
        const StreamError error = unsignedValue(4, raw);
        // Keeps the bit pattern, so FF FF FF FF becomes -1. On a short stream raw is still 0, and
        // out becomes 0 beside the error.
        out = std::bit_cast<int32_t>(raw);
        return error;
    }

    StreamError skip(std::size_t size) {
        if (remaining() < size) return StreamError::truncated;
        position_ += size;
        return StreamError::none;
    }

    /// A string prefixed by its byte count in 7-bit groups, low group first, at most five groups.
    StreamError string(std::string_view& out) {
        uint32_t length = 0;
        // Needs no bound of its own: a fifth byte that passes the check below is at most 0x07, so
        // its continuation bit is clear and the loop ends there.
        for (int group = 0;; ++group) {
            uint8_t b = 0;
            if (byte(b) != StreamError::none) return StreamError::truncated;
            // The fifth group holds only the top bits of a 31-bit length and must end the number.
            if (group == 4 && b > 0x07) return StreamError::badStringLength;
            // The low seven bits carry the number and the top bit says that another group follows.
            // AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= uint32_t(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) break;
        }
        if (length > remaining()) return StreamError::badStringLength;
        // The name is a view into the stream itself, so reading names allocates nothing.
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + position_), length);
        position_ += length;
        return StreamError::none;
    }

private:
    std::span<const uint8_t> bytes_;
    std::size_t position_ = 0;
};

// No table index is negative, so this cannot be mistaken for a field.
constexpr int16_t unknownField = -1;

/// One member of the stream's class: which saved field it fills, if any, and its value's type.
struct Member {
    int16_t field = unknownField;
    uint8_t type = 0;
};

// Saved files list the members in table order, so the field after the last match is tried first.
int16_t findField(std::string_view name, std::size_t expected) {
    // expected equals the field count once the last field has matched, so the bound is checked
    // before the array is read.
    if (expected < fieldNames.size() && fieldNames[expected] == name) return int16_t(expected);
    for (std::size_t i = 0; i < fieldNames.size(); ++i)
        if (fieldNames[i] == name) return int16_t(i);
    return unknownField;
}

// Hands out rootId, which readClassName compares with the class record's id. headerId is read only
// to move past it.
StreamError readHeader(ByteCursor& in, int32_t& rootId) {
    uint8_t type = 0;
    int32_t headerId = 0;
    int32_t major = 0;
    int32_t minor = 0;
    if (const StreamError e = in.byte(type); e != StreamError::none) return e;
    if (type != uint8_t(RecordType::streamHeader)) return StreamError::notStreamHeader;
    for (int32_t* field : {&rootId, &headerId, &major, &minor})
        if (const StreamError e = in.i32(*field); e != StreamError::none) return e;
    if (major != 1 || minor != 0) return StreamError::unsupportedVersion;
    return StreamError::none;
}

// Any library name is taken: files written by the engine carry its own assembly name there.
StreamError readLibrary(ByteCursor& in, int32_t& libraryId) {
    uint8_t type = 0;
    std::string_view name;
    if (const StreamError e = in.byte(type); e != StreamError::none) return e;
    if (type != uint8_t(RecordType::binaryLibrary)) return StreamError::notLibrary;
    if (const StreamError e = in.i32(libraryId); e != StreamError::none) return e;
    // The name is read only to move past it; the id is what readClass compares later.
    return in.string(name);
}

StreamError readClassName(ByteCursor& in, int32_t rootId) {
    uint8_t type = 0;
    int32_t objectId = 0;
    std::string_view name;
    if (const StreamError e = in.byte(type); e != StreamError::none) return e;
    if (type != uint8_t(RecordType::classWithMembersAndTypes)) return StreamError::notClassRecord;
    if (const StreamError e = in.i32(objectId); e != StreamError::none) return e;
    if (objectId != rootId) return StreamError::notRootObject;
    if (const StreamError e = in.string(name); e != StreamError::none) return e;
    return name == savedClassName ? StreamError::none : StreamError::wrongClass;
}

StreamError readMemberCount(ByteCursor& in, std::vector<Member>& members) {
    int32_t count = 0;
    if (const StreamError e = in.i32(count); e != StreamError::none) return e;
    // The sign is tested first, since the cast would turn -1 into a huge count. With 100 bytes
    // left, 25 members are accepted and 26 refused, which bounds the allocation below by the size
    // of the stream.
    if (count < 0 || std::size_t(count) > in.remaining() / minimumBytesPerMember) return StreamError::badMemberCount;
    members.resize(std::size_t(count));
    return StreamError::none;
}

StreamError readMemberNames(ByteCursor& in, std::vector<Member>& members) {
    // A second member for the same field would overwrite the first one's value and make coverageOf
    // count that field twice.
    std::array<bool, savedFieldCount> seen{};
    std::size_t expected = 0;
    for (Member& member : members) {
        std::string_view name;
        if (const StreamError e = in.string(name); e != StreamError::none) return e;
        member.field = findField(name, expected);
        // expected stays as it is, so a foreign member between two known neighbours does not spoil
        // the guess for the second one.
        if (member.field == unknownField) continue;
        if (seen[std::size_t(member.field)]) return StreamError::duplicateMember;
        seen[std::size_t(member.field)] = true;
        expected = std::size_t(member.field) + 1;
    }
    return StreamError::none;
}

// Only primitive members are taken, so each member's extra type information is its primitive type.
StreamError readMemberTypes(ByteCursor& in, std::vector<Member>& members) {
    // The stream lists the binary types of all members first and their primitive types after that,
    // hence two passes over the list.
    for (std::size_t i = 0; i < members.size(); ++i) {
        uint8_t binaryType = 0;
        if (const StreamError e = in.byte(binaryType); e != StreamError::none) return e;
        if (binaryType != uint8_t(BinaryType::primitive)) return StreamError::nonPrimitiveMember;
    }
    for (Member& member : members) {
        if (const StreamError e = in.byte(member.type); e != StreamError::none) return e;
        // A size of 0 means no fixed width. Unknown members are checked too, because readValues
        // must know how many bytes to skip for them.
        if (fixedSizeOf(member.type) == 0) return StreamError::unsupportedPrimitive;
        // The match also keeps a saved field's value within the four bytes that unsignedValue can
        // hold. An unknown member may be wider, as it is only skipped.
        if (member.field != unknownField && PrimitiveType(member.type) != fieldTypes[std::size_t(member.field)])
            return StreamError::memberTypeMismatch;
    }
    return StreamError::none;
}

StreamError readClass(ByteCursor& in, int32_t rootId, int32_t libraryId, std::vector<Member>& members) {
    int32_t memberLibrary = 0;
    if (const StreamError e = readClassName(in, rootId); e != StreamError::none) return e;
    if (const StreamError e = readMemberCount(in, members); e != StreamError::none) return e;
    if (const StreamError e = readMemberNames(in, members); e != StreamError::none) return e;
    if (const StreamError e = readMemberTypes(in, members); e != StreamError::none) return e;
    // The class names its library after the member types, so the id can be compared only now.
    if (const StreamError e = in.i32(memberLibrary); e != StreamError::none) return e;
    return memberLibrary == libraryId ? StreamError::none : StreamError::unknownLibrary;
}

/// The saved fields' values as their raw bits; fields the stream lacks stay 0, the record's start value.
using RawValues = std::array<uint32_t, savedFieldCount>;

StreamError readValues(ByteCursor& in, const std::vector<Member>& members, RawValues& raw) {
    for (const Member& member : members) {
        const std::size_t size = fixedSizeOf(member.type);
        // Values come in the order of the stream's members but land by field index: if the first
        // member is field 5, its bits go to raw[5].
        const StreamError e =
            member.field == unknownField ? in.skip(size) : in.unsignedValue(size, raw[std::size_t(member.field)]);
        if (e != StreamError::none) return e;
    }
    return StreamError::none;
}

// Runs before anything is decoded, so a stream cut off right after its last value is still
// refused, as truncated.
StreamError readEnd(ByteCursor& in) {
    uint8_t type = 0;
    if (const StreamError e = in.byte(type); e != StreamError::none) return e;
    return type == uint8_t(RecordType::messageEnd) ? StreamError::none : StreamError::missingMessageEnd;
}

RecordCoverage coverageOf(const std::vector<Member>& members) {
    // Duplicates are refused, so every known member is another field.
    const auto known = std::count_if(members.begin(), members.end(),
                                     [](const Member& member) { return member.field != unknownField; });
    // Unknown members do not count: a full list with one damaged name has one known field too few
    // and is reported as part.
    return std::size_t(known) == savedFieldCount ? RecordCoverage::whole : RecordCoverage::part;
}

// Any byte but 0 reads as true, so 2 counts like 1.
void decode(uint32_t raw, bool& out) { out = raw != 0; }
void decode(uint32_t raw, int32_t& out) { out = std::bit_cast<int32_t>(raw); }
// The bits are reinterpreted, not converted: 0x3F800000 becomes 1.0, where a conversion would give
// 1065353216.
void decode(uint32_t raw, float& out) { out = std::bit_cast<float>(raw); }

PlayerData decodeRecord(const RawValues& raw) {
    PlayerData record;
    std::size_t index = 0;
    // Pairs the nth field visited with the nth slot, so the visit must follow the order of
    // fieldNames. The type of value picks the decode overload.
    forEachSavedField(record, [&](std::string_view, auto& value) { decode(raw[index++], value); });
    return record;
}

} // namespace

const char* describeStreamError(StreamError error) {
    switch (error) {
    case StreamError::none:
        return "a saved record";
    case StreamError::truncated:
        return "the stream ends early";
    case StreamError::notStreamHeader:
        return "the stream does not begin with a stream header";
    case StreamError::unsupportedVersion:
        return "the stream version is not 1.0";
    case StreamError::notLibrary:
        return "a library record was expected after the header";
    case StreamError::notClassRecord:
        return "the root record is not a class with members and types";
    case StreamError::notRootObject:
        return "the class record is not the root object";
    case StreamError::wrongClass:
        return "the root object is not a PlayerData";
    case StreamError::badStringLength:
        return "a string length is malformed or runs past the end";
    case StreamError::badMemberCount:
        return "the member count is negative or larger than the stream";
    case StreamError::duplicateMember:
        return "a member is listed twice";
    case StreamError::nonPrimitiveMember:
        return "a member is not of a primitive type";
    case StreamError::unsupportedPrimitive:
        return "a member has a primitive type without a fixed size";
    case StreamError::memberTypeMismatch:
        return "a saved member has another type than the record's";
    case StreamError::unknownLibrary:
        return "the class refers to a library the stream did not define";
    case StreamError::missingMessageEnd:
        return "the member values are not followed by the message end";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a number.
    return "unknown error";
}

StreamError parseStream(std::span<const uint8_t> bytes, PlayerData& out) {
    RecordCoverage ignored = RecordCoverage::whole;
    return parseStream(bytes, out, ignored);
}

StreamError parseStream(std::span<const uint8_t> bytes, PlayerData& out, RecordCoverage& coverage) {
    ByteCursor in(bytes);
    int32_t rootId = 0;
    int32_t libraryId = 0;
    std::vector<Member> members;
    // Must start zeroed: slots without a member in the stream are never written, yet decodeRecord
    // reads them all.
    RawValues raw{};
    if (const StreamError e = readHeader(in, rootId); e != StreamError::none) return e;
    if (const StreamError e = readLibrary(in, libraryId); e != StreamError::none) return e;
    if (const StreamError e = readClass(in, rootId, libraryId, members); e != StreamError::none) return e;
    if (const StreamError e = readValues(in, members, raw); e != StreamError::none) return e;
    if (const StreamError e = readEnd(in); e != StreamError::none) return e;
    // The caller's record is assigned here, past the last check that can fail, and coverage with
    // it.
    out = decodeRecord(raw);
    coverage = coverageOf(members);
    return StreamError::none;
}

std::optional<PlayerData> readStream(std::span<const uint8_t> bytes) {
    PlayerData record;
    // A record read only in part is returned as well; a caller that must tell the difference needs
    // the parseStream that reports coverage.
    if (parseStream(bytes, record) != StreamError::none) return std::nullopt;
    return record;
}
