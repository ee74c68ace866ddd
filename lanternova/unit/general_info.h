/*
 * Puts the pack's general data on one form, its fields constructed with the members of the global
 * UnitInfo record that they show. The three item functions build the parts of the form, and the
 * overrides for checking, saving and discarding steer how an edit ends.
 */
#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/person_widgets.h"
#include "lanternova/data/records/unit_info.h"

// The pack's charter, meeting place, mail address and vehicles.
class CPackGeneralInfo : public FormDialog {
public:
    explicit CPackGeneralInfo(bool focusExpiration = false);

private:
    Item Identity();
    Item Charter();
    Item Details();

    bool OnCheck() override;
    bool MaySave(bool ask) override;
    bool Save() override;
    // Reads the record anew, so that UnitInfo, which other forms share, goes back to its stored
    // values.
    void OnDiscard() override { UnitInfo.Read(); }
    void FocusMissing(int item) const;

    QString photoPath;
    bool centuryUnknown = false; // the original charter date was typed with a two-digit year

    Text district{"District Name:", UnitInfo.district};
    Date originalCharter{"Original Charter Date:", UnitInfo.originalCharterDate};
    Date expiration{"Expiration:", UnitInfo.charterExpiration};
    Text organization{"Charter Organization:", UnitInfo.organization};
    AddressBlock charterAddress{"Address 1:", UnitInfo.organizationAddress, "Address 2:"};
    PhoneRow charterPhone{"Charter Phone:", UnitInfo.organizationPhone};
    Text meetingPlace{"Meeting Place:", UnitInfo.meetingPlace};
    AddressBlock meetingAddress{"Address 1:", UnitInfo.meetingAddress, "Address 2:"};
    PhoneRow meetingPhone{"Meeting Phone:", UnitInfo.meetingPhone};
};
