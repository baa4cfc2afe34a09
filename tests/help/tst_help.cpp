/*
 * Tests the help system through the program's own widgets: the topic pages compiled into the help
 * resources, the help window's history and search, the quick-tips assistant, the what's-this
 * component (its stored form, references between texts, popups, right-click menu and mouse-help
 * mode) and the main window's help items. initTestCase points the program folder at a temporary
 * directory and then installs the help system, once for the whole run. init sends message-box
 * texts into the messages list, and cleanup removes that responder and any dialog driver, so no
 * test leaves one behind for the next. Modal dialogs run through ExecDialog, which hands them to a
 * driver lambda that presses keys and reads state, then accepts. Most checks read the help
 * browser's current source through Shown and compare it with a qrc page address.
 */
#include "app/aboutbox.h"
#include "app/configurationinfo.h"
#include "app/mainwindow.h"
#include "app/version.h"
#include "app/weblink.h"
#include "format/streamvalues.h"
#include "help/helpwindow.h"
#include "help/quicktips.h"
#include "help/quicktipswindow.h"
#include "help/whatsthis.h"
#include "layouts/labellayout.h"
#include "layouts/templatechooser.h"
#include "layouts/userlayoutdialog.h"
#include "mergedialogs/datasourcedialog.h"
#include "mergedialogs/recordchooser.h"
#include "objects/barcodes/barcodedialog.h"
#include "objects/barcodes/barcodelabel.h"
#include "objects/common/objectkinds.h"
#include "objects/effects/circletext.h"
#include "objects/effects/circletextdialog.h"
#include "objects/effects/displaytext.h"
#include "objects/effects/displaytextdialog.h"
#include "objects/pictures/picturebrowser.h"
#include "objects/pictures/texturebrowser.h"
#include "objects/richtext/richtexteditor.h"
#include "objects/shapes/supershape.h"
#include "objects/shapes/supershapedialog.h"
#include "objects/text/counterdialog.h"
#include "objects/text/multilineeditor.h"
#include "objects/text/symbolpicker.h"
#include "objects/text/textdialog.h"
#include "objects/text/texteffectsdialog.h"
#include "objects/text/textlabel.h"
#include "platform/dialogrunner.h"
#include "platform/helptopic.h"
#include "platform/messages.h"
#include "platform/printers.h"
#include "platform/programfolder.h"
#include "printing/finetunedialog.h"
#include "printing/previewform.h"
#include "printing/printpreparation.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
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
#include <QMenu>
#include <QPicture>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Takes the addresses the program asks the desktop to open.
class TUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival; theMainWindowsHelpItemsWork expects the website item's address
    // first and the bonus-art link second.
    QList<QUrl> opened;
public slots:
    // Found by its name through the meta-object when QDesktopServices::setUrlHandler is given the
    // string "Open", so it must stay a slot and keep this exact name.
    void Open(const QUrl &url) { opened << url; }
};

// The controls a user can touch on a form that no what's-this text explains (the control's own
// or that of a parent), as "class name".
QStringList Unexplained(QWidget &form)
{
    // The form's what's-this component is looked up by the object name ODSHelp1. A form without
    // one gives a single entry, not one entry per control.
    auto *help = form.findChild<TODSHelp *>(QStringLiteral("ODSHelp1"));
    if (!help) return {QStringLiteral("no help at all")};
    QStringList missing;
    // findChildren searches the whole tree, so controls inside group boxes and stacked pages are
    // checked too.
    for (QWidget *control : form.findChildren<QWidget *>()) {
        // Only these widget kinds count as something a user can touch. Labels and plain containers
        // need no text.
        const bool touchable = qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control) ||
                               qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QLineEdit *>(control) ||
                               qobject_cast<QAbstractItemView *>(control) || qobject_cast<QAbstractSlider *>(control);
        // A control whose top-level window is not the form, such as one in a child dialog, is
        // skipped here.
        if (!touchable || control->window() != &form) continue;
        bool explained = false;
        // Walks up from the control and stops before the form itself, so the form's own name never
        // explains a control. The first ancestor with a text ends the walk. Find gives nothing for
        // an empty text or for references that lead round a circle, so those entries still count
        // as missing.
        for (QWidget *w = control; w && w != &form && !explained; w = w->parentWidget())
            explained = help->HelpText()->Find(w->objectName()).has_value();
        // Class name, a space, then the object name, e.g. "QPushButton OkButton", so a failure
        // names the exact control that needs a text.
        if (!explained) missing << QString::fromLatin1(control->metaObject()->className()) + u' ' + control->objectName();
    }
    return missing;
}

