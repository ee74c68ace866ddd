/*
 * Declares entry points without parameters or results, so a caller needs no dialog class;
 * RunRankAwardDetails, for one, creates its dialog itself.
 */
#pragma once

// The commands of Reports > Awards/Advancement.

void RunAdvancementSummary();
void RunBadgeProgress();
void RunAdvancementRecord();
void RunTigerRecord();
void RunActivityBadgeMatrix();
void RunActivityBadgesInProgress();
void RunActivityBadgeProgressMatrix();
void RunDenRecord();
void RunScoutsHavingNeeding();
void RunAcademicSportsDetails();
void RunElectiveDetails();
void RunRankAwardDetails();
void RunActivityBadgeDetails();
void RunFaithInGodDetails();
void RunPackDenAwards();
