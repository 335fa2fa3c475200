// The program's voice: the announcement after each move, the Speak menu, the clock click and
// the place sound, played through one sound backend. The main window owns one TSpeech and
// feeds it plain engine data; nothing here knows the window. Sounds take their turns in the
// order they are asked for and no call waits for one to be heard.
#pragma once

#include "settings/settingsrecord.h"
#include "speech/sentences.h"
#include "speech/soundbackend.h"
#include "speech/wavsound.h"

#include <memory>
#include <optional>
#include <span>

namespace velmor {

// What game control knows once it has judged the position after a change.
struct TAnnouncement {
    // There is an entry at CurrentPly; Move is that entry (for a resignation or an agreed
    // draw, the pseudo-move).
    bool HasMove = false;
    TMoveInfo Move;
    uint8_t SideThatMoved = White;
    // The side that gave mate or won on time; read for those states only.
    uint8_t Winner = White;
    // The state as reported, after the window's filtering of the drawing rules.
    uint8_t State = gsNormal;
    bool GameOver = false;
};

// Whether a sound file is installed, looked up as every data file is.
bool InstalledSoundFile(const std::string& name);

class TSpeech {
public:
    // Reads "place.wav" into memory once, when it is installed.
    // The audio settings and voices are read from the settings given as they stand.
    TSpeech(const TSettingsRecord& settings, std::unique_ptr<TSoundBackend> backend);
    ~TSpeech();
    TSpeech(const TSpeech&) = delete;
    TSpeech& operator=(const TSpeech&) = delete;

    // After every report of the game state, with its level (3 after a move, 2 after a set-up,
    // lower for no sound). Remembers the move and state for the Speak Move command at any
    // level; sounds them as the AudioType setting says from level 2 on.
    void Announce(const TAnnouncement& announcement, int level);
    // The move and state last reported, sounded as after a move: the end of a jump through
    // the record, whose plies on the way were reported without sound.
    void AnnounceLast();

    // The sentences, each in the voice of the side named. A null move is no entry.
    void SpeakMove(const TMoveInfo* move, uint8_t sideThatMoved);
    void SpeakState(uint8_t state, uint8_t sideThatMoved, uint8_t winner);
    void SpeakRank(int rank, const TBoardArray& board, uint8_t sideThatMoved);
    void SpeakFile(int file, const TBoardArray& board, uint8_t sideThatMoved);
    void SpeakTurn(std::span<const TMoveInfo> legalMoves, uint8_t sideThatMoved);

    // The Speak Move command: the move last announced and its state once more, whatever
    // AudioType says, since the user asked for it.
    void SpeakMove1Click();

    // The turn passed on the clock: a click when the clock is pressed by hand and sound is on.
    void ClockClick();
    // A piece sprite reached its square; the board has checked AudioType and the game mode.
    // Plays once the sounds before it have been heard, cutting none of them off.
    void PlacePiece();
    bool HasPlaceSound() const { return placeSound.has_value(); }

    // Whether something is still being said or waits its turn.
    bool Speaking() const;
    // Cuts short what is being said and drops what waits.
    void Silence();

    // Stops any sound and lets the place sound go; later calls are silent.
    void Shutdown();

private:
    TVoices Voices() const;
    void SayMove(const TMoveInfo* move, uint8_t sideThatMoved);
    void SayState(uint8_t state, uint8_t sideThatMoved, uint8_t winner);

    const TSettingsRecord& settings;
    std::unique_ptr<TSoundBackend> backend;
    std::optional<TWavSound> placeSound;
    TAnnouncement last;
    bool shutDown = false;
};

} // namespace velmor
