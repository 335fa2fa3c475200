// The main-window fixture of the control tests with a recording sound backend, so what the
// window says can be read back, and a recorder in place of the browser.
#pragma once

#include "speech/recordingsoundbackend.h"
#include "tests/window/fixture.h"

#include <QUrl>

namespace velmor {

class CommandsTest : public ControlTest {
protected:
    void OpenWith(std::vector<std::string> arguments = {}) {
        TFormStart start;
        start.UseSettingsFile = false;
        start.RandomSeed = 7;
        start.Arguments = std::move(arguments);
        start.SoundBackend = [this] {
            auto backend = std::make_unique<TRecordingSoundBackend>();
            sounds = backend.get();
            return backend;
        };
        form.reset();
        form = std::make_unique<TChessForm>(start);
        form->ModalDialogRunner = [this](QDialog& dialog) {
            openedDialogs.push_back(dialog.objectName().toStdString());
            return AnswerDialog(dialog);
        };
        form->HelpCommands().OpenUrl = [this](const QUrl& url) {
            openedUrls.push_back(url.toString().toStdString());
        };
    }

    TRecordingSoundBackend* sounds = nullptr;
    std::vector<std::string> openedDialogs;
    std::vector<std::string> openedUrls;
};

} // namespace velmor
