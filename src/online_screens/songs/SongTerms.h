#pragma once
// The terms a player accepts once before the first custom song: the songs
// come from the music service and belong to their artists. The alert is
// tagged so its delegate can tell it from its other alerts; "I Accept" is
// its second button, and the delegate records the acceptance itself.

namespace ui {
class FLAlertLayer;
class FLAlertLayerProtocol;
}  // namespace ui

namespace online_screens {

inline constexpr int kSongTermsTag = 1;

ui::FLAlertLayer* showSongTerms(ui::FLAlertLayerProtocol* delegate);

}  // namespace online_screens
