#pragma once

// A member's marks must leave the attendance records with him, or whoever gets his record number inherits them.
// Outside the active set there is nothing to do. False when a record could not be read or written.

// A scout who only changes dens keeps the pack's activities.
bool ClearScoutAttendance(int scout, bool alsoPackActivities);
bool ClearAdultAttendance(int adult);

// For a deleted activity of a den or of WholePack. The dens share their attendance records, so a den clears only its
// own scouts. The result is left in Attend.
bool ClearActivityAttendance(int activity, int den);
