#pragma once

// The commands of Reports > Labels/Envelopes.

void RunScoutLabels();
// With a preset selection, the labels go to the adults that the caller put into the adult filter.
void RunAdultLabels(bool presetSelection = false);
void RunPOCLabels();
void RunFieldLabels();
// The unit's own address filled in, or five empty lines.
void RunCustomLabels(bool returnAddress);
