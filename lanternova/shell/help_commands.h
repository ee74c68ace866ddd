#pragma once

// The commands of the Help menu.

void ShowHelpContents();
void ShowManual();
// The handheld companion's pages of the help.
void ShowRoamerManual();
// There is a page of questions only where the setting "Addresses/FAQ" names one.
bool HasFAQ();
void ShowFAQ();
void ShowLicense();
void ShowTipOfTheDay();