// Test slots run in declaration order. They share one help window instance and one program folder
// for the whole run.
class TestHelp : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Filled by the responder installed in init and cleared before each test.
    QStringList messages;

    // The help browser's current source as text, e.g. "qrc:/help/faq.html".
    static QString Shown() { return THelpWindow::Instance()->Browser->source().toString(); }
    // Returns an empty string both for a file that cannot be opened and for an empty file, so
    // callers treat empty as absent.
    static QString PageText(const QString &page)
    {
        QFile file(page);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        // Done before InstallHelpSystem so the help system starts with the temporary folder in
        // place. dir lives as long as the test object.
        OverrideProgramFolder(dir.path());
        InstallHelpSystem();
    }
    void init()
    {
        messages.clear();
        // Only the first of the three handlers is set, and it collects the text. The other two
        // stay empty.
        SetMessageResponder({[this](const QString &t) { messages << t; }, {}, {}});
    }
    void cleanup()
    {
        // Both are reset after every test, so a driver set by one test never answers another
        // test's dialogs.
        SetMessageResponder({});
        SetDialogDriver({});
    }

    void everyContextHasATopicAndEveryLinkLeadsToOne()
    {
        // Each context listed here must map to a page of its own, not fall back to the contents
        // page.
        for (const int context : {hcFrequentlyAskedQuestions, hcTechnicalSupport, hcPrintPreparation, hcTemplates,
                                  hcUserLayout, hcMainWindow, hcPreview, hcFineTuning, hcMultiLineText, hcClipArt, hcTextEntry, hcSymbol,
                                  hcCounter, hc3DEffects, hcShapeProperties, hcTextures, hcRichText, hcDisplayText, hcCircleText}) {
            const QString page = THelpWindow::TopicPage(context);
            QVERIFY2(page != THelpWindow::TopicPage(hcContents), qPrintable(QString::number(context)));
            // mid(3) drops the "qrc" scheme. For example "qrc:/help/counter.html" becomes
            // ":/help/counter.html", a resource path that QFile can open.
            QVERIFY2(!PageText(page.mid(3)).isEmpty(), qPrintable(page));
        }
        // Captures the quoted target of every href attribute.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        static const QRegularExpression title(QStringLiteral("<title>[^<]+</title>"));
        // Lists only the top level of the help resources, without subdirectories.
        QDirIterator pages(QStringLiteral(":/help"), {QStringLiteral("*.html")});
        int count = 0;
        while (pages.hasNext()) {
            const QString page = pages.next();
            const QString html = PageText(page);
            ++count;
            QVERIFY2(title.match(html).hasMatch(), qPrintable(page));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                // Web and mail links point outside the resources and are skipped. Every other
                // target must be a resource file in the same folder as the pages.
                if (target.startsWith(QStringLiteral("http")) || target.startsWith(QStringLiteral("mailto:"))) continue;
                QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target), qPrintable(page + QStringLiteral(" -> ") + target));
            }
        }
        // Without this check, a missing resource set would let the loop pass with nothing tested.
        QVERIFY(count >= 20);
    }

    void theTopicsNameWhatTheProgramHas()
    {
        // The printer list's own name for the PDF output, and a way to reach us from the support topic.
        const QString printName = QStringLiteral("<b>") + PdfOutputName() + QStringLiteral("</b>");
        // The PDF output name must appear in bold, just as the printer list spells it, on both
        // pages.
        QVERIFY(PageText(QStringLiteral(":/help/print.html")).contains(printName));
        QVERIFY(PageText(QStringLiteral(":/help/support.html")).contains(printName));
        const QString support = PageText(QStringLiteral(":/help/support.html"));
        QVERIFY(support.contains(QStringLiteral("href=\"mailto:")));
        QVERIFY(support.contains(QStringLiteral("href=\"") + kWebSiteAddress));
        // Each of these three pages must not contain this phrase.
        for (const QString &page : {QStringLiteral("print.html"), QStringLiteral("support.html"), QStringLiteral("faq.html")})
            QVERIFY2(!PageText(QStringLiteral(":/help/") + page).contains(QStringLiteral("Print to PDF File")), qPrintable(page));
    }

    // kind picks the dialog to build, page is the topic it must open, and hasButton says whether
    // the dialog has a Helpbutton. The configuration dialog has none and is reached by F1 alone.
    void aDialogsHelpButtonAndF1OpenItsTopic_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("hasButton");
        QTest::newRow("text") << "text" << "text.html" << true;
        QTest::newRow("fine-tuning") << "finetune" << "finetuning.html" << true;
        QTest::newRow("preview") << "preview" << "preview.html" << true;
        QTest::newRow("configuration") << "config" << "support.html" << false;
    }
    void aDialogsHelpButtonAndF1OpenItsTopic()
    {
        QFETCH(QString, kind);
        QFETCH(QString, page);
        QFETCH(bool, hasButton);
        std::unique_ptr<QDialog> dialog;
        // The final else builds the configuration dialog for the "config" row.
        if (kind == u"text") dialog = std::make_unique<TGetLabelText>();
        else if (kind == u"finetune") dialog = std::make_unique<TPrintFineTune>(QList<int>{0, 0, 0, 0});
        else if (kind == u"preview") dialog = std::make_unique<TPreviewForm>(QList<QPicture>{QPicture()}, QSizeF(8.5, 11), 96);
        else dialog = std::make_unique<TConfigurationInfo>(QStringList{QStringLiteral("Program: Tessaly")});
        const QString expected = QStringLiteral("qrc:/help/") + page;
        auto *help = dialog->findChild<QPushButton *>(QStringLiteral("Helpbutton"));
        QCOMPARE(help != nullptr, hasButton);
        // The dialog must be shown and exposed before the simulated click and key are delivered.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (help) {
            // Resetting to the contents page first means that a matching page afterwards proves
            // the button opened it.
            THelpWindow::Instance()->ShowTopic(hcContents);
            QVERIFY(help->isEnabled());
            QTest::mouseClick(help, Qt::LeftButton);
            QCOMPARE(Shown(), expected);
            QVERIFY(THelpWindow::Instance()->isVisible());
        }
        // Reset again, so the F1 check does not pass just because of the earlier click.
        THelpWindow::Instance()->ShowTopic(hcContents);
        // The dialog is activated so that the F1 key goes to it.
        dialog->activateWindow();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        QCOMPARE(Shown(), expected);
    }

    void helpFromAModalDialogCanBeUsedBesideIt()
    {
        THelpWindow *help = THelpWindow::Instance();
        // Hidden first, so the visibility check below proves that F1 showed the window.
        help->hide();
        bool modal = false, visible = false, reached = false;
        // ExecDialog hands the running modal dialog to this driver. Results are stored in captured
        // flags and checked after the dialog closes.
        SetDialogDriver([&](QDialog &dialog) {
            modal = dialog.isModal();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(&dialog, Qt::Key_F1);
            visible = help->isVisible() && QTest::qWaitForWindowExposed(help);
            // A click through the window system, which drops clicks on windows a modal dialog blocks.
            const QPoint at = help->ContentsButton->mapTo(help, help->ContentsButton->rect().center());
            // The point is the centre of ContentsButton mapped into the help window, since a click
            // sent to the window handle takes window coordinates.
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, at);
            reached = Shown() == QStringLiteral("qrc:/help/contents.html");
            // Accepting ends ExecDialog, so the checks after it can run.
            dialog.accept();
        });
        TGetLabelText text;
        ExecDialog(text);
        QVERIFY(modal);
        QVERIFY(visible);
        QVERIFY(reached);
        QVERIFY(help->isVisible()); // it outlives the dialog, as a window of its own
        QVERIFY(!help->parentWidget());

        // From the about box, the help comes up in front of it.
        bool inFront = false;
        SetDialogDriver([&](QDialog &dialog) {
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Helpbutton")), Qt::LeftButton);
            // Waits up to 1000 ms for the help window to become active, then requires it to be
            // transient for the about box's window, which keeps it in front.
            inFront = QTest::qWaitForWindowActive(help->windowHandle(), 1000) && help->windowHandle()->transientParent() == dialog.windowHandle();
            dialog.accept();
        });
        TAboutBox about;
        ExecDialog(about);
        QVERIFY(inFront);
        // Hidden again so later tests start with the help window hidden.
        help->hide();
    }

    void theWindowGoesBackForwardAndSearches()
    {
        THelpWindow *window = THelpWindow::Instance();
        // Showing contents first puts it into the history, so Back returns there from
        // counter.html.
        window->ShowTopic(hcContents);
        window->Browser->setSource(QUrl(QStringLiteral("qrc:/help/counter.html")));
        QTest::mouseClick(window->BackButton, Qt::LeftButton);
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/contents.html"));
        QTest::mouseClick(window->ForwardButton, Qt::LeftButton);
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/counter.html"));

        // The query is in mixed case. The results must include the fine-tuning topic but not
        // Counters.
        QTest::keyClicks(window->SearchText, QStringLiteral("nudge SPACING"));
        QTest::keyClick(window->SearchText, Qt::Key_Return);
        QStringList titles;
        for (int i = 0; i < window->SearchResults->count(); ++i) titles << window->SearchResults->item(i)->text();
        QVERIFY2(titles.contains(QStringLiteral("Printer fine-tuning")), qPrintable(titles.join(u',')));
        QVERIFY(!titles.contains(QStringLiteral("Counters")));
        const int at = titles.indexOf(QStringLiteral("Printer fine-tuning"));
        // Emitting itemActivated stands in for a double-click or Return on the list item.
        emit window->SearchResults->itemActivated(window->SearchResults->item(at));
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/finetuning.html"));
    }

    void theQuickTipsAnswerTenQuestionsFiveToAPage()
    {
        QFile stored(QStringLiteral(":/help/quicktips.dat"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        QVERIFY(bytes.startsWith(QByteArray::fromHex("010209"))); // a list; ten topics less one
        // A main window is built to create the assistant, which loads the stored quick tips.
        TQXMainScreen window;
        window.move(10, 10);
        window.show();
        auto *wisp = window.findChild<TAssistantWisp *>(QStringLiteral("AssistantWisp1"));
        QVERIFY(wisp);
        // Ten titles and ten texts, in the stored order.
        QCOMPARE(wisp->Titles.size(), 10);
        QCOMPARE(wisp->Texts.size(), 10);
        QCOMPARE(wisp->Titles.first(), QStringLiteral("How do I create a new label?"));
        // The eighth title must keep its trailing spaces as stored.
        QVERIFY(wisp->Titles[7].startsWith(QStringLiteral("How do I move an object?   ")));
        QCOMPARE(wisp->Titles.last(), QStringLiteral("How do I zoom the view in and out?"));
        // Every answer must be between 164 and 762 characters long.
        for (const QString &text : wisp->Texts) QVERIFY2(text.size() >= 164 && text.size() <= 762, qPrintable(text));

        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Assistbutton")), Qt::LeftButton);
        TAssistantWispForm *form = wisp->Form();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->TitleBar->text(), QStringLiteral("Quick Tips"));
        // Straddling the main window's right edge while the screen has room, else at the screen's edge.
        const QRect screen = window.screen()->availableGeometry();
        // For example, with the frame's right edge at 809 and a form 300 wide, the first term is
        // 810 - 150 = 660. With the screen's right edge at 899 the second is 900 - 300 = 600, so
        // the form sits at 600.
        QCOMPARE(form->x(), qMin(window.frameGeometry().right() + 1 - form->width() / 2, screen.right() + 1 - form->width()));
        QVERIFY(form->geometry().right() <= screen.right());
        // Page 0 is the list of questions, so there is no Back button and no previous-page button.
        QCOMPARE(form->PageIndex(), 0);
        QVERIFY(form->BackButton->isHidden());
        QVERIFY(form->GBPrev->isHidden());
        QVERIFY(!form->GBNext->isHidden());
        QCOMPARE(form->TopicButtons[0]->text(), QStringLiteral("How do I create a new label?"));
        QTest::mouseClick(form->GBNext, Qt::LeftButton);
        // TopicPage counts from 1. The second page holds titles five to nine, so its last button
        // shows the tenth title.
        QCOMPARE(form->TopicPage(), 2);
        QCOMPARE(form->TopicButtons[4]->text(), QStringLiteral("How do I zoom the view in and out?"));
        QVERIFY(form->GBNext->isHidden());
        QVERIFY(!form->GBPrev->isHidden());

        // Each answer shows on the short page when it fits there, else on the scrolling one.
        for (int k = 0; k < 5; ++k) {
            QTest::mouseClick(form->TopicButtons[k], Qt::LeftButton);
            // Page 1 is the short label page and page 2 the scrolling memo.
            QVERIFY(form->PageIndex() == 1 || form->PageIndex() == 2);
            const QString shown = form->PageIndex() == 1 ? form->LabelPageLabel->text() : form->MemoPageMemo->toPlainText();
            QCOMPARE(shown, wisp->Texts[5 + k]);
            QVERIFY(!form->BackButton->isHidden());
            QTest::mouseClick(form->BackButton, Qt::LeftButton);
            QCOMPARE(form->PageIndex(), 0);
        }
        QTest::mouseClick(form->CloseButton, Qt::LeftButton);
        QVERIFY(!form->isVisible());

        // Half of the stored bytes must make ReadTopics fail and leave the title list empty.
        QVERIFY(!wisp->ReadTopics(bytes.left(bytes.size() / 2))); // cut short: no topics
        QVERIFY(wisp->Titles.isEmpty());
    }

    void whatsThisTextsAreStoredAsTheHelpComponentStoresThem()
    {
        QWidget form;
        TODSHelp help(&form);
        // A has a full record and B has none, so both entry shapes are written.
        help.HelpText()->Entries = {{QStringLiteral("A"), TODSHelpText::TRecord{0, QStringLiteral("Hi"), 1, 5}},
                                    {QStringLiteral("B"), std::nullopt}};
        const QByteArray stored = help.StoredForm();
        // The stored form must start with exactly these bytes, followed by the class name and the
        // object name.
        QVERIFY(stored.startsWith(QByteArray("TPF0\x08TODSHelp\x08ODSHelp1")));
        // The names as a list of strings, then two names; A: a record (word 0, "Hi" and its zero,
        // byte 1, context 5); B: none.
        QVERIFY(stored.contains(QByteArray::fromHex("1048656c70546578742e537472696e67730106014106014200")));
        // Checked with contains, so only the content of the two runs matters, not where they sit
        // in the form.
        QVERIFY(stored.contains(QByteArray::fromHex("1148656c70546578742e48656c70446174610a10000000"
                                                    "02000100000300486900010500000000")));
        TODSHelp back(&form);
        // Read into a fresh component, so everything found there came from the stored bytes.
        back.ReadStoredForm(stored);
        QCOMPARE(back.HelpText()->Entries.size(), 2);
        QCOMPARE(back.HelpText()->Find(QStringLiteral("A"))->text.value(), QStringLiteral("Hi"));
        QCOMPARE(back.HelpText()->Find(QStringLiteral("A"))->context, 5);
        // B must come back still without a record.
        QVERIFY(!back.HelpText()->Entries[1].record);
        // Cutting 12 bytes off the end must leave the component usable. Nothing is compared
        // afterwards.
        back.ReadStoredForm(stored.left(stored.size() - 12)); // damaged: what was read stays, nothing breaks
    }

    void referencesLeadToAnotherTextButNotRoundACircle()
    {
        TODSHelpText texts;
        // Builds a record with the given text and the other fields fixed at 0, 1 and 0.
        auto record = [](const QString &text) { return TODSHelpText::TRecord{0, text, 1, 0}; };
        texts.Entries = {{QStringLiteral("Plain"), record(QStringLiteral("The text."))},
                         {QStringLiteral("Pointer"), record(QStringLiteral("->Plain"))},
                         {QStringLiteral("Round"), record(QStringLiteral("->About"))},
                         {QStringLiteral("About"), record(QStringLiteral("->Round"))},
                         {QStringLiteral("Empty"), record(QString())}};
        // A text beginning with "->" is a reference, and Find follows it to the named entry's
        // text.
        QCOMPARE(texts.Find(QStringLiteral("Pointer"))->text.value(), QStringLiteral("The text."));
        // Round leads to About and back to Round, so Find gives up and returns nothing. The same
        // holds for an empty text and for a name that is not there.
        QVERIFY(!texts.Find(QStringLiteral("Round")));
        QVERIFY(!texts.Find(QStringLiteral("Empty")));
        QVERIFY(!texts.Find(QStringLiteral("Missing")));
    }

    void theMouseHelpButtonExplainsTheNextControlClicked()
    {
        TQXMainScreen window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *help = window.findChild<TODSHelp *>(QStringLiteral("ODSHelp1"));
        QVERIFY(help);
        // More than 20 texts must have been loaded for the main window.
        QVERIFY(help->HelpText()->Entries.size() > 20);
        auto *mouseHelp = window.findChild<QPushButton *>(QStringLiteral("MouseHelpButton"));
        QVERIFY(mouseHelp->isEnabled());
        QTest::mouseClick(mouseHelp, Qt::LeftButton);
        QVERIFY(help->InMouseHelp());
        auto *zoomUp = window.findChild<QToolButton *>(QStringLiteral("ZoomSpinnerUp"));
        const QString zoom = window.findChild<QLabel *>(QStringLiteral("ZoomCaption"))->text();
        // While in mouse-help mode, this click must explain the zoom button instead of pressing
        // it, and it also ends the mode.
        QTest::mouseClick(zoomUp, Qt::LeftButton);
        QVERIFY(!help->InMouseHelp());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("ZoomCaption"))->text(), zoom); // explained, not pressed
        QWidget *popup = help->Popup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        // The popup is centred on the button's left edge less 3 pixels and clamped at 0. For
        // example, a button at x 400 with a popup 206 wide gives 400 - 100 = 300, and a button at
        // x 50 gives 0.
        QCOMPARE(popup->x(), qMax(0, zoomUp->mapToGlobal(QPoint(0, 0)).x() - (popup->width() - 6) / 2));
        // The popup's top sits 8 pixels below the button's top.
        QCOMPARE(popup->y(), zoomUp->mapToGlobal(QPoint(0, 0)).y() + 8);
        QTest::keyClick(popup, Qt::Key_Escape);
        // QTRY_VERIFY waits, since the popup may close only after events are processed. Popup()
        // returns null once it has closed.
        QTRY_VERIFY(!help->Popup());

        // A text with a help topic has the line that leads there; F1 opens it.
        QTest::mouseClick(mouseHelp, Qt::LeftButton);
        // PrintNow's text has a help topic, so its popup leads to print.html.
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("PrintNow")), Qt::LeftButton);
        QVERIFY(help->Popup());
        QTest::keyClick(help->Popup(), Qt::Key_F1);
        QCOMPARE(Shown(), QStringLiteral("qrc:/help/print.html"));

        // Escape leaves the mode without explaining anything.
        QTest::mouseClick(mouseHelp, Qt::LeftButton);
        QVERIFY(help->InMouseHelp());
        // Escape is sent to the main window, not to a popup.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!help->InMouseHelp());
    }

    void everyControlOfEveryFormIsExplained()
    {
        // The object classes are registered before any editor for label objects is built.
        RegisterLabelObjectClasses();
        // Each form must have a text for every control a user can touch, and must have its own
        // MouseHelpButton.
        auto check = [](QWidget &form, const char *name) {
            const QStringList missing = Unexplained(form);
            QVERIFY2(missing.isEmpty(), qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") + missing.join(u',')));
            QVERIFY2(form.findChild<QPushButton *>(QStringLiteral("MouseHelpButton")), name);
        };
        TQXMainScreen window;
        check(window, "main window");
        TGetLabelText text;
        check(text, "text");
        TGetCounter counter;
        check(counter, "counter");
        TZPLabel label;
        TZFont3DEffects effects(&label);
        check(effects, "3D effects");
        TGetSymbol symbol;
        check(symbol, "symbol");
        TMultiLineTextEditor lines;
        check(lines, "multi-line text");
        TZImageBrowser pictures;
        check(pictures, "pictures");
        auto *example = new TRuzerUvevo;
        TZBrushImageBrowser textures(example, [](const QImage &) {});
        check(textures, "textures");
        TRuzerUvevo shape;
        TRuzerUvevoProperties shapeProperties(shape);
        check(shapeProperties, "shape properties");
        TZRivadErur display;
        TRivadErurProperties displayProperties(display);
        check(displayProperties, "display text properties");
        TZPRoruveVeze circle;
        TRoruveVezeProperties circleProperties(circle);
        check(circleProperties, "circle text properties");
        TZBarcodeLabel barcode;
        TBarcodeProperties barcodeProperties(barcode);
        check(barcodeProperties, "barcode properties");
        TRichTextLabelEditor rich;
        check(rich, "rich text editor");
        TSelectTemplate templates;
        check(templates, "templates");
        TUserEditLabelLayout layout;
        check(layout, "user layout");
        // Both data dialogs are built with empty arguments, so they show no source and no records.
        TDataSourceDialog dataSource({});
        check(dataSource, "data source");
        TRecordChooser records({});
        check(records, "record chooser");
        TPrintFineTune fineTune({0, 0, 0, 0});
        check(fineTune, "fine tuning");
        TLabelPrintPrep print(DefaultLayout(), {});
        check(print, "print");
        TPreviewForm preview({QPicture()}, QSizeF(8.5, 11), 96);
        check(preview, "preview");
        TConfigurationInfo info({QStringLiteral("report")});
        check(info, "configuration information");
        TAboutBox about;
        check(about, "about");
        TWebLink link(QStringLiteral("Page"), QStringLiteral("https://example.org/"));
        check(link, "web link");
        // The help window is a singleton and is checked like any other form.
        check(*THelpWindow::Instance(), "help window");
    }

    void aRightClickOffersWhatsThis()
    {
        TGetCounter counter;
        counter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&counter));
        auto *help = counter.findChild<TODSHelp *>(QStringLiteral("ODSHelp1"));
        auto *ok = counter.findChild<QPushButton *>(QStringLiteral("OkButton"));
        QString offered;
        // sendEvent below opens the context menu, and the menu runs its own loop, so this
        // zero-delay timer fires while the menu is open. It reads the first item and triggers it.
        // If no popup is active it returns, offered stays empty and the comparison below fails.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) return;
            offered = menu->actions().value(0)->text();
            menu->actions().value(0)->trigger();
            menu->close();
        });
        // The event carries both the local point and the same point mapped to the screen, so the
        // menu and the popup are placed at the button.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), ok->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(ok, &click);
        QCOMPARE(offered, QStringLiteral("What's this?"));
        // Waits, since the popup may only appear after the triggered action's events are
        // processed.
        QTRY_VERIFY(help->Popup());
        QCOMPARE(help->ShownText(), QStringLiteral("Keeps what you set here and closes the window."));
        help->Popup()->close();
    }

    void aPopupNearTheScreensEdgeIsPulledIn()
    {
        QWidget form;
        // The form is 100 pixels square, and the button is its only control with a text.
        form.setGeometry(0, 0, 100, 100);
        auto *edge = new QPushButton(QStringLiteral("edge"), &form);
        edge->setObjectName(QStringLiteral("Edge"));
        TODSHelp help(&form);
        help.HelpText()->Entries = {{QStringLiteral("Edge"), TODSHelpText::TRecord{0, QStringLiteral("At the edge of the screen."), 1, 0}}};
        const QRect screen = form.screen()->geometry();
        // Moving the form's left edge 60 pixels in from the screen's right edge leaves it running
        // past that edge.
        form.move(screen.right() - 60, 50);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(help.ShowHelpFor(edge));
        // The popup is pulled in so that its right edge sits 10 pixels inside the screen's right
        // edge.
        QCOMPARE(help.Popup()->geometry().right(), screen.right() - 10);
        const int withoutTopic = help.Popup()->height();
        help.Popup()->close();
        // Giving the text a help context adds the line that leads to the topic, so the popup grows
        // taller.
        help.HelpText()->Entries[0].record->context = hcMainWindow;
        QVERIFY(help.ShowHelpFor(edge));
        QVERIFY(help.Popup()->height() > withoutTopic); // room for the line that leads to the topic
        help.Popup()->close();
        // A control without a text, whose parents have none either, explains nothing.
        help.HelpText()->Entries.clear();
        // Counts HelpDone signals, which must come once even when nothing is shown.
        QSignalSpy done(&help, &TODSHelp::HelpDone);
        QVERIFY(!help.ShowHelpFor(edge));
        QCOMPARE(done.count(), 1);
    }

    void theMainWindowsHelpItemsWork()
    {
        TQXMainScreen window;
        auto item = [&](const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); };
        // All six help items must exist and be enabled before any is triggered.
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
        // https addresses go to catcher.Open instead of a browser, so both links are recorded
        // without leaving the test.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
        item("VisitOurInternetWebsite1")->trigger();
        QString linkShown;
        // The bonus-art item opens a link dialog. This driver reads its title and activates the
        // link through the dialog's label.
        SetDialogDriver([&](QDialog &opened) {
            linkShown = opened.windowTitle();
            emit static_cast<TWebLink &>(opened).Link->linkActivated(QStringLiteral("https://tessaly.example.org/bonus-art/"));
            opened.accept();
        });
        item("mnuBonusArtwork")->trigger();
        // The handler is removed before the comparisons, so a failing comparison, which leaves the
        // test at once, does not leave it installed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(linkShown, QStringLiteral("Tessaly Bonus Art Web Page"));
        // One address comes from the website item and one from the link dialog.
        QCOMPARE(catcher.opened.size(), 2);
        QCOMPARE(catcher.opened[1].toString(), QStringLiteral("https://tessaly.example.org/bonus-art/"));

        QString about;
        SetDialogDriver([&](QDialog &opened) {
            // The about box's Text label holds everything checked below.
            about = static_cast<TAboutBox &>(opened).Text->text();
            opened.accept();
        });
        item("About1")->trigger();
        // The text must name the program's version, Qt and the license terms, and must not contain
        // "All rights reserved".
        QVERIFY(about.contains(QStringLiteral("Tessaly 3.2e")));
        QVERIFY(about.contains(QStringLiteral("Qt")));
        QVERIFY(about.contains(QStringLiteral("Lesser General Public License")));
        QVERIFY(about.contains(QStringLiteral("Copyright \u00a9 2026 the Tessaly developers.")));
        QVERIFY(about.contains(QStringLiteral("free software")));
        QVERIFY(about.contains(QStringLiteral("GNU General Public License, version 3 or (at your option) any later version")));
        QVERIFY(about.contains(QStringLiteral("no warranty")));
        QVERIFY(!about.contains(QStringLiteral("All rights reserved")));
    }
};

// Creates the application and runs the private slots, calling initTestCase once and then init and
// cleanup around each test.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
