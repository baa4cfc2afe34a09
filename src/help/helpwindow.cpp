/*
 * Builds the single help window: a text browser over the HTML pages under the :/help resources. It
 * has contents, back and forward buttons, and a search box whose results list opens pages. Help
 * contexts map to pages through a fixed table, and any unmapped context shows the contents.
 * InstallHelpSystem registers a shower that creates the window on first use through Instance and
 * then calls ShowTopic. While a modal dialog is open, the window is reparented to it and watches
 * it with an event filter; when the dialog hides, the window moves to the next modal widget or
 * becomes a window of its own again.
 */
#include "help/helpwindow.h"

#include "help/whatsthis.h"
#include "platform/helptopic.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shown at start, by the Contents button, and for any context without a page of its own.
const QString kContents = QStringLiteral("qrc:/help/contents.html");

struct TTopic
{
    int context;
    const char *page;
};

// Searched in order by TopicPage, so the first entry for a context wins.
const TTopic kTopics[] = {
    {hcFrequentlyAskedQuestions, "faq.html"}, {hcTechnicalSupport, "support.html"},
    {hcPrintPreparation, "print.html"},       {hcTemplates, "templates.html"},
    {hcUserLayout, "userlayout.html"},        {hcMainWindow, "mainwindow.html"},
    {hcPreview, "preview.html"},              {hcFineTuning, "finetuning.html"},
    {hcMultiLineText, "multiline.html"},
    {hcClipArt, "clipart.html"},              {hcTextEntry, "text.html"},
    {hcSymbol, "symbol.html"},                {hcCounter, "counter.html"},
    {hc3DEffects, "effects3d.html"},          {hcShapeProperties, "shapes.html"},
    {hcTextures, "textures.html"},            {hcRichText, "richtext.html"},
    {hcDisplayText, "displaytext.html"},      {hcCircleText, "circletext.html"},
    {hcPrintingFromList, "printfromlist.html"}, {hcBarcode, "barcode.html"},
};

QString PageText(const QString &resource)
{
    QFile file(resource);
    // An unreadable resource gives empty text, which matches no search word and has no title.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString TitleOf(const QString &html)
{
    // The first title's text; a page without a title gives an empty one.
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    return title.match(html).captured(1);
}

} // namespace

// Qt::Window keeps it a separate window even when it has a parent.
THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tessaly Help"));
    resize(760, 560);
    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto tool = [this, bar](const QString &text, const QString &name) {
        auto *button = new QToolButton(this);
        button->setText(text);
        button->setObjectName(name);
        bar->addWidget(button);
        return button;
    };
    ContentsButton = tool(QStringLiteral("&Contents"), QStringLiteral("ContentsButton"));
    BackButton = tool(QStringLiteral("&Back"), QStringLiteral("BackButton"));
    ForwardButton = tool(QStringLiteral("&Forward"), QStringLiteral("ForwardButton"));
    bar->addStretch(1);
    SearchText = new QLineEdit(this);
    SearchText->setObjectName(QStringLiteral("SearchText"));
    SearchText->setPlaceholderText(QStringLiteral("Search the help"));
    SearchText->setClearButtonEnabled(true);
    bar->addWidget(SearchText);
    AttachWhatsThis(this, QStringLiteral("THelpWindow"), bar);
    column->addLayout(bar);

    auto *split = new QSplitter(this);
    SearchResults = new QListWidget(split);
    SearchResults->setObjectName(QStringLiteral("SearchResults"));
    // Hidden until the first search.
    SearchResults->hide();
    Browser = new QTextBrowser(split);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(true);
    // The browser, the splitter's second widget, takes three parts of any extra width to the
    // results' one.
    split->setStretchFactor(1, 3);
    column->addWidget(split, 1);

    connect(ContentsButton, &QToolButton::clicked, this, [this] { Browser->setSource(QUrl(kContents)); });
    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    // Back and Forward follow the browser's history and are enabled only while there is somewhere
    // to go.
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QToolButton::setEnabled);
    connect(SearchText, &QLineEdit::returnPressed, this, [this] {
        SearchResults->clear();
        const QStringList found = Search(SearchText->text());
        for (const QString &entry : found) {
            // Each result is "title<tab>page": the title is shown, and the page is kept in the
            // item's user data.
            const QStringList parts = entry.split(u'\t');
            auto *item = new QListWidgetItem(parts.value(0), SearchResults);
            item->setData(Qt::UserRole, parts.value(1));
        }
        // This item has no page data, so activating it does nothing.
        if (found.isEmpty()) new QListWidgetItem(QStringLiteral("No topic has these words."), SearchResults);
        SearchResults->show();
    });
    connect(SearchResults, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QString page = item->data(Qt::UserRole).toString();
        if (!page.isEmpty()) Browser->setSource(QUrl(page));
    });
    // Connecting the signal to a signal makes a single click open a result, just as activation
    // does.
    connect(SearchResults, &QListWidget::itemClicked, SearchResults, &QListWidget::itemActivated);
    // Disabled at first; the history signals enable them once there is history.
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);
    Browser->setSource(QUrl(kContents));
}

