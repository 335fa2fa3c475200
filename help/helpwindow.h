// The help window: the index of topics with a search box beside the page shown.
#pragma once

#include "help/help.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace velmor {

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* owner);

    // Shows the page of a topic; false (and a note in the page's place) when there is none.
    bool ShowTopic(int context);
    void ShowIndex();
    void Search(const QString& key);
    // The topic shown, 0 for none.
    int Topic() const { return topic; }

    QLineEdit* SearchEdit;
    QListWidget* IndexList;
    QTextBrowser* Page;

protected:
    // Escape closes the window, as it closes the dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillIndex(const QString& key);
    void BringUp();

    std::vector<THelpTopic> topics;
    int topic = 0;
    bool placed = false;
};

} // namespace velmor
