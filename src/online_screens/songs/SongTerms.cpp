/*
 * Builds and shows the alert with the terms for custom songs. It stores no answer itself: the
 * delegate passed in is handed to the alert to hear which button was pressed.
 */
#include "online_screens/songs/SongTerms.h"

#include <string>

#include "online_screens/songs/SongLinks.h"
#include "ui/popups/FLAlertLayer.h"

namespace online_screens {

namespace {
constexpr float kWidth = 400, kTextHeight = 280;
}  // namespace

ui::FLAlertLayer* showSongTerms(ui::FLAlertLayerProtocol* delegate) {
    // Read at each call, so a changed site name appears the next time the terms are shown.
    const std::string& site = SongLinks::get().musicSiteName;
    const std::string text =
        "Custom songs come from <cy>" + site +
        "</c>, a separate website where artists publish their own music, and every song belongs to the "
        "artist who made it. The songs are subject to the <cg>Creative Commons</c> licensing terms published "
        "on that website, and by downloading a song you accept those terms and any other terms of that "
        "website. Quillfen Games does not provide the songs and is not a party to the licence between you "
        "and an artist. It does not handle or store the files you download and takes no responsibility for "
        "the download of a song or for the way you use it. An artist or the website may withdraw a song at "
        "any time, some songs may not be allowed in the game, and Quillfen Games may block specific songs. "
        "Use a song only as its licence allows. By pressing <cl>I Accept</c> you acknowledge that you have "
        "read these terms and agree to them.";
    // "Cancel" is the first button and "I Accept" the second; swapping them would reverse the
    // meaning of the isButton2 flag a delegate receives.
    ui::FLAlertLayer* alert = ui::FLAlertLayer::create(delegate, "Terms of Use", text, "Cancel", "I Accept",
                                                       kWidth, true, kTextHeight);
    if (!alert) return nullptr;
    // The tag lets a delegate that handles several alerts recognise this one, and it is set before
    // the alert can be answered.
    alert->setTag(kSongTermsTag);
    alert->show();
    return alert;
}

}  // namespace online_screens
