/*
 * Qt Test cases for the effect shape (Shape) and its properties dialog. They cover the default
 * gradient star, refused out-of-range edits, shape and shadow rectangles, polygon points, the
 * 256-band gradient, painting and texture tiling at several zooms, storing and reading back
 * through TZLabelObjectFiler, tolerance of bad stored values, the surface pixel budget, PDF
 * printing and preview placement, and the dialog with its texture browser. The helpers build
 * rectangles, colour test images and bounding boxes of one colour. init gives each test a fresh
 * panel and a message collector, and cleanup resets the panel, the dialog driver and the message
 * hook.
 */
#include "design/objectfiler.h"
#include "design/paneldriver.h"
#include "format/streamvalues.h"
#include "objects/pictures/picturefiles.h"
#include "objects/pictures/texturebrowser.h"
#include "objects/printsheet.h"
#include "objects/shapes/supershape.h"
#include "objects/shapes/supershapedialog.h"
#include "platform/colorcombo.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/programfolder.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using Shape = TRuzerUvevo;

namespace {
// A rectangle given as (left, top, right, bottom), right and bottom outside.
QRect Ltrb(int l, int t, int r, int b)
{
    // QRect built from two corners includes both, so the far edges are pulled in by one. For
    // example, Ltrb(0, 0, 90, 50) is a 90 x 50 rectangle.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

QImage Render(QWidget &object)
{
    QImage shown(object.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    object.render(&shown);
    return shown;
}

// Red, green, blue and yellow quarters of 2 x 2 pixels each.
QImage Quarters()
{
    // The four fills together cover all 16 pixels, so no uninitialised pixel is left in the image.
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 2, 2, Qt::red);
    p.fillRect(2, 0, 2, 2, Qt::green);
    p.fillRect(0, 2, 2, 2, Qt::blue);
    p.fillRect(2, 2, 2, 2, Qt::yellow);
    return image;
}

// Compares each of the red, green and blue channels separately against the tolerance; alpha is
// ignored.
bool Near(QRgb a, QRgb b, int tolerance = 24)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The bounding box of the pixels of one colour.
QRect Extent(const QImage &image, QRgb color)
{
    // Starts as a null rectangle and grows by the union of 1 x 1 pixel boxes. If no pixel is
    // within 40 of the colour, a null QRect is returned.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixel(x, y), color, 40)) box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

class TestEffectShape : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Reset in cleanup before the dialog and message hooks are cleared.
    std::unique_ptr<TZTessalyPanel32> panel;
    // Filled by the responder installed in init; the texture browser test checks it for the load
    // error text.
    QStringList messages;

    Shape *Add(const QRect &r)
    {
        auto *shape = new Shape;
        shape->Loaded();
        panel->AddObject(shape, r);
        return shape;
    }
    // Writes the image as BMP inside the temporary directory and returns the full path.
    QString SaveImage(const QImage &image, const QString &name)
    {
        const QString path = dir.filePath(name);
        image.save(path, "BMP");
        return path;
    }
    // The object as a label file would hold it, then read back onto a panel of its own.
    static Shape *ReadBack(const QByteArray &bytes, QWidget &owner, TZTessalyPanel32 &onto, bool *damaged = nullptr)
    {
        // The objects are read onto the given panel with owner as their parent. value(0) gives
        // nullptr for an empty list, and qobject_cast gives nullptr for any other class, so a
        // failed read shows up as a null result.
        TStreamReader reader(bytes);
        const auto read = TZLabelObjectFiler().ReadObjectList(reader, &owner, onto);
        if (damaged) *damaged = reader.Damaged();
        return qobject_cast<Shape *>(read.value(0));
    }

private slots:
    void initTestCase()
    {
        OverrideProgramFolder(dir.path());
        // Registered once for the run so the filer can make objects when reading stored bytes.
        RegisterLabelObjectClasses();
    }
    void init()
    {
        panel = std::make_unique<TZTessalyPanel32>();
        panel->resize(254, 96);
        messages.clear();
        // Only the third callback of the responder is set; it appends each message text to
        // messages.
        SetMessageResponder({{}, {}, [this](const QString &t) { messages << t; }});
    }
    void cleanup()
    {
        panel.reset();
        SetDialogDriver({});
        SetMessageResponder({});
    }

    void aNewShapeIsAFivePointedGradientStar()
    {
        // A shape built on its own, not placed on any panel, to show the defaults.
        Shape shape;
        QCOMPARE(shape.size(), QSize(25, 25));
        QCOMPARE(shape.Shape(), Shape::zstStar);
        QCOMPARE(shape.Vectors(), 10);
        QCOMPARE(shape.InVectorPercent(), 50);
        QCOMPARE(shape.SurfaceType(), Shape::stGradientFill);
        QCOMPARE(shape.ShadowOrient(), Shape::soNone);
        QCOMPARE(shape.OutlineWidth(), 1);
        QCOMPARE(shape.OutlineStyle(), TPen::psSolid);
        const QPolygon star = shape.ShapePolygon(shape.ShapeRects().shape);
        QCOMPARE(star.size(), 10);
        QCOMPARE(star[0].x(), 12); // the first point straight above the centre
        // Point 5 is the tip opposite point 0, so point 0 being higher means the star points up.
        QVERIFY(star[0].y() < star[5].y());
        // Blue at the top, red at the bottom (25 rows show only some of the 256 bands).
        QVERIFY(Near(shape.SurfaceBitmap().pixel(12, 0), qRgb(0, 0, 255), 12));
        QVERIFY(Near(shape.SurfaceBitmap().pixel(12, 24), qRgb(255, 0, 0), 12));
    }

    void outOfRangeEditsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("taken");
        // The limits these rows mark are 3 to 60 vectors, angles 0 to 359, inner percentages 0 to
        // 100 and orientations up to 4. RoundPerc and OutlineWidth take any value here.
        QTest::newRow("2 vectors") << QByteArray("Vectors") << 2 << false;
        QTest::newRow("61 vectors") << QByteArray("Vectors") << 61 << false;
        QTest::newRow("3 vectors") << QByteArray("Vectors") << 3 << true;
        QTest::newRow("60 vectors") << QByteArray("Vectors") << 60 << true;
        QTest::newRow("angle 360") << QByteArray("StartingAngle") << 360 << false;
        QTest::newRow("angle -1") << QByteArray("StartingAngle") << -1 << false;
        QTest::newRow("angle 359") << QByteArray("StartingAngle") << 359 << true;
        QTest::newRow("inner 101") << QByteArray("InVectorPercent") << 101 << false;
        QTest::newRow("inner -1") << QByteArray("InVectorPercent") << -1 << false;
        QTest::newRow("inner 0") << QByteArray("InVectorPercent") << 0 << true;
        QTest::newRow("orientation 5") << QByteArray("ShadowOrient") << 5 << false;
        QTest::newRow("orientation 4") << QByteArray("ShadowOrient") << 4 << true;
        QTest::newRow("rounding -5") << QByteArray("RoundPerc") << -5 << true;
        QTest::newRow("outline 100000") << QByteArray("OutlineWidth") << 100000 << true;
        // A 30 x 20 object takes shadows as deep as half its smaller side.
        QTest::newRow("depth 10") << QByteArray("ShadowDepth") << 10 << true;
        QTest::newRow("depth 11") << QByteArray("ShadowDepth") << 11 << false;
        QTest::newRow("depth -1") << QByteArray("ShadowDepth") << -1 << false;
    }
    void outOfRangeEditsAreRefused()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        QFETCH(bool, taken);
        // A 30 x 20 box, so the deepest shadow accepted is 10.
        Shape *shape = Add(QRect(0, 0, 30, 20));
        // Each property is read and written by name through the Qt meta-object system. A refused
        // write must leave the value read before it.
        const int before = shape->property(property).toInt();
        shape->setProperty(property, value);
        QCOMPARE(shape->property(property).toInt(), taken ? value : before);
    }

