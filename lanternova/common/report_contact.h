#pragma once

// Puts the Cubmaster's name, e-mail addresses and home phone into the report's header. Comes after StartReport.
// It is FindCubmaster that gives the result and leaves him in AdultData; without fill that is all.
bool SetReportContact(bool fill, bool addWebsite = false);
