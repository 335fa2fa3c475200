// The Speak menu: the last move with its state once more, one rank or file of the board, and
// whose turn it is; and what was said last.
#include "control/chessform.h"

#include "control/spokenlog.h"
#include "speech/speech.h"

#include <span>

namespace velmor {

const std::vector<std::string>& TChessForm::LastSpoken() const {
    return spokenLog->LastSpoken();
}

void TChessForm::SpeakMove1Click() {
    Guarded([this] { speech->SpeakMove1Click(); });
}

void TChessForm::SpeakRankClick(int tag) {
    Guarded([this, tag] { speech->SpeakRank(tag, model.CurrentBoard(), model.SideThatMoved()); });
}

void TChessForm::SpeakFileClick(int tag) {
    Guarded([this, tag] { speech->SpeakFile(tag, model.CurrentBoard(), model.SideThatMoved()); });
}

void TChessForm::SpeakStatus1Click() {
    Guarded([this] {
        speech->SpeakTurn(std::span<const TMoveInfo>(model.LegalMoves(), MaxLegalMoves + 1),
                          model.SideThatMoved());
    });
}

} // namespace velmor
