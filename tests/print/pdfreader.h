// Reading a printed PDF file back: its words with their boxes (pdftotext) and a page as a
// picture (pdftoppm), both run with an argument list.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace velmor::testing {

// A word of a page, its box in points from the page's top left.
struct PdfWord {
    int Page = 0; // from 1
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    std::string Text;
};

// Every word of the file in reading order; empty when the file cannot be read.
std::vector<PdfWord> ReadPdfWords(const std::string& file);
// The number of pages; 0 when the file cannot be read.
int PdfPageCount(const std::string& file);
// One page rendered at the resolution (dots per inch); null when it cannot be.
QImage RenderPdfPage(const std::string& file, int page, int dpi);

// The words of one page, joined by blanks.
std::string PageText(const std::vector<PdfWord>& words, int page);
// The line that starts with a word, as far as width points to its right: the words whose
// vertical centre lies within that word's box, left to right, joined by blanks.
std::string LineFrom(const std::vector<PdfWord>& words, const PdfWord& word, double width);
// The lines of a page between two heights (points from the top), top to bottom: words
// whose tops lie within a point of each other make one line, left to right, joined by blanks.
std::vector<std::string> LinesOf(const std::vector<PdfWord>& words, int page, double top,
                                 double bottom);
// The first word with this text; null when there is none.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text);

} // namespace velmor::testing
