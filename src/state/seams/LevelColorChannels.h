#pragma once
// Where a level's colour channel definitions live. The level settings hold
// one and read and write it only through this interface. Gameplay's effect
// manager implements it and the application installs a maker for it, so the
// settings then hold a full effect manager; until a maker is installed they
// hold a plain table (ColorChannelTable).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/Node.h"
#include "state/levels/ColorChannelData.h"

namespace state {

class LevelColorChannels : public engine::Node {
  public:
    using Maker = std::function<LevelColorChannels*()>;

    // The stored definition of the channel, or a default one carrying its id.
    virtual ColorChannelData colorChannel(int channel) const = 0;
    // Stores the definition under its own channel id, in place of a stored
    // one (which keeps its position). Callers pass ids in 0..1100 only.
    virtual void setColorChannel(const ColorChannelData& data) = 0;
    // Every stored definition, in the order the channels were first stored.
    virtual std::vector<ColorChannelData> colorChannels() const = 0;

    // A new, empty store from the installed maker, else a plain table.
    static LevelColorChannels* create();
    // Installed once by the application; an empty maker restores the table.
    static void setMaker(Maker maker);

    // The level's colour channel list: the channel string of every definition
    // that differs from a default one, each followed by "|".
    std::string getListString() const;
    // Stores each definition of a list, a later one replacing an earlier one
    // of the same channel. Definitions whose channel or copied channel lies
    // outside the tables are skipped: downloaded levels are not trusted.
    void setupFromListString(std::string_view list);
};

}  // namespace state
