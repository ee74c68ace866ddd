#pragma once

#include "kvl/foundation/widgets/controls.h"

// Texts that lead somewhere or say more.

// An underlined text that is clicked. It beeps when its target cannot be opened, and changes colour when it could.
class CStaticLink : public Control<CStaticLink, QAbstractButton> {
public:
    // A web address; without one, the text itself is the address.
    explicit CStaticLink(const QString& text, const QString& address = {});
    CStaticLink(const QString& text, std::function<bool()> open);

    CStaticLink& Colours(const QColor& unvisited, const QColor& visited);
};

Label CStaticColor(const QString& text, const QColor& colour, bool handCursor = false);
// A bold warning that pulses.
Label BlinkingLabel(const QString& text);
// Its tool tip appears on a click too.
Label CStaticTool(const QString& text, const QString& tip);

// A line of text whose right-click menu writes to, or visits, the address in it.
enum class LinkMenu { Mail = 0, Web = 1 };
Text CHyperlinkEditBox(const QString& caption, TextBinding binding, LinkMenu kind);
