#pragma once

#include "convertln/edition_2000/records.h"

#include <QByteArray>

#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <type_traits>

// One record of an edition-2000 file, as the fixtures write it.
class Raw2000 {
public:
    explicit Raw2000(File2000 file);

    const QByteArray& Bytes() const { return bytes; }
    // The record as its layout; one of another file stops the test.
    template <class Layout>
    Layout& As()
    {
        static_assert(std::is_trivially_copyable_v<Layout> && std::is_standard_layout_v<Layout>);
        if (sizeof(Layout) != std::size_t(bytes.size()))
            std::abort();
        return *std::launder(reinterpret_cast<Layout*>(bytes.data()));
    }

private:
    QByteArray bytes;
};

// Writes the files of a pack as edition 2000 kept them: "PVERSION.DAT" and the ".DAT" record files, or an archive's
// "A.DAT" files. Members get the record numbers 0, 1, 2 ... and stand in the index in the order they were added.
class Pack2000 {
public:
    using Fill = std::function<void(Raw2000&)>;

    explicit Pack2000(bool archive = false);

    // The two lines of "PVERSION.DAT", each ended by the line end.
    void SetVersion(const QByteArray& edition, const QByteArray& level, const QByteArray& lineEnd = "\r\n");
    // The den is counted from 1; 0 is none. The scout's record is at the pack unless checked out.
    int AddScout(const QString& last, const QString& first, int den = 0, const Fill& general = {},
                 const Fill& advancement = {});
    void CheckOutToDen(int scout);
    int AddAdult(const QString& last, const QString& first, const Fill& general = {});
    int AddPOC(const QString& last, const QString& first);
    // Type i of the ten, with its code and abbreviation.
    void SetActivityType(int i, char code, const QByteArray& abbreviation);
    // Gives the attendance record of the activity; the den is counted from 1, 0 for the pack.
    int AddActivity(int den, const QByteArray& date, char code, const QByteArray& text);
    // Marks a member at the activity of the attendance record with edition 2000's value.
    void Attend(int record, int scout, int value);

    // Any record, for further fields; the number is the den's, counted from 0, for the den activities.
    Raw2000& Record(File2000 file, int number = 0);
    // Leaves out a file, as a copy that lost it would.
    void Omit(File2000 file, int den = 0) { omitted.emplace(file, den); }

    // With lower case, the names as another system may have copied them.
    void Write(const QString& folder, bool lowerCase = false) const;

private:
    int AddToIndex(File2000 index, const QString& last, const QString& first);

    bool archive;
    QByteArray version = "LNW 2.0\r\nPACK\r\n";
    std::map<std::pair<File2000, int>, Raw2000> records;
    std::set<std::pair<File2000, int>> omitted;
    int attendance[2] = {0, DenAttendance2000}; // the next record for the pack's and the dens' activities
};
