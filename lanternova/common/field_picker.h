#pragma once

#include "kvl/foundation/widgets/controls.h"

// Two lists for choosing fields and their order: those on offer, in the order of their table, and those chosen.
// Rows stand for field numbers. A field whose text begins with the repeatable name (a spacer) stays on offer and may
// be chosen any number of times. The first lockedRows chosen rows are required: they are marked so, and cannot be
// removed or moved, nor can anything come above them.
class FieldPicker {
public:
    struct Options {
        QString chosenCaption; // "Fields to Export"
        QString chosenWord;    // "Export Field", as in "No Export Field selected."
        QString availableWord = "Available Field";
        QString repeatable = "Empty Field";
        int lockedRows = 0;
    };

    explicit FieldPicker(const Options& options);

    // What may be chosen. The chosen rows stay; the others are offered again.
    void SetFields(const Entries& fields);
    void SetChosen(const Entries& rows);
    Entries Chosen() const;
    // With every field chosen, and nothing to pick or to move.
    void Fix(const Entries& rows);
    bool Fixed() const { return !chosen->isEnabled(); }
    int LockedRows() const { return Fixed() ? 0 : options.lockedRows; }

    // After the user has changed the chosen rows.
    std::function<void()> onChange;

    Item Content() const;

    List available{"Available Fields"};
    List chosen;

private:
    void Add();
    void AddAll();
    void Remove();
    void RemoveAll();
    void Move(bool up);
    void Choose(const Entries& rows, bool movable);
    void Offer();
    void Update() const;
    void Changed() const;
    void Insert(int row, const Entry& entry);
    bool Repeats(const QString& text) const { return text.startsWith(options.repeatable); }

    Options options;
    Entries fields;
    Button addButton{"Add >>", [this] { Add(); }};
    Button addAllButton{"Add All >>", [this] { AddAll(); }};
    Button removeButton{"<< Remove", [this] { Remove(); }};
    Button removeAllButton{"<< Remove All", [this] { RemoveAll(); }};
    Button upButton{"Move &Up", [this] { Move(true); }};
    Button downButton{"Move Do&wn", [this] { Move(false); }};
};
