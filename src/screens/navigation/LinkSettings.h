#pragma once
// The web addresses and the mailbox the screens open. Every one is a setting
// the application fills at launch (the FAQ, the two sites and the mailbox by
// default with the online service's own pages and its operator's mailbox); an
// empty address opens nothing.

#include <string>

namespace screens {

struct LinkSettings {
    std::string makerSite;
    std::string musicServicePage;
    std::string faqPage;
    std::string engineSite;
    std::string supportMail;

    static LinkSettings& get() {
        static LinkSettings settings;
        return settings;
    }
};

// Opens the address in the platform's browser unless it is empty.
void openAddress(const std::string& address);

}  // namespace screens
