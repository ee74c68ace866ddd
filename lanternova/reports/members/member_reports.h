#pragma once

// The member lists and data sheets of Reports > Scout/Unit General, Points Of Contact and Other.

void RunBirthdayList();
void RunEmailList();
void RunMedicalList();
void RunPhoneList();
void RunPhotoDirectory();
void RunPhysicalExams();
void RunScoutPersonalData();
void RunScoutUserFields();
void RunServiceYears();
void RunUnitAwardsList();
void RunUnitGeneralInfo();
void RunUnitVehicles();

// Reports > Other.
void RunAdultDefinitions();
void RunMemberGroupsList();
void RunPOCCategoryList();
void RunScoutSpecialAwardsList();

// Reports > Points Of Contact.
void RunPOCList();
void RunPOCPersonalData();