    void choosingAStarMakesAVisibleStar()
    {
        Shape shape;
        // Switching to a star replaces the polygon's 6 vectors, 0 % depth and 45 degree angle with
        // the star defaults. The 14 vectors set while the shape was a diamond are kept, though.
        shape.SetShape(Shape::zstPolyGon);
        shape.SetVectors(6);
        shape.SetInVectorPercent(0);
        shape.SetStartingAngle(45);
        shape.SetShape(Shape::zstStar);
        QCOMPARE(shape.Vectors(), 10);
        QCOMPARE(shape.InVectorPercent(), 50);
        QCOMPARE(shape.StartingAngle(), 90);
        shape.SetShape(Shape::zstDiamond);
        shape.SetVectors(14);
        shape.SetShape(Shape::zstStar);
        QCOMPARE(shape.Vectors(), 14);
    }

    void aTransparentShapeHasNoShadowAndAlwaysAnOutline()
    {
        Shape shape;
        // Choosing the transparent surface clears the shadow and the pattern, forces a solid
        // outline and drops the texture loaded for the image surface.
        shape.SetSurfaceType(Shape::stBrushImage);
        shape.Image()->SetImage(Quarters());
        shape.SetShadowOrient(Shape::soLowerLeft);
        shape.SetOutlineStyle(TPen::psClear);
        shape.SetPattern(TBrush::bsCross);
        shape.SetSurfaceType(Shape::stBrushTransparent);
        QCOMPARE(shape.ShadowOrient(), Shape::soNone);
        QCOMPARE(shape.OutlineStyle(), TPen::psSolid);
        QCOMPARE(shape.Pattern(), TBrush::bsClear);
        QVERIFY(shape.Image()->IsEmpty()); // leaving the texture forgets it
    }

