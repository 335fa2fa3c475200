// The three chess clocks of the main window: one per player and one for the whole game, the
// clock of the side on move, and their layout under the turn panel.
#pragma once

#include "control/timecontrol.h"
#include "controls/clockface.h"

#include <QRect>

namespace velmor {

class TGameClocks {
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
    // Makes the clock of a side the active one, stopping the one that was (without restarting
    // the new one).
    void Activate(uint8_t colour);
    void ClearActive() { active = nullptr; }

    // Both player clocks to zero and stopped; the active clock stays chosen.
    void ResetPlayers();
    // Brings the running clock up to the wall clock and sums the game clock.
    void Refresh();
    TClockReadings Readings() const;

    // Lays the clocks out in the rectangle of the turn panel (left, width, height) below top;
    // hides them when neither display is chosen. Returns the height they take.
    int Layout(int left, int top, int width, int height);

private:
    TClockFace* active = nullptr;
};

} // namespace velmor
