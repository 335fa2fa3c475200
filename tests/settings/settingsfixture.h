// A clean world for one settings test: a temporary program folder, no language file, a record
// of the test's own and the live one at their defaults, and message boxes that answer from a
// script.
#pragma once

#include "platform/messagebox.h"
#include "platform/paths.h"
#include "settings/ini.h"
#include "settings/language.h"
#include "settings/settingsrecord.h"
#include "tests/platform/tempfolder.h"

#include <gtest/gtest.h>

namespace velmor::testing {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolderForTesting(Folder.Path);
        SetAssociatedFolderForTesting(Folder.Path + "none/");
        ClearIniCache();
        CloseLanguageFile();
        ResetSettings(SettingsRecord);
        ResetSettings(Record);
        GameSettingsActive = false;
        SetSettingsFile(Folder.File("Default.ini"));
    }
    void TearDown() override {
        CloseLanguageFile();
        SetSettingsFile({});
        SetSettingsRelayoutHook({});
        SetRandomSeedHooks({}, {});
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
        ClearIniCache();
    }
    // Writes the settings file and loads it into the test's record.
    void Load(const std::string& text) {
        Folder.Write("Default.ini", text);
        LoadSettings(Record, Folder.File("Default.ini"));
    }
    // Writes a language file and opens it as the live record's language.
    void UseLanguage(const std::string& text, const std::string& name = "Test") {
        Folder.Write(name + ".lng", text);
        SettingsRecord.Language = name;
        OpenLanguageFile(SettingsRecord.Language);
    }

    // The settings the test loads and saves; the window's tests use the live record instead.
    TSettingsRecord Record;
    TempFolder Folder;
    ScriptedMessageBoxes Boxes;
    ScopedMessageBoxBackend Scope{Boxes};
};

} // namespace velmor::testing
