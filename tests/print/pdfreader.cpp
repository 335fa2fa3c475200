// Reading a printed PDF file back with poppler's command-line tools.
#include "tests/print/pdfreader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace velmor::testing {

namespace {

// Succeeds only if the program finishes within 60 seconds, exits normally and returns 0. A program
// that cannot be started fails here too, because waitForFinished then returns false. No shell is
// involved, so file names with blanks need no quoting.
bool Run(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

std::vector<PdfWord> ReadPdfWords(const std::string& file) {
    // The folder and the file in it are deleted when this object goes out of scope, so all reading
    // has to happen before the return.
    QTemporaryDir folder;
    const QString html = folder.filePath("words.html");
    if (!Run(PDFTOTEXT_PROGRAM, {"-bbox", QString::fromStdString(file), html})) return {};
    QFile input(html);
    if (!input.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&input);
    std::vector<PdfWord> words;
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // The word elements lie inside their page element, so counting page starts gives each word
        // its page number, from 1.
        if (xml.name() == u"page") ++page;
        if (xml.name() != u"word") continue;
        PdfWord word;
        word.Page = page;
        const QXmlStreamAttributes a = xml.attributes();
        word.XMin = a.value("xMin").toDouble();
        word.YMin = a.value("yMin").toDouble();
        word.XMax = a.value("xMax").toDouble();
        word.YMax = a.value("yMax").toDouble();
        // A serif font sets "fi" and "fl" as one glyph, which reads back as one character.
        word.Text = xml.readElementText()
                        .replace(QChar(0xFB01), QLatin1String("fi"))
                        .replace(QChar(0xFB02), QLatin1String("fl"))
                        .toStdString();
        words.push_back(word);
    }
    return words;
}

// Counts page elements rather than words, so a page without text still counts.
int PdfPageCount(const std::string& file) {
    QTemporaryDir folder;
    const QString html = folder.filePath("words.html");
    if (!Run(PDFTOTEXT_PROGRAM, {"-bbox", QString::fromStdString(file), html})) return 0;
    QFile input(html);
    if (!input.open(QIODevice::ReadOnly)) return 0;
    QXmlStreamReader xml(&input);
    int pages = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"page") ++pages;
    return pages;
}

QImage RenderPdfPage(const std::string& file, int page, int dpi) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath("page");
    const QString number = QString::number(page);
    // With -singlefile the output is exactly prefix.png. Otherwise pdftoppm would add a page
    // number to the name and the load below would not find it.
    if (!Run(PDFTOPPM_PROGRAM, {"-png", "-r", QString::number(dpi), "-f", number, "-l", number,
                                "-singlefile", QString::fromStdString(file), prefix}))
        return {};
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

std::string PageText(const std::vector<PdfWord>& words, int page) {
    std::string text;
    for (const PdfWord& word : words)
        if (word.Page == page) text += (text.empty() ? "" : " ") + word.Text;
    return text;
}

// The given word passes its own test and so is part of the result. For a box from 100 to 112, a
// word from 102 to 114 has its middle at 108 and joins; one from 114 to 126, middle 120, does not.
// Only the left edge is held against the width, so a word may end beyond it.
std::string LineFrom(const std::vector<PdfWord>& words, const PdfWord& word, double width) {
    std::vector<const PdfWord*> line;
    for (const PdfWord& other : words) {
        const double middle = (other.YMin + other.YMax) / 2;
        if (other.Page == word.Page && middle > word.YMin && middle < word.YMax &&
            other.XMin > word.XMin - 1 && other.XMin < word.XMin + width)
            line.push_back(&other);
    }
    std::sort(line.begin(), line.end(),
              [](const PdfWord* a, const PdfWord* b) { return a->XMin < b->XMin; });
    std::string text;
    for (const PdfWord* w : line) text += (text.empty() ? "" : " ") + w->Text;
    return text;
}

std::vector<std::string> LinesOf(const std::vector<PdfWord>& words, int page, double top,
                                 double bottom) {
    std::vector<const PdfWord*> inside;
    // The whole box must lie between the two heights; a word that crosses either is left out.
    for (const PdfWord& word : words)
        if (word.Page == page && word.YMin >= top && word.YMax <= bottom) inside.push_back(&word);
    std::sort(inside.begin(), inside.end(), [](const PdfWord* a, const PdfWord* b) {
        return std::abs(a->YMin - b->YMin) > 1 ? a->YMin < b->YMin : a->XMin < b->XMin;
    });
    std::vector<std::string> lines;
    // Lies far above the page, so the first word opens a line and back() never meets an empty
    // list.
    double lineTop = -100;
    for (const PdfWord* word : inside) {
        // Compares with the word that opened the line, not the previous one: tops met as 50, 50.8
        // and 51.5 give two lines, since 51.5 is 1.5 from 50.
        if (std::abs(word->YMin - lineTop) > 1) {
            lines.emplace_back();
            lineTop = word->YMin;
        } else {
            lines.back() += ' ';
        }
        lines.back() += word->Text;
    }
    return lines;
}

// Matches the whole text, case included. The result points into the caller's vector and is valid
// only until that is changed or destroyed.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text) {
    auto found =
        std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.Text == text; });
    return found == words.end() ? nullptr : &*found;
}

} // namespace velmor::testing
