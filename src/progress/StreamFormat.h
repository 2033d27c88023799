#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Tag values of the binary object stream the save file is written in. Only the ones a record of
// primitive members can meet are named.

/// Kind of a record; its first byte.
enum class RecordType : uint8_t {
    streamHeader = 0,
    classWithMembersAndTypes = 5,
    messageEnd = 11,
    binaryLibrary = 12,
};

/// Kind of a class member; every saved member is primitive.
enum class BinaryType : uint8_t {
    primitive = 0,
};

/// Type of a primitive member value.
enum class PrimitiveType : uint8_t {
    boolean = 1,
    byte = 2,
    character = 3,
    decimal = 5,
    float64 = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    sbyte = 10,
    float32 = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
    null = 17,
    string = 18,
};

/// Bytes a value of the primitive type takes, or 0 for the types whose values have no fixed size
/// (characters, decimals as text) or that cannot be a member's value at all.
constexpr std::size_t fixedSizeOf(uint8_t type) {
    switch (PrimitiveType(type)) {
    case PrimitiveType::boolean:
    case PrimitiveType::byte:
    case PrimitiveType::sbyte:
        return 1;
    case PrimitiveType::int16:
    case PrimitiveType::uint16:
        return 2;
    case PrimitiveType::int32:
    case PrimitiveType::uint32:
    case PrimitiveType::float32:
        return 4;
    case PrimitiveType::float64:
    case PrimitiveType::int64:
    case PrimitiveType::uint64:
    case PrimitiveType::timeSpan:
    case PrimitiveType::dateTime:
        return 8;
    default:
        return 0;
    }
}

/// The stream's type for a saved field of C++ type T.
template <class T> constexpr PrimitiveType primitiveTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return PrimitiveType::boolean;
    else if constexpr (std::is_same_v<T, int32_t>)
        return PrimitiveType::int32;
    else {
        static_assert(std::is_same_v<T, float>, "saved fields are int32_t, float or bool");
        return PrimitiveType::float32;
    }
}
