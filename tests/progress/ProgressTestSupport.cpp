/*
 * Supplies the progress tests with a record of awkward values, a bitwise view of records, a
 * temporary data directory and a second encoder of the save stream. The record helpers and the
 * encoder walk the same saved field table, so names and order agree between them. The encoder goes
 * in two steps: StreamBuilder::of turns a record into members, a test may alter them, and build
 * lays out the bytes.
 */
#include "ProgressTestSupport.h"

#include "platform/Log.h"
#include "platform/Storage.h"
#include "progress/SaveSystem.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <type_traits>

namespace {

// Held as integers and turned into floats bit by bit, because a NaN payload cannot be relied on to
// survive ordinary float handling.
constexpr std::array<uint32_t, 7> floatBits = {
    0x7FC12345, // quiet NaN with a payload
    0x80000000, // -0
    0x00000001, // smallest denormal
    0x807FFFFF, // largest negative denormal
    0xFF800000, // -infinity
    0x7F800001, // signalling NaN
    0x4049000F, // an ordinary value
};

// All different and none zero, so two swapped fields or one left unset would show. The first goes
// to coins, whose bytes SaveStreamTest looks for.
constexpr std::array<int32_t, 12> ints = {
    std::numeric_limits<int32_t>::min(),
    std::numeric_limits<int32_t>::max(),
    -1,
    -123456789,
    1,
    2,
    3,
    1000000,
    -42,
    65536,
    255,
    -256,
};

uint32_t bitsOf(bool value) { return value ? 1 : 0; }
uint32_t bitsOf(int32_t value) { return std::bit_cast<uint32_t>(value); }
uint32_t bitsOf(float value) { return std::bit_cast<uint32_t>(value); }

/// The low byteCount bytes of value (at most 4), least significant first.
void appendLittleEndian(std::vector<uint8_t>& out, uint32_t value, std::size_t byteCount = 4) {
    // 0x80000000 gives 00 00 00 80; with a byteCount of 1 only the lowest byte is kept, as for a
    // bool.
    for (std::size_t byte = 0; byte < byteCount; ++byte)
        out.push_back(uint8_t(value >> (8 * byte)));
}

void appendString(std::vector<uint8_t>& out, const std::string& text) {
    std::size_t length = text.size();
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow. 70 is the single byte 46 in hex, 200 becomes C8 01, and an empty text is one zero
    // byte.
    for (; length >= 0x80; length >>= 7)
        out.push_back(uint8_t(length | 0x80));
    out.push_back(uint8_t(length));
    out.insert(out.end(), text.begin(), text.end());
}

std::vector<uint8_t> valueBytes(uint32_t bits, std::size_t size) {
    std::vector<uint8_t> out;
    appendLittleEndian(out, bits, size);
    return out;
}

} // namespace

PlayerData distinctRecord() {
    PlayerData record;
    std::size_t intIndex = 0;
    std::size_t floatIndex = 0;
    std::size_t boolIndex = 0;
    forEachSavedField(record, [&](std::string_view, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        // Bools run true, false, true and repeat. Ints and floats take the next table entry, and
        // at() throws once a record has more such fields than the table, so a new field may need a
        // new entry.
        if constexpr (std::is_same_v<T, bool>)
            value = (boolIndex++ % 3) != 1;
        else if constexpr (std::is_same_v<T, int32_t>)
            value = ints.at(intIndex++);
        else
            value = std::bit_cast<float>(floatBits.at(floatIndex++));
    });
    return record;
}

std::vector<std::pair<std::string, uint32_t>> savedBits(const PlayerData& record) {
    std::vector<std::pair<std::string, uint32_t>> out;
    forEachSavedField(record, [&](std::string_view name, const auto& value) { out.emplace_back(name, bitsOf(value)); });
    return out;
}

TemporaryDataDirectory::TemporaryDataDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-progress-XXXXXX").string();
    // mkdtemp writes the unique name over the six X in place, hence the writable buffer. Without a
    // directory no test can go on.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    engine::Log::clear();
    engine::Log::setQuiet(true);
    engine::Storage::setPersistentDataPath(path_);
}

TemporaryDataDirectory::~TemporaryDataDirectory() {
    // The writer thread finishes and goes, so that no save lands in the next test's directory and a
    // test that forks starts without one.
    SaveSystem::useFileOps(engine::systemFileOps());
    engine::Log::clear(); // closes the log file inside the directory
    // With an error code, a failed removal is ignored rather than thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads raw characters without skipping white space; a file that did not open gives an empty
    // vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

StreamBuilder StreamBuilder::of(const PlayerData& record) {
    StreamBuilder builder;
    forEachSavedField(record, [&](std::string_view name, const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        // The stream's type codes for bool, int32 and float. binaryType is not given here and
        // keeps its default 0, which marks a primitive member.
        const uint8_t type = std::is_same_v<T, bool> ? 1 : std::is_same_v<T, int32_t> ? 8 : 11;
        builder.members.push_back({std::string(name), type, valueBytes(bitsOf(value), sizeof(T))});
    });
    return builder;
}

std::vector<uint8_t> StreamBuilder::build() const {
    std::vector<uint8_t> out;
    out.push_back(0);
    // With the leading byte these four numbers make a header of 17 bytes.
    for (const int32_t value : {rootId, -1, majorVersion, 0})
        appendLittleEndian(out, uint32_t(value));
    out.push_back(12);
    appendLittleEndian(out, uint32_t(libraryId));
    appendString(out, libraryName);
    out.push_back(classRecordType);
    appendLittleEndian(out, uint32_t(objectId));
    appendString(out, className);
    appendLittleEndian(out, uint32_t(members.size()));
    // Names, binary types, primitive types and values each form a run of their own over all
    // members, so the four loops must keep the same member order.
    for (const TestMember& member : members)
        appendString(out, member.name);
    for (const TestMember& member : members)
        out.push_back(member.binaryType);
    // Written even for a member whose binaryType a test has changed; nothing else in the layout
    // shifts.
    for (const TestMember& member : members)
        out.push_back(member.primitiveType);
    appendLittleEndian(out, uint32_t(classLibraryId));
    for (const TestMember& member : members)
        out.insert(out.end(), member.value.begin(), member.value.end());
    out.push_back(11);
    return out;
}
