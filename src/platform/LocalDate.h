#pragma once

namespace engine {

/// The device's local date, as far as the game needs it: the day of the month.
class LocalDate {
public:
    /// Day of the month (1 to 31): the one set by tests, else today's.
    static int dayOfMonth();
    /// Fixes the day for tests and scripts; 0 returns to the real clock.
    static void setDayOfMonth(int day) { fixedDay_ = day; }

private:
    static inline int fixedDay_ = 0;
};

} // namespace engine
