#pragma once
// The animated monsters' rigs: which parts each body has, where they sit in
// every frame of its animations, and the animation types the game plays on
// them. The game numbers a body's parts by their order here and gives some of
// them roles (the chomper's part 1 carries its face, the crawler's and the
// stalker's part 0 is their colour part and part 1 their glowing body), so
// the orders are fixed.

#include <string>
#include <vector>

#include "../PartAnimPlist.h"

namespace art::families {

struct MonsterRig {
    TypeDefinition type;
    std::vector<PartTexture> parts;
    // The placements of frame `index` (from 0) of the animation `name`.
    std::vector<PartPlacement> (*pose)(const std::string& name, int index);
};

// The part-animated monsters, each with its description file.
const std::vector<MonsterRig>& monsterRigs();
std::string monsterAnimDescPlist(const MonsterRig& rig);
// Every monster type, the sludge (drawn frame by frame) too.
std::vector<TypeDefinition> monsterTypes();

}  // namespace art::families
