/*
 * Tests saving and restoring window rectangles in the preferences file. Store writes a rectangle
 * under the section that PlacementSection names for a class at 96 ppi, and RestorePlacement
 * applies it to a TPlacedForm. init points the program folder at a temporary directory and deletes
 * the preferences file, so each test starts with nothing stored. Cases cover section names by
 * pixel density, centring when nothing usable is stored, pulling off-screen rectangles onto the
 * primary screen, and centring dialogs over the main form.
 */
#include "platform/placement.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// Store writes under this class's name, so RestorePlacement should find the rectangle for forms of
// this type.
class TPlacedForm : public QWidget
{
    Q_OBJECT
};

class TestPlacement : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Expected positions use the primary screen's geometry, so the form is assumed to land on that
    // screen.
    QRect Screen() const { return QGuiApplication::primaryScreen()->geometry(); }
    // Right and Bottom are stored as edges, not as a width and height.
    void Store(int left, int top, int right, int bottom)
    {
        TProfileFile ini(PreferencesPath());
        const QString s = PlacementSection(QStringLiteral("TPlacedForm"), 96);
        ini.WriteInteger(s, QStringLiteral("Left"), left);
        ini.WriteInteger(s, QStringLiteral("Top"), top);
        ini.WriteInteger(s, QStringLiteral("Right"), right);
        ini.WriteInteger(s, QStringLiteral("Bottom"), bottom);
    }

private slots:
    void init()
    {
        // The folder is overridden first, so PreferencesPath already points into the temporary
        // directory when the file is removed.
        OverrideProgramFolder(dir.path());
        QFile::remove(PreferencesPath());
    }

    void sectionNamesCarryThePixelsPerInchAbove96_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<QString>("section");
        QTest::newRow("96") << 96 << QStringLiteral("TQXMainScreen_Placement");
        // At or below 96 ppi the section has no suffix. Above it, the ppi number is appended.
        QTest::newRow("72") << 72 << QStringLiteral("TQXMainScreen_Placement");
        QTest::newRow("120") << 120 << QStringLiteral("TQXMainScreen_Placement120");
        QTest::newRow("144") << 144 << QStringLiteral("TQXMainScreen_Placement144");
    }
    void sectionNamesCarryThePixelsPerInchAbove96()
    {
        QFETCH(int, ppi);
        QFETCH(QString, section);
        QCOMPARE(PlacementSection(QStringLiteral("TQXMainScreen"), ppi), section);
    }

    void aStoredRectangleComesBackAndIsSavedAtOnce()
    {
        Store(100, 50, 500, 350);
        TPlacedForm form;
        RestorePlacement(&form);
        // Right 500 and bottom 350 give 400 x 300, so the stored right and bottom edges are
        // exclusive, unlike QRect::right().
        QCOMPARE(form.geometry(), QRect(100, 50, 400, 300));
        TProfileFile ini(PreferencesPath());
        // The default passed is true, so false proves RestorePlacement wrote Maximized as 0
        // straight away.
        QCOMPARE(ini.ReadBool(QStringLiteral("TPlacedForm_Placement"), QStringLiteral("Maximized"), true), false);
    }

    void noPlacementCentresTheForm()
    {
        TPlacedForm form;
        form.resize(200, 100);
        RestorePlacement(&form);
        // Centred with integer division: (screen width - 200) / 2, and likewise for height.
        QCOMPARE(form.pos(), QPoint((Screen().width() - 200) / 2, (Screen().height() - 100) / 2));
    }

    void rectanglesOffTheScreenComeBackOnIt_data()
    {
        QTest::addColumn<QRect>("stored"); // as left, top, right, bottom
        // The rows are built from corner points, and Store is passed left, top, right and bottom,
        // so these exact numbers are written.
        QTest::newRow("beyond right and bottom") << QRect(QPoint(5000, 4000), QPoint(5400, 4300));
        QTest::newRow("far left and above") << QRect(QPoint(-90000, -70000), QPoint(-89600, -69700));
        // A rectangle larger than the screen must also shrink, since the whole form has to fit on
        // it.
        QTest::newRow("larger than the screen") << QRect(QPoint(0, 0), QPoint(90000, 90000));
    }
    void rectanglesOffTheScreenComeBackOnIt()
    {
        QFETCH(QRect, stored);
        Store(stored.left(), stored.top(), stored.right(), stored.bottom());
        TPlacedForm form;
        RestorePlacement(&form);
        // On failure the form's position and size are printed.
        QVERIFY2(Screen().contains(form.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(form.x()).arg(form.y()).arg(form.width()).arg(form.height())));
    }

    void anInvertedRectangleIsTreatedAsNone()
    {
        // Right is left of left and bottom is above top.
        Store(500, 400, 100, 50);
        TPlacedForm form;
        form.resize(200, 100);
        RestorePlacement(&form);
        // The inverted rectangle leaves the form's own size, which is then centred.
        QCOMPARE(form.size(), QSize(200, 100));
        QCOMPARE(form.pos(), QPoint((Screen().width() - 200) / 2, (Screen().height() - 100) / 2));
    }

    void dialogsCentreOverTheMainWindow()
    {
        QWidget main;
        main.setGeometry(100, 100, 600, 400);
        SetMainForm(&main);
        QWidget small, large;
        small.resize(200, 101);
        large.resize(800, 500);
        CentreDialog(&small);
        CentreDialog(&large);
        // 100 + (600 - 200) / 2 = 300, and 100 + (400 - 101) / 2 = 100 + 149 with integer
        // division.
        QCOMPARE(small.pos(), QPoint(100 + 200, 100 + 149));
        // (600 - 800) / 2 = -100 and (400 - 500) / 2 = -50, so a larger dialog starts left of and
        // above the main window.
        QCOMPARE(large.pos(), QPoint(100 - 100, 100 - 50)); // sticks out equally on both sides
        // main is a local that dies at return, so it is unregistered first.
        SetMainForm(nullptr);
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
