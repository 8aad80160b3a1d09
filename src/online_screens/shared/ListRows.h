#pragma once
// Registers the row classes of this folder's list kinds with the list
// views: level rows (levels and own levels) and map pack rows. The
// application calls it once at launch; tests call it in their set-up.

namespace online_screens {

void registerListRows();
// The official song rows and the downloaded song rows.
void registerSongRows();

}  // namespace online_screens
