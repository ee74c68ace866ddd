#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "kvl/reports/engine.h"

#include <functional>

// Begins a report under the preferences' page settings and fonts. Label lines above 0 mean mailing labels of so many
// lines, below 0 award card labels. When it is false the builder must stop; the user knows why.
bool StartReport(bool pageNumbers = true, int labelLines = 0, PageKind kind = PageKind::Portrait);

// Shows the finished report. After the user has changed its settings, rebuild is called, from StartReport to
// EndReport, and the report is shown again; without it the settings cannot be changed. Such changes end with the
// window. A report with pictures may not be saved.
void PreviewReport(const std::function<bool()>& rebuild, bool maySave = true);

// These mark the open page, and the pages that it runs on to, as a member's.
// ScoutData holds the scout; his household is read into ParentData.
void SetScoutPageRecipients(int scout);
void SetPageRecipients(const QString& member, const std::array<FixedText<60>, 2>& email,
                       const std::array<std::int32_t, 2>& emailReports);
// A name that the records keep with question marks for letters they could not store (a name in another script) no
// longer tells its member's file from another's: his file is also named by his nickname, or else by his record.
void TagPageMember(const FULL_NAME& name, int number);
