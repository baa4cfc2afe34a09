/*
 * Checks, through Qt's meta-object system, which properties each label object class marks as
 * stored, in what order, and whether each default a class declares in its class info matches what
 * a freshly built object holds. StoredNames walks the property table from a starting class onward.
 * CheckDefaults reads every "default:" class-info entry, turns the live property value into text
 * the way the entry is written, and compares the two. Fonts, pens and brushes are separate
 * objects, so their own defaults are checked on them directly.
 */
#include "objects/shapes/labelshapes.h"
#include "objects/shapes/lineshape.h"
#include "objects/text/textlabel.h"

#include <QMetaProperty>
#include <QtTest>

// The stored properties of each object class, in the order label files hold them, and the
// declared defaults that leave a value unwritten.
class TestProperties : public QObject
{
    Q_OBJECT

    // The stored properties declared from the given class on (the framework's own come before).
    static QStringList StoredNames(const QObject &object, const QMetaObject &from = TZGraphicControl::staticMetaObject)
    {
        // Properties below from.propertyOffset() belong to the classes above from, so they are
        // skipped; of the rest, only those with the stored flag are kept, in declaration order.
        const QMetaObject *meta = object.metaObject();
        QStringList names;
        for (int i = from.propertyOffset(); i < meta->propertyCount(); ++i)
            if (meta->property(i).isStored()) names << QString::fromLatin1(meta->property(i).name());
        return names;
    }

    // Every declared default must be what a new object holds, or files would lose values.
    static void CheckDefaults(const QObject &object)
    {
        const QMetaObject *meta = object.metaObject();
        for (int i = 0; i < meta->classInfoCount(); ++i) {
            const QString key = QString::fromLatin1(meta->classInfo(i).name());
            if (!key.startsWith(QStringLiteral("default:"))) continue;
            // key.mid(8) drops the eight characters of "default:", so an entry keyed
            // "default:Angle" names the property Angle.
            const QByteArray name = key.mid(8).toLatin1();
            const QString declared = QString::fromLatin1(meta->classInfo(i).value());
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            // A declared default that names no property fails here instead of reading through an
            // invalid property.
            QVERIFY2(property.isValid(), name.constData());
            const QVariant value = property.read(&object);
            QString actual;
            // Enums compare by key name, colours by their identifier when ColorToIdent knows one
            // and by number otherwise, cursors by number, and everything else by QVariant's string
            // form, so the declared text must use the same form.
            if (property.isEnumType()) actual = QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
            else if (value.metaType() == QMetaType::fromType<TColor>())
                actual = ColorToIdent(value.value<TColor>()).value_or(QString::number(value.value<TColor>().value));
            else if (value.metaType() == QMetaType::fromType<TCursor>()) actual = QString::number(value.value<TCursor>().value);
            else actual = value.toString();
            QVERIFY2(actual == declared, qPrintable(QStringLiteral("%1: %2 declared, %3 held").arg(QString::fromLatin1(name), declared, actual)));
        }
    }

private slots:
    void baseAndTextLabel()
    {
        TZPLabel label;
        QCOMPARE(StoredNames(label), QStringList({"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "Locked",
                                                  "Unselectable", "Alignment", "DepthHighlight", "DepthShadow",
                                                  "DirectionHighlight", "DirectionShadow", "colorHighlight", "colorShadow",
                                                  "Angle", "Caption", "Font", "Transparent", "BackColor", "BorderStyle"}));
        CheckDefaults(label);
        // The font carries its own class info, so its defaults are checked on the font object and
        // not on the label.
        CheckDefaults(*label.Font());
    }

    void shapes()
    {
        TZLabelShapes shape;
        // mid(9) skips the first nine stored names, so only the names after them are compared.
        QCOMPARE(StoredNames(shape).mid(9), QStringList({"Transparent", "Brush", "Pen", "RoundPerc", "Shape"}));
        CheckDefaults(shape);
        CheckDefaults(*shape.Pen());
        CheckDefaults(*shape.Brush());
    }

    void lines()
    {
        TZLineShape line;
        QCOMPARE(StoredNames(line).mid(9), QStringList({"LineStyle", "Pen"}));
        CheckDefaults(line);
    }

    void fontPenAndBrushStoreTheirFields()
    {
        TFont font;
        QCOMPARE(StoredNames(font, TFont::staticMetaObject), QStringList({"Color", "Height", "Name", "Pitch", "Style"}));
        TPen pen;
        QCOMPARE(StoredNames(pen, TPen::staticMetaObject), QStringList({"Color", "Mode", "Style", "Width"}));
        TBrush brush;
        QCOMPARE(StoredNames(brush, TBrush::staticMetaObject), QStringList({"Color", "Style"}));
        // SetSize is stored through Height: the test expects a negative Height for a point size,
        // and Size reads the same 10 back.
        font.SetSize(10);
        QCOMPARE(font.Height(), -13);
        QCOMPARE(font.Size(), 10);
    }
};

QTEST_MAIN(TestProperties)
#include "tst_properties.moc"
