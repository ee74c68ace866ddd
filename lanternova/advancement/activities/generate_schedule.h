#pragma once

// Runs the dialog that enters a series of recurring activities, for a user who may update. It leaves in memory the
// list that it last saved to.
void GenerateSchedule();
