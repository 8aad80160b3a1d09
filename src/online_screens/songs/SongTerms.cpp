#include "online_screens/songs/SongTerms.h"

#include <string>

#include "online_screens/songs/SongLinks.h"
#include "ui/popups/FLAlertLayer.h"

namespace online_screens {

namespace {
constexpr float kWidth = 400, kTextHeight = 280;
}  // namespace

ui::FLAlertLayer* showSongTerms(ui::FLAlertLayerProtocol* delegate) {
    const std::string& site = SongLinks::get().musicSiteName;
    const std::string text =
        "Custom songs come from <cy>" + site +
        "</c>, a separate website where artists publish their own music. The songs are subject to the "
        "<cg>Creative Commons</c> licensing terms published there, and downloading a song means you accept "
        "those and any other terms of that website. Quillfen Games does not provide the songs and is not a "
        "party to their licences; it does not handle or store the files you download and takes no "
        "responsibility for their download and use. Some songs may not be allowed in the game, and Quillfen "
        "Games may block specific songs. By pressing <cl>I Accept</c> you acknowledge these terms.";
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(delegate, "Terms of Use", text, "Cancel", "I Accept",
                                                       kWidth, true, kTextHeight);
    if (!alert) return nullptr;
    alert->setTag(kSongTermsTag);
    alert->show();
    return alert;
}

}  // namespace online_screens
