#pragma once

#include "kvl/foundation/widgets/form.h"

#include <QAbstractButton>

#include <span>

class QSpinBox;

// The parts of a requirement. Both dialogs write straight into the caller's values however they are closed, clear
// the values that have no label, and call `changed` on every edit.

struct ReqtDetailSet {
    QString tip;    // what must be done; may be empty
    QString labels; // "a,b,c"
    std::span<std::uint8_t> checks;
};

// What the two dialogs share: a tip above columns of parts, and closing that always stores.
class ReqtPartsDialog : public FormDialog {
protected:
    explicit ReqtPartsDialog(const QString& caption);

    void SetParts(const QString& tip, const std::vector<Item>& parts);

private:
    void OnOK() override { OnCancel(); }
    void OnCancel() override;
};

// Ticks off parts. It opens below the anchor, a rectangle on the screen.
class CReqtDetails : public ReqtPartsDialog {
public:
    CReqtDetails(const QString& caption, const ReqtDetailSet& details, QRect anchor, std::function<void()> changed);

private:
    void OnLoad() override;
    void OnStore() override { std::ranges::fill(unlabelled, 0); }

    QRect anchor;
    std::span<std::uint8_t> unlabelled;
};

// Counts how often each part was done. After an edit the total is the sum of the counts.
class CReqtDetailCount : public ReqtPartsDialog {
public:
    CReqtDetailCount(const QString& caption, const QString& tip, const QString& labels, std::span<std::int16_t> counts,
                     std::int16_t* total, std::function<void()> changed = {});

private:
    void OnStore() override;

    std::span<std::int16_t> counts;
    std::int16_t* total;
    std::vector<QSpinBox*> spins;
};

// A requirement's line of text, which opens its details when clicked. It is coloured when it has parts.
// A tab in the text parts the number from the title, so that titles line up.
class CStaticReqtDetails : public QAbstractButton {
public:
    explicit CStaticReqtDetails(const QString& text = {});

    void SetText(const QString& text);
    void SetDetails(const ReqtDetailSet& details, std::function<void()> changed, QColor color);
    // With two sets, a click first asks which: "Loop" or "Pin".
    void SetDetails(const ReqtDetailSet& loop, const ReqtDetailSet& pin, std::function<void()> changed, QColor color);
    // Goes before the text in the caption of the details.
    void SetBadgeName(const QString& name) { badgeName = name; }

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void Open();
    void DisplayDetails(const ReqtDetailSet& details);
    bool HasParts() const { return !first.labels.isEmpty() || (second && !second->labels.isEmpty()); }
    int TitleIndent() const;

    QString number;
    QString title;
    QString badgeName;
    ReqtDetailSet first;
    std::optional<ReqtDetailSet> second;
    std::function<void()> changed;
    QColor color;
};
