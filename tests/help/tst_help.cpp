#include "app/aboutbox.h"
#include "app/qxmainscreen.h"
#include "app/weblink.h"
#include "help/asstwisp.h"
#include "help/asstwispform.h"
#include "help/helpwindow.h"
#include "objects/zgettext.h"
#include "platform/dialogrunner.h"
#include "platform/helptopic.h"
#include "platform/messages.h"
#include "platform/programfolder.h"
#include "printing/printft.h"

#include <QAction>
#include <QDesktopServices>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

// Takes the addresses the program asks the desktop to open.
class TUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl &url) { opened << url; }
};

class TestHelp : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList messages;

    static QString Shown() { return THelpWindow::Instance()->Browser->source().toString(); }
    static QString PageText(const QString &page)
    {
        QFile file(page);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        OverrideProgramFolder(dir.path());
        InstallHelpSystem();
    }
    void init()
    {
        messages.clear();
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, {}});
    }
    void cleanup()
    {
        SetMessageResponder({});
        SetDialogDriver({});
    }

    void everyContextHasATopicAndEveryLinkLeadsToOne()
    {
        for (const int context : {hcFrequentlyAskedQuestions, hcTechnicalSupport, hcPrintPreparation, hcTemplates,
                                  hcUserLayout, hcMainWindow, hcFineTuning, hcMultiLineText, hcClipArt, hcTextEntry, hcSymbol,
                                  hcCounter, hc3DEffects, hcShapeProperties, hcTextures, hcRichText, hcDisplayText, hcCircleText}) {
            const QString page = THelpWindow::TopicPage(context);
            QVERIFY2(page != THelpWindow::TopicPage(hcContents), qPrintable(QString::number(context)));
            QVERIFY2(!PageText(page.mid(3)).isEmpty(), qPrintable(page));
        }
        static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        static const QRegularExpression title(QStringLiteral("<title>[^<]+</title>"));
        QDirIterator pages(QStringLiteral(":/help"), {QStringLiteral("*.html")});
        int count = 0;
        while (pages.hasNext()) {
            const QString page = pages.next();
            const QString html = PageText(page);
            ++count;
            QVERIFY2(title.match(html).hasMatch(), qPrintable(page));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (target.startsWith(QStringLiteral("http"))) continue;
                QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target), qPrintable(page + QStringLiteral(" -> ") + target));
            }
        }
        QVERIFY(count >= 20);
    }

    void aDialogsHelpButtonAndF1OpenItsTopic()
    {
        TGetLabelText dialog;
        dialog.show();
        auto *help = dialog.findChild<QPushButton *>(QStringLiteral("Helpbutton"));
        QVERIFY(help);
        QVERIFY(help->isEnabled());
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/text.html"));
        QVERIFY(THelpWindow::Instance()->isVisible());

        TPrintFineTune fineTune({0, 0, 0, 0});
        fineTune.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fineTune));
        fineTune.activateWindow();
        QTest::keyClick(&fineTune, Qt::Key_F1);
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/finetuning.html"));
    }

    void theWindowGoesBackForwardAndSearches()
    {
        THelpWindow *window = THelpWindow::Instance();
        window->ShowTopic(hcContents);
        window->Browser->setSource(QUrl(QStringLiteral("qrc:/help/counter.html")));
        QTest::mouseClick(window->BackButton, Qt::LeftButton);
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/contents.html"));
        QTest::mouseClick(window->ForwardButton, Qt::LeftButton);
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/counter.html"));

        QTest::keyClicks(window->SearchText, QStringLiteral("nudge SPACING"));
        QTest::keyClick(window->SearchText, Qt::Key_Return);
        QStringList titles;
        for (int i = 0; i < window->SearchResults->count(); ++i) titles << window->SearchResults->item(i)->text();
        QVERIFY2(titles.contains(QStringLiteral("Printer fine-tuning")), qPrintable(titles.join(u',')));
        QVERIFY(!titles.contains(QStringLiteral("Counters")));
        const int at = titles.indexOf(QStringLiteral("Printer fine-tuning"));
        emit window->SearchResults->itemActivated(window->SearchResults->item(at));
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/finetuning.html"));
    }

    void theQuickTipsAnswerTenQuestionsFiveToAPage()
    {
        QFile stored(QStringLiteral(":/help/quicktips.dat"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        QVERIFY(bytes.startsWith(QByteArray::fromHex("010209"))); // a list; ten topics less one
        TQXMainScreen window;
        window.move(10, 10);
        window.show();
        auto *wisp = window.findChild<TAssistantWisp *>(QStringLiteral("AssistantWisp1"));
        QVERIFY(wisp);
        QCOMPARE(wisp->Titles.size(), 10);
        QCOMPARE(wisp->Texts.size(), 10);
        QCOMPARE(wisp->Titles.first(), QStringLiteral("How do I create a new label?"));
        QVERIFY(wisp->Titles[7].startsWith(QStringLiteral("How do I move an object?   ")));
        QCOMPARE(wisp->Titles.last(), QStringLiteral("How do I zoom the view in and out?"));
        for (const QString &text : wisp->Texts) QVERIFY2(text.size() >= 164 && text.size() <= 762, qPrintable(text));

        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Assistbutton")), Qt::LeftButton);
        TAssistantWispForm *form = wisp->Form();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->TitleBar->text(), QStringLiteral("Quick Tips"));
        // Straddling the main window's right edge while the screen has room, else at the screen's edge.
        const QRect screen = window.screen()->availableGeometry();
        QCOMPARE(form->x(), qMin(window.frameGeometry().right() + 1 - form->width() / 2, screen.right() + 1 - form->width()));
        QVERIFY(form->geometry().right() <= screen.right());
        QCOMPARE(form->PageIndex(), 0);
        QVERIFY(form->BackButton->isHidden());
        QVERIFY(form->GBPrev->isHidden());
        QVERIFY(!form->GBNext->isHidden());
        QCOMPARE(form->TopicButtons[0]->text(), QStringLiteral("How do I create a new label?"));
        QTest::mouseClick(form->GBNext, Qt::LeftButton);
        QCOMPARE(form->TopicPage(), 2);
        QCOMPARE(form->TopicButtons[4]->text(), QStringLiteral("How do I zoom the view in and out?"));
        QVERIFY(form->GBNext->isHidden());
        QVERIFY(!form->GBPrev->isHidden());

        // Each answer shows on the short page when it fits there, else on the scrolling one.
        for (int k = 0; k < 5; ++k) {
            QTest::mouseClick(form->TopicButtons[k], Qt::LeftButton);
            QVERIFY(form->PageIndex() == 1 || form->PageIndex() == 2);
            const QString shown = form->PageIndex() == 1 ? form->LabelPageLabel->text() : form->MemoPageMemo->toPlainText();
            QCOMPARE(shown, wisp->Texts[5 + k]);
            QVERIFY(!form->BackButton->isHidden());
            QTest::mouseClick(form->BackButton, Qt::LeftButton);
            QCOMPARE(form->PageIndex(), 0);
        }
        QTest::mouseClick(form->CloseButton, Qt::LeftButton);
        QVERIFY(!form->isVisible());

        QVERIFY(!wisp->ReadTopics(bytes.left(bytes.size() / 2))); // cut short: no topics
        QVERIFY(wisp->Titles.isEmpty());
    }

    void theMainWindowsHelpItemsWork()
    {
        TQXMainScreen window;
        auto item = [&](const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); };
        for (const char *name : {"Contents1", "FrequentlyAskedQuestions1", "TechnicalSupport1", "VisitOurInternetWebsite1",
                                 "mnuBonusArtwork", "About1"})
            QVERIFY2(item(name) && item(name)->isEnabled(), name);
        item("Contents1")->trigger();
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/contents.html"));
        item("FrequentlyAskedQuestions1")->trigger();
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/faq.html"));
        item("TechnicalSupport1")->trigger();
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/support.html"));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Helpbutton")), Qt::LeftButton);
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/mainwindow.html"));

        TUrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
        item("VisitOurInternetWebsite1")->trigger();
        QString linkShown;
        SetDialogDriver([&](QDialog &opened) {
            linkShown = opened.windowTitle();
            emit static_cast<TWebLink &>(opened).Link->linkActivated(QStringLiteral("https://tessaly.example.org/bonus-art/"));
            opened.accept();
        });
        item("mnuBonusArtwork")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(linkShown, QStringLiteral("Tessaly Bonus Art Web Page"));
        QCOMPARE(catcher.opened.size(), 2);
        QCOMPARE(catcher.opened[1].toString(), QStringLiteral("https://tessaly.example.org/bonus-art/"));

        QString about;
        SetDialogDriver([&](QDialog &opened) {
            about = static_cast<TAboutBox &>(opened).Text->text();
            opened.accept();
        });
        item("About1")->trigger();
        QVERIFY(about.contains(QStringLiteral("Tessaly 3.2e")));
        QVERIFY(about.contains(QStringLiteral("Qt")));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
