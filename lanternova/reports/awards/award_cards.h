#pragma once

#include "lanternova/reports/awards/awards_list.h"

class QWidget;

// The ceremony's paper after an awards report: award cards with their pictures, and labels for award packets and
// award cards. They read the awards list that the report's run left.

// One card of each award whose card type is switched on, four across a landscape page. The page and font settings
// that it changes are the caller's to put back. True when cards were printed and can be shown.
bool PrintAwardCards(const AwardList& list, const AwardPrintOptions& options);
// A packet label for each scout who receives awards and, when asked, a label for each award card. True when labels
// were printed and can be shown.
bool PrintAwardLabels(const AwardList& list, const AwardPrintOptions& options);

// "Award Card Settings": card margins, spacing, the card types to print and their pictures.
void RunAwardCardSettings(QWidget* parent);
// "Labels For Award Packets/Cards": the label sheet of the award labels. True on OK.
bool RunAwardPacketLabels();
