// Reopening the game last opened, as its file holds it now.
#include "window/chessform.h"

namespace velmor {

void TChessForm::Reopen1Click() {
    if (gameFileName.empty() || !OkToCloseForm()) return;
    const std::string name = gameFileName;
    LoadGame(name);
}

} // namespace velmor
