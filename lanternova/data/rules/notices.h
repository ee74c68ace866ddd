#pragma once

// Advice that is shown until the user asks not to see it again. The numbers are places in the preferences.
enum class Notice {
    DeleteActivities = 0,
    FundraiserReturns = 1,
    FundraiserInProgress = 2,
    PermissionFormDisclaimer = 3,
    USPhoneFormat = 4,
    MasterSettings = 7,
    DuplexPrinting = 8,
    TourPermitAssistance = 9,
    PaperSaver = 10,
    ScoutNETInterface = 11,
    ScoutNETTransferFile = 12,
    SatelliteDataTransfer = 13,
    PageSettingsInRichText = 15,
    MAPIEmail = 16,
    FundraiserPricing = 17,
    ImportingData = 18,
    AwardCardImages = 20,
};

// With Cancel offered: false when the user pressed it.
bool ShowFYINotice(Notice topic, bool withCancel = false);
