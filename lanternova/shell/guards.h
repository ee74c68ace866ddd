#pragma once

// The steps that some commands take between their gate and their dialog. False ends the command.

bool MayAddScouts();
bool MayAddAdults();
bool MayImport();
bool MayImportAfterWarning();
bool KnowsAdministratorPassword();
// Asks until the preferences name a folder that holds the mail scheduler's outbox; with Ctrl held, at least once.
bool LocateLetterkite();
// With Shift held, offers a new empty outbox first.
bool FindOutbox();

bool AcceptsActivityDeletion();
bool AcceptsDisclaimer();
bool NoteFundraiserPricing();
bool NoteScoutNET();

// These need fields that the user may be locked out of.
bool MayGraduate();
bool MayTransfer();
bool MayPlanTour();
bool MayRecharter();
bool MayEnroll();
