#pragma once
// What the application connects once at launch for the progress screens: the
// row classes of the statistics and achievements lists, the achievement
// banner, and the main menu's ways to the garage and the two lists.

namespace screens {

struct ScreenLinks;

// Statistics rows (StatsCell) and achievement rows (AchievementCell) for the list views.
void registerListRows();
// The banner the achievement queue shows (AchievementBar).
void registerAchievementBar();
// The garage scene and the openers of the achievements and statistics lists.
void linkGarageAndLists(ScreenLinks& links);

}  // namespace screens
