/*
 * Runs the modal dialogs that edit the filters for scouts, adults and POCs. FilterDialog holds the
 * shared parts: the activation box, the search text, the member groups and the lists whose
 * selected rows stand for flags. Each derived constructor prepares its lists from the current
 * definitions and passes them to SetCriteria; OnLoad then selects rows from the flags, and OnStore
 * writes the selection back. The dialogs work directly on the global filter objects, so some
 * changes, such as those made by a reset, take effect before the dialog is closed.
 */
#include "lanternova/common/filter_dialogs.h"

#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/pick_lists.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/common/select_member_groups.h"
#include "lanternova/data/dialogs/select_den.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"

namespace {

constexpr int CriterionLimit = 29;

// What the three filter dialogs share.
class FilterDialog : public FormDialog {
protected:
    explicit FilterDialog(MemberFilter& filter)
        : FormDialog(MemberWord(filter.Kind()) + " Filter Selection", "02.12"), filter(filter)
    {
        NeverAskToSave();
        AddButton("&Reset Filter", [this] { ResetFilter(); }).Tip("Reset filter to include all members");
    }

    void SetCriteria(const Item& criteria, const QString& searchCaption)
    {
        SetContent(Stack{activate, Separator(), criteria,
                         Text(searchCaption, filter.searchText).Limit(CriterionLimit).CaptionAbove(), Gap(2),
                         Row{groupsButton, Stretch()}});
    }

    // A list whose selected entries are the flags that are set, with their count below it.
    Item FlagList(List list, const Entries& entries, std::span<bool> flags)
    {
        const Label count;
        // Captures the widgets themselves, because the local list and label objects are gone by
        // the time a selection changes.
        const auto showCount = [box = list.Get(), label = count.Get()] {
            label->setText(Format("(%d selected)", box->ItemsSelected()));
        };
        list.Multiple().Rows(8).MinChars(24).OnSelect(showCount);
        list->SetEntries(entries);
        showCount();
        flagLists.push_back({list, flags});
        return Stack{list, count};
    }

    // The scout and adult dialogs call this. The POC dialog does not, so unticking its box leaves
    // the criteria in place.
    void ResetWhenUnticked()
    {
        activate.OnChange([this] {
            if (activate.Value())
                return;
            ResetFilter();
            // Loading after the reset ticks the box again in OnLoad, so it has to be unticked
            // afterwards.
            activate.Set(false);
        });
    }

    void OnLoad() override
    {
        // Ticked whatever the filter's state, so that accepting the dialog switches the filter on
        // unless the user unticks the box.
        activate.Set(true);
        for (const auto& [list, flags] : flagLists) {
            for (int row = 0; row < list->Count(); ++row)
                list->topLevelItem(row)->setSelected(flags[list->DataAt(row)]);
        }
        ShowGroups();
    }

private:
    void OnShown() override
    {
        for (const auto& [list, flags] : flagLists) {
            // Brings the selection into view when the list is longer than its eight rows; with
            // nothing selected the list stays at its top.
            if (const std::vector<int> rows = list->SelectedRows(); !rows.empty()) {
                const int top = filter.Kind() == MemberKind::POC ? rows.back() : rows.front();
                list->scrollToItem(list->topLevelItem(top), QAbstractItemView::PositionAtTop);
            }
        }
    }

    void OnStore() override
    {
        filter.active = activate.Value();
        // Also clears the flag of an entry that was deleted since, which nobody could turn off.
        for (const auto& [list, flags] : flagLists) {
            for (int index = 0; index < std::ssize(flags); ++index)
                flags[index] = list->ItemDataSelected(index);
        }
        // The groups may have changed since they were chosen.
        filter.LoadMemberGroups(filter.groups, filter.matchAllGroups);
    }

    // Cancelling switches the filter off, even one that was active when the dialog opened.
    void OnCancel() override
    {
        filter.active = false;
        FormDialog::OnCancel();
    }

    void ResetFilter()
    {
        filter.Reset(true);
        // The fields still show the old criteria until they are loaded again from the filter.
        Load();
    }

    void SelectGroups()
    {
        CSelectMemberGroups(GroupPurpose(filter.Kind())).DoModal();
        // The caption is read from the filter again, however the group dialog was closed.
        ShowGroups();
    }

    void ShowGroups()
    {
        // Two groups give "Select Member Groups (2 selected)"; without a group the caption has no
        // count.
        const QString count = filter.groups.isEmpty() ? QString() : Format(" (%d selected)", filter.groups.size());
        groupsButton.SetCaption("Select Member &Groups" + count)
            .Tip(GroupToolTip(filter.groups, filter.matchAllGroups));
    }

