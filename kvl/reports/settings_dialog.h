#pragma once

#include "kvl/reports/page_settings.h"

// The report window's Settings, over Report's own. True when something was changed and confirmed.
bool ChangeReportSettings(const SettingsNotice& notice);
