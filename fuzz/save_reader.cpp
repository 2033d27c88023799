// Feeds arbitrary bytes to the save stream reader; it must refuse or read them without ever touching
// memory outside the input. A record it does read must write back to a stream it reads the same way.
#include "progress/SaveStream.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayerData record;
    if (parseStream(std::span(data, size), record) != StreamError::none) return 0;
    const std::vector<uint8_t> stream = writeStream(record);
    PlayerData again;
    if (parseStream(stream, again) != StreamError::none) std::abort();
    if (writeStream(again) != stream) std::abort();
    return 0;
}