THelpWindow *THelpWindow::Instance()
{
    static QPointer<THelpWindow> window;
    // The guarded pointer turns null when the window is deleted, for instance together with a
    // dialog it was made a child of, and a new window is made then.
    if (!window) window = new THelpWindow;
    return window;
}

QString THelpWindow::TopicPage(int context)
{
    for (const TTopic &topic : kTopics)
        if (topic.context == context) return QStringLiteral("qrc:/help/") + QString::fromLatin1(topic.page);
    return kContents;
}

void THelpWindow::ShowTopic(int context)
{
    Browser->setSource(QUrl(TopicPage(context)));
    // Reparenting comes before show, so the window appears with the dialog that is blocking input
    // now.
    KeepAbove(QApplication::activeModalWidget());
    show();
    raise();
    activateWindow();
}

void THelpWindow::KeepAbove(QWidget *modal)
{
    // A modal dialog blocks every window but its own. While one is open, the help becomes a
    // window of that dialog, so that it stays usable (and in front of it) beside the dialog.
    if (modal == this || modal == parentWidget()) return;
    // The returns above skip reparenting when the parent is already right, both null included; the
    // old dialog no longer needs watching.
    if (QWidget *previous = parentWidget()) previous->removeEventFilter(this);
    const bool shown = isVisible();
    const QRect where = geometry();
    // setParent hides the widget, so visibility and geometry are saved first and restored
    // afterwards; Qt::Window keeps it a window of its own.
    setParent(modal, windowFlags() | Qt::Window);
    setGeometry(where);
    // The dialog is watched for its Hide, which eventFilter handles.
    if (modal) modal->installEventFilter(this);
    if (shown) show();
}

bool THelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The dialog has closed: the help goes back to the window blocking now, if any, or none.
    if (watched == parentWidget() && event->type() == QEvent::Hide) KeepAbove(QApplication::activeModalWidget());
    // The event is not stopped here; the base class's answer decides.
    return QWidget::eventFilter(watched, event);
}

QStringList THelpWindow::Search(const QString &query) const
{
    // simplified() folds runs of whitespace, so "  red   label " gives the words red and label.
    const QStringList words = query.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList found;
    // An empty query lists nothing rather than every page.
    if (words.isEmpty()) return found;
    // Only the .html pages directly under :/help are searched.
    QDirIterator pages(QStringLiteral(":/help"), {QStringLiteral("*.html")});
    while (pages.hasNext()) {
        const QString resource = pages.next();
        const QString html = PageText(resource);
        QTextDocument text;
        // Matching the rendered plain text keeps tags and attribute values from matching.
        text.setHtml(html);
        const QString plain = text.toPlainText();
        // Every word must occur, case ignored, anywhere in the text, even inside a longer word:
        // "print" matches "printing".
        if (std::all_of(words.cbegin(), words.cend(), [&](const QString &w) { return plain.contains(w, Qt::CaseInsensitive); }))
            found << TitleOf(html) + u'\t' + QStringLiteral("qrc") + resource;
    }
    // The title leads each entry, so this orders the results by title; the resource
    // ":/help/faq.html" has become "qrc:/help/faq.html" with the prefix.
    found.sort(Qt::CaseInsensitive);
    return found;
}

void InstallHelpSystem()
{
    // The window is made only when help is first asked for.
    SetHelpTopicShower([](int context) { THelpWindow::Instance()->ShowTopic(context); });
}
