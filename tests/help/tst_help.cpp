#include "app/aboutbox.h"
#include "app/qxmainscreen.h"
#include "app/weblink.h"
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
