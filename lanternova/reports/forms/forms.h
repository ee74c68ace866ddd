#pragma once

// The commands of Reports > Forms.

void RunAdultDataForm();
void RunScoutDataForm();
void RunPOCDataForm();
void RunAdvancementRecordForm();
void RunTigerRecordForm();
