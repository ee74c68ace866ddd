#pragma once

// Whether ScoutNET output may be produced. If not, the user is told and offered the list of what is missing.
bool CheckScoutNETData();
// That list, ready to be shown.
bool BuildMissingScoutNETDataReport();
