#pragma once

// The rank sections of the Cub/Webelos Advancement Record, for the scout whose records are in memory.

// Bobcat, Wolf and Bear with beads and group counts, the electives and the arrow points.
void PrintCubSection();
// The activity badges, compass points, Webelos and Arrow of Light.
void PrintWebelosSection();
