#pragma once

#include <QStringList>

// The names of the files that make the pack's database on the Webden site.

// The site's data file, whose stamp tells an upload by a program that keeps no commit.
inline constexpr char WebdenSiteDataFile[] = "LN4Data.bak";

// The site's archives, which change there as one set, the data's first (see WebdenSetOnSite).
QStringList WebdenSiteSet();

// Whether the site's lock record, or a copy that a write of it left, is among the names listed.
bool WebdenStatusListed(const QStringList& listed);
// Whether the site holds the pack's data, by the names listed: in its own file or in a copy that a stopped upload left
// (see WebdenSetOnSite).
bool WebdenSiteHoldsData(const QStringList& listed);
