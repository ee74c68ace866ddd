#pragma once

#include <QString>

// Asking whom to link to. Nothing is written, and outside the active set nothing is offered.

// The kind of record from which the link is made. Only those not yet linked to such a record are offered.
enum class LinkFrom { Adult = 1, POC = 2, Parent = 5 };

// The names only say where the list starts. These give a record number, or for a parent a HouseholdLink; NoRecord
// for "Create New" and for Cancel; Unlinkable, after a message, for a POC who is only an organisation.
inline constexpr int Unlinkable = -2;
int SelectAdultToLink(LinkFrom caller, const QString& last, const QString& first);
int SelectPOCToLink(LinkFrom caller, const QString& last, const QString& first);
int SelectParentToLink(LinkFrom caller, const QString& last, const QString& first);

enum class SiblingChoice { NotOffered = -1, Cancelled = 0, Chosen = 1 };
// Offers the scouts who are not in ParentData's household: all, or those of exactly this last name. The chosen one
// becomes the scout index's current scout.
SiblingChoice LinkSibling(const QString& last, bool listAll);
