// The help pages share one stylesheet: the help window shows every page with it (links drawn
// without the underline of unstyled pages), and each page links it for a web browser.
#include "help/help.h"
#include "help/helpwindow.h"
#include "tests/window/fixture.h"

#include <QFile>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace velmor {
namespace {

class HelpStyle : public ControlTest {};

// Whether any link of the page is underlined, as it is without the stylesheet.
bool LinksUnderlined(const QTextDocument& page, int& links) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor()) continue;
            ++links;
            if (format.fontUnderline()) return true;
        }
    return false;
}

TEST_F(HelpStyle, EveryPageIsShownWithTheStylesheetItLinks) {
    Open();
    form->HelpCommands().Contents();
    auto* help = form->findChild<THelpWindow*>();
    ASSERT_NE(help, nullptr);
    int links = 0;
    for (const THelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.File.toStdString());
        ASSERT_TRUE(help->ShowTopic(topic.Context));
        EXPECT_FALSE(LinksUnderlined(*help->Page->document(), links));
        QFile file(topic.File);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("<link rel=\"stylesheet\" href=\"help.css\">"));
    }
    EXPECT_GT(links, 0) << "no page had a link to look at";
}

} // namespace
} // namespace velmor