    void theShadowMovesTheShapeApart_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("orient");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<int>("outline");
        QTest::addColumn<QRect>("expectedShape");
        QTest::addColumn<QRect>("expectedShadow");
        // A 100 x 60 object with a shadow 5 deep.
        QTest::newRow("lower right at zoom 2") << int(Shape::zstStar) << int(Shape::soLowerRight) << 2.0f << 1
                                               << Ltrb(0, 0, 90, 50) << Ltrb(10, 10, 100, 60);
        // The zoom-2 row moves by 5 x 2 = 10 pixels. The zoom-1.5 row moves by 7, so 7.5 is
        // truncated. Diamonds shift only sideways and keep their full height. An outline of 3
        // insets the shape by 1 at top and left and by 2 at right and bottom. With no shadow the
        // shadow rectangle is null.
        QTest::newRow("upper right") << int(Shape::zstRectangle) << int(Shape::soUpperRight) << 1.0f << 1
                                     << Ltrb(0, 5, 95, 60) << Ltrb(5, 0, 100, 55);
        QTest::newRow("upper left") << int(Shape::zstEllipse) << int(Shape::soUpperLeft) << 1.0f << 1
                                    << Ltrb(5, 5, 100, 60) << Ltrb(0, 0, 95, 55);
        QTest::newRow("lower left at zoom 1.5") << int(Shape::zstRectangle) << int(Shape::soLowerLeft) << 1.5f << 1
                                                << Ltrb(7, 0, 100, 53) << Ltrb(0, 7, 93, 60);
        QTest::newRow("diamond lower right") << int(Shape::zstDiamond) << int(Shape::soLowerRight) << 2.0f << 1
                                             << Ltrb(0, 0, 90, 60) << Ltrb(10, 0, 100, 60);
        QTest::newRow("diamond upper left") << int(Shape::zstDiamond) << int(Shape::soUpperLeft) << 1.0f << 1
                                            << Ltrb(5, 0, 100, 60) << Ltrb(0, 0, 95, 60);
        QTest::newRow("outline 3, no shadow") << int(Shape::zstRectangle) << int(Shape::soNone) << 1.0f << 3
                                              << Ltrb(1, 1, 98, 58) << QRect();
    }
    void theShadowMovesTheShapeApart()
    {
        QFETCH(int, shape);
        QFETCH(int, orient);
        QFETCH(float, zoom);
        QFETCH(int, outline);
        QFETCH(QRect, expectedShape);
        QFETCH(QRect, expectedShadow);
        Shape object;
        object.SetBounds(0, 0, 100, 60);
        // The box stays 100 x 60 pixels; only the shadow depth of 5 is scaled by the zoom factor.
        object.AdoptZoomFactor(zoom);
        object.SetShape(Shape::TZPShapeType(shape));
        object.SetShadowOrient(Shape::TShadowOrient(orient));
        object.SetOutlineWidth(outline);
        QCOMPARE(object.ShapeRects().shape, expectedShape);
        QCOMPARE(object.ShapeRects().shadow, expectedShadow);
    }

    void starsAndPolygonsStandOnTheirCircle()
    {
        Shape star;
        const QRect box = Ltrb(0, 0, 100, 60);
        // Outer radius min(50, 30) - 4 = 26, inner radius 13; the first point straight up.
        const QPolygon points = star.ShapePolygon(box);
        // The centre is (50, 30), so the top point is at 30 - 26 = 4. Point 1 is the inner radius
        // at 36 degrees: 50 + 13 sin 36 = 57.6 rounds to 58, and 30 - 13 cos 36 = 19.5 gives 19.
        // Point 2 is the outer radius at 72 degrees, giving (75, 22).
        QCOMPARE(points.value(0), QPoint(50, 4));
        QCOMPARE(points.value(1), QPoint(58, 19));
        QCOMPARE(points.value(2), QPoint(75, 22));
        star.SetShape(Shape::zstPolyGon);
        star.SetVectors(6);
        star.SetStartingAngle(0);
        const QPolygon hexagon = star.ShapePolygon(box);
        QCOMPARE(hexagon.size(), 6);
        // With the starting angle at 0 the first vertex points right, at 50 + 26 = 76. Vertex 3 is
        // opposite it, at 50 - 26 = 24.
        QCOMPARE(hexagon.value(0), QPoint(76, 30));
        QCOMPARE(hexagon.value(3), QPoint(24, 30));
    }

    void theGradientHas256BandsWhateverTheSize_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("length");
        QTest::newRow("up, 100 high") << int(Shape::gdUp) << 100;
        QTest::newRow("down, 600 high") << int(Shape::gdDown) << 600;
        QTest::newRow("left, 256 wide") << int(Shape::gdLeft) << 256;
        QTest::newRow("right, 700 wide") << int(Shape::gdRight) << 700;
    }
    void theGradientHas256BandsWhateverTheSize()
    {
        QFETCH(int, direction);
        QFETCH(int, length);
        const bool across = direction == Shape::gdLeft || direction == Shape::gdRight;
        Shape shape;
        // The gradient runs along length; the other side is a fixed 30 pixels, which the inner
        // loop checks.
        shape.SetBounds(0, 0, across ? length : 30, across ? 30 : length);
        shape.SetFillDirection(Shape::TFillDirection(direction));
        const QImage &bands = shape.SurfaceBitmap();
        QCOMPARE(bands.size(), shape.size());
        QList<QRgb> colours;
        for (int i = 0; i < length; ++i) {
            const QRgb first = across ? bands.pixel(i, 0) : bands.pixel(0, i);
            // Each row (or column) is one band.
            for (int j = 1; j < 30; ++j) QCOMPARE(across ? bands.pixel(i, j) : bands.pixel(j, i), first);
            // Counts runs of equal colour, so each new band adds one entry.
            if (colours.isEmpty() || colours.last() != first) colours << first;
        }
        // For example, 100 rows can show only 100 of the 256 bands, while 600 rows show all 256.
        QCOMPARE(colours.size(), qMin(length, 256));
        // Up and left start from the gradient's colour (blue); down and right from the back colour.
        const bool fromBlue = direction == Shape::gdUp || direction == Shape::gdLeft;
        const QRgb blue = qRgb(0, 0, 255), red = qRgb(255, 0, 0);
        const int tolerance = length >= 256 ? 0 : 2; // fewer rows than bands skip some bands
        QVERIFY(Near(colours.first(), fromBlue ? blue : red, tolerance));
        QVERIFY(Near(colours.last(), fromBlue ? red : blue, tolerance));
        // Neighbouring bands always differ in their red channel.
        for (int i = 1; i < colours.size(); ++i) QVERIFY(qRed(colours[i]) != qRed(colours[i - 1]));
    }

    void itPaintsShadowSurfaceAndOutlineAtEveryZoom_data()
    {
        QTest::addColumn<float>("zoom");
        QTest::newRow("100 %") << 1.0f;
        QTest::newRow("150 %") << 1.5f;
    }
    void itPaintsShadowSurfaceAndOutlineAtEveryZoom()
    {
        QFETCH(float, zoom);
        panel->SetZoom(zoom);
        // The panel's zoom is set first and the box is given in zoomed pixels, 150 x 90 at 150 %.
        // The shadow depth is then 5 or 7, 7.5 truncated.
        Shape *shape = Add(QRect(0, 0, qRound(100 * zoom), qRound(60 * zoom)));
        shape->SetShape(Shape::zstRectangle);
        shape->SetSurfaceType(Shape::stBrushPattern);
        shape->SetBackColor(clYellow);
        shape->SetShadowOrient(Shape::soLowerRight);
        shape->SetShadowColor(clGray);
        const int w = shape->Width(), h = shape->Height(), depth = zoom == 1.0f ? 5 : 7;
        const QImage shown = Render(*shape);
        QCOMPARE(QColor(shown.pixel(w / 2, h / 2)), QColor(Qt::yellow));
        // Left edge, halfway down, where the outline lies.
        QCOMPARE(QColor(shown.pixel(0, h / 2)), QColor(Qt::black));                 // the outline
        QCOMPARE(QColor(shown.pixel(w - 3, h - 3)), QColor(128, 128, 128));             // the shadow
        // The lower-right shadow starts depth pixels in from the left, so the strip at the
        // bottom-left corner stays blank.
        QCOMPARE(QColor(shown.pixel(depth / 2, h - 2)), QColor(Qt::white));         // beside the shadow
        // The shape is cut short by the shadow depth, so its right outline is at w - depth - 1 and
        // the fill starts one pixel further in.
        QCOMPARE(QColor(shown.pixel(w - depth - 1, h / 2)), QColor(Qt::black));     // the shape's right edge
        QCOMPARE(QColor(shown.pixel(w - depth - 2, h / 2)), QColor(Qt::yellow));
    }

    void texturesTileFromTheObjectsCornerAtTheZoom()
    {
        Shape *shape = Add(QRect(0, 0, 40, 40));
        shape->SetShape(Shape::zstEllipse);
        shape->SetSurfaceType(Shape::stBrushImage);
        shape->SetOutlineStyle(TPen::psClear);
        shape->Image()->SetImage(Quarters());
        QImage shown = Render(*shape);
        // The corner of the box lies outside the ellipse, so no texture reaches it.
        QCOMPARE(QColor(shown.pixel(1, 1)), QColor(Qt::white)); // outside the ellipse
        QCOMPARE(QColor(shown.pixel(20, 20)), QColor(Qt::red)); // 20 = 5 whole tiles from the corner
        // The texture is 4 x 4, so x 22 (22 mod 4 = 2) falls in the green quarter and (23, 23) in
        // the yellow one.
        QCOMPARE(QColor(shown.pixel(22, 20)), QColor(Qt::green));
        QCOMPARE(QColor(shown.pixel(23, 23)), QColor(Qt::yellow));
        panel->SetZoom(2.0f);
        // Zooming the panel resizes the object in pixels.
        QCOMPARE(shape->size(), QSize(80, 80));
        shown = Render(*shape);
        QCOMPARE(QColor(shown.pixel(40, 40)), QColor(Qt::red)); // tiles twice as large
        // At zoom 2 the tile is 8 pixels, so x 43 is still red and x 44 is the first green column.
        QCOMPARE(QColor(shown.pixel(43, 40)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(44, 40)), QColor(Qt::green));
        QCOMPARE(QColor(shown.pixel(44, 44)), QColor(Qt::yellow));
    }

    void everyPropertyIsStoredInOrderAndTheTextureComesBack()
    {
        Shape *shape = Add(QRect(5, 5, 60, 40));
        shape->SetSurfaceType(Shape::stBrushImage);
        shape->Image()->SetImage(Quarters());
        shape->SetLastBitmapFileNameandPath(QStringLiteral("/textures/q.bmp"));
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({shape});
        qsizetype at = 0;
        // Each name must be found as a length byte plus its characters, strictly after the
        // previous match. This fixes the alphabetical order up to Vectors, followed by
        // LastBitmapFileNameandPath.
        for (const char *name : {"BackColor", "FillDirection", "ForeColor", "GradientToColor", "Image.Data", "InVectorPercent",
                                 "OutlineColor", "OutlineStyle", "OutlineWidth", "Pattern", "RoundPerc", "ShadowColor",
                                 "ShadowDepth", "ShadowOrient", "Shape", "StartingAngle", "SurfaceType", "Vectors",
                                 "LastBitmapFileNameandPath"}) {
            const qsizetype next = bytes.indexOf(QByteArray(1, char(qstrlen(name))) + name, at);
            QVERIFY2(next > at, name);
            at = next;
        }
        // A bitmap is a 4-byte length and a whole BMP file, without a class name.
        const qsizetype data = bytes.indexOf("Image.Data") + 10;
        QCOMPARE(bytes.mid(data, 1), QByteArray(1, '\x0a'));
        QCOMPARE(bytes.mid(data + 9, 2), QByteArray("BM"));
        QWidget owner;
        // The owner and panel are locals, so the object read onto them is destroyed at the end of
        // the test.
        TZTessalyPanel32 other(&owner);
        Shape *back = ReadBack(bytes, owner, other);
        QVERIFY(back);
        QCOMPARE(back->SurfaceType(), Shape::stBrushImage);
        QCOMPARE(back->Image()->Image().convertToFormat(QImage::Format_RGB32), Quarters());
        QCOMPARE(back->LastBitmapFileNameandPath(), QStringLiteral("/textures/q.bmp"));
        // Copying the original's name keeps any naming difference out of the byte-for-byte
        // comparison.
        back->setObjectName(shape->objectName());
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({back}), bytes);
    }

    void badValuesFromAFileLoadPaintAndSaveBack_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<bool>("kept");
        // Builds stored entries in the same form the order test searches for: one length byte, the
        // name, then the raw value bytes.
        auto entry = [](const char *name, const QByteArray &value) {
            return QByteArray(1, char(qstrlen(name))) + name + value;
        };
        // A 0x04 byte followed by the four bytes of the value, least significant first.
        auto int32 = [](qint32 v) {
            QByteArray b(1, '\x04');
            for (int i = 0; i < 4; ++i) b += char((quint32(v) >> (8 * i)) & 0xFF);
            return b;
        };
        // stored is what the default object writes for that property, and bad replaces it in the
        // file. A false kept means the reader must refuse the value and the object must save its
        // earlier value again.
        QTest::newRow("0 vectors") << entry("Vectors", "\x02\x0a") << entry("Vectors", QByteArray("\x02\x00", 2)) << false;
        QTest::newRow("10000 vectors") << entry("Vectors", "\x02\x0a") << entry("Vectors", "\x03\x10\x27") << false;
        QTest::newRow("rounding -5") << entry("RoundPerc", "\x02\x19") << entry("RoundPerc", "\x02\xfb") << true;
        QTest::newRow("outline 100000") << entry("OutlineWidth", "\x02\x01") << entry("OutlineWidth", int32(100000)) << true;
        QTest::newRow("shadow deeper than the object") << entry("ShadowDepth", "\x02\x05") << entry("ShadowDepth", "\x03\xe8\x03") << true;
        QTest::newRow("1 pixel wide") << entry("Width", "\x02\x28") << entry("Width", "\x02\x01") << true;
        QTest::newRow("30000 pixels wide") << entry("Width", "\x02\x28") << entry("Width", "\x03\x30\x75") << true;
    }
    void badValuesFromAFileLoadPaintAndSaveBack()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, bad);
        QFETCH(bool, kept);
        Shape *shape = Add(QRect(0, 0, 40, 30));
        shape->SetShadowOrient(Shape::soLowerRight);
        const QByteArray good = TZLabelObjectFiler::ObjectListBytes({shape});
        // If the saved bytes did not contain stored, the replace below would change nothing and
        // the row would pass without testing anything.
        QVERIFY(good.contains(stored));
        QByteArray file = good;
        file.replace(stored, bad);
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        Shape *back = ReadBack(file, owner, other);
        QVERIFY(back);
        // Whatever value was taken, the object must still paint and must still build a surface
        // bitmap.
        QVERIFY(!Render(*back).isNull());
        QVERIFY(!back->SurfaceBitmap().isNull());
        back->setObjectName(shape->objectName());
        // What the object took is what it saves; a refused value leaves the one it had.
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({back}), kept ? file : good);
    }

    void textureSizesFromTinyToHugeAreSafe()
    {
        Shape *shape = Add(QRect(0, 0, 40, 30));
        shape->SetSurfaceType(Shape::stBrushImage);
        // A 1 x 1 texture is the smallest case; at zoom 0.5 it scales below one pixel.
        shape->Image()->SetImage(QImage(1, 1, QImage::Format_RGB32));
        shape->Image()->Image(); // a one-pixel texture tiles the whole object
        panel->SetZoom(0.5f);   // and shrinks to nothing at half size
        QVERIFY(!shape->SurfaceBitmap().isNull());
        QVERIFY(!Render(*shape).isNull());

        // A stored texture claiming 20000 x 20000 pixels is not decoded but kept as it was.
        const QByteArray small = TZLabelObjectFiler::ObjectListBytes({shape});
        // A BMP file header with the pixel-data offset written at byte 10, then an info header,
        // then only 20 bytes of pixels.
        QByteArray huge = QByteArray::fromHex("424d") + QByteArray(12, '\0');
        huge.replace(10, 4, QByteArray::fromHex("36000000"));
        huge += QByteArray::fromHex("28000000" "204e0000" "204e0000" "0100" "1800" "00000000") + QByteArray(20, '\0');
        // oldLength is read from the four bytes after the tag. The spliced file keeps everything
        // before the value and swaps the old 5 + oldLength bytes for the new outer and inner
        // parts.
        const qsizetype data = small.indexOf("Image.Data") + 10;
        const quint32 oldLength = qFromLittleEndian<quint32>(small.constData() + data + 1);
        QByteArray inner(4, '\0');
        qToLittleEndian(quint32(huge.size()), inner.data());
        inner += huge;
        // All five bytes start as 0x0a; the first one stays as the tag and the other four are
        // overwritten with the length.
        QByteArray outer(5, '\x0a');
        qToLittleEndian(quint32(inner.size()), outer.data() + 1);
        const QByteArray file = small.left(data) + outer + inner + small.mid(data + 5 + oldLength);
        QWidget owner;
        TZTessalyPanel32 other(&owner);
        bool damaged = false;
        Shape *back = ReadBack(file, owner, other, &damaged);
        QVERIFY(back);
        // The reader reports damage but still creates the object. It leaves the texture empty and
        // keeps the stored bytes, so saving reproduces the file exactly.
        QVERIFY(damaged);
        QVERIFY(back->Image()->IsEmpty());
        QVERIFY(!Render(*back).isNull());
        back->setObjectName(shape->objectName());
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({back}), file);
    }

    void aHugeObjectsSurfaceStaysWithinItsPixelBudget()
    {
        Shape shape;
        shape.SetBounds(0, 0, 30000, 30000);
        // A 30000 x 30000 surface would need 900 million pixels; the bitmap must hold at most 4
        // million.
        QVERIFY(qint64(shape.SurfaceBitmap().width()) * shape.SurfaceBitmap().height() <= 4'000'000);
        shape.SetSurfaceType(Shape::stBrushImage);
        shape.Image()->SetImage(Quarters());
        QVERIFY(qint64(shape.SurfaceBitmap().width()) * shape.SurfaceBitmap().height() <= 4'000'000);
    }

    void aSheetPrintsWhereTheDesignShowsItWithEachPictureOnce()
    {
        Shape *star = Add(QRect(10, 10, 60, 60));
        Shape *box = Add(QRect(100, 20, 50, 40));
        box->SetShape(Shape::zstRectangle);
        box->SetSurfaceType(Shape::stBrushPattern);
        box->SetBackColor(clLime);
        box->SetOutlineStyle(TPen::psClear);
        Shape *textured = Add(QRect(170, 10, 60, 70));
        textured->SetShape(Shape::zstRoundRect);
        textured->SetSurfaceType(Shape::stBrushImage);
        textured->SetOutlineStyle(TPen::psClear);
        QImage green(3, 3, QImage::Format_RGB32);
        green.fill(QColor(0, 100, 0));
        textured->Image()->SetImage(green);
        // The gradient star and the textured box count as complex; the pattern box needs no
        // picture.
        QVERIFY(panel->HasComplexObjects());
        QList<int> all;
        // One entry for each of the 30 label positions on the sheet.
        for (int i = 0; i < 30; ++i) all << i;
        const QString pdf = dir.filePath(QStringLiteral("shapes.pdf"));
        QVERIFY(PrintPositions(*panel, pdf, all));
        // One gradient and one texture picture for the thirty labels.
        QCOMPARE(PdfImages(pdf), QStringList({QStringLiteral("60 60"), QStringLiteral("60 70")}));
        // The star is placed only so its gradient appears in the PDF.
        Q_UNUSED(star);

        // Position 1: the label's corner at (0.188, 0.5) inches; the box 100 and 20 pixels in.
        const QImage label = PageRegion(pdf, 300, QRect(0, 0, 800, 450));
        // At 300 dpi this gives a left of (0.188 + 1.042) x 300 = 369, a top of 212.5 rounded to
        // 213, and a size of 156 x 125 dots. Each printed edge may differ by up to 3 dots.
        const QRect expected(qRound((0.188 + 100 / 96.0) * 300), qRound((0.5 + 20 / 96.0) * 300), qRound(50 / 96.0 * 300),
                             qRound(40 / 96.0 * 300));
        const QRect printed = Extent(label, qRgb(0, 255, 0));
        for (int edge = 0; edge < 4; ++edge) {
            const int a[] = {printed.left(), printed.top(), printed.right(), printed.bottom()};
            const int b[] = {expected.left(), expected.top(), expected.right(), expected.bottom()};
            QVERIFY2(qAbs(a[edge] - b[edge]) <= 3, qPrintable(QStringLiteral("edge %1: %2 against %3").arg(edge).arg(a[edge]).arg(b[edge])));
        }
        // The texture has no seams: inside the rounded rectangle every dot is the tile's green.
        for (const int dpi : {300, 1200}) {
            // A 40-pixel square starting 180 and 25 pixels into the label lies inside the textured
            // object at (170, 10) and clears its rounded corners. It is 125 dots wide at 300 dpi
            // and 500 at 1200.
            const double left = 0.188 + 180 / 96.0, top = 0.5 + 25 / 96.0;
            const QImage inside = PageRegion(pdf, dpi, QRect(qRound(left * dpi), qRound(top * dpi), 40 * dpi / 96, 40 * dpi / 96));
            QVERIFY(!inside.isNull());
            // Every dot must be near the tile green, first within 40 and then within the default
            // 24, so a seam between tiles would fail.
            QCOMPARE(Extent(inside, qRgb(0, 100, 0)), inside.rect());
            for (int y = 0; y < inside.height(); ++y)
                for (int x = 0; x < inside.width(); ++x)
                    if (!Near(inside.pixel(x, y), qRgb(0, 100, 0))) QFAIL(qPrintable(QStringLiteral("seam at %1 dpi").arg(dpi)));
        }
    }

    void thePreviewShowsTheSameDrawing()
    {
        Shape *box = Add(QRect(100, 20, 50, 40));
        box->SetShape(Shape::zstEllipse);
        box->SetSurfaceType(Shape::stBrushPattern);
        box->SetBackColor(clLime);
        box->SetOutlineStyle(TPen::psClear);
        Shape *star = Add(QRect(10, 10, 60, 60));
        star->SetOutlineStyle(TPen::psClear);
        const LabelLayout layout = DefaultLayout().ToRecord();
        // Only the first label position is printed.
        QList<bool> first(layout.LabelsPerPage(), false);
        first[0] = true;
        // The preview output records pages as pictures at 96 dpi, which are replayed onto a 96-dpi
        // page image below.
        TReportPrinter report(TReportPrinter::TPreviewOutput{96});
        PrepareOutput(report, layout);
        QVERIFY(report.Execute({}, [&](TReportPrinter &r) { PrintLabelSheets(r, *panel, MakeSheetJob(layout, {}, first, 1, true)); }));
        QVERIFY(!report.Pages().isEmpty());
        QImage page(816, 1056, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.drawPicture(0, 0, report.Pages().first());
        painter.end();
        // The label's corner at (0.188, 0.5) inches: 18 and 48 pixels.
        QCOMPARE(Extent(page, qRgb(0, 255, 0)), QRect(18 + 100, 48 + 20, 50, 40));
        const QImage &gradient = star->SurfaceBitmap();
        // Page pixel (58, 88) is label pixel (40, 40), which is (30, 30) inside the star placed at
        // (10, 10).
        QVERIFY(Near(page.pixel(18 + 40, 48 + 40), gradient.pixel(30, 30), 8));
    }

    void theDialogShowsAndSetsTheStarsPoints()
    {
        Shape shape;
        shape.SetVectors(11);
        TRuzerUvevoProperties dialog(shape);
        // The spinner shows points, half the vectors truncated: 11 shows 5. Setting 6 points gives
        // the sample 12 vectors.
        QCOMPARE(dialog.PointsOnStar->value(), 5);
        dialog.PointsOnStar->setValue(6);
        QCOMPARE(dialog.Sample->Vectors(), 12);
        QCOMPARE(shape.Vectors(), 11); // only the sample changes
        // One option area for each choice.
        QVERIFY(!dialog.StarPanel->isHidden());
        QVERIFY(dialog.RRPanel->isHidden());
        // The combo indexes are set from the enum values, so its items follow the enum order.
        dialog.ShapeCombo->setCurrentIndex(Shape::zstRoundRect);
        QVERIFY(dialog.StarPanel->isHidden());
        QVERIFY(!dialog.RRPanel->isHidden());
        QVERIFY(!dialog.FillPanel->isHidden());
        dialog.SurfaceTypeCombo->setCurrentIndex(Shape::stBrushPattern);
        QVERIFY(dialog.FillPanel->isHidden());
        QVERIFY(!dialog.PatternPanel->isHidden());
        // The two background colours are one.
        dialog.BackGroundColorCombo->SetColor(clTeal);
        QCOMPARE(dialog.BackGroundColorCombo2->Color(), clTeal);
        dialog.BackGroundColorCombo2->SetColor(clNavy);
        QCOMPARE(dialog.BackGroundColorCombo->Color(), clNavy);
        QCOMPARE(dialog.Sample->BackColor(), TColor(clNavy));
    }

    void theBrowserOpensAmongTheTexturesAndATextureSurvivesASolidInterlude()
    {
        // The browser opens in the bmbrush folder under the program folder, which here is the
        // temporary directory.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bmbrush")));
        const QString texture = SaveImage(Quarters(), QStringLiteral("bmbrush/quarters.bmp"));
        QFile damaged(dir.filePath(QStringLiteral("bmbrush/broken.bmp")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("BM not a bitmap");
        damaged.close();

        Shape shape;
        shape.SetSurfaceType(Shape::stBrushImage);
        TRuzerUvevoProperties dialog(shape);
        QStringList listed;
        // The driver runs in place of user interaction when the browser opens. QTRY_COMPARE waits
        // because the file list may fill in later.
        SetDialogDriver([&](QDialog &opened) {
            auto &browser = static_cast<TZBrushImageBrowser &>(opened);
            QTRY_COMPARE(browser.Files->ListedFiles(), QStringList({QStringLiteral("broken.bmp"), QStringLiteral("quarters.bmp")}));
            browser.Files->SelectFile(dir.filePath(QStringLiteral("bmbrush/broken.bmp")));
            QVERIFY(browser.Texture().isNull());
            browser.Files->SelectFile(texture);
            QTest::mouseClick(browser.OkButton, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.LoadImageButton, Qt::LeftButton);
        // Selecting the damaged file produces exactly one message.
        QCOMPARE(messages, QStringList{QStringLiteral("Error loading file!")});
        QCOMPARE(dialog.Sample->Image()->Image().convertToFormat(QImage::Format_RGB32), Quarters());
        QCOMPARE(dialog.TexturePath(), texture);

        // The pattern surface empties the sample's image. Returning to the image surface brings
        // the chosen texture back, so the dialog keeps it elsewhere meanwhile.
        dialog.SurfaceTypeCombo->setCurrentIndex(Shape::stBrushPattern);
        QVERIFY(dialog.Sample->Image()->IsEmpty());
        dialog.SurfaceTypeCombo->setCurrentIndex(Shape::stBrushImage);
        QCOMPARE(dialog.Sample->Image()->Image().convertToFormat(QImage::Format_RGB32), Quarters());

        // The next time the browser opens at the file chosen.
        QString highlighted;
        SetDialogDriver([&](QDialog &opened) {
            auto &browser = static_cast<TZBrushImageBrowser &>(opened);
            // The browser reopens with the file chosen last time already selected.
            highlighted = browser.FileName();
            QTest::mouseClick(browser.CancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.LoadImageButton, Qt::LeftButton);
        QCOMPARE(highlighted, texture);
    }

    // Ok with nothing highlighted, or with a file that could not be read, keeps the texture.
    void okWithoutATextureToTakeKeepsTheTexture()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bmbrush")));
        QFile damaged(dir.filePath(QStringLiteral("bmbrush/broken.bmp")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("BM not a bitmap");
        damaged.close();
        Shape shape;
        shape.SetSurfaceType(Shape::stBrushImage);
        shape.Image()->SetImage(Quarters());
        TRuzerUvevoProperties dialog(shape);
        // The first pass clicks Ok with nothing selected, the second with the damaged file
        // selected.
        for (const QString &highlight : {QString(), dir.filePath(QStringLiteral("bmbrush/broken.bmp"))}) {
            SetDialogDriver([&](QDialog &opened) {
                auto &browser = static_cast<TZBrushImageBrowser &>(opened);
                if (!highlight.isEmpty()) browser.Files->SelectFile(highlight);
                QTest::mouseClick(browser.OkButton, Qt::LeftButton);
            });
            QTest::mouseClick(dialog.LoadImageButton, Qt::LeftButton);
            QCOMPARE(dialog.Sample->Image()->Image().convertToFormat(QImage::Format_RGB32), Quarters());
            QVERIFY(dialog.TexturePath().isEmpty());
        }
    }

    // PNG, GIF and JPEG textures are listed; a damaged one says why; the folder a texture came
    // from is where the browser opens next, when there is no texture file to open at.
    void theBrowserListsCompressedTexturesSaysWhyOneFailsAndRemembersItsFolder()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("mine")));
        const QString folder = dir.filePath(QStringLiteral("mine"));
        QVERIFY(Quarters().save(folder + QStringLiteral("/q.png"), "PNG"));
        QVERIFY(Quarters().save(folder + QStringLiteral("/q.jpg"), "JPEG"));
        QFile gif(folder + QStringLiteral("/dot.GIF"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(QByteArray::fromBase64("R0lGODlhAgACAPABAP8AAP///yH5BAAAAAAALAAAAAACAAIAAAIChF8AOw=="));
        gif.close();
        QFile bad(folder + QStringLiteral("/bad.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Starts with the PNG signature but holds no image.
        bad.write("\x89PNG not really");
        bad.close();

        Shape shape;
        shape.SetSurfaceType(Shape::stBrushImage);
        TRuzerUvevoProperties dialog(shape);
        SetDialogDriver([&](QDialog &opened) {
            auto &browser = static_cast<TZBrushImageBrowser &>(opened);
            browser.Files->OpenFolder(folder);
            // The listing is sorted and keeps each file's case, and the upper-case GIF extension
            // is still accepted.
            QTRY_COMPARE(browser.Files->ListedFiles(), QStringList({"bad.png", "dot.GIF", "q.jpg", "q.png"}));
            browser.Files->SelectFile(folder + QStringLiteral("/bad.png"));
            QVERIFY(browser.PreviewMessage->text().startsWith(QStringLiteral("The picture cannot be read")));
            browser.Files->SelectFile(folder + QStringLiteral("/q.png"));
            QVERIFY(browser.PreviewMessage->text().isEmpty());
            QTest::mouseClick(browser.OkButton, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.LoadImageButton, Qt::LeftButton);
        QCOMPARE(dialog.Sample->Image()->Image().convertToFormat(QImage::Format_RGB32), Quarters());

        Shape other;
        // This second shape has no texture file, so its browser opens in the folder remembered
        // from the first dialog.
        TRuzerUvevoProperties second(other);
        QString opened;
        SetDialogDriver([&](QDialog &dialogOpened) {
            opened = static_cast<TZBrushImageBrowser &>(dialogOpened).Files->Folder();
            QTest::mouseClick(static_cast<TZBrushImageBrowser &>(dialogOpened).CancelButton, Qt::LeftButton);
        });
        QTest::mouseClick(second.LoadImageButton, Qt::LeftButton);
        QCOMPARE(opened, folder);
    }

    // Choosing a star sets its own points and depth in the sample; what the user then sets is
    // what the shape gets on Ok, a depth of 0 % included.
    void okGivesTheShapeTheSamplesStarAsShown()
    {
        Shape *shape = Add(QRect(10, 10, 80, 60));
        shape->SetShape(Shape::zstRectangle);
        shape->SetInVectorPercent(0);
        shape->SetVectors(4);
        SetDialogDriver([](QDialog &opened) {
            auto &dialog = static_cast<TRuzerUvevoProperties &>(opened);
            dialog.ShapeCombo->setCurrentIndex(Shape::zstStar);
            // Choosing a star puts the star's 50 % depth into the dialog. The user's 0 % and 7
            // points, giving 14 vectors, are what Ok passes to the shape.
            QCOMPARE(dialog.PercentinVector->value(), 50);
            dialog.PercentinVector->setValue(0);
            dialog.PointsOnStar->setValue(7);
            QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
        });
        shape->ShowProperties();
        QCOMPARE(shape->Shape(), Shape::zstStar);
        QCOMPARE(shape->InVectorPercent(), 0);
        QCOMPARE(shape->Vectors(), 14);
    }

    void theToolOpensTheDialogOkCopiesBackAndCancelChangesNothing()
    {
        TPanelDriver driver;
        int changes = 0;
        // Counts change notifications from the panel, so the test can check that drawing the shape
        // reported a change.
        QObject::connect(driver.panel, &TZBasePanel::LabelChangedEvent, driver.panel, [&] { ++changes; });
        SetDialogDriver([](QDialog &opened) {
            auto &dialog = static_cast<TRuzerUvevoProperties &>(opened);
            dialog.ShapeCombo->setCurrentIndex(Shape::zstTriangleDown);
            dialog.ShadowOrientationCombo->setCurrentIndex(Shape::soUpperLeft);
            dialog.OutLineWidthSpinner->setValue(3);
            QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
        });
        // Drawing with the tool opens the properties dialog, which the driver answers with Ok. The
        // panel must be back in the pointing state afterwards.
        auto *shape = qobject_cast<Shape *>(driver.Draw(psRuzerUvevo, QRect(20, 10, 80, 60)));
        QVERIFY(shape);
        QCOMPARE(driver.panel->PanelState(), psPointing);
        QCOMPARE(shape->Shape(), Shape::zstTriangleDown);
        QCOMPARE(shape->ShadowOrient(), Shape::soUpperLeft);
        QCOMPARE(shape->OutlineWidth(), 3);
        QVERIFY(changes > 0);

        // After Cancel the stored bytes must match these exactly, even though the dialog's shape
        // and surface were changed first.
        const QByteArray before = TZLabelObjectFiler::ObjectListBytes({shape});
        SetDialogDriver([](QDialog &opened) {
            auto &dialog = static_cast<TRuzerUvevoProperties &>(opened);
            dialog.ShapeCombo->setCurrentIndex(Shape::zstEllipse);
            dialog.SurfaceTypeCombo->setCurrentIndex(Shape::stBrushTransparent);
            QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
        });
        shape->ShowProperties();
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes({shape}), before);
    }
};

QTEST_MAIN(TestEffectShape)
#include "tst_supershape.moc"
