#include "lanternova/comms/webden/webden_decision.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Case = WebdenSiteCase;

// Three uploads of pack P, each made on the one before, and others beside them.
WebdenCommit Upload(const QString& pack, const QString& id, qint64 number, const QStringList& lineage,
                    const QString& backup = {})
{
    return {.pack = pack,
            .number = number,
            .backup = backup.isEmpty() ? "backup-of-" + id : backup,
            .files = {{"LN4Data.bak", 100, QByteArray(64, 'a')}},
            .id = id,
            .lineage = lineage};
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
    constexpr const char* names[] = {"Unread",        "FirstOpening",   "NoneHeld", "Same",          "MadeOnMine",
                                     "OlderThanMine", "WentAnotherWay", "NoCommit", "DamagedCommit", "AnotherPack"};
    return names[int(relation)];
}

// Every site an opening may meet, beside every memory that a computer may have of the pack: a leader's pack is
// replaced without a question only by his own upload or one made on it.
TEST(WebdenDecision, EverySiteBesideEveryMemory)
{
    const WebdenCommit newer = Upload("P", "u3", 3, {"u2", "u1"});
    QByteArray badCheck = newer.Text();
    badCheck.replace("Number 3", "Number 4");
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
        {"a commit with a bad check", SiteWith(std::nullopt, WebdenSiteRead::Record::Read, badCheck)},
        {"a record cut short", SiteWith(std::nullopt, WebdenSiteRead::Record::Damaged)},
        {"the same upload", SiteWith(Upload("P", "u2", 2, {"u1"}, "b2"))},
        {"an upload made on it", SiteWith(newer)},
        {"an upload that it was made on", SiteWith(Upload("P", "u1", 1, {}))},
        {"an upload made apart, on its parent", SiteWith(Upload("P", "u2b", 3, {"u1"}))},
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
        {Case::FirstOpening, Case::NoneHeld, Case::DamagedCommit, Case::DamagedCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::DamagedCommit, Case::DamagedCommit},
        {Case::FirstOpening, Case::NoneHeld, Case::Same, Case::Same},
        {Case::FirstOpening, Case::NoneHeld, Case::MadeOnMine, Case::MadeOnMine},
        {Case::FirstOpening, Case::NoneHeld, Case::OlderThanMine, Case::OlderThanMine},
        {Case::FirstOpening, Case::NoneHeld, Case::WentAnotherWay, Case::MadeOnMine},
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
            const bool silent = want == Case::Unread || want == Case::FirstOpening || want == Case::NoneHeld ||
                                want == Case::Same || want == Case::MadeOnMine;
            EXPECT_EQ(decision.take, silent);
        }
}

// The commit names its identity and lineage in lines of their own, which an earlier build's reader passes over; an
// earlier build's commit is known by its backup and has no lineage. A lineage longer than its length, or than the
// record's room, loses its oldest uploads.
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
    EXPECT_EQ(kept->lineage, crowded.lineage.first(WebdenLineageLength));
}

} // namespace
