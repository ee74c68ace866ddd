#include "lanternova/comms/webden/webden_decision.h"

#include "lanternova/comms/webden/webden_set.h"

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
        return WebdenSiteCase::MadeOnMine;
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
    if (earlier && commit.number < memory.number && !memory.knowsLineage)
        return WebdenSiteCase::OlderThanMine;
    return WebdenSiteCase::WentAnotherWay;
}

} // namespace

WebdenDecision DecideWebdenSite(const WebdenSiteRead& site, const WebdenMemory& memory)
{
    WebdenSiteCase relation = WebdenSiteCase::FirstOpening;
    if (!site.listed || site.record == WebdenSiteRead::Record::Failed)
        relation = WebdenSiteCase::Unread;
    else if (memory.pack.isEmpty())
        relation = WebdenSiteCase::FirstOpening;
    else if (site.commit)
        relation = Relation(*site.commit, memory);
    else if (!memory.Holds())
        relation = WebdenSiteCase::NoneHeld;
    else
        relation = site.CommitDamaged() ? WebdenSiteCase::DamagedCommit : WebdenSiteCase::NoCommit;
    switch (relation) {
    case WebdenSiteCase::Unread:
    case WebdenSiteCase::FirstOpening:
    case WebdenSiteCase::NoneHeld:
    case WebdenSiteCase::Same:
    case WebdenSiteCase::MadeOnMine:
        return {relation, true};
    default:
        return {relation, false};
    }
}
