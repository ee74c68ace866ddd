#pragma once

// For an import that brings the whole pack anew: takes every scout with his household, and if asked every adult, out
// of the active set, with his photo, attendance, groups, den, charter marks and the family links to him. Points of
// contact stay, without links to anyone taken. Run it only once the new members have been read whole: it cannot be
// undone. False after telling the user, and then some may be gone.
bool RemoveAllMembers(bool adultsToo);
