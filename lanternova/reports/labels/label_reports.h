#pragma once

// The commands of Reports > Labels/Envelopes.

void RunScoutLabels();
