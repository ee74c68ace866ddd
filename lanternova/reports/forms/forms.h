#pragma once

// The commands of Reports > Forms.

struct ACTIVITY_SUMMARY;

void RunAdultDataForm();
void RunScoutDataForm();
void RunPOCDataForm();
void RunAdvancementRecordForm();
void RunTigerRecordForm();
// The menu's, for any outing; and the activity editor's, for its activity and its den or WholePack.
void RunPermissionForm();
void RunPermissionFormFor(const ACTIVITY_SUMMARY& activity, int den);
