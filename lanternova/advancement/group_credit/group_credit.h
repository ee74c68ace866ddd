#pragma once

#include "lanternova/advancement/group_credit/group_credit_dialog.h"
#include "lanternova/data/rules/rank_checks.h"
#include "lanternova/members/awards_training.h"

// A rank's requirements, their parts and its badge.
class CGroupCreditRank : public GroupCreditDialog {
public:
    explicit CGroupCreditRank(Rank rank);

private:
    void BeginGroup() override { checker = {}; }
    QString Credit(int member, const QString& date) override;

    const Rank rank;
    CCheckListControl requirements;
    std::optional<CCheckListControl> parts;
    RankChecker checker;
};

// One more credit for each ticked part, or for each ticked elective where it has no parts.
class CGroupCreditElectives : public GroupCreditDialog {
public:
    explicit CGroupCreditElectives(Rank rank);

private:
    QString Credit(int member, const QString& date) override;

    const Rank rank;
    CCheckListControl parts;
};

// Webelos activity badges and their requirements.
class CGroupCreditWAB : public GroupCreditDialog {
public:
    CGroupCreditWAB();

private:
    QString Credit(int member, const QString& date) override;

    CCheckListControl badges;
    CCheckListControl parts;
};

// Belt loops and pins. They count as a Webelos Scout's from the day on which he became one.
class CGroupCreditAcademicSports : public GroupCreditDialog {
public:
    CGroupCreditAcademicSports();

private:
    QString Credit(int member, const QString& date) override;

    CCheckListControl academics;
    CCheckListControl sports;
};

// Special awards or training.
class CGroupCredit : public GroupCreditDialog {
public:
    explicit CGroupCredit(CreditKind credits);

private:
    void Define();
    QString Credit(int member, const QString& date) override;

    const CreditKind credits;
    CCheckListControl items;
};
