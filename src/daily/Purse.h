#pragma once
#include <cstdint>

namespace daily {

/// The soul count of a record that carries the saved fields. The live progress state and the saved
/// record call it `coins`; the hub's working copy calls it `Coins`. Everything else is named alike, so
/// this is the one place the daily rules need to tell the records apart.
template <class Record> constexpr int32_t& Purse(Record& record) {
    if constexpr (requires { record.coins; })
        return record.coins;
    else
        return record.Coins;
}

} // namespace daily
