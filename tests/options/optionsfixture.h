// One options dialog in a clean world: a temporary program folder with a small language
// file, the live settings at their defaults, scripted message boxes, and a host that records
// what the window was asked to show.
#pragma once

#include "dialogs/optionsdlg.h"
#include "dialogs/optionsradiogroup.h"
#include "dialogs/optionssamples.h"
#include "settings/settingskeys.h"
#include "tests/settings/settingsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <memory>
#include <vector>

namespace velmor::testing {

// The texts the dialog takes from messages, and a note for the language box.
inline const char* const TestLanguage = "[Introduction]\n"
                                        "Status=Test is the language now.\n"
                                        "[Messages]\n"
                                        "1035=Keep with games\n"
                                        "1041=Minutes:\n"
                                        "1042=Seconds:\n"
                                        "1043=Moves:\n"
                                        "1045=Sand:\n"
                                        "1051=ply\n"
                                        "1052=of 16\n"
                                        "1053=pixels\n"
                                        "1054=seconds\n"
                                        "1100=%d: depth %d, %s s\n"
                                        "1101=full\n"
                                        "2001=White\n"
                                        "2002=Black\n";

class OptionsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        UseLanguage(TestLanguage);
        Dialog = MakeDialog();
    }
    void TearDown() override {
        Dialog.reset();
        SettingsTest::TearDown();
    }

    std::unique_ptr<TOptionsDlg> MakeDialog() {
        TOptionsHost host;
        host.ShowSettings = [this] { Shown.push_back(SettingsRecord); };
        host.ChooseColor = [this](const QColor&) { return NextColor; };
        return std::make_unique<TOptionsDlg>(SettingsRecord, host);
    }

    // The record loaded into the dialog and saved into a fresh default record.
    TSettingsRecord RoundTrip(TSettingsRecord record) {
        Dialog->LoadOptionsDlg(record);
        TSettingsRecord saved;
        ResetSettings(saved);
        Dialog->SaveOptionsDlg(saved);
        return saved;
    }

    std::unique_ptr<TOptionsDlg> Dialog;
    // The records the window was asked to show, as they were at each call.
    std::vector<TSettingsRecord> Shown;
    std::optional<QColor> NextColor;
};

} // namespace velmor::testing
