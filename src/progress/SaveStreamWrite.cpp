/*
 * Serialises a PlayerData into the byte stream that parseStream reads back. writeStream empties
 * the buffer, then appends header, library, class description, values and end mark through one
 * StreamWriter that refers to that buffer. Nothing is patched afterwards, so the order of the
 * calls is the file layout and must change together with the reader's.
 */
#include "progress/SaveStream.h"
#include "progress/StreamFormat.h"

#include <bit>
#include <string_view>

namespace {

// The stream names the assembly that holds the record's class. Readers take any name, so ours only has
// to keep the length of the engine's fixed name, and with it the file size every device knows.
constexpr std::string_view libraryName = "DuskvaleScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The class record repeats this id from the header and libraryId from the library record;
// parseStream refuses a stream where either pair differs.
constexpr int32_t rootObjectId = 1;
constexpr int32_t noHeaderId = -1;
constexpr int32_t libraryId = 2;

class StreamWriter {
public:
    explicit StreamWriter(std::vector<uint8_t>& out) : out_(out) {}

    void byte(uint8_t value) { out_.push_back(value); }
    void record(RecordType type) { byte(uint8_t(type)); }

    void u32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            byte(uint8_t(value >> shift));
    }
    void i32(int32_t value) { u32(std::bit_cast<uint32_t>(value)); }

    void string(std::string_view text) {
        uint32_t length = uint32_t(text.size());
        // Seven bits go out per byte, lowest first, with the high bit set while more follow: 300
        // becomes AC 02. The last byte is written outside the loop, so an empty string still gets
        // its single 0 length byte.
        while (length >= 0x80) {
            byte(uint8_t(length | 0x80));
            length >>= 7;
        }
        byte(uint8_t(length));
        out_.insert(out_.end(), text.begin(), text.end());
    }

    void value(bool v) { byte(v ? 1 : 0); }
    void value(int32_t v) { i32(v); }
    void value(float v) { u32(std::bit_cast<uint32_t>(v)); }

private:
    std::vector<uint8_t>& out_;
};

void writeHeader(StreamWriter& w) {
    w.record(RecordType::streamHeader);
    w.i32(rootObjectId);
    w.i32(noHeaderId);
    w.i32(1); // major version
    w.i32(0); // minor version
}

void writeLibrary(StreamWriter& w) {
    w.record(RecordType::binaryLibrary);
    w.i32(libraryId);
    w.string(libraryName);
}

void writeClass(StreamWriter& w, const PlayerData& data) {
    w.record(RecordType::classWithMembersAndTypes);
    w.i32(rootObjectId);
    w.string(savedClassName);
    w.i32(int32_t(savedFieldCount));
    // Names, binary types and primitive types are three separate runs in the format, so the fields
    // are visited three times, and in the same order.
    forEachSavedField(data, [&](std::string_view name, const auto&) { w.string(name); });
    forEachSavedField(data, [&](std::string_view, const auto&) { w.byte(uint8_t(BinaryType::primitive)); });
    forEachSavedField(data, [&](std::string_view, const auto& value) {
        w.byte(uint8_t(primitiveTypeOf<std::remove_cvref_t<decltype(value)>>()));
    });
    w.i32(libraryId);
}

void writeValues(StreamWriter& w, const PlayerData& data) {
    // The values go out bare, so their order must be that of the names in writeClass.
    forEachSavedField(data, [&](std::string_view, const auto& value) { w.value(value); });
}

} // namespace

void writeStream(const PlayerData& data, std::vector<uint8_t>& out) {
    out.clear();
    StreamWriter w(out);
    writeHeader(w);
    writeLibrary(w);
    writeClass(w, data);
    writeValues(w, data);
    w.record(RecordType::messageEnd);
}

std::vector<uint8_t> writeStream(const PlayerData& data) {
    std::vector<uint8_t> out;
    writeStream(data, out);
    return out;
}
