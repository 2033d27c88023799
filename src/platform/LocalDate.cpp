/*
 * A positive fixed day wins; otherwise the system clock is converted to local time.
 */
#include "platform/LocalDate.h"

#include <ctime>

namespace engine {

int LocalDate::dayOfMonth() {
    if (fixedDay_ > 0) return fixedDay_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

} // namespace engine
