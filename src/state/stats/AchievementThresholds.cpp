/*
 * Builds the table that links each statistic number to its achievements and their target values.
 * Small helpers generate regular series and number the identifiers; thresholdsForStat builds all
 * rows on the first call and then hands out references to them. The position of a value decides
 * its identifier, so inserting a value in the middle of a family renumbers those after it.
 */
#include "state/stats/AchievementThresholds.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "state/achievements/AchievementRewards.h"

namespace state {

namespace {

// A target of 0 cannot be used as a divisor, so readers of the table must treat it as a separate
// case.
constexpr int kAboveZero = 0;

// A family of numbered achievements "name01", "name02"... with their values.
struct Family {
    const char* name;
    std::vector<int> values;
};

// Numbers start at 01 with two digits: the family "jump" turns 1000 into "jump01" and 10000 into
// "jump02", each behind the common prefix.
void addFamily(std::vector<AchievementThreshold>& row, const Family& family) {
    for (std::size_t i = 0; i < family.values.size(); ++i)
        row.push_back({fmt::format("{}{}{:02}", kAchievementPrefix, family.name, i + 1), family.values[i]});
}

// Gives count values from first upwards: steps(1500, 500, 6) is 1500, 2000, 2500, 3000, 3500,
// 4000. A count of zero or less gives an empty list.
std::vector<int> steps(int first, int step, int count) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) values.push_back(first + step * i);
    return values;
}

// The first list is taken by value, so it can be extended and returned without changing the
// caller's.
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// For identifiers that plain numbering cannot produce, such as "secret02b" between "secret02" and
// "secret03".
void addNamed(std::vector<AchievementThreshold>& row,
              std::initializer_list<std::pair<const char*, int>> items) {
    for (const auto& [name, value] : items) row.push_back({std::string(kAchievementPrefix) + name, value});
}

// The index is the statistic number. Rows 0 and 3 stay empty, which means no achievements.
std::array<std::vector<AchievementThreshold>, 13> buildRows() {
    std::array<std::vector<AchievementThreshold>, 13> rows;
    addFamily(rows[1], {"jump", {1000, 10000, 20000, 50000, 100000}});
    addFamily(rows[2], {"attempt", {100, 500, 2000, 10000, 20000}});
    addFamily(rows[4], {"custom", {kAboveZero, 10, 50, 100, 200, 300, 500, 1000}});
    addFamily(rows[5], {"demon", {kAboveZero, 2, 3, 4, 5, 10, 15, 20, 30, 40, 50}});
    // Sixteen targets: 100 to 1000 by hundreds, then 1500 to 4000 by five hundreds.
    addFamily(rows[6], {"stars", joined(steps(100, 100, 10), steps(1500, 500, 6))});
    addFamily(rows[7], {"mappacks", joined({kAboveZero}, steps(5, 5, 9))});
    addFamily(rows[8], {"coins", steps(5, 5, 24)});
    addNamed(rows[9], {{"secret01", kAboveZero},
                       {"secret02", 50},
                       {"secret02b", 100},
                       {"secret03", 200},
                       {"secret03b", 500}});
    addNamed(rows[10], {{"like02", 100}, {"like02b", 500}, {"like03", 1000}, {"like04", 2000}});
    addNamed(rows[11],
             {{"rateDiff02", 100}, {"rateDiff02b", 500}, {"rateDiff03", 1000}, {"rateDiff04", 2000}});
    // Twenty-one targets: above 0, then 10 to 200 by tens. GameStatsManager repeats this count and
    // this rule when it checks user coins, so they must change together.
    addFamily(rows[12], {"usercoins", joined({kAboveZero}, steps(10, 10, 20))});
    return rows;
}

}  // namespace

const std::vector<AchievementThreshold>& thresholdsForStat(int stat) {
    static const auto rows = buildRows();
    static const std::vector<AchievementThreshold> none;
    // Numbers outside the table share one empty list, so callers can loop over the result without
    // a check.
    if (stat < 1 || stat >= static_cast<int>(rows.size())) return none;
    return rows[static_cast<std::size_t>(stat)];
}

}  // namespace state