    MemberFilter& filter;
    Check activate{"&Activate filter"};
    Button groupsButton{"Select Member &Groups", [this] { SelectGroups(); }};
    std::vector<std::pair<List, std::span<bool>>> flagLists;
};

class CScoutFilterSelection : public FilterDialog {
public:
    CScoutFilterSelection() : FilterDialog(ScoutFilter)
    {
        Entries dens = DenEntries();
        // Scouts without a den can be picked like a den, since the flags are indexed by den
        // number.
        dens.push_back({DenDisplayName(UnassignedDen), UnassignedDen});
        List denList("Select &den(s):");
        // A restricted user cannot change the list, so the flags are set here, before loading
        // selects the rows: for den 3, only flag 3 is true.
        if (DBAccess.IsDenRestricted()) {
            denList.SetEnabled(false);
            for (int den = 0; bool& flag : ScoutFilter.dens)
                flag = den++ == DBAccess.CurrentDen();
        }
        SetCriteria(Row{FlagList(denList, dens, ScoutFilter.dens),
                        FlagList(List("Select specific den &level(s)"),
                                 {"Tiger Scouts", "Cub Scouts", "Webelos Scouts"}, ScoutFilter.levels)},
                    "&Search for text in scout personal remarks:");
        ResetWhenUnticked();
    }
};

class CAdultFilterSelection : public FilterDialog {
public:
    CAdultFilterSelection() : FilterDialog(AdultFilter)
    {
        leaders.Tip("Includes only adults who are currently assigned to a leadership position");
        // The two boxes exclude each other: a change to one clears the other, and both may be off.
        leaders.OnChange([this] { nonLeaders.Set(false); });
        nonLeaders.Tip("Includes only adults who are not currently assigned to a leadership position");
        nonLeaders.OnChange([this] { leaders.Set(false); });
        SetCriteria(Row{FlagList(List("Select leadership &position(s):"), DefinedEntries(UserList.positionNames),
                                 AdultFilter.positions),
                        Stack{Gap(16), leaders, nonLeaders, Gap(),
                              Text("Specific &employer", AdultFilter.employer).Limit(CriterionLimit).CaptionAbove(),
                              Stretch()}},
                    "&Search for text in adult remarks:");
        ResetWhenUnticked();
    }

private:
    Check leaders{"Adult &leaders only", AdultFilter.leadersOnly};
    Check nonLeaders{"&Non-leaders only", AdultFilter.nonLeadersOnly};
};

class CPOCFilterSelection : public FilterDialog {
public:
    CPOCFilterSelection() : FilterDialog(POCFilter)
    {
        Entries skills = DefinedEntries(UserList.pocSkills);
        // The blank entry has to come first. An empty criterion is a prefix of every text, so the
        // search below stops at the blank instead of at the first real skill.
        skills.insert(skills.begin(), {"", NoRecord});
        std::vector<Item> rows{Radio({}, {"Match all entries", "Match any entry"}, POCFilter.matchAnySkill)};
        for (QString& criterion : POCFilter.skills) {
            // A skill that has been deleted would be a criterion that nobody can see.
            const auto match = std::ranges::find_if(
                skills, [&](const Entry& skill) { return skill.text.startsWith(criterion, Qt::CaseInsensitive); });
            // Stores the full text of the matching skill, as the combo needs one of its entries:
            // "swim" becomes "Swimming" if that is the first skill to begin so.
            criterion = match == skills.end() ? QString() : match->text;
            // The radio buttons already take up one row, so the numbering starts at 1.
            rows.push_back(Combo({}, skills, criterion).Name(Format("Skill/Interest %d", rows.size())).MinChars(22));
        }
        SetCriteria(
            Row{FlagList(List("Select &categories:"), DefinedEntries(UserList.pocCategories), POCFilter.categories),
                Group("Skills/Interests", Stack(rows))},
            "&Search for text in POC remarks:");
    }
};

} // namespace

void RunFilterDialog(MemberKind kind)
{
    // Built anew for each call, so the lists show the dens, positions and skills as they are now.
    if (kind == MemberKind::Scout)
        CScoutFilterSelection().DoModal();
    else if (kind == MemberKind::Adult)
        CAdultFilterSelection().DoModal();
    else
        CPOCFilterSelection().DoModal();
}
