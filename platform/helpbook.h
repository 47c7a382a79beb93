#pragma once
// Help books: HTML pages beside the programs. The book "Aide_Orvane" is the
// folder Aide_Orvane/ of the program folder; its contents page is
// index.html and topic n is n.html ("13.html").

#include <QString>

namespace tess {

inline constexpr char kOrvaneHelpBook[] = "Aide_Orvane";

struct HelpPage {
    QString path;          // the page to show, when found
    QString errorMessage;  // French, for the user, when not found
    // The book is a document of another kind (a PDF, a text chosen as a
    // personal help file): it has no topics and opens with the desktop's
    // program instead of the help viewer.
    bool external = false;
    bool found() const { return errorMessage.isEmpty(); }
};

// The folder of `book`: a name of the program folder ("Aide_Orvane", an
// old "Aide_Orvane.hlp" naming the same book), or an absolute path to the
// book's folder, to a former ".hlp" file beside it, or to an HTML page
// (then its folder). Empty when the name would leave the program folder.
QString helpBookFolder(const QString& programFolder, const QString& book);

// The page of `topic` in `book`; topic 0 is the contents page. An HTML
// page given as the book is its own contents page; any other existing
// file given by its full path is an external document.
HelpPage locateHelpPage(const QString& programFolder, const QString& book, int topic);

// A readable name of the book for messages and window titles.
QString helpBookTitle(const QString& book);

}  // namespace tess
