#pragma once
// Shared helpers of the progress tests: a record whose every field differs from its start value, a
// bitwise view of records, a throw-away data directory and an independent encoder of object streams.
#include "progress/PlayerData.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// A record with every field set, floats covering NaN payloads, -0, denormals and infinities.
PlayerData distinctRecord();

/// The record's fields as (name, raw bits), so comparisons are exact even for NaN and -0.
std::vector<std::pair<std::string, uint32_t>> savedBits(const PlayerData& record);

/// A fresh persistent data directory for one test, removed afterwards, once the saves handed to the
/// writer thread are done.
class TemporaryDataDirectory {
public:
    TemporaryDataDirectory();
    ~TemporaryDataDirectory();
    TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
    TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;

    /// The directory, also set as the persistent data directory.
    const std::string& path() const { return path_; }
    /// A file of that name inside the directory.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// The whole file, or nothing when it cannot be read.
std::vector<uint8_t> readBytes(const std::string& path);
/// Creates or replaces the file with bytes.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

/// One class member as the test wants it in the stream.
struct TestMember {
    std::string name;
    uint8_t primitiveType = 0;
    std::vector<uint8_t> value;
    uint8_t binaryType = 0;
};

/// Encodes a stream of one class record from its parts, written apart from the game's writer so each
/// checks the other; every part can be set to something a reader must refuse.
struct StreamBuilder {
    int32_t rootId = 1;
    int32_t majorVersion = 1;
    std::string libraryName = "DuskvaleScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    int32_t libraryId = 2;
    uint8_t classRecordType = 5;
    int32_t objectId = 1;
    std::string className = "PlayerData";
    int32_t classLibraryId = 2;
    std::vector<TestMember> members;

    /// The members of record, in file order.
    static StreamBuilder of(const PlayerData& record);

    /// The stream, from the header to the message end.
    std::vector<uint8_t> build() const;
};
