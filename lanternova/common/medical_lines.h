#pragma once

#include "kvl/reports/engine.h"
#include "lanternova/data/store/members.h"

// What reports print of a member's health, from the records in memory, with the Hidden Fields preferences obeyed.

struct MedicalDetails {
    bool medications = false;
    bool allergies = false;
    bool other = false;   // the "Other" text, printed whole
    bool withName = true; // false under a heading of his own, such as a permission slip's
};

// The scout's or adult's medical data.
const struct MedicalData& MemberMedical(MemberKind kind);
// His household's home phone, or the adult's own.
const struct PHONE_NUMBER& MemberHomePhone(MemberKind kind);

// The name, the home phone and whether a health form is on file, then the contacts, doctor, insurance and forms.
// Without the name, the health form line is indented as the lines under it.
void AddMedicalBlock(Block& block, MemberKind kind, int number, const MedicalDetails& details);
// A data sheet's health lines: whether a health form is on file, over the column of the forms' dates headed as given,
// then the contacts, doctor and insurance, with their phones as `phone` writes them.
void AddHealthForms(Block& block, const MedicalData& medical, CellLayout dateHeading,
                    const std::function<QString(const PHONE_NUMBER&)>& phone);
// The special-needs category and its description, printed whole; a category without a description still shows its
// label. Nothing without a category.
void AddSpecialNeeds(Block& block, const MedicalData& medical, int labelWidth, int indent);
