#pragma once

#include "kvl/foundation/widgets/form.h"

// A dialog that asks one thing under a line of explanation, and drops the entry on Cancel.
class PromptDialog : public FormDialog {
public:
    PromptDialog(const QString& title, const QString& prompt, const QString& helpTopic = {})
        : FormDialog(title, helpTopic)
    {
        NeverAskToSave();
        if (!prompt.trimmed().isEmpty())
            SetContent(Label(prompt.trimmed()).Wrap(int(std::clamp<qsizetype>(prompt.size(), 32, 56))));
    }

    bool Ask(const Item& content)
    {
        SetContent(content);
        FocusFirst(); // so that typing replaces a suggested entry
        return DoModal() == Accepted;
    }
};
