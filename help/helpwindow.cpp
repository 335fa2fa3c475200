// The help pages on disk and the help window that shows them.
#include "help/helpwindow.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "settings/language.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

namespace velmor {

namespace {

// Pages larger than this are not help pages of ours and are left out of the search.
constexpr qint64 MaxPageBytes = 1 << 20;

// A page that is too large or cannot be opened gives an empty text, which callers treat like a
// page with no words.
QString PageText(const QString& file) {
    QFile page(file);
    if (page.size() > MaxPageBytes || !page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll());
}

// A page without a title element, or one that could not be read, is listed under its number: topic
// 200 becomes "200".
QString PageTitle(const QString& text, int context) {
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = title.match(text);
    return match.hasMatch() ? match.captured(1).trimmed() : QString::number(context);
}

// The words of a page without its markup.
QString PlainText(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Each tag becomes a blank, not nothing, so that words in neighbouring cells do not run
    // together. The copy is needed because replace changes the string it is called on.
    return QString(html).replace(tag, QStringLiteral(" "));
}

// The pages are written in English; their titles begin with the window's English name.
const QString PagesTitle = QStringLiteral("Velmor Help");

QString HelpTitle() {
    return QString::fromStdString(MessageTextOr(1098, PagesTitle.toStdString()));
}

// "5900.html" gives 5900. A name that does not start with a whole number before its first full
// stop gives 0, which callers take as no topic.
int ContextOf(const QUrl& url) {
    bool ok = false;
    const int context = url.fileName().section('.', 0, 0).toInt(&ok);
    return ok ? context : 0;
}

} // namespace

std::string HelpFolder() {
    // The program folder is tried first, so pages beside the binaries win over the installed ones.
    // Names are joined without a separator, so each folder must end in a slash.
    for (const std::string& folder : {ProgramFolder(), AssociatedFolder()}) {
        if (folder.empty()) continue;
        std::error_code error;
        // The error_code form does not throw when the folder is missing or cannot be examined.
        if (std::filesystem::is_directory(folder + "help", error)) return folder + "help/";
    }
    return {};
}

std::vector<THelpTopic> HelpTopics() {
    std::vector<THelpTopic> topics;
    const std::string folder = HelpFolder();
    if (folder.empty()) return topics;
    const QDir dir(QString::fromStdString(folder));
    // Pages with other names stay out of the index. Five digits at most also keep the number
    // within an int.
    static const QRegularExpression pageName(QStringLiteral("^([0-9]{1,5})\\.html$"));
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QRegularExpressionMatch match = pageName.match(name);
        if (!match.hasMatch()) continue;
        THelpTopic topic;
        topic.Context = match.captured(1).toInt();
        topic.File = dir.filePath(name);
        topic.Title = PageTitle(PageText(topic.File), topic.Context);
        topics.push_back(topic);
    }
    // The directory lists names as text, which puts "1000" before "200", so the topics are sorted
    // by number.
    std::sort(topics.begin(), topics.end(),
              [](const THelpTopic& a, const THelpTopic& b) { return a.Context < b.Context; });
    return topics;
}

// The topic list is read once, when the window is made; FillIndex and ShowTopic work from that
// list, while page texts are read from disk when needed.
THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), topics(HelpTopics()) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(HelpTitle());
    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(QStringLiteral("HelpSearch"));
    SearchEdit->setPlaceholderText(QString::fromStdString(MessageTextOr(1099, "Search")));
    SearchEdit->setClearButtonEnabled(true);
    IndexList = new QListWidget(this);
    IndexList->setObjectName(QStringLiteral("HelpIndex"));
    Page = new QTextBrowser(this);
    Page->setObjectName(QStringLiteral("HelpPage"));
    // Links between pages stay inside the window; links out of it are not followed.
    Page->setOpenLinks(false);

    auto* side = new QVBoxLayout;
    side->addWidget(SearchEdit);
    side->addWidget(IndexList);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 1);
    layout->addWidget(Page, 3);
    resize(760, 520);

    // The signal comes from typing and equally from clear and setText, so ShowIndex and Search
    // refilter the list without calling FillIndex themselves.
    connect(SearchEdit, &QLineEdit::textChanged, this,
            [this](const QString& key) { FillIndex(key); });
    // Activation covers the Enter key, and the click below covers a single click where the
    // platform activates on a double one. If both arrive, the same topic is just shown again.
    connect(IndexList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toInt()); });
    connect(IndexList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toInt()); });
    connect(Page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() || url.isLocalFile())
            if (const int context = ContextOf(url)) ShowTopic(context);
    });
    // The search box has not changed yet, so no signal has filled the list.
    FillIndex({});
}

