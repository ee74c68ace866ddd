#pragma once

#include <array>

// What edition 2006 knew of the advancement that its records number. Entry i of the subjects is entry i of the
// academics and sports regions of its advancement record; the badges number its activity badge slots.

inline constexpr std::array<const char*, 17> Academics2006 = {
    "Art",
    "Astronomy",
    "Chess",
    "Citizenship",
    "Collecting",
    "Communicating",
    "Computers",
    "Geography",
    "Geology",
    "Heritages",
    "Language & Culture",
    "Map & Compass",
    "Mathematics",
    "Music",
    "Science",
    "Weather",
    "Wildlife Conservation",
};

inline constexpr std::array<const char*, 25> Sports2006 = {
    "Archery",    "Badminton",        "Baseball",       "Basketball",   "BB Shooting", "Bicycling",
    "Bowling",    "Fishing",          "Flag Football",  "Golf",         "Gymnastics",  "Ice Skating",
    "Marbles",    "Physical Fitness", "Roller Skating", "Skating#",     "Skiing#",     "Snow Ski & Board Sports",
    "Soccer",     "Softball",         "Swimming",       "Table Tennis", "Tennis",      "Ultimate",
    "Volleyball",
};

inline constexpr std::array<const char*, 20> ActivityBadges2006 = {
    "Aquanaut (P)",  "Artist (M)",    "Athlete (P)",       "Citizen (C)",     "Communicator (C)",
    "Craftsman (T)", "Engineer (T)",  "Family Member (C)", "Fitness (P)",     "Forester (O)",
    "Geologist (O)", "Handyman (T)",  "Naturalist (O)",    "Outdoorsman (O)", "Readyman (C)",
    "Scholar (M)",   "Scientist (T)", "Showman (M)",       "Sportsman (P)",   "Traveler (M)",
};
