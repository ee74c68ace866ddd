#pragma once

// The commands of the reports that a pack designs itself, under Reports > Custom and Scout/Unit General.

void RunCustomScouts();
void RunCustomAdults();
void RunGeneralWorksheet();
void RunGeneralMatrix();
