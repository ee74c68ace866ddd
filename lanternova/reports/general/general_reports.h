#pragma once

// The commands of Reports > Scout/Unit General.

void RunDenRoster();
void RunPackRoster();
