#include "lanternova/comms/webden/webden_decision.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Case = WebdenSiteCase;

// Three uploads of pack P, each made on the one before, and others beside them.
WebdenCommit Upload(const QString& pack, const QString& id, qint64 number, const QStringList& lineage,
                    const QString& backup = {}, const QStringList& over = {}, qint64 earlier = 0)
{
    return {.pack = pack,
            .number = number,
            .backup = backup.isEmpty() ? "backup-of-" + id : backup,
            .files = {{"LN4Data.bak", 100, QByteArray(64, 'a')}},
            .id = id,
            .lineage = lineage,
            .over = over,
            .earlier = earlier};
}

WebdenSiteRead SiteWith(const std::optional<WebdenCommit>& commit,
                        WebdenSiteRead::Record record = WebdenSiteRead::Record::Read, const QByteArray& text = {})
{
    WebdenSiteRead site{.listed = QStringList{"LN4Data.bak", "status.kvl"}, .record = record};
    const QByteArray written = commit ? commit->Text() : text;
    std::memcpy(site.status.commit, written.constData(), written.size());
    site.commit = WebdenCommit::Of(site.status);
    return site;
}

const char* Name(Case relation)
{
    constexpr const char* names[] = {"Unread",     "FirstOpening",  "NoneHeld",      "Same",
                                     "MadeOnMine", "WroteOverMine", "OlderThanMine", "WentAnotherWay",
                                     "NoCommit",   "DamagedCommit", "AnotherPack"};
    return names[int(relation)];
}

