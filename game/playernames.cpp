// The names of the sides that other programs play, in the game information.
#include "game/gamemodel.h"

#include "platform/messagebox.h"

namespace velmor {

void TGameModel::NamePlayers() {
    bool changed = false;
    for (uint8_t colour : {White, Black}) {
        const bool computers =
            players == plAutoPlay || players == (colour == White ? plPlayBlack : plPlayWhite);
        const TPlayer& player = PlayerOf(colour);
        if (!computers || player.BuiltIn()) continue;
        std::string& tag = gameInfo[colour == White ? giWhite : giBlack];
        // A name the user typed stays.
        if (!tag.empty() && tag != "?" && tag != ApplicationTitle() && tag != namedTags[colour])
            continue;
        const std::string name = player.GameName();
        if (name.empty() || tag == name) continue;
        tag = name;
        namedTags[colour] = name;
        changed = true;
    }
    if (changed) Tell().PlayersNamed();
}

} // namespace velmor
