#pragma once

#include "kvl/foundation/widgets/form.h"

// Webelos who move on to a troop, and adults who go with them, leave in "GraduateCubs.txt" for the troop program
// Hollowcrest. They may be archived and taken out of the pack, but only once the file is safely written.
class CGraduateMembers : public FormDialog {
public:
    CGraduateMembers();

private:
    void OnOK() override;
    bool Graduate();
    void LoadScoutList(int den);
    void OnDeleteOption();

    int display = -1;
    QString folder;
    int deleteScouts = 1;
    int deleteAdults = 1;
    int toArchive = 1;
    int archive = -1;
    Combo displayBox{"Display:"};
    List scouts{"Scouts"};
    List adults{"Adults"};
    Check archiveBox{"Move deleted scouts/adults to archive", toArchive};
    Check deleteScoutsBox{"Delete graduating scouts", deleteScouts};
    Check deleteAdultsBox{"Delete graduating adults", deleteAdults};
    Combo archiveList{"Select Archive"};
};

// The lines of the graduation file, with CR LF at their ends.
QByteArray GraduateScoutLine(int scout);
QByteArray GraduateAdultLine(int adult);