// Every site an opening may meet, beside every memory that a computer may have of the pack: a leader's pack is
// replaced without a question only by his own upload or one made on it, and kept in a backup first where that one's
// leader wrote over it; a site that could not be read never replaces an upload that this computer holds.
TEST(WebdenDecision, EverySiteBesideEveryMemory)
{
    const WebdenCommit newer = Upload("P", "u3", 3, {"u2", "u1"});
    QByteArray badCheck = newer.Text();
    badCheck.replace("Number 3", "Number 4");
    // A damaged check over an upload that this computer's was made on.
    QByteArray olderBadCheck = Upload("P", "u1", 1, {}).Text();
    olderBadCheck.replace("Number 1", "Number 5");
    // A record that names no upload, beside a data file whose note names one.
    const auto noted = [](WebdenSiteRead read, const QString& upload, const QStringList& line) {
        read.note = WebdenNote{"P", upload, {line, {}}};
        return read;
    };
    WebdenSiteRead unread = SiteWith(newer);
    unread.record = WebdenSiteRead::Record::Failed;
    unread.commit.reset();
    const struct {
        const char* site;
        WebdenSiteRead read;
    } sites[] = {
        {"unread", unread},
        {"without a lock record", SiteWith(std::nullopt, WebdenSiteRead::Record::Absent)},
        {"a record without a commit (an earlier build's)", SiteWith(std::nullopt)},
        {"a commit with a bad check, made on it", SiteWith(std::nullopt, WebdenSiteRead::Record::Read, badCheck)},
        {"a commit with a bad check, older", SiteWith(std::nullopt, WebdenSiteRead::Record::Read, olderBadCheck)},
        {"a record cut short", SiteWith(std::nullopt, WebdenSiteRead::Record::Damaged)},
        {"no commit, a note of an upload made on it", noted(SiteWith(std::nullopt), "u3", {"u2", "u1"})},
        {"a record cut short, a note of an older upload",
         noted(SiteWith(std::nullopt, WebdenSiteRead::Record::Damaged), "u1", {})},
        {"no commit, a note of an upload made apart", noted(SiteWith(std::nullopt), "u2b", {"u1"})},
        {"the same upload", SiteWith(Upload("P", "u2", 2, {"u1"}, "b2"))},
        {"an upload made on it", SiteWith(newer)},
        {"an upload that it was made on", SiteWith(Upload("P", "u1", 1, {}))},
        {"an upload made apart, on its parent", SiteWith(Upload("P", "u2b", 3, {"u1"}))},
        {"an upload that wrote over it", SiteWith(Upload("P", "u3b", 3, {"u1b", "u2", "u1"}, {}, {"u2"}))},
        {"an upload made on one that wrote over it",
         SiteWith(Upload("P", "u4", 4, {"u3b", "u1b", "u2", "u1"}, {}, {"u2"}))},
        {"an upload made on an earlier build's numbered above", SiteWith(Upload("P", "u7", 7, {"b6"}, {}, {}, 6))},
        {"another pack's upload", SiteWith(Upload("Q", "q1", 5, {}))},
        {"another pack's name on an upload made on it", SiteWith(Upload("Q", "q2", 3, {"u2", "u1"}))},
        {"an earlier build's upload numbered above", SiteWith(Upload("P", {}, 9, {}, "b9"))},
        {"an earlier build's upload numbered below", SiteWith(Upload("P", {}, 1, {}, "b0"))},
    };
    const WebdenMemory first{};
    const WebdenMemory noneHeld{.pack = "P"};
    const WebdenMemory held{.pack = "P", .held = "u2", .lineage = {"u1"}, .knowsLineage = true, .number = 2};
    // An earlier build's memory, which knows its upload by the backup and keeps no lineage.
    const WebdenMemory earlier{.pack = "P", .held = "b2", .number = 2};
    const Case expected[][4] = {
        // first opening, none held, held with lineage, earlier build's
        {Case::Unread, Case::Unread, Case::Unread, Case::Unread},
        {Case::FirstOpening, Case::NoneHeld, Case::NoCommit, Case::NoCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::NoCommit, Case::NoCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::MadeOnMine, Case::DamagedCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::OlderThanMine, Case::DamagedCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::DamagedCommit, Case::DamagedCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::MadeOnMine, Case::NoCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::OlderThanMine, Case::DamagedCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::WentAnotherWay, Case::NoCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::Same, Case::Same},
        {Case::FirstOpening, Case::NoneHeld, Case::MadeOnMine, Case::MadeOnMine},
        {Case::FirstOpening, Case::NoneHeld, Case::OlderThanMine, Case::OlderThanMine},
        {Case::FirstOpening, Case::NoneHeld, Case::WentAnotherWay, Case::MadeOnMine},
        {Case::FirstOpening, Case::NoneHeld, Case::WroteOverMine, Case::MadeOnMine},
        {Case::FirstOpening, Case::NoneHeld, Case::WroteOverMine, Case::MadeOnMine},
        {Case::FirstOpening, Case::NoneHeld, Case::MadeOnMine, Case::MadeOnMine},
        {Case::FirstOpening, Case::AnotherPack, Case::AnotherPack, Case::AnotherPack},
        {Case::FirstOpening, Case::AnotherPack, Case::MadeOnMine, Case::AnotherPack},
        {Case::FirstOpening, Case::NoneHeld, Case::MadeOnMine, Case::MadeOnMine},
        {Case::FirstOpening, Case::NoneHeld, Case::WentAnotherWay, Case::OlderThanMine},
    };
    static_assert(std::size(expected) == std::size(sites));
    const WebdenMemory* memories[] = {&first, &noneHeld, &held, &earlier};
    for (std::size_t row = 0; row < std::size(sites); ++row)
        for (std::size_t column = 0; column < std::size(memories); ++column) {
            SCOPED_TRACE(testing::Message() << sites[row].site << ", memory " << column);
            const WebdenDecision decision = DecideWebdenSite(sites[row].read, *memories[column]);
            const Case want = expected[row][column];
            EXPECT_STREQ(Name(decision.site), Name(want));
            const bool silent = (want == Case::Unread && !memories[column]->Holds()) || want == Case::FirstOpening ||
                                want == Case::NoneHeld || want == Case::Same || want == Case::MadeOnMine ||
                                want == Case::WroteOverMine;
            EXPECT_EQ(decision.take, silent);
            EXPECT_EQ(decision.keepBackup, want == Case::WroteOverMine);
            // Where the record names no upload, the data file's note may.
            EXPECT_EQ(decision.readLine,
                      (want == Case::NoCommit || want == Case::DamagedCommit) && !sites[row].read.note);
        }
}

// A leader away for any number of uploads made on his is known: the record holds the newest part of the line, and
// where that part does not reach his upload, the whole line in the site's data file's note decides.
TEST(WebdenDecision, TheWholeLineKnowsALeaderAwayForAnyNumberOfUploads)
{
    for (const int away : {17, 40, 1000}) {
        SCOPED_TRACE(away);
        QStringList line;
        for (int i = away; i >= 1; --i)
            line << QString("%1").arg(i, 16, 10, QChar('0'));
        const WebdenCommit site = Upload("P", QString("%1").arg(away + 1, 16, 10, QChar('0')), away + 1, line);
        const WebdenMemory memory{.pack = "P", .held = line.last(), .lineage = {}, .knowsLineage = true, .number = 1};
        WebdenSiteRead read = SiteWith(site);
        ASSERT_TRUE(read.commit);
        const WebdenDecision first = DecideWebdenSite(read, memory);
        if (read.commit->lineage.size() == away) {
            EXPECT_STREQ(Name(first.site), "MadeOnMine");
            EXPECT_TRUE(first.take && !first.readLine);
            continue;
        }
        EXPECT_TRUE(read.commit->LineGoesOn());
        EXPECT_EQ(read.commit->line, away);
        EXPECT_STREQ(Name(first.site), "WentAnotherWay");
        EXPECT_TRUE(first.readLine && !first.take);
        const QStringList noted = WebdenNoteLines("P", site.id, WebdenLineOf({{}, line, {}}, {}));
        const std::optional<WebdenNote> note = WebdenNoteOf(noted);
        ASSERT_TRUE(note);
        EXPECT_EQ(note->pack, "P");
        EXPECT_EQ(note->upload, site.id);
        EXPECT_EQ(note->line.lineage, line);
        read.note = note;
        const WebdenDecision whole = DecideWebdenSite(read, memory);
        EXPECT_STREQ(Name(whole.site), "MadeOnMine");
        EXPECT_TRUE(whole.take && !whole.readLine);
    }
}

