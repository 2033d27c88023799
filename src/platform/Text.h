#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec.h"

#include <string>

namespace engine {

enum class FontStyle { Normal, Strikethrough };
enum class TextAlign { Left, Centre, Right };

/// A text of the interface, centred on its object within a box of `size` canvas units.
class Text : public Component {
public:
    ENGINE_COMPONENT(Text)

    std::string text;
    FontStyle fontStyle = FontStyle::Normal;
    /// Rich text: <b>, <i> and <color=#rrggbb> tags, closed by </b>, </i> and </color>, draw what they
    /// hold bold, slanted or in that colour; they nest and carry over line breaks. Any other tag is
    /// shown as written, except that a <color=...> of another value keeps the colour around it.
    bool rich = false;
    float fontSize = 40;
    Color color{0.95f, 0.93f, 1.0f, 1};
    Vec2 size{400, 80};
    TextAlign align = TextAlign::Centre;
};

} // namespace engine
