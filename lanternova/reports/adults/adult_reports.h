#pragma once

// The commands of Reports > Adult Members.

void RunAdultPersonalData();
void RunAdultWorksheet();
void RunAdultsHavingNeeding();
void RunLeaderPhoneList();
void RunLeaderRoster();
void RunAdultTrainingList();
void RunAdultTrainingMatrix();
void RunTrainingStatus();
void RunAdultUserFields();
