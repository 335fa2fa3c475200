// The three chess clock faces of the main window: one per player and one for the whole game,
// the clock of the side on move (the game model drives them as its players' clocks), and
// their layout under the turn panel.
#pragma once

#include "game/playerclocks.h"
#include "widgets/clockface.h"

#include <QRect>

namespace velmor {

class TGameClocks : public TPlayerClocks {
public:
    // The faces are children of parent and get their colours and object names here.
    explicit TGameClocks(QWidget* parent);

    TClockFace* WhiteClockFace;
    TClockFace* BlackClockFace;
    TClockFace* GameClockFace;

    // White 0, Black 1.
    TClockFace* Clock(uint8_t colour) const {
        return colour == 0 ? WhiteClockFace : BlackClockFace;
    }
    TClockFace* ActiveClock() const { return active; }
    void Activate(uint8_t colour) override;
    void SetActiveRunning(bool running) override;
    // The game clock is reset with the players'.
    void ResetPlayers() override;
    TClockReadings Readings() const override;

    // Brings the running clock up to the wall clock and sums the game clock.
    void Refresh();

    // Lays the clocks out in the rectangle of the turn panel (left, width, height) below top;
    // hides them when neither display is chosen. Returns the height they take.
    int Layout(int left, int top, int width, int height);

private:
    TClockFace* active = nullptr;
};

} // namespace velmor
