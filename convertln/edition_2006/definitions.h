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

// A leadership position that the user lists of editions TS and 2006 delivered: its title, its code and, for a
// committee member, the number of the committee.
struct BuiltInPosition {
    const char* title;
    const char* code;
    const char* committee = "";
};
// Positions 1 to 40; the rest are free for the pack's own, as committee members.
inline constexpr std::array<BuiltInPosition, 40> BuiltInPositions = {{
    {"Executive Officer", "IH"},
    {"Chartered Org Rep", "CR"},
    {"Committee Chair", "CC"},
    {"Committee Member", "MC"},
    {"Cubmaster", "CM"},
    {"Asst Cubmaster", "CA"},
    {"Den Leader", "DL"},
    {"Den Co-Leader", "DL"},
    {"Asst Den Leader", "DA"},
    {"Webelos Leader", "WL"},
    {"Webelos Co-Leader", "WL"},
    {"Asst Webelos Leader", "WA"},
    {"Tiger Leader", "TL"},
    {"Tiger Co-Leader", "TL"},
    {"Asst Tiger Leader", "TL"},
    {"Tiger Adult Partner", "AP"},
    {"Bulk B/L Recipient", "BU"},
    {"Pack Trainer", "PT"},
    {"Den Chief", ""},
    {"", ""},
    {"Advancement Chr", "MC", "1"},
    {"Camp/High Adv Chr", "MC", "2"},
    {"Chaplain", "MC", "3"},
    {"Committee Vice-Chr", "MC", "4"},
    {"Comm Service Chr", "MC", "5"},
    {"FOS Chair", "MC", "6"},
    {"Health/Safety Chr", "MC", "7"},
    {"Membership Chr", "MC", "8"},
    {"Outdoors Chair", "MC", "9"},
    {"Popcorn Sales Chr", "MC", "10"},
    {"Publicity Chair", "MC", "11"},
    {"Scout Show Chr", "MC", "12"},
    {"Scout Week Chr", "MC", "13"},
    {"Secretary", "MC", "14"},
    {"Activities Chr", "MC", "15"},
    {"Transportation Chr", "MC", "16"},
    {"Training Chair", "MC", "17"},
    {"Treasurer", "MC", "18"},
    {"Fund Raising Chr", "MC", "19"},
    {"Web Transition Chr", "MC", "20"},
}};
