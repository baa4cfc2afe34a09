#pragma once
#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// The quick tips window: a title bar to drag it by, a page of topic buttons, a page for a short
// answer and one for a long answer, and "Back" and "Close" below.
class TAssistantWispForm : public QWidget
{
    Q_OBJECT
public:
    explicit TAssistantWispForm(QWidget *owner);

    void SetCaption(const QString &caption);
    void SetTopics(const QStringList &titles, const QStringList &texts);
    // Shows the topic page with the given number (from 1), five topics to a page.
    void ShowTopicPage(int page);
    void ShowTopic(int index);
    int PageIndex() const;
    int TopicPage() const { return topicPage_; }
    int PageCount() const;

    QLabel *TitleBar;
    QStackedWidget *Notebook1;
    QList<QPushButton *> TopicButtons; // GB1 ... GB5
    QPushButton *GBPrev;
    QPushButton *GBNext;
    QLabel *LabelPageCaption;
    QLabel *LabelPageLabel;
    QLabel *MemoPageCaption;
    QPlainTextEdit *MemoPageMemo;
    QPushButton *BackButton;
    QPushButton *CloseButton;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void SetPage(int index);

    QStringList titles_, texts_;
    int topicPage_ = 1;
    QPoint dragOffset_;
    bool dragging_ = false;
};
