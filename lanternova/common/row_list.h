#pragma once

#include "kvl/foundation/widgets/controls.h"

// A list whose rows are values, so that nothing has to be read back from the text that is shown.
template <class Value>
class RowList : public List {
public:
    RowList(const QString& caption, std::function<QString(const Value&)> textOf)
        : List(caption), textOf(std::move(textOf))
    {
    }
    RowList(const RowList&) = delete;

    // Selects the first row.
    void SetValues(std::vector<Value> rows)
    {
        Get()->clear();
        values = std::move(rows);
        for (int index = 0; index < std::ssize(values); ++index)
            Get()->Add(textOf(values[index]), index);
        Get()->SelectRow(0);
    }
    // In list order.
    std::vector<Value> Values() const
    {
        std::vector<Value> rows;
        for (int row = 0; row < Get()->Count(); ++row)
            rows.push_back(At(row));
        return rows;
    }
    Value At(int row) const { return values.at(Get()->DataAt(row)); }
    // The first row that matches; -1 when there is none.
    int Find(auto matches) const
    {
        for (int row = 0; row < Get()->Count(); ++row) {
            if (matches(At(row)))
                return row;
        }
        return -1;
    }

    // At the end, or at its place in a sorted list; the new row is selected.
    void Add(const Value& value)
    {
        values.push_back(value);
        Get()->SelectRow(Get()->Add(textOf(value), int(values.size()) - 1));
    }
    void Replace(int row, const Value& value)
    {
        Get()->Remove(row);
        Add(value);
    }

private:
    std::function<QString(const Value&)> textOf;
    std::vector<Value> values; // by the rows' numbers; those of removed rows are simply left
};