void THelpWindow::FillIndex(const QString& key) {
    IndexList->clear();
    const QString wanted = key.trimmed();
    for (const THelpTopic& t : topics) {
        // The title is tested first, so a page is read from disk only when its title does not
        // match. A blank key lists every topic.
        if (!wanted.isEmpty() && !t.Title.contains(wanted, Qt::CaseInsensitive) &&
            !PlainText(PageText(t.File)).contains(wanted, Qt::CaseInsensitive))
            continue;
        auto* item = new QListWidgetItem(t.Title, IndexList);
        item->setData(Qt::UserRole, t.Context);
        // Clearing the list lost its selection, so the topic on show is marked again if it passed
        // the filter.
        if (t.Context == topic) IndexList->setCurrentItem(item);
    }
}

// The window is brought up before the lookup, so the user sees the note even when the topic has no
// page.
bool THelpWindow::ShowTopic(int context) {
    BringUp();
    const auto found = std::find_if(topics.begin(), topics.end(), [context](const THelpTopic& t) {
        return t.Context == context;
    });
    if (found == topics.end()) {
        // Zero records that no topic is on show, which makes the next ShowIndex load the contents
        // page.
        topic = 0;
        Page->setHtml(QStringLiteral("<p>There is no help page for this topic (%1). Choose a "
                                     "topic from the index.</p>")
                          .arg(context));
        return false;
    }
    topic = context;
    const QString folder = QFileInfo(found->File).absolutePath();
    // The text is set without an address of its own, so the page viewer needs this folder to find
    // files that the page names relatively.
    Page->setSearchPaths({folder});
    // The pages' stylesheet (which a web browser reads from their link) is set on the page
    // before its text, since the page viewer reads only stylesheets it is given.
    Page->document()->setDefaultStyleSheet(PageText(folder + QStringLiteral("/help.css")));
    Page->setHtml(PageText(found->File));
    // The contents page is called what the window is called.
    setWindowTitle(found->Title.startsWith(PagesTitle)
                       ? HelpTitle() + found->Title.mid(PagesTitle.size())
                       : HelpTitle() + QStringLiteral(" - ") + found->Title);
    // A topic hidden by the search has no row here, and the list then keeps the selection it had.
    for (int row = 0; row < IndexList->count(); ++row)
        if (IndexList->item(row)->data(Qt::UserRole).toInt() == context)
            IndexList->setCurrentRow(row);
    return true;
}

void THelpWindow::ShowIndex() {
    BringUp();
    // Clearing the search brings back the full index before a topic is selected in it. A topic
    // already on show is kept; the contents page fills an empty window.
    SearchEdit->clear();
    if (topic == 0) ShowTopic(HelpContentsTopic);
    IndexList->setFocus();
}

void THelpWindow::Search(const QString& key) {
    BringUp();
    // A changed key refilters the list through textChanged; the same key again leaves it as it is,
    // already filtered.
    SearchEdit->setText(key);
    SearchEdit->setFocus();
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    // A plain widget, unlike a dialog, does not close on Escape by itself. Other keys go on to the
    // base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void THelpWindow::BringUp() {
    // The first time it opens, over the window it helps with; after that where the user
    // left it.
    if (!placed && parentWidget() != nullptr && parentWidget()->window()->isVisible()) {
        const QRect owner = parentWidget()->window()->frameGeometry();
        // The window's own centre is subtracted to get its corner: an owner centred at (500, 400)
        // and a window of 760 by 520, whose centre is (379, 259), give (121, 141).
        move(owner.center() - rect().center());
    }
    placed = true;
    show();
    // A window already open may lie behind others, where show alone would leave it.
    raise();
    activateWindow();
}

// Each owner has at most one help window, found again among its direct children, so no separate
// list of windows has to be kept.
THelpWindow& HelpWindowFor(QWidget* from) {
    QWidget* owner = from ? from->window() : nullptr;
    if (owner)
        if (auto* existing = owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly))
            return *existing;
    if (!owner) {
        // The window without an owner is deleted when closed. The guarded pointer then turns null,
        // so the next call makes a new window instead of using a deleted one.
        static QPointer<THelpWindow> own;
        if (!own) {
            own = new THelpWindow(nullptr);
            own->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *own;
    }
    // The owner deletes this window as its child. Closing merely hides it, so the next call finds
    // it with its topic and place kept.
    return *new THelpWindow(owner);
}

void ShowHelpTopic(int context, QWidget* from) {
    THelpWindow& window = HelpWindowFor(from);
    // Without a page, the keyboard goes to the index, where the note tells the user to choose.
    if (!window.ShowTopic(context)) window.IndexList->setFocus();
}

void ShowHelpIndex(QWidget* from) {
    HelpWindowFor(from).ShowIndex();
}

void ShowHelpSearch(const QString& key, QWidget* from) {
    HelpWindowFor(from).Search(key);
}

} // namespace velmor
