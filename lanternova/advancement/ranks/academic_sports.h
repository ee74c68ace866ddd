#pragma once

#include "kvl/foundation/widgets/tab_dialog.h"
#include "lanternova/advancement/ranks/item_dialog.h"

// The belt loops and pins of one kind that a scout earned as a Cub Scout, or as a Webelos Scout.
class CAcademicSportsPage : public FormPage {
public:
    CAcademicSportsPage(SubjectKind kind, bool webelos);

private:
    Item Subjects(int first, int count);

    const SubjectKind kind;
    SubjectAwards& awards;
    std::array<std::vector<QWidget*>, 2> dates; // of the loops and of the pins
};

class CAdvAcademicSports : public ItemDialog<CTabDialog> {
public:
    CAdvAcademicSports();

private:
    std::array<CAcademicSportsPage, 4> pages{{{SubjectKind::Academic, false},
                                              {SubjectKind::Sports, false},
                                              {SubjectKind::Academic, true},
                                              {SubjectKind::Sports, true}}};
};
