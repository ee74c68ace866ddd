#include "lanternova/comms/webden/webden_decision.h"

#include "lanternova/comms/webden/webden_set.h"

#include <cstring>

bool WebdenSiteRead::CommitDamaged() const
{
    return record == Record::Damaged || (record == Record::Read && WebdenCommitDamaged(status));
}

bool WebdenSiteRead::HoldsData() const
{
    return listed && WebdenSiteHoldsData(*listed);
}

namespace {

WebdenSiteCase Relation(const WebdenCommit& commit, const WebdenMemory& memory)
{
    if (!memory.Holds())
        return commit.pack == memory.pack ? WebdenSiteCase::NoneHeld : WebdenSiteCase::AnotherPack;
    // By identity and lineage, whatever the pack's name says: an upload made on this computer's is this pack's.
    // An earlier build's memory knows the upload by its backup.
    if (commit.Identity() == memory.held || (!memory.knowsLineage && commit.backup == memory.held))
        return WebdenSiteCase::Same;
    if (commit.MadeOn(memory.held))
        return commit.WroteOver(memory.held) ? WebdenSiteCase::WroteOverMine : WebdenSiteCase::MadeOnMine;
    if (memory.lineage.contains(commit.Identity()))
        return WebdenSiteCase::OlderThanMine;
    if (commit.pack != memory.pack)
        return WebdenSiteCase::AnotherPack;
    // Where one side was written by an earlier build, which names no lineage, its number says as much as that build
    // knew: a higher one was uploaded after, a lower one is older. Between two that name their lineage, a number
    // tells nothing.
    const bool earlier = !memory.knowsLineage || commit.id.isEmpty();
    if (earlier && commit.number > memory.number)
        return WebdenSiteCase::MadeOnMine;
    // An upload made on an earlier build's, which was made after this computer's.
    if (commit.earlier > memory.number && memory.number > 0)
        return WebdenSiteCase::MadeOnMine;
    if (earlier && commit.number < memory.number && !memory.knowsLineage)
        return WebdenSiteCase::OlderThanMine;
    return WebdenSiteCase::WentAnotherWay;
}

// The commit with the whole line that the note names.
WebdenCommit Whole(WebdenCommit commit, const std::optional<WebdenNote>& note)
{
    if (note) {
        const WebdenLine line = WebdenLineJoined({commit.lineage, commit.over}, note->line);
        commit.lineage = line.lineage;
        commit.over = line.over;
        commit.line = std::max<qint64>(commit.line, commit.lineage.size());
    }
    return commit;
}

bool Silent(WebdenSiteCase relation)
{
    switch (relation) {
    case WebdenSiteCase::FirstOpening:
    case WebdenSiteCase::NoneHeld:
    case WebdenSiteCase::Same:
    case WebdenSiteCase::MadeOnMine:
    case WebdenSiteCase::WroteOverMine:
        return true;
    default:
        return false;
    }
}

} // namespace

WebdenDecision DecideWebdenSite(const WebdenSiteRead& site, const WebdenMemory& memory)
{
    WebdenSiteCase relation = WebdenSiteCase::FirstOpening;
    // What a commit with a damaged check still says of its upload weighs as much as a whole one; its files are read
    // as the site holds them.
    std::optional<WebdenCommit> commit = site.commit;
    if (!commit && site.record == WebdenSiteRead::Record::Read && WebdenCommitDamaged(site.status) && memory.Holds() &&
        memory.knowsLineage)
        if (const std::optional<WebdenCommit> salvaged = WebdenCommit::Salvage(
                QByteArray(site.status.commit, qsizetype(strnlen(site.status.commit, sizeof(site.status.commit)))));
            salvaged && salvaged->pack == memory.pack) {
            commit = salvaged;
            // Its number may be the damage.
            commit->number = 0;
        }
    // Else what the data file's note says of its upload, where the opening fetched it.
    if (!commit && site.note && !site.note->upload.isEmpty() && site.note->pack == memory.pack && memory.Holds() &&
        memory.knowsLineage)
        commit = WebdenCommit{.pack = site.note->pack,
                              .id = site.note->upload,
                              .lineage = site.note->line.lineage,
                              .over = site.note->line.over};
    if (!site.listed || site.record == WebdenSiteRead::Record::Failed)
        relation = WebdenSiteCase::Unread;
    else if (memory.pack.isEmpty())
        relation = WebdenSiteCase::FirstOpening;
    else if (commit)
        relation = Relation(Whole(*commit, site.note), memory);
    else if (!memory.Holds())
        relation = WebdenSiteCase::NoneHeld;
    else
        relation = site.CommitDamaged() ? WebdenSiteCase::DamagedCommit : WebdenSiteCase::NoCommit;
    if (relation == WebdenSiteCase::Unread)
        // Nothing is known of the site: an upload that this computer holds stays.
        return {relation, !memory.Holds()};
    WebdenDecision decision{relation, Silent(relation), relation == WebdenSiteCase::WroteOverMine};
    // Where the record's part of the line does not reach this computer's upload, the whole line may.
    // So may the note where the record names no upload.
    decision.readLine =
        !site.note && ((relation == WebdenSiteCase::WentAnotherWay && commit && commit->LineGoesOn()) ||
                       relation == WebdenSiteCase::NoCommit || relation == WebdenSiteCase::DamagedCommit);
    return decision;
}
