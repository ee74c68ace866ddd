#pragma once

#include <QStringList>

// The first six are the ranks, in their order.
enum class AwardCardType {
    Bobcat,
    Tiger,
    Wolf,
    Bear,
    Webelos,
    ArrowOfLight,
    TigerBead,
    GoldArrow,
    SilverArrow,
    ActivityBadge,
    Compass,
    Academic,
    Sports,
    Special,
    Training,
    Service,
};

// By type.
QStringList GetAwardCardTypeNames();
// Of the picture that the user has chosen for such cards; the file need not exist.
QString GetAwardCardImagePath(AwardCardType type);
