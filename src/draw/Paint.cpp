/*
 * Bakes gradient stops into evenly spaced premultiplied colours, so lookups need no search through
 * the stops. Without stops, every entry is transparent.
 */
#include "draw/Paint.h"

namespace draw {

namespace {

Pixel blend(const Pixel& from, const Pixel& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace

Ramp::Ramp(std::span<const Stop> list) {
    if (list.empty()) {
        m_table.fill(Pixel{});
        return;
    }
    std::size_t next = 0;
    for (int i = 0; i < kSize; ++i) {
        const float t = static_cast<float>(i) / (kSize - 1);
        // Since t only grows, next carries over between entries, which relies on sorted stops. Of
        // two stops sharing an offset, the first ends the blend below it and the second starts the
        // one above, giving a hard edge.
        while (next < list.size() && list[next].offset < t) {
            ++next;
        }
        if (next == 0) {
            m_table[i] = premultiply(list.front().colour);
        } else if (next == list.size()) {
            m_table[i] = premultiply(list.back().colour);
        } else {
            const Stop& before = list[next - 1];
            const Stop& after = list[next];
            const float gap = after.offset - before.offset;
            const float local = gap > 0.0f ? (t - before.offset) / gap : 1.0f;
            m_table[i] = blend(premultiply(before.colour), premultiply(after.colour), local);
        }
    }
}

Ramp::Ramp(const Rgba& from, const Rgba& to) : Ramp({Stop{0.0f, from}, Stop{1.0f, to}}) {}

} // namespace draw
