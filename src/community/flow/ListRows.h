#pragma once
// Registers the row classes of this folder's list kinds with the list
// views: the score rows of the leaderboards and the user search, and the
// friend, blocked, request and message rows of the social pages. The
// application calls it once at launch; tests call it in their set-up.

namespace community {

void registerListRows();

}  // namespace community
