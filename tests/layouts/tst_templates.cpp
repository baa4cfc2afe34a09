/*
 * Widget tests for the template chooser, the catalogue reader, layout validation and the user
 * layout editor. Before each test, init points the program folder at a fresh temporary directory,
 * writes a six-template catalogue named QXTPL.dat into it, and installs a message responder that
 * records each message and answers each question from `answers` in turn. Tests that need another
 * catalogue overwrite the file before constructing the dialog. Questions are recorded as caption,
 * colon, text, so a test can check both. cleanup removes the responder so its lambdas, which
 * capture the test object, are no longer called.
 */
#include "layouts/templatechooser.h"
#include "layouts/templatefile.h"
#include "layouts/userlayoutdialog.h"
#include "platform/messages.h"
#include "platform/programfolder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

class TestTemplates : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Plain messages are stored as their text; questions as caption + ':' + text.
    QStringList messages;
    QList<bool> answers; // to the next questions, in turn

    static LabelLayout Template(const QString &name, const QString &category, const QString &printer,
                                const QString &paper)
    {
        // Fields not set here, such as 3 across by 10 down, a top margin of 0.5 and a label height
        // of 1, come from the default layout.
        LabelLayout t = DefaultLayout().ToRecord();
        // As the catalogue holds them: doubles, not the window's singles.
        t.LabelWidth = 2.65;
        t.LeftMargin = 0.188;
        t.HorizontalPitch = 2.765;
        t.VerticalPitch = 1.01;
        t.TemplateName = name;
        t.Category = category;
        t.PrinterType = printer;
        t.PaperSize = paper;
        return t;
    }
    // chop drops that many bytes from the end to give a truncated file; a failed open is recorded
    // and returns from this helper only.
    void WriteCatalogue(const QList<LabelLayout> &templates, int chop = 0)
    {
        QFile file(dir->filePath(QStringLiteral("QXTPL.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes = TemplateFileBytes(templates);
        bytes.chop(chop);
        file.write(bytes);
    }
    // The texts as the list box shows them, in list order.
    QStringList Listed(TSelectTemplate &dialog)
    {
        QStringList names;
        for (int i = 0; i < dialog.TemplateListBox->count(); ++i) names << dialog.TemplateListBox->item(i)->text();
        return names;
    }
    static QString Checked(QButtonGroup *group) { return group->checkedButton()->text(); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // Redirects where the program folder is, so the dialogs read the catalogue written below
        // rather than an installed one.
        OverrideProgramFolder(dir->path());
        messages.clear();
        // The first handler receives messages, the second questions; the third entry is left
        // empty.
        SetMessageResponder({[this](const QString &t) { messages << t; },
                             [this](const QString &t, const QString &c) {
                                 messages << c + u':' + t;
                                 // Answers are used first in, first out; once the list is empty
                                 // every question is answered no.
                                 return answers.isEmpty() ? false : answers.takeFirst();
                             },
                             {}});
        // Six entries chosen for the filters: two laser address templates on Letter with different
        // categories, one inkjet, one on the A4L code, one file folder and one folder-tab
        // category.
        WriteCatalogue({Template(QStringLiteral("Avery 5160 Address"), QStringLiteral("ADDRESS/SHIPPING LABELS"), "LJ", "LTR"),
                        Template(QStringLiteral("Avery 5161 Address"), QStringLiteral("ADDRESS LABELS"), "LJ", "LTR"),
                        Template(QStringLiteral("Avery 8160 Address"), QStringLiteral("ADDRESS LABELS"), "IJ", "LTR"),
                        Template(QStringLiteral("Avery L7160 Address"), QStringLiteral("ADDRESS LABELS"), "LJ", "A4L"),
                        Template(QStringLiteral("Avery 5766 File Folder"), QStringLiteral("FILE FOLDER LABELS"), "LJ", "LTR"),
                        Template(QStringLiteral("Avery 9999 Tabs"), QStringLiteral("FOLDER TABS"), "LJ", "LTR")});
    }
    void cleanup() { SetMessageResponder({}); }

    void theBuiltCatalogueHoldsTheStockTemplates()
    {
        // Reads the catalogue built beside the binaries, not the temporary one, and checks its
        // count, its first entry and how many entries carry art.
        const TTemplateFile file = ReadTemplateFile(QStringLiteral(TESSALY_BIN_DIR "/QXTPL.dat"));
        QVERIFY(file.error.isEmpty());
        QCOMPARE(file.templates.size(), 297);
        QCOMPARE(file.templates.first().TemplateName, QStringLiteral("Avery 5160 Address"));
        // The first entry, narrowed to singles by FromRecord, equals the built-in default layout.
        QCOMPARE(TLayoutFields::FromRecord(file.templates.first()), DefaultLayout());
        int withArt = 0;
        for (const LabelLayout &t : file.templates) withArt += !t.ArtName.isEmpty();
        QCOMPARE(withArt, 7);
    }

    void theCurrentLayoutPresetsTheFiltersAndSearch()
    {
        TSelectTemplate dialog;
        dialog.CurrentTemplateName = QStringLiteral("Avery 5160 Address");
        dialog.CurrentCategory = QStringLiteral("ADDRESS/SHIPPING LABELS");
        dialog.CurrentPrinterType = QStringLiteral("LJ");
        dialog.CurrentPaperSize = QStringLiteral("LTR");
        dialog.show();
        // Category ADDRESS/SHIPPING LABELS presets Address Labels, LJ presets Laserjet and LTR
        // presets United States.
        QCOMPARE(Checked(dialog.rProductType), QStringLiteral("Address Labels"));
        QCOMPARE(Checked(dialog.rPrintertype), QStringLiteral("Laserjet"));
        QCOMPARE(Checked(dialog.rRegion), QStringLiteral("United States"));
        QCOMPARE(dialog.TypeAhead->text(), QStringLiteral("5160 Address"));
        // The list and search box show names without their first word; only the two laser, Letter,
        // address entries pass the filters, so the inkjet and A4L ones are left out.
        QCOMPARE(Listed(dialog), QStringList({"5160 Address", "5161 Address"}));
        QCOMPARE(dialog.TemplateListBox->currentItem()->text(), QStringLiteral("5160 Address"));
        // The description shows the catalogue's doubles, so 2.65 rather than the single's longer
        // value, and LTR is spelled out as Letter on an 8.5 by 11 page.
        QCOMPARE(dialog.LabelDesc->toPlainText().split(u'\n'),
                 QStringList({"Label Height: 1", "Label Width: 2.65", "# Across: 3", "# Down: 10", "Top Margin: 0.5",
                              "Left Margin: 0.188", "Horizontal Pitch: 2.765", "Vertical Pitch: 1.01", "Page Width: 8.5",
                              "Page Height: 11", "Paper Size: Letter"}));
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The result carries the full stored name, first word included.
        QCOMPARE(dialog.Result.TemplateName, QStringLiteral("Avery 5160 Address"));
    }

    void newAndUserDefinedStartFromTheDefaults()
    {
        // Both for a new layout and for a user-defined one the current values are ignored: the
        // filters fall back to their defaults and the search stays empty.
        for (const bool isNew : {true, false}) {
            TSelectTemplate dialog;
            dialog.CurrentTemplateName = isNew ? QStringLiteral("Avery 5766 File Folder") : QStringLiteral("USER DEFINED");
            dialog.CurrentCategory = QStringLiteral("FILE FOLDER LABELS");
            dialog.CurrentPrinterType = QStringLiteral("IJ");
            dialog.CurrentPaperSize = QStringLiteral("A4");
            dialog.IsNew = isNew;
            dialog.show();
            QCOMPARE(Checked(dialog.rProductType), QStringLiteral("Address Labels"));
            QCOMPARE(Checked(dialog.rPrintertype), QStringLiteral("Laserjet"));
            QCOMPARE(Checked(dialog.rRegion), QStringLiteral("United States"));
            QVERIFY(dialog.TypeAhead->text().isEmpty());
        }
    }

    void folderPresetsButFileFilters()
    {
        TSelectTemplate dialog;
        dialog.CurrentTemplateName = QStringLiteral("Avery 9999 Tabs");
        dialog.CurrentCategory = QStringLiteral("FOLDER TABS");
        dialog.CurrentPrinterType = QStringLiteral("LJ");
        dialog.CurrentPaperSize = QStringLiteral("LTR");
        dialog.show();
        // The FOLDER TABS category presets the File Folder Labels button, even though the list
        // filter that follows does not show that entry.
        QCOMPARE(Checked(dialog.rProductType), QStringLiteral("File Folder Labels"));
        QCOMPARE(Listed(dialog), QStringList{"5766 File Folder"}); // FOLDER TABS holds no FILE
    }

    void regionsSplitOnTheA4AndA5Codes()
    {
        TSelectTemplate dialog;
        dialog.IsNew = true;
        dialog.show();
        // With the default region and printer, the entry on the A4L code stays out of the list.
        QVERIFY(!Listed(dialog).contains(QStringLiteral("L7160 Address")));
        // Region button 1 together with the default Laserjet printer shows only the A4L entry.
        dialog.rRegion->button(1)->click();
        QCOMPARE(Listed(dialog), QStringList{"L7160 Address"});
        dialog.rRegion->button(2)->click();
        dialog.rPrintertype->button(2)->click();
        // Four of the six catalogue entries pass with region button 2 and printer button 2.
        QCOMPARE(Listed(dialog).size(), 4);
    }

    void typingFindsTheFirstEntryStartingWithIt()
    {
        TSelectTemplate dialog;
        dialog.IsNew = true;
        dialog.show();
        dialog.TypeAhead->setText(QStringLiteral("5161"));
        // The highlight moves to the first list entry whose text starts with the typed text.
        QCOMPARE(dialog.TemplateListBox->currentItem()->text(), QStringLiteral("5161 Address"));
        dialog.TypeAhead->setText(QStringLiteral("zzz"));
        // Text that starts no entry clears the highlight rather than keeping the old one.
        QCOMPARE(dialog.TemplateListBox->currentRow(), -1);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton); // nothing highlighted: nothing happens
        QVERIFY(dialog.isVisible());
    }

    void aDamagedCatalogueShowsWhatCouldBeRead()
    {
        // Thirty bytes cut from the end of a two-template file damage the second record, so only
        // the first can be listed.
        WriteCatalogue({Template(QStringLiteral("Avery 5160 Address"), QStringLiteral("ADDRESS"), "LJ", "LTR"),
                        Template(QStringLiteral("Avery 5161 Address"), QStringLiteral("ADDRESS"), "LJ", "LTR")},
                       30);
        TSelectTemplate dialog;
        dialog.IsNew = true;
        dialog.show();
        QCOMPARE(Listed(dialog), QStringList{"5160 Address"});
        // Exactly one message is shown, and it reports the file as damaged.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QStringLiteral("damaged")));
    }

    void largeCataloguesAreReadWhole()
    {
        QList<LabelLayout> many;
        // 350 entries, so any cap on how many templates are read would show in the count below.
        for (int i = 0; i < 350; ++i)
            many << Template(QStringLiteral("Avery %1 Address").arg(10000 + i), QStringLiteral("ADDRESS"), "LJ", "LTR");
        WriteCatalogue(many);
        TSelectTemplate dialog;
        dialog.IsNew = true;
        dialog.show();
        QCOMPARE(dialog.TemplateListBox->count(), 350);
    }

    void anAbsurdTemplateIsRefused()
    {
        LabelLayout absurd = Template(QStringLiteral("Avery 0000 Broken"), QStringLiteral("ADDRESS"), "LJ", "LTR");
        // A zero width makes the template unusable, so pressing OK must refuse it and keep the
        // dialog open.
        absurd.LabelWidth = 0;
        WriteCatalogue({absurd});
        TSelectTemplate dialog;
        dialog.IsNew = true;
        dialog.show();
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(messages.last().contains(QStringLiteral("cannot be used")));
    }

    // Damaged values a template or a label file may carry, each refused with its reason.
    void damagedLayoutsAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("problem");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Both counts are set to 70000, and 70000 * 70000 = 4,900,000,000 is beyond the qint32
        // range.
        QTest::newRow("counts whose product overflows") << "NumberAcross" << 70000.0 << "the sheet has too many labels";
        QTest::newRow("negative count") << "NumberDown" << -3.0 << "the sheet has no labels";
        QTest::newRow("NaN width") << "LabelWidth" << nan << "the label has no size";
        const QString tooLarge = "the label is larger than any label stock (at most 100 inches a side and 1,000 square inches)";
        QTest::newRow("infinite width") << "LabelWidth" << std::numeric_limits<double>::infinity() << tooLarge;
        QTest::newRow("999-inch label") << "LabelWidth" << 999.0 << tooLarge;
        // 100 inches a side is the largest width allowed; 101 is refused.
        QTest::newRow("100-inch banner") << "LabelWidth" << 100.0 << "";
        QTest::newRow("101-inch banner") << "LabelWidth" << 101.0 << tooLarge;
        // 40 by 40 inches is within 100 a side but 1,600 square inches exceeds the 1,000 allowed.
        QTest::newRow("40 inches square") << "LabelSize" << 40.0 << tooLarge;
        QTest::newRow("NaN margin") << "TopMargin" << nan << "the margins lie off the page";
        // A pitch of 1e300 is refused as no pitch, not as too large.
        QTest::newRow("huge pitch") << "VerticalPitch" << 1e300 << "the labels have no pitch";
        QTest::newRow("NaN gutter") << "HorizontalGutter" << nan << "the gutters lie off the page";
        // An empty problem means the layout is accepted.
        QTest::newRow("sound") << "TopMargin" << 0.5 << "";
    }
    void damagedLayoutsAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, problem);
        LabelLayout layout = DefaultLayout().ToRecord();
        // The NumberAcross row sets both counts so that their product overflows.
        if (field == QStringLiteral("NumberAcross")) layout.NumberAcross = layout.NumberDown = qint32(value);
        else if (field == QStringLiteral("NumberDown")) layout.NumberDown = qint32(value);
        else if (field == QStringLiteral("LabelWidth")) layout.LabelWidth = value;
        else if (field == QStringLiteral("LabelSize")) layout.LabelWidth = layout.LabelHeight = value;
        else if (field == QStringLiteral("TopMargin")) layout.TopMargin = value;
        else if (field == QStringLiteral("VerticalPitch")) layout.VerticalPitch = value;
        else if (field == QStringLiteral("HorizontalGutter")) layout.HorizontalGutter = value;
        // LayoutProblem gives an empty string for a usable layout and otherwise the reason,
        // without showing a message itself.
        QCOMPARE(LayoutProblem(layout), problem);
    }

    void millimetresAreConvertedAndRounded_data()
    {
        QTest::addColumn<double>("heightMm");
        QTest::addColumn<bool>("accepted");
        // 7 mm is about 0.276 inches, below the 0.3-inch minimum; 7.62 mm is 7.62 / 25.4 = 0.3
        // inches exactly.
        QTest::newRow("7 mm") << 7.0 << false;
        QTest::newRow("7.62 mm") << 7.62 << true;
    }
    void millimetresAreConvertedAndRounded()
    {
        QFETCH(double, heightMm);
        QFETCH(bool, accepted);
        TUserEditLabelLayout dialog;
        dialog.MMButton->setChecked(true);
        dialog.show();
        // 2.65 inches * 25.4 = 67.31 mm.
        QCOMPARE(dialog.elblwidth->text(), QStringLiteral("67.31")); // 2.65 in, shown in millimetres
        dialog.elblHeight->setValue(heightMm);
        dialog.OkButtonClick();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (!accepted) QCOMPARE(messages.last(), QStringLiteral("Label Height must be at least .3 inches (or 7mm)"));
        else QCOMPARE(dialog.LabelHeight, 0.3f);
    }

    void paperSizesFillThePageInTheShownUnit()
    {
        TUserEditLabelLayout dialog;
        dialog.MMButton->setChecked(true);
        dialog.show();
        dialog.epapersize->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, which the dialog reacts to, so the signal is
        // emitted by hand.
        emit dialog.epapersize->activated(3);
        // The sizes are inch values shown in millimetres: 11.69 * 25.4 = 296.926 and 8.27 * 25.4 =
        // 210.058.
        QCOMPARE(dialog.esheetwidth->value(), 296.926);
        QCOMPARE(dialog.esheetdepth->value(), 210.058);
        dialog.Inchesbutton->click();
        QCOMPARE(dialog.esheetwidth->value(), 11.69);
    }

    void aSingleColumnMayHaveASmallerPitch()
    {
        TUserEditLabelLayout dialog;
        dialog.show();
        // One column only, so a pitch of 0.5 below the 2.65-inch width is accepted: no neighbour
        // can overlap.
        dialog.enbracross->setValue(1);
        dialog.enbrdown->setValue(2);
        dialog.eHorizPitch->setValue(0.5);
        dialog.eVertPitch->setValue(1.5);
        dialog.OkButtonClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The result is reset so that the next check sees the second click's outcome and not the
        // first acceptance.
        dialog.setResult(QDialog::Rejected);
        dialog.enbracross->setValue(2);
        dialog.OkButtonClick();
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.last(), QStringLiteral("Horizontal Pitch must be at least = Label Width"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void labelsOffThePaperAreKeptOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<int>("across");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("question"); // empty: the layout fits, nothing is asked
        // 3 * 80 mm = 240 mm needs more than Letter's 8.5 * 25.4 = 215.9 mm.
        QTest::newRow("3 across at 80 mm on Letter")
            << true << 3 << 80.0 << QStringLiteral("The labels need 240.0 mm across but the paper is 215.9 mm wide.");
        QTest::newRow("300 mm wide")
            << true << 1 << 300.0 << QStringLiteral("The labels need 300.0 mm across but the paper is 215.9 mm wide.");
        QTest::newRow("the default layout fits") << false << 3 << 2.65 << QString();
    }
    void labelsOffThePaperAreKeptOnlyWhenTheUserSaysSo()
    {
        QFETCH(bool, millimetres);
        QFETCH(int, across);
        QFETCH(double, width);
        QFETCH(QString, question);
        // Each row runs twice: answering no must reject the dialog, answering yes must accept it.
        for (const bool keep : {false, true}) {
            TUserEditLabelLayout dialog;
            dialog.MMButton->setChecked(millimetres);
            dialog.show();
            dialog.enbracross->setValue(across);
            dialog.elblwidth->setValue(width);
            // setValue does not emit editingFinished, which is what raises the pitch to match the
            // wider label.
            emit dialog.elblwidth->editingFinished(); // the pitch follows the width
            // Cleared after setup so only what the OK button asks is counted, and `answers` holds
            // the single reply for that one question.
            messages.clear();
            answers = {keep};
            dialog.OkButtonClick();
            if (question.isEmpty()) {
                QVERIFY(messages.isEmpty());
                QCOMPARE(dialog.result(), int(QDialog::Accepted));
                continue;
            }
            // The question is captioned CONFIRM and ends with a carriage return and the request to
            // keep the layout.
            QCOMPARE(messages, QStringList{QStringLiteral("CONFIRM:") + question + QStringLiteral("\rKeep this layout anyway?")});
            QCOMPARE(dialog.result(), int(keep ? QDialog::Accepted : QDialog::Rejected));
        }
    }

    void leavingTheWidthRaisesThePitch()
    {
        TUserEditLabelLayout dialog;
        dialog.show();
        dialog.eHorizPitch->setValue(1.0);
        dialog.elblwidth->setValue(3.0);
        emit dialog.elblwidth->editingFinished();
        // A pitch of 1.0 under a 3.0-inch label is raised to the width when editing of the width
        // finishes.
        QCOMPARE(dialog.eHorizPitch->value(), 3.0);
    }
};

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