// An upload made on the pack's upload while its leader writes over another names both, and all they stand on, each
// once: the other's as written over, which is what tells its holder that his pack was given up.
TEST(WebdenCommit, AnUploadNamesItsParentAndWhatItWroteOver)
{
    const WebdenLine line = WebdenLineOf({"b1", {"u0"}, {}}, {{"a1", {"u0"}, {}}, {"x1", {"x0", "u0"}, {"x0"}}});
    EXPECT_EQ(line.lineage, QStringList({"b1", "u0", "a1", "x1", "x0"}));
    EXPECT_EQ(line.over, QStringList({"a1", "x1", "x0"}));
    WebdenCommit made = Upload("P", "b2", 3, line.lineage, {}, line.over);
    const std::optional<WebdenCommit> read = WebdenCommit::Parse(made.Text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->over, line.over);
    EXPECT_TRUE(read->WroteOver("a1") && !read->WroteOver("b1") && read->MadeOn("a1"));
    // Twenty years of an upload every evening fit the line; beyond its limit the oldest go.
    QStringList long_;
    for (int i = 0; i < WebdenLineLimit + 10; ++i)
        long_ << QString::number(i, 16).rightJustified(16, '0');
    EXPECT_EQ(WebdenLineOf({"n", long_, {}}, {}).lineage.size(), WebdenLineLimit);
    EXPECT_EQ(WebdenLineOf({"n", long_, {}}, {}).lineage.first(2), QStringList({"n", long_.first()}));
}

// The commit names its identity and lineage in lines of their own, which an earlier build's reader passes over; an
// earlier build's commit is known by its backup and has no lineage. A lineage longer than the record's room loses its
// oldest uploads there, and the commit says how long the whole line is.
TEST(WebdenCommit, AnUploadIsKnownByItsIdentityAndLineage)
{
    const WebdenCommit made = Upload("P", NewWebdenUploadId(), 7, {"u6", "u5"});
    ASSERT_EQ(made.id.size(), 16);
    EXPECT_NE(made.id, NewWebdenUploadId());
    const std::optional<WebdenCommit> read = WebdenCommit::Parse(made.Text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Identity(), made.id);
    EXPECT_EQ(read->lineage, made.lineage);
    EXPECT_TRUE(read->MadeOn("u5") && !read->MadeOn(made.id) && !read->MadeOn({}));

    WebdenCommit earlier = made;
    earlier.id.clear();
    earlier.lineage.clear();
    const std::optional<WebdenCommit> old = WebdenCommit::Parse(earlier.Text());
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Identity(), made.backup);
    EXPECT_TRUE(old->lineage.isEmpty());

    WebdenCommit crowded = made;
    crowded.by = QString(40, 'b');
    crowded.files.clear();
    for (const char* name : {"LN4Data.bak", "LN4Archive.bak", "LN4DataPhoto.bak", "LN4ArchivePhoto.bak"})
        crowded.files.push_back({name, 1'000'000'000, QByteArray(64, 'c'), QByteArray(32, 'd')});
    crowded.lineage.clear();
    for (int i = 0; i < 40; ++i)
        crowded.lineage << NewWebdenUploadId();
    const QByteArray text = crowded.Text();
    EXPECT_LT(text.size(), qsizetype(sizeof(WEBDEN_STATUS::commit)));
    const std::optional<WebdenCommit> kept = WebdenCommit::Parse(text);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->lineage, crowded.lineage.first(kept->lineage.size()));
    EXPECT_GE(kept->lineage.size(), 16);
    EXPECT_EQ(kept->line, 40);
    EXPECT_TRUE(kept->LineGoesOn());
}

} // namespace
