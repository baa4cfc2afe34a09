#pragma once
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

// The help: the program's topics (HTML pages among its resources) in one window with contents,
// back and forward, and a search through every topic's text.
class THelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit THelpWindow(QWidget *parent = nullptr);

    // The one help window, made when first needed.
    static THelpWindow *Instance();
    // Shows the topic of a help context (the contents for one without a topic of its own).
    void ShowTopic(int context);
    // The page of a context, as a resource path.
    static QString TopicPage(int context);
    // The topics whose text has every word of the query, by title.
    QStringList Search(const QString &query) const;

    QTextBrowser *Browser;
    QToolButton *ContentsButton;
    QToolButton *BackButton;
    QToolButton *ForwardButton;
    QLineEdit *SearchText;
    QListWidget *SearchResults;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Makes the help a window of the modal dialog (none: a window of its own).
    void KeepAbove(QWidget *modal);
};

// Makes every "Help" button, F1 and the help menu open the help window.
void InstallHelpSystem();
