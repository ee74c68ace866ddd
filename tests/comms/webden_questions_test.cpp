#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/comms/webden/webden_site.h"
#include "tests/support/empty_pack.h"

namespace {

using WebdenQuestions = EmptyPack;

// What a step has said is told before it asks, by either kind of question, so that the leader answers knowing it.
TEST_F(WebdenQuestions, WhatAStepSaidIsToldBeforeItsQuestion)
{
    const std::function<bool(WebdenSite&)> questions[] = {
        [](WebdenSite& site) { return site.Ask("Would you like to try again?", "Webden Login"); },
        [](WebdenSite& site) { return site.Ask([] { return YesNo("Would you like to try again?", "Webden Login"); }); },
    };
    for (const auto& question : questions) {
        bool answered = false;
        leader.Start([&] {
            answered = WithWebdenSite(nullptr, "Downloading Database", [&](WebdenSite& site) {
                site.Say("Unable to download LN4Data.bak.", "Webden Download", true);
                return question(site);
            });
        });
        leader.Answer("Unable to download LN4Data.bak.").Answer("Would you like to try again?", "Yes");
        EXPECT_TRUE(answered);
        EXPECT_EQ(leader.Front(), nullptr) << "nothing is left to tell as the step ends";
    }
}

} // namespace
