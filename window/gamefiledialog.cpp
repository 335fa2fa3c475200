// The game file dialogs.
#include "window/gamefiledialog.h"

#include "gamefiles/savechoice.h"
#include "platform/text.h"

#include <QFileDialog>
#include <QStringList>

namespace velmor {

namespace {

// The filters of the file dialogs: a description and its extension. The patterns name both
// cases, since file names on Linux keep theirs.
struct TFileFilter {
    const char* Description;
    const char* Extension;
};
constexpr TFileFilter OpenFilters[] = {
    {"Rapid Chess files", ".CHS"}, {"EPD files", ".EPD"},           {"FEN files", ".FEN"},
    {"Velmor files", ".VMR"},      {"Portable Game files", ".PGN"}, {"All files", ".*"},
};
constexpr TFileFilter SaveFilters[] = {
    {"EPD files", ".EPD"},           {"FEN files", ".FEN"}, {"Velmor files", ".VMR"},
    {"Portable Game files", ".PGN"}, {"All files", ".*"},
};

QString FilterText(const TFileFilter& filter) {
    const QString extension = QString::fromLatin1(filter.Extension);
    if (extension == QStringLiteral(".*"))
        return QString::fromLatin1(filter.Description) + QStringLiteral(" (*.*)");
    return QString::fromLatin1(filter.Description) + QStringLiteral(" (*") + extension +
           QStringLiteral(" *") + extension.toLower() + QStringLiteral(")");
}

} // namespace

std::string RunGameFileDialog(QWidget* parent, const std::function<int(QDialog&)>& run, bool save,
                              const std::string& gameExt, const std::string& gameFileName) {
    QFileDialog dialog(parent);
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Replacing and appending are asked about by the save itself, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setProperty("HelpContext", save ? 4100 : 4000);
    // The filters; the one of the proposed extension is chosen, else all files. The native
    // format is one choice away.
    const std::string proposed = save ? ProposedSaveExtension(gameExt) : gameExt;
    QStringList filters;
    int chosen = -1;
    const auto addFilters = [&](const auto& table) {
        for (const TFileFilter& filter : table) {
            const std::string extension = filter.Extension;
            if (chosen < 0 && (extension == ".*" || EqualsNoCase(extension, proposed)))
                chosen = static_cast<int>(filters.size());
            filters.push_back(FilterText(filter));
        }
    };
    if (save)
        addFilters(SaveFilters);
    else
        addFilters(OpenFilters);
    dialog.setNameFilters(filters);
    if (chosen >= 0) dialog.selectNameFilter(filters[chosen]);
    dialog.setDefaultSuffix(
        QString::fromStdString(proposed.size() > 1 ? proposed.substr(1) : "VMR"));
    const std::string proposedName = save ? ProposedSaveName(gameFileName, proposed) : gameFileName;
    if (!proposedName.empty()) dialog.selectFile(QString::fromStdString(proposedName));
    if (run(dialog) != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::string() : files.front().toStdString();
}

} // namespace velmor
