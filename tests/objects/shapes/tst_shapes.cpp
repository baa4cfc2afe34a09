/*
 * Qt Test cases for the label shape and line objects. Each test gets a fresh panel from init,
 * places objects on it through Add, then checks corner sizes, zoomed pen widths, line geometry,
 * object-menu actions and rendered or printed pixels. Add runs an optional setup callback before
 * Loaded, so properties set there are in place when the object is loaded. Item searches a menu
 * tree by caption, and Render paints one object onto a white image. cleanup deletes the panel and
 * clears the colour chooser hook, so one test's stub never reaches the next.
 */
#include "design/toolpanel.h"
#include "objects/common/objectkinds.h"
#include "objects/shapes/labelshapes.h"
#include "objects/shapes/lineshape.h"
#include "objects/zooms.h"
#include "platform/commondialogs.h"
#include "platform/programfolder.h"
#include "printing/reportpage.h"

#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class TestShapes : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Created in init and deleted in cleanup. Add and the tests dereference it, so they only work
    // between those two calls.
    TZTessalyPanel32 *panel = nullptr;

    // The order is setUp, then Loaded, then AddObject. The rounding test relies on it: a shape
    // made round in setUp offers the rounding menu, while one made round after Add does not.
    template <class T> T *Add(const QRect &r, std::function<void(T *)> setUp = {})
    {
        auto *object = new T;
        if (setUp) setUp(object);
        object->Loaded();
        panel->AddObject(object, r);
        return object;
    }
    // Depth-first search through submenus that returns the first action whose text matches
    // exactly, or nullptr when no action anywhere in the tree has that caption.
    static QAction *Item(QMenu *menu, const QString &caption)
    {
        for (QAction *a : menu->actions()) {
            if (a->text() == caption) return a;
            if (a->menu())
                if (QAction *inner = Item(a->menu(), caption)) return inner;
        }
        return nullptr;
    }
    // The image starts white and only DrawChildren is passed, so the widget's window background is
    // not painted and untouched pixels read as Qt::white.
    static QImage Render(TZGraphicControl *object)
    {
        QImage image(object->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        object->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

private slots:
    // Points the program folder at the temporary directory for the whole run.
    void initTestCase() { OverrideProgramFolder(dir.path()); }
    void init()
    {
        panel = new TZTessalyPanel32;
        // The stretch test expects these numbers back: a horizontal line stretches to width 254
        // and a vertical one to height 96.
        panel->resize(254, 96);
    }
    void cleanup()
    {
        delete panel;
        SetColorChooser({});
    }

    void roundedCornersFollowThePercentage()
    {
        // The shape is made a rounded rectangle before Loaded. CornerSize then reads 25 at the
        // default percentage and follows SetRoundPerc to 50.
        auto *shape = Add<TZLabelShapes>(QRect(0, 0, 100, 40), [](TZLabelShapes *s) { s->SetShape(TZLabelShapes::stRoundRect); });
        QCOMPARE(shape->CornerSize(), 25);
        shape->SetRoundPerc(50);
        QCOMPARE(shape->CornerSize(), 50);
    }

    void penWidthsAtTheLowestZoom_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("shapeWidth");
        QTest::addColumn<int>("lineWidth");
        QTest::newRow("1 point") << 1 << 1 << 0; // a line of width 0 is still drawn one pixel wide
        QTest::newRow("3 points") << 3 << 1 << 1; // round(1.4999997)
        QTest::newRow("5 points") << 5 << 2 << 2;
    }
    // At the lowest zoom a shape's pen never drops below 1, while a line's pen may round to 0 and
    // must still show one black pixel.
    void penWidthsAtTheLowestZoom()
    {
        QFETCH(int, width);
        QFETCH(int, shapeWidth);
        QFETCH(int, lineWidth);
        auto *shape = Add<TZLabelShapes>(QRect(0, 0, 40, 40));
        auto *line = Add<TZLineShape>(QRect(50, 0, 40, 40));
        shape->Pen()->SetWidth(width);
        line->Pen()->SetWidth(width);
        panel->SetZoom(LowestZoom());
        QCOMPARE(shape->ZoomedPenWidth(), shapeWidth);
        QCOMPARE(line->ZoomedPenWidth(), lineWidth);
        // Render paints the object alone, so (3, 0) is in the line's own coordinates, not the
        // panel's x of 50.
        QCOMPARE(QColor(Render(line).pixel(3, 0)), QColor(Qt::black)); // drawn at least one pixel wide
    }

    void aHorizontalFourPointLineRunsInsideItsBox()
    {
        auto *line = Add<TZLineShape>(QRect(0, 0, 60, 20));
        line->Pen()->SetWidth(4);
        // With a 4-point pen the line is inset by half the width, 2, so the stroke stays inside
        // the 60 x 20 box. Rows 1 to 3 come out black and row 6 stays white.
        QCOMPARE(line->LinePoints(), QLine(2, 2, 59, 2));
        const QImage image = Render(line);
        QCOMPARE(QColor(image.pixel(2, 1)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(58, 3)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(30, 6)), QColor(Qt::white));
    }

    void theLineToolMakesAVerticalLine()
    {
        // The object comes from the line tool's kind entry rather than from a panel, so the test
        // owns it and deletes it itself.
        TZGraphicControl *object = FindKind(LabelObjectKinds(), psLine)->create(QFont());
        auto *line = qobject_cast<TZLineShape *>(object);
        QVERIFY(line);
        QCOMPARE(line->LineStyle(), TZLineShape::stVertical);
        delete object;
    }

    void stretchToEdgesTakesTheLabelsWidthOrHeight()
    {
        auto *line = Add<TZLineShape>(QRect(30, 20, 40, 15));
        // A horizontal line keeps its top and height and takes the panel's 254-pixel width. A
        // sloping line is left unchanged. A vertical line keeps its left and width and takes the
        // panel's 96-pixel height.
        Item(line->ObjectMenu(), QStringLiteral("Stretch To Edges"))->trigger();
        QCOMPARE(line->geometry(), QRect(0, 20, 254, 15));
        line->SetLineStyle(TZLineShape::stAngleSlopingUp);
        line->SetBounds(30, 20, 40, 15);
        line->StretchToEdges();
        QCOMPARE(line->geometry(), QRect(30, 20, 40, 15));
        line->SetLineStyle(TZLineShape::stVertical);
        line->StretchToEdges();
        QCOMPARE(line->geometry(), QRect(30, 0, 40, 96));
    }

    void roundingIsOfferedOnlyForShapesRoundWhenTheMenuWasMade()
    {
        auto *square = Add<TZLabelShapes>(QRect(0, 0, 40, 40));
        square->SetShape(TZLabelShapes::stRoundRect);
        // The menu was built while the shape was still square, so setting the shape afterwards
        // does not add the rounding item.
        QVERIFY(!Item(square->ObjectMenu(), QStringLiteral("Degree of Rounding")));
        auto *round = Add<TZLabelShapes>(QRect(0, 0, 40, 40), [](TZLabelShapes *s) { s->SetShape(TZLabelShapes::stRoundRect); });
        Item(round->ObjectMenu(), QStringLiteral("40 %"))->trigger();
        QCOMPARE(round->RoundPerc(), 40);
    }

    void backgroundColourMakesATransparentShapeOpaque()
    {
        auto *shape = Add<TZLabelShapes>(QRect(0, 0, 40, 40));
        shape->SetTransparent(true);
        QCOMPARE(shape->Brush()->Style(), TBrush::bsClear);
        // The stub stands in for the colour dialog and answers red without user input; cleanup
        // removes it.
        SetColorChooser([](const QColor &) { return std::optional<QColor>(QColor(255, 0, 0)); });
        Item(shape->ObjectMenu(), QStringLiteral("Background Color"))->trigger();
        QVERIFY(!shape->Transparent());
        QCOMPARE(shape->Brush()->Color().value, clRed);
        QCOMPARE(QColor(Render(shape).pixel(20, 20)), QColor(255, 0, 0));
    }

    void thicknessMenuSetsAndChecksThePenWidth()
    {
        auto *shape = Add<TZLabelShapes>(QRect(0, 0, 40, 40));
        Item(shape->ObjectMenu(), QStringLiteral("3 Point"))->trigger();
        QCOMPARE(shape->Pen()->Width(), 3);
        QVERIFY(Item(shape->ObjectMenu(), QStringLiteral("3 Point"))->isChecked());
        QVERIFY(!Item(shape->ObjectMenu(), QStringLiteral("1 Point"))->isChecked());
        // A width set elsewhere (a file, another object's dialog) is checked when the submenu opens.
        shape->Pen()->SetWidth(5);
        // The action's parent is the thickness submenu. Emitting aboutToShow runs the same recheck
        // that opening the submenu would.
        QMenu *thickness = qobject_cast<QMenu *>(Item(shape->ObjectMenu(), QStringLiteral("5 Point"))->parent());
        QVERIFY(thickness);
        emit thickness->aboutToShow();
        QVERIFY(Item(shape->ObjectMenu(), QStringLiteral("5 Point"))->isChecked());
        QVERIFY(!Item(shape->ObjectMenu(), QStringLiteral("3 Point"))->isChecked());
        shape->Pen()->SetWidth(0); // no choice stands for it
        emit thickness->aboutToShow();
        QVERIFY(!Item(shape->ObjectMenu(), QStringLiteral("5 Point"))->isChecked());
    }

    void shapesPrintInInchesWithTheirPen()
    {
        auto *shape = Add<TZLabelShapes>(QRect(48, 24, 96, 48), [](TZLabelShapes *s) { s->SetShape(TZLabelShapes::stRectangle); });
        shape->Brush()->SetColor(clBlue);
        shape->Pen()->SetWidth(2); // -trunc(2 / 96 * 100) = 2/100 inch
        QImage sheet(850, 1100, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            // The sheet is 850 x 1100 pixels. The expected pixels fit a 2-inch horizontal and
            // 1-inch vertical offset at 100 dots per inch: the 48-pixel left (0.5 inch) plus 2
            // inches puts the outline at x 250, the fill covers x 300, and x 240 stays blank.
            TReportPage page(painter, 100, 100);
            panel->PrintAll(page, 1.0, 2.0);
        }
        QCOMPARE(QColor(sheet.pixel(300, 150)), QColor(Qt::blue));
        QCOMPARE(QColor(sheet.pixel(250, 150)), QColor(Qt::black));
        QCOMPARE(QColor(sheet.pixel(240, 150)), QColor(Qt::white));
    }
};

QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
