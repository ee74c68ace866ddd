#pragma once

#include <QStringList>

#include <algorithm>

// Whether a list of skills has every term of a filter or, with anyTerm, at least one. A term matches a skill that
// begins with it, whatever the case. Blank terms do not count, and a filter without terms lets everyone through.
bool CheckSkill(const auto& skills, bool anyTerm, const auto& terms)
{
    QStringList wanted;
    for (const auto& term : terms)
        wanted << QString(term).trimmed();
    wanted.removeAll("");
    const auto known = [&](const QString& term) {
        return std::ranges::any_of(skills,
                                   [&](const QString& skill) { return skill.startsWith(term, Qt::CaseInsensitive); });
    };
    return anyTerm && !wanted.isEmpty() ? std::ranges::any_of(wanted, known) : std::ranges::all_of(wanted, known);
}

// A point of contact has more and longer skills, but the same rule.
bool CheckPOCSkill(const auto& skills, bool anyTerm, const auto& terms)
{
    return CheckSkill(skills, anyTerm, terms);
}
