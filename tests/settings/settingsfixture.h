// A clean world for one settings test: a temporary program folder, no language file, the
// live record at its defaults and message boxes that answer from a script.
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
    // Writes the settings file and loads it into the live record.
    void Load(const std::string& text) {
        Folder.Write("Default.ini", text);
        LoadSettings(Folder.File("Default.ini"));
    }
    // Writes a language file and opens it as the current language.
    void UseLanguage(const std::string& text, const std::string& name = "Test") {
        Folder.Write(name + ".lng", text);
        SettingsRecord.Language = name;
        OpenLanguageFile(SettingsRecord.Language);
    }

    TempFolder Folder;
    ScriptedMessageBoxes Boxes;
    ScopedMessageBoxBackend Scope{Boxes};
};

} // namespace velmor::testing
