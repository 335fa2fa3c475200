// Clock faces, their colours and their layout.
#include "window/gameclocks.h"

#include "settings/settingsrecord.h"

#include <QApplication>
#include <QPalette>

namespace velmor {

namespace {

// The parent deletes the face, as Qt does with child widgets, so the pointers in TGameClocks own
// nothing.
TClockFace* NewFace(QWidget* parent, const char* name, QColor face, QColor hands, QColor text) {
    auto* clock = new TClockFace(parent);
    clock->setObjectName(QString::fromLatin1(name));
    clock->SetFaceColor(face);
    clock->SetHandsColor(hands);
    clock->SetBevel(TClockBevel::bvLowered);
    // The text colour travels in the widget's palette; changing this copy has no effect until it
    // is set back.
    QPalette palette = clock->palette();
    palette.setColor(QPalette::WindowText, text);
    clock->setPalette(palette);
    clock->Reset();
    return clock;
}

} // namespace

TGameClocks::TGameClocks(QWidget* parent) {
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    WhiteClockFace = NewFace(parent, "WhiteClockFace", Qt::white, Qt::black, Qt::black);
    BlackClockFace = NewFace(parent, "BlackClockFace", Qt::black, QColor(192, 192, 192), Qt::white);
    GameClockFace = NewFace(parent, "GameClockFace", buttonFace, Qt::black, Qt::black);
}

// Stops the clock that was active but does not start the new one: that takes
// SetActiveRunning(true). Naming the clock already active changes nothing, so a running clock is
// not interrupted.
void TGameClocks::Activate(uint8_t colour) {
    TClockFace* clock = Clock(colour);
    if (clock == active) return;
    if (active) active->SetRunning(false);
    active = clock;
}

// Does nothing until Activate has chosen a clock.
void TGameClocks::SetActiveRunning(bool running) {
    if (active) active->SetRunning(running);
}

// The active clock stays chosen; only the faces are reset.
void TGameClocks::ResetPlayers() {
    WhiteClockFace->Reset();
    BlackClockFace->Reset();
    GameClockFace->Reset();
}

// The game clock is never run itself. The running player's clock is brought up to date first so
// that the sum includes it: 90 and 60 give 150.
void TGameClocks::Refresh() {
    if (active && active->Running()) active->UpdateTime();
    GameClockFace->SetFullTime(WhiteClockFace->FullTime() + BlackClockFace->FullTime());
}

// Without an active clock HasActive and the two active tick fields keep their defaults, so
// HasActive must be checked before they are used.
TClockReadings TGameClocks::Readings() const {
    TClockReadings readings;
    if (active) {
        readings.HasActive = true;
        readings.ActiveFullTicks = active->FullTicks();
        readings.ActiveLapTicks = active->LapTicks();
    }
    readings.WhiteFullTicks = WhiteClockFace->FullTicks();
    readings.BlackFullTicks = BlackClockFace->FullTicks();
    return readings;
}

// Digital wins when both displays are chosen. The height returned is the same for both layouts: 68
// for a height of 30.
int TGameClocks::Layout(int left, int top, int width, int height) {
    const TSettingsRecord& s = SettingsRecord;
    TClockFace* faces[] = {WhiteClockFace, BlackClockFace, GameClockFace};
    if (!s.ShowAnalogue && !s.ShowDigital) {
        for (TClockFace* face : faces) face->hide();
        return 0;
    }
    for (TClockFace* face : faces) face->SetDigital(s.ShowDigital);
    if (!s.ShowDigital) {
        // Analogue: two round faces at the sides, the game clock between them.
        const int size = 2 * height + 4;
        // With left 0, width 300 and height 30, White spans 0 to 64, the game clock 68 to 232 and
        // Black 236 to 300, leaving gaps of 4.
        GameClockFace->setGeometry(left + 2 * height + 8, top - 2, width - 4 * height - 16,
                                   2 * height + 8);
        WhiteClockFace->setGeometry(left, top, size, size);
        BlackClockFace->setGeometry(left + width - size, top, size, size);
    } else {
        for (TClockFace* face : faces) face->SetShowHunds(s.ShowHundredths);
        GameClockFace->setGeometry(left, top, width, height);
        // Each half gives up 2, so a width of 300 makes two faces of 148 with 4 between them.
        const int half = width / 2 - 2;
        const int playersTop = top + height + 4;
        WhiteClockFace->setGeometry(left, playersTop, half, height);
        BlackClockFace->setGeometry(left + width - half, playersTop, half, height);
    }
    for (TClockFace* face : faces) face->show();
    return 2 * height + 8;
}

} // namespace velmor
