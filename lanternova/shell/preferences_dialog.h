#pragma once

// File > Preferences, and afterwards whatever else must follow the new settings.
void EditPreferences();
