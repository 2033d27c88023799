/*
 * Checks how tagged text becomes styled spans and how text is broken into rows. Tables of inputs
 * run through richSpans and textRows. A last check feeds a row from textRows back into richSpans,
 * since a row must carry its own opening tags to read as it did in the whole.
 */
#include "desktop/app/TextCache.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using desktop::TextSpan;

TextSpan span(std::string text, bool bold = false, bool italic = false, std::optional<Uint32> colour = {}) {
    return {std::move(text), bold, italic, colour};
}

TEST(RichText, TagsOpenSpansThatNestAndClose) {
    struct Case {
        std::string rich;
        std::vector<TextSpan> spans;
    };
    // A bad colour still opens a level: in the #12345 case the first closing tag ends that level,
    // so "b" stays in 0xFF0000 and merges with "a".
    const Case cases[] = {
        {"plain", {span("plain")}},
        {"<b>Best</b> 12", {span("Best", true), span(" 12")}},
        {"<color=#ffcc00>gold</color> <i>x</i>",
         {span("gold", false, false, 0xFFCC00), span(" "), span("x", false, true)}},
        {"<b>a<i>b</i></b>c", {span("a", true), span("b", true, true), span("c")}},
        {"<color=#102030>a<color=#ABCDEF>b</color>c</color>d",
         {span("a", false, false, 0x102030), span("b", false, false, 0xABCDEF), span("c", false, false, 0x102030),
          span("d")}},
        // Tags that change nothing leave one span.
        {"<b></b>a<i></i>b", {span("ab")}},
        {"</b>a</color>", {span("a")}},
        {"<color=red>a</color>", {span("a")}},
        {"<color=#ff0000><color=#12345>a</color>b</color>", {span("ab", false, false, 0xFF0000)}},
        // What is no tag of rich text is shown.
        {"a < b > c", {span("a < b > c")}},
        {"unclosed <b", {span("unclosed <b")}},
        {"<<b>x</b>", {span("<"), span("x", true)}},
        {"<u>x</u>", {span("<u>x</u>")}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(desktop::richSpans(c.rich) == c.spans) << c.rich;
}

TEST(RichText, EachLineOpensTheTagsLeftOpenAbove) {
    struct Case {
        std::string text;
        bool rich;
        std::vector<std::string> rows;
    };
    // Reopened tags come in a fixed form, not as typed: <i> stands before the colour and the hex
    // digits are lower case. An unreadable colour is reopened as an empty one.
    const Case cases[] = {
        {"one", true, {"one"}},
        {"a\n\nb", false, {"a", "", "b"}},
        {"<b>a\nb</b>", false, {"<b>a", "b</b>"}},
        {"<b>a\nb</b>\nc", true, {"<b>a", "<b>b</b>", "c"}},
        {"<color=#FF0000><i>x\ny</i>\nz", true, {"<color=#FF0000><i>x", "<i><color=#ff0000>y</i>", "<color=#ff0000>z"}},
        {"<color=dusk>x\ny", true, {"<color=dusk>x", "<color=>y"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::textRows(c.text, c.rich), c.rows) << c.text;
    // Each line alone reads as it did within the whole.
    const std::vector<std::string> rows = desktop::textRows("<b>a <color=#00ff00>b\nc</color> d</b>", true);
    // Stops the test here if the count is wrong, because rows[1] is indexed next.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(desktop::richSpans(rows[1]) ==
                (std::vector<TextSpan>{span("c", true, false, 0x00FF00), span(" d", true)}));
}

} // namespace
