#pragma once

#include <QString>

#include <random>
#include <span>

// Seeded damage. It falls on a share of all the fields of a record, so that none is missed for lying among padding.
class Damage {
public:
    enum Kind { WildNumbers, NearMisses, EndlessTexts, ImpossibleDates, Noise };

    Damage(Kind kind, int percent, unsigned seed) : kind(kind), percent(percent), random(seed) {}

    void Spoil(std::span<std::byte> bytes);
    // Every record of the open set. It spares only what would keep the set from opening: the counts and orders of the
    // indexes, the scouts' households, the version and the passwords.
    void SpoilOpenSet();

private:
    bool Strikes() { return int(random() % 100) < percent; }
    template <class Record>
    void SpoilRecord(const Record& sound, auto write, auto... spared);

    Kind kind;
    int percent;
    std::mt19937 random;
};
