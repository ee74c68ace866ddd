#pragma once

// Reports > Council Recharter: the yearly renewal of the charter, and members who join between renewals. Both end in
// the ScoutNET file for the council.
void RunAnnualRecharter();
void RunAdditionalEnrollment();
