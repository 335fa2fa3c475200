// The Speak menu's commands.
#include "window/speechcommands.h"

#include <span>
#include <utility>

namespace velmor {

// The model and the speech are kept by reference, so both must outlive this object.
TSpeechCommands::TSpeechCommands(const TGameModel& model, TSpeech& speech, TGuard guard)
    : model(model), speech(speech), guard(std::move(guard)) {}

void TSpeechCommands::SpeakMove() {
    guard([this] { speech.SpeakMove1Click(); });
}

void TSpeechCommands::SpeakRank(int rank) {
    // Board and side are read inside the action, so they are those of the moment the guard runs
    // it.
    guard([this, rank] { speech.SpeakRank(rank, model.CurrentBoard(), model.SideThatMoved()); });
}

void TSpeechCommands::SpeakFile(int file) {
    guard([this, file] { speech.SpeakFile(file, model.CurrentBoard(), model.SideThatMoved()); });
}

void TSpeechCommands::SpeakStatus() {
    guard([this] {
        // The span's length is fixed and doesn't tell how many moves are legal.
        speech.SpeakTurn(std::span<const TMoveInfo>(model.LegalMoves(), MaxLegalMoves + 1),
                         model.SideThatMoved());
    });
}

} // namespace velmor
