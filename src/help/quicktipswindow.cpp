/*
 * Builds the quick-tips window: a frameless, always-on-top tool window with a title bar, a stacked
 * widget of three pages, and Back and Close buttons. Page 0 lists the topics five at a time with
 * Previous and More, and ShowTopicPage fills its buttons from the titles given to SetTopics. A
 * topic button calls ShowTopic, which measures the text and puts it either on page 1, a fixed-size
 * label, or on page 2, a scrolling read-only editor. Back returns to the list, the window is
 * rounded by a mask and edged in paintEvent, and dragging the title bar moves it.
 */
#include "help/quicktipswindow.h"

#include "help/tipbutton.h"
#include "platform/helptopic.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Also the number of topic buttons the constructor makes, which ShowTopicPage indexes.
constexpr int kTopicsPerPage = 5;

QPushButton *LinkButton(const QString &caption, QWidget *parent, const QString &name)
{
    auto *button = new TVexelButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QLabel *Caption(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
} // namespace

TAssistantWispForm::TAssistantWispForm(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AssistantWispForm"));
    setFixedSize(228, 372);
    setAutoFillBackground(true);
    QPalette tips = palette();
    // Tooltip colours give the window its look.
    tips.setColor(QPalette::Window, palette().color(QPalette::ToolTipBase));
    tips.setColor(QPalette::WindowText, palette().color(QPalette::ToolTipText));
    setPalette(tips);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);

    TitleBar = new QLabel(this);
    TitleBar->setObjectName(QStringLiteral("TitleBar"));
    TitleBar->setAlignment(Qt::AlignCenter);
    TitleBar->setAutoFillBackground(true);
    QPalette caption = TitleBar->palette();
    caption.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    caption.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    TitleBar->setPalette(caption);
    TitleBar->setMinimumHeight(24);
    TitleBar->setAttribute(Qt::WA_TransparentForMouseEvents); // the window drags by it
    column->addWidget(TitleBar);

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    column->addWidget(Notebook1, 1);

    auto *topics = new QWidget;
    auto *topicColumn = new QVBoxLayout(topics);
    topicColumn->setContentsMargins(0, 0, 0, 0);
    GBPrev = LinkButton(QStringLiteral("Previous"), topics, QStringLiteral("GBPrev"));
    topicColumn->addWidget(GBPrev);
    for (int k = 1; k <= kTopicsPerPage; ++k) {
        QPushButton *button = LinkButton(QString(), topics, QStringLiteral("GB%1").arg(k));
        // The index is read at click time from the "topic" property, which ShowTopicPage resets
        // for each page.
        connect(button, &QPushButton::clicked, this, [this, button] { ShowTopic(button->property("topic").toInt()); });
        TopicButtons << button;
        topicColumn->addWidget(button);
    }
    GBNext = LinkButton(QStringLiteral("More"), topics, QStringLiteral("GBNext"));
    topicColumn->addWidget(GBNext);
    topicColumn->addStretch(1);
    auto seeAlso = [this](QWidget *page) {
        QPushButton *button = LinkButton(QStringLiteral("See also: Frequently Asked Questions"), page, QStringLiteral("SeeAlso"));
        connect(button, &QPushButton::clicked, this, [] { ShowHelpTopic(hcFrequentlyAskedQuestions); });
        return button;
    };
    topicColumn->addWidget(seeAlso(topics));
    // Pages are added in the order 0, 1, 2; SetPage and ShowTopic rely on these indexes.
    Notebook1->addWidget(topics);

    auto *shortPage = new QWidget;
    auto *shortColumn = new QVBoxLayout(shortPage);
    shortColumn->setContentsMargins(0, 0, 0, 0);
    LabelPageCaption = Caption(shortPage, QStringLiteral("LabelPageCaption"));
    LabelPageLabel = new QLabel(shortPage);
    LabelPageLabel->setObjectName(QStringLiteral("LabelPageLabel"));
    LabelPageLabel->setWordWrap(true);
    LabelPageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // ShowTopic compares the text's wrapped height with this fixed 212 by 220.
    LabelPageLabel->setFixedSize(212, 220);
    shortColumn->addWidget(LabelPageCaption);
    shortColumn->addWidget(LabelPageLabel);
    shortColumn->addStretch(1);
    shortColumn->addWidget(seeAlso(shortPage));
    Notebook1->addWidget(shortPage);

    auto *longPage = new QWidget;
    auto *longColumn = new QVBoxLayout(longPage);
    longColumn->setContentsMargins(0, 0, 0, 0);
    MemoPageCaption = Caption(longPage, QStringLiteral("MemoPageCaption"));
    MemoPageMemo = new QPlainTextEdit(longPage);
    MemoPageMemo->setObjectName(QStringLiteral("MemoPageMemo"));
    MemoPageMemo->setReadOnly(true);
    longColumn->addWidget(MemoPageCaption);
    longColumn->addWidget(MemoPageMemo, 1);
    Notebook1->addWidget(longPage);

    auto *bottom = new QHBoxLayout;
    BackButton = new QPushButton(QStringLiteral("Back  "), this);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    bottom->addWidget(BackButton);
    bottom->addStretch(1);
    bottom->addWidget(CloseButton);
    column->addLayout(bottom);

    connect(GBPrev, &QPushButton::clicked, this, [this] { ShowTopicPage(topicPage_ - 1); });
    connect(GBNext, &QPushButton::clicked, this, [this] { ShowTopicPage(topicPage_ + 1); });
    // Back only returns to the list; the current topic page is kept.
    connect(BackButton, &QPushButton::clicked, this, [this] { SetPage(0); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::hide);
    // Starts on the list, with Back hidden.
    SetPage(0);
}

void TAssistantWispForm::SetCaption(const QString &caption)
{
    TitleBar->setText(caption);
    setWindowTitle(caption);
}

void TAssistantWispForm::SetTopics(const QStringList &titles, const QStringList &texts)
{
    titles_ = titles;
    texts_ = texts;
}

int TAssistantWispForm::PageCount() const
{
    // Rounds up: 12 titles give 3 pages, and 0 titles give 0.
    return int((titles_.size() + kTopicsPerPage - 1) / kTopicsPerPage);
}

int TAssistantWispForm::PageIndex() const
{
    // The page of the stack now shown: 0 the list, 1 the short page, 2 the long one.
    return Notebook1->currentIndex();
}

void TAssistantWispForm::ShowTopicPage(int page)
{
    // Clamped to 1 through PageCount, and never below 1, so no topics still shows page 1 with
    // every button hidden.
    topicPage_ = qBound(1, page, qMax(1, PageCount()));
    const int first = (topicPage_ - 1) * kTopicsPerPage;
    for (int k = 0; k < kTopicsPerPage; ++k) {
        QPushButton *button = TopicButtons[k];
        // On page 3 of 12 titles, first is 10: buttons 0 and 1 hold titles 10 and 11, and the
        // other three are hidden and disabled.
        const bool used = first + k < titles_.size();
        button->setText(used ? titles_[first + k].trimmed() : QString());
        button->setProperty("topic", first + k);
        button->setVisible(used);
        button->setEnabled(used);
    }
    // Previous shows only past the first page, More only before the last.
    GBPrev->setVisible(first > 0);
    GBNext->setVisible(topicPage_ < PageCount());
    SetPage(0);
}

void TAssistantWispForm::ShowTopic(int index)
{
    // Indexes out of range are ignored; titles_ is indexed too, so the two lists must be the same
    // size, as ReadTopics makes them.
    if (index < 0 || index >= texts_.size()) return;
    const QString title = titles_[index].trimmed();
    const QString text = texts_[index];
    // A text that does not fit the short page's label goes on the scrolling page.
    const QRect needed = LabelPageLabel->fontMetrics().boundingRect(QRect(0, 0, LabelPageLabel->width(), 100000),
                                                                    Qt::TextWordWrap, text);
    // The measuring rectangle is tall enough that only the label's width limits the wrapping; a
    // height over 220 means the text would be cut off.
    if (needed.height() > LabelPageLabel->height()) {
        MemoPageCaption->setText(title);
        MemoPageMemo->setPlainText(text);
        SetPage(2);
    } else {
        LabelPageCaption->setText(title);
        LabelPageLabel->setText(text);
        SetPage(1);
    }
}

void TAssistantWispForm::SetPage(int index)
{
    Notebook1->setCurrentIndex(index);
    // Back shows on pages 1 and 2 only.
    BackButton->setVisible(index > 0);
}

void TAssistantWispForm::mousePressEvent(QMouseEvent *event)
{
    // The title bar is the window's caption: a press there moves the window.
    if (event->button() == Qt::LeftButton && TitleBar->geometry().contains(event->position().toPoint())) {
        // The offset from the frame's top-left is kept so that the window moves without jumping to
        // the cursor.
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void TAssistantWispForm::mouseMoveEvent(QMouseEvent *event)
{
    // Moves while the left button is held; any move without it ends the drag.
    if (dragging_ && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - dragOffset_);
    else dragging_ = false;
}

void TAssistantWispForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QPainterPath rounded;
    // The corner radii follow the size: 228 by 372 gives 14.25 and 23.25.
    rounded.addRoundedRect(QRectF(rect()), width() / 16.0, height() / 16.0);
    // Outside the mask the window neither paints nor takes mouse input.
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void TAssistantWispForm::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Dark));
    // The outline is drawn one pixel inside the edge so that it lies within the mask.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), width() / 16.0, height() / 16.0);
}
