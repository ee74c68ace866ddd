/*
 * Lets callers start these commands through plain functions that take and return nothing.
 */
#pragma once

// The commands of Reports > Activities.

void RunActivitiesByType();
void RunActivityList();
void RunAttendanceMatrix();
void RunIndividualActivity();
void RunIndividualParticipation();
void RunParticipationSummary();
void RunActivityTotals();
void RunUnitCalendar();
void RunTourPermit();
