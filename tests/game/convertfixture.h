// The tests of velmor-cli convert compare its output with the window's own way of saving:
// each game of a library opened through one game model at its end and written, one after
// another.
#pragma once

#include "game/gamelibrary.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "modelfixture.h"

#include "../platform/tempfolder.h"

namespace velmor {

class ConvertFixture : public ModelTest {
protected:
    std::string SavedOneByOne(const std::string& path, TGameWriter writer) {
        SettingsRecord.OpenToEnd = true;
        SettingsRecord.FastOpen = true;
        TGameLibrary library;
        EXPECT_EQ(library.Open(path), loLoaded);
        GameText out;
        out.BeginWrite("");
        for (size_t game = 0; game < library.GameCount(); ++game) {
            TModelLoader loader(model, nullptr);
            if (!library.Load(game, loader) || !loader.Started()) continue;
            loader.FinishLoad();
            WriteGame(out, model, writer, {});
        }
        out.FlushLine();
        return out.JoinedText();
    }
    testing::TempFolder folder;
};

} // namespace velmor
