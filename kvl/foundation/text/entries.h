#pragma once

#include <QStringList>

#include <vector>

// An entry of a list or a drop-down list: its text and the number that it stands for, usually a record number.
struct Entry {
    QString text;
    int data = 0;
};

// Entries, also made from plain texts, which stand for their positions.
struct Entries : std::vector<Entry> {
    Entries() = default;
    Entries(std::initializer_list<Entry> entries) : vector(entries) {}
    Entries(std::initializer_list<const char*> texts) : Entries(QStringList(texts.begin(), texts.end())) {}
    Entries(const QStringList& texts);

    // Without regard to case, a leading blank first.
    Entries Sorted() const;
};
