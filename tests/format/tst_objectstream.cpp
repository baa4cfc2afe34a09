/*
 * Qt Test cases for the object stream. They cover how TStreamWriter encodes integers, floats,
 * sets, identifiers and strings, and how text goes into Windows-1252 or falls back to UTF-8. They
 * also cover how TZLabelObjectFiler writes and reads object lists, which a label file follows with
 * its layout list. Expected bytes are built by hand with Hex and Record, or produced with Bytes,
 * then read back through TStreamReader or the filer onto a panel that init makes as the child of a
 * throwaway owner widget. Round trips rewrite what was read and compare bytes, failure tests
 * compare TStreamError messages through ReadError, and initTestCase registers the label classes
 * before any record names one.
 */
#include "design/objectfiler.h"
#include "design/toolpanel.h"
#include "format/propertystream.h"
#include "format/storedobjects.h"
#include "format/streamdump.h"
#include "layouts/layoutstream.h"
#include "objects/common/objectkinds.h"
#include "objects/shapes/labelshapes.h"
#include "objects/shapes/lineshape.h"
#include "objects/text/textlabel.h"
#include "platform/codepage.h"
#include "platform/programfolder.h"

#include <QTemporaryDir>
#include <QtTest>

// An object with a string list and a picture, the two nested kinds that write entries of their own.
class TZListAndPicture : public TZGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(TStrings *Lines READ Lines WRITE SetLines)
    Q_PROPERTY(TPicture *Picture READ Picture WRITE SetPicture)
public:
    using TZGraphicControl::TZGraphicControl;
    TStrings *Lines() const { return lines_; }
    // Copies the given lines into the object's own list rather than keeping the pointer, so Lines
    // always returns the list created with the object.
    void SetLines(TStrings *lines) { lines_->SetLines(lines->Lines()); }
    TPicture *Picture() const { return picture_; }
    // Likewise only the image is copied, and picture_ stays the object made at construction.
    void SetPicture(TPicture *picture) { picture_->SetImage(picture->Image()); }

private:
    // Both nested objects have this object as parent, so they are deleted with it;
    // ChangeEveryProperty and the stream reach them through the pointer-typed properties.
    TStrings *lines_ = new TStrings(this);
    TPicture *picture_ = new TPicture(this);
};

// Gives every stored property a value other than the one it has, nested objects included; strings
// begin with the text given.
void ChangeEveryProperty(QObject &object, const QString &text)
{
    const QMetaObject *meta = object.metaObject();
    for (int i = FirstStoredProperty(*meta); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // Unstored or unwritable properties are skipped; writing to an unwritable one would fail
        // the check at the end.
        if (!p.isStored() || !p.isWritable()) continue;
        const QVariant v = p.read(&object);
        const QMetaType type = p.metaType();
        QVariant changed;
        // A property that holds a QObject pointer, such as a font, pen, brush, string list or
        // picture, is not replaced. The nested object's own properties are changed instead, and a
        // null pointer is passed over.
        if (type.flags() & QMetaType::PointerToQObject) {
            if (QObject *nested = v.value<QObject *>()) ChangeEveryProperty(*nested, text);
            continue;
        }
        // Colour and cursor types are tested ahead of the generic cases and get fixed values, with
        // TCursor(-7) matching the cursor number used elsewhere in this file. For a flag set, the
        // bits of the first enumerator value are toggled with XOR.
        if (type == QMetaType::fromType<TColor>()) changed = QVariant::fromValue(TColor(0x123456));
        else if (type == QMetaType::fromType<TCursor>()) changed = QVariant::fromValue(TCursor(-7));
        else if (p.isFlagType()) changed = v.toInt() ^ p.enumerator().value(0);
        else if (p.isEnumType()) {
            const QMetaEnum e = p.enumerator();
            // Picks the last key unless the value already is the last, in which case it picks the
            // first: with keys valued 0, 1 and 2, a value of 2 becomes 0, and 0 or 1 becomes 2.
            changed = e.value(e.keyCount() - 1) == v.toInt() ? e.value(0) : e.value(e.keyCount() - 1);
        } else if (type.id() == QMetaType::Bool) changed = !v.toBool();
        else if (type.id() == QMetaType::Int) changed = v.toInt() + 7;
        else if (type.id() == QMetaType::Float || type.id() == QMetaType::Double) changed = v.toDouble() + 1.5;
        else if (type.id() == QMetaType::QString) changed = text + QString::fromLatin1(p.name());
        else QFAIL(qPrintable(QStringLiteral("no test value for %1").arg(QString::fromLatin1(p.name()))));
        // Strings became the given text plus the property name, so each is distinct and starts
        // with the caller's text. A type with no case fails the test naming the property, and
        // QVERIFY2 names any property whose setter refused its value.
        QVERIFY2(p.write(&object, changed), p.name());
    }
}

class TestObjectStream : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // cleanup deletes owner, and with it the panel that init made as its child.
    QWidget *owner = nullptr;
    TZTessalyPanel32 *panel = nullptr;

    static QByteArray Hex(const char *hex) { return QByteArray::fromHex(hex); }
    // Runs the lambda on a fresh writer, so each check sees exactly the bytes of the calls it
    // makes.
    static QByteArray Bytes(std::function<void(TStreamWriter &)> write)
    {
        TStreamWriter writer;
        write(writer);
        return writer.Data();
    }
    template <class T> T *Add(const QRect &r)
    {
        auto *object = new T;
        object->Loaded();
        panel->AddObject(object, r);
        return object;
    }
    // Returns an empty string when the read succeeds, so comparing with a message also fails if
    // nothing throws; whatever was read before a throw stays on the panel.
    QString ReadError(const QByteArray &bytes)
    {
        TStreamReader reader(bytes);
        try {
            TZLabelObjectFiler().ReadObjectList(reader, owner, *panel);
        } catch (const TStreamError &error) {
            return error.Message();
        }
        return QString();
    }
    // One hand-made record: the TPF0 signature, the class name behind a one-byte length, a
    // zero-length object name, the given property bytes and two closing zero bytes. In the ellipse
    // record, Component0 sits where this zero is.
    static QByteArray Record(const QByteArray &className, const QByteArray &properties)
    {
        return QByteArray("TPF0") + char(className.size()) + className + char(0) + properties + char(0) + char(0);
    }

private slots:
    void initTestCase()
    {
        OverrideProgramFolder(dir.path());
        // Registration must come before any read or FindStreamClass lookup, since records name
        // their class as text.
        RegisterLabelObjectClasses();
    }
    void init()
    {
        owner = new QWidget;
        panel = new TZTessalyPanel32(owner);
        panel->resize(254, 96);
    }
    void cleanup() { delete owner; }

    void integersTakeTheSmallestForm_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("bytes");
        // Each value takes the smallest signed width that holds it, little-endian after its tag.
        // 127 and -128 fit one byte (7f, 80). 128 needs two (80 00), and so does -129 (7f ff, that
        // is 0xff7f). 32768 is beyond the 16-bit range and takes four.
        QTest::newRow("127") << 127 << Hex("027f");
        QTest::newRow("128") << 128 << Hex("038000");
        QTest::newRow("32768") << 32768 << Hex("0400800000");
        QTest::newRow("-129") << -129 << Hex("037fff");
        QTest::newRow("-128") << -128 << Hex("0280");
    }
    void integersTakeTheSmallestForm()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Bytes([&](TStreamWriter &w) { w.WriteInteger(value); }), bytes);
        TStreamReader reader(bytes);
        // The reader gives back the same value, so each row tests both directions.
        QCOMPARE(reader.ReadInteger(), value);
    }

    void otherValuesHaveTheirTags()
    {
        // 1.0 as a long double is a tag followed by ten bytes, eleven in all.
        QCOMPARE(Bytes([](TStreamWriter &w) { w.WriteFloat(1.0L); }), Hex("050000000000000080ff3f"));
        QCOMPARE(Bytes([](TStreamWriter &w) { w.WriteSet({}); }), Hex("0b00"));
        // The identifiers true and nil are written as one tag byte each, with no text.
        QCOMPARE(Bytes([](TStreamWriter &w) { w.WriteIdent(QStringLiteral("true")); }), Hex("09"));
        QCOMPARE(Bytes([](TStreamWriter &w) { w.WriteIdent(QStringLiteral("nil")); }), Hex("0d"));
        // 300 characters do not fit a one-byte length, so tag 0c takes a four-byte little-endian
        // length, 2c 01 00 00 = 300, giving 5 + 300 = 305 bytes.
        const QByteArray longText = Bytes([](TStreamWriter &w) { w.WriteString(QString(300, u'x')); });
        QCOMPARE(longText.left(5), Hex("0c2c010000"));
        QCOMPARE(longText.size(), 305);
        // An integer is accepted where a float is read: 02 01 reads as 1.0.
        TStreamReader integerAsFloat(Hex("0201"));
        QCOMPARE(double(integerAsFloat.ReadFloat()), 1.0);
    }

    void textIsStoredInWindows1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Each row pairs text with its Windows-1252 bytes, one byte per character.
        QTest::newRow("euro and quotes") << QStringLiteral("€ „x“ ‘y’ …") << Hex("80208478932091799220" "85");
        QTest::newRow("the rest of 0x80-0x9F")
            << QStringLiteral("‚ƒ†‡ˆ‰Š‹ŒŽ•–—˜™š›œžŸ") << Hex("828386878889" "8a8b8c8e95969798999a9b9c9e9f");
        // The five byte values that Windows-1252 leaves unassigned round-trip as the C1 controls
        // with the same numbers.
        QTest::newRow("undefined bytes are C1 controls")
            << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << Hex("818d8f909d");
        QTest::newRow("Latin-1 letters") << QStringLiteral("Zoë ß ÿ") << Hex("5a6feb20df20ff");
    }
    void textIsStoredInWindows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QByteArray written = Bytes([&](TStreamWriter &w) { w.WriteString(text); });
        // Short code-page text is the vaString tag, one length byte, then the bytes themselves.
        QCOMPARE(written, char(vaString) + QByteArray(1, char(bytes.size())) + bytes);
        TStreamReader reader(written);
        QCOMPARE(reader.ReadString(), text);
    }

    // A string with any character the code page lacks is stored whole as UTF-8 under tag 20,
    // read wherever a string is, skipped and dumped like the others.
    void textOutsideTheCodePageIsUtf8_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Polish name") << QStringLiteral("Łukasiewicz");
        QTest::newRow("CJK, C1 control, emoji") << QStringLiteral("a中\u0080😀");
        // A single letter beyond the code page sends all 301 characters to UTF-8.
        QTest::newRow("long, one letter outside") << QString(300, u'x') + QStringLiteral("ő");
    }
    void textOutsideTheCodePageIsUtf8()
    {
        QFETCH(QString, text);
        const QByteArray utf8 = text.toUtf8();
        // The length counts UTF-8 bytes, not characters: Łukasiewicz has 11 characters, but Ł
        // takes two bytes, so the length is 12. It is written as four little-endian bytes.
        QByteArray length(4, 0);
        qToLittleEndian(quint32(utf8.size()), length.data());
        const QByteArray written = Bytes([&](TStreamWriter &w) { w.WriteString(text); });
        QCOMPARE(written, Hex("14") + length + utf8);
        TStreamReader reader(written);
        QCOMPARE(reader.ReadString(), text);
        // The trailing integer shows that SkipValue consumes exactly the string, since the next
        // read gives 5.
        TStreamReader skipped(written + Hex("0205"));
        skipped.SkipValue();
        QCOMPARE(skipped.ReadInteger(), 5);
        TStreamReader dumped(written);
        QCOMPARE(DumpValue(dumped, 0), JsonString(text));
        // A value one byte short of its declared length must throw rather than return part of the
        // text.
        TStreamReader cut(written.chopped(1));
        QVERIFY_THROWS_EXCEPTION(TStreamError, cut.ReadString());
    }

    void everyByteOfACaptionSurvivesReadAndSave()
    {
        QByteArray all;
        // All 255 non-zero byte values, in order.
        for (int b = 1; b < 256; ++b) all.append(char(b));
        // The caption uses tag 0c with a four-byte length of 255, although it would fit the short
        // form. mid(2) drops the empty object list 01 00 (see anEmptyDesignIsJustTheTwoLists) so
        // that this hand-made list comes before the layout. Literals like "\x07" "Caption" are
        // split because the escape would otherwise swallow a following hex digit such as C.
        const QByteArray file = Hex("01") + Record("TZPLabel", "\x07" "Caption" + Hex("0cff000000") + all) +
                                Hex("00") + TZLabelObjectFiler::LabelFileBytes({}, DefaultLayout().ToRecord()).mid(2);
        const QString path = dir.filePath("every-byte.qx");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        LabelLayout layout;
        TZLabelObjectFiler().LoadFromFile(owner, *panel, layout, path);
        QCOMPARE(panel->Objects().size(), 1);
        const QString resaved = dir.filePath("resaved.qx");
        TZLabelObjectFiler().SaveToFile(*panel, resaved, layout);
        QFile in(resaved);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // The save writes the caption in the one-byte-length form 06 ff, with every byte as it was
        // read.
        QVERIFY(in.readAll().contains(Hex("06ff") + all)); // 255 bytes: the short form
    }

    void theWorkedEllipseRecordIs113Bytes()
    {
        auto *ellipse = Add<TZLabelShapes>(QRect(21, 20, 100, 50));
        ellipse->SetShape(TZLabelShapes::stEllipse);
        ellipse->setObjectName(QStringLiteral("Component0"));
        // Left 0x15 = 21, Top 0x14 = 20, Width 0x64 = 100 and Height 0x32 = 50 match the
        // rectangle, and the shape is written by name. The sizes add up to 113: 4 for TPF0, 14 for
        // the class, 11 for the name, 7+6+8+9 for the geometry, 8+14+13 for the three booleans, 17
        // for Shape and 2 closing zeros.
        const QByteArray expected = QByteArray("TPF0") + "\x0dTZLabelShapes" + "\x0a" "Component0" +
                                    "\x04Left" + Hex("0215") + "\x03Top" + Hex("0214") + "\x05Width" + Hex("0264") +
                                    "\x06Height" + Hex("0232") + "\x06Locked" + Hex("08") + "\x0cUnselectable" +
                                    Hex("08") + "\x0bTransparent" + Hex("08") + "\x05Shape" + Hex("0709") +
                                    "stEllipse" + Hex("0000");
        QCOMPARE(expected.size(), 113);
        const QByteArray list = TZLabelObjectFiler::ObjectListBytes({ellipse});
        // ObjectListBytes wraps the records between the list bytes 01 and 00.
        QCOMPARE(list, Hex("01") + expected + Hex("00"));
    }

    void coloursAreNamedWhenTheyHaveANameElseNumbers()
    {
        auto *line = Add<TZLineShape>(QRect(0, 0, 20, 20));
        line->Pen()->SetColor(clWhite);
        // A colour with a name goes out as the identifier clWhite, and the nested pen property
        // uses the dotted name Pen.Color.
        QVERIFY(TZLabelObjectFiler::ObjectListBytes({line}).contains(QByteArray("\x09Pen.Color\x07\x07" "clWhite")));
        line->Pen()->SetColor(0x123456);
        // A colour without a name is tag 04 plus four little-endian bytes, so 0x123456 becomes 56
        // 34 12 00.
        QVERIFY(TZLabelObjectFiler::ObjectListBytes({line}).contains(QByteArray("\x09Pen.Color") + Hex("0456341200")));
    }

    void anEmptyDesignIsJustTheTwoLists()
    {
        const QByteArray bytes = TZLabelObjectFiler::LabelFileBytes({}, DefaultLayout().ToRecord());
        // The bytes open with the empty object list 01 00, then the layout list 01. The layout's
        // first string has an 18-byte length and is followed by the same float 1.0 as in
        // otherValuesHaveTheirTags.
        QVERIFY(bytes.startsWith(Hex("0100") + Hex("01") + "\x06\x12" "Avery 5160 Address" + Hex("050000000000000080ff3f")));
        QVERIFY(bytes.contains(Hex("0203020a"))); // 3 across, 10 down
        QVERIFY(bytes.endsWith(QByteArray("\x06\x03LTR\x06\x02RR\x06\x17" "ADDRESS/SHIPPING LABELS") + Hex("060000")));
    }

    void everyObjectKindSurvivesAWriteAndRead()
    {
        auto *label = Add<TZPLabel>(QRect(5, 6, 142, 33));
        label->SetCaption(QStringLiteral("Round trip"));
        label->SetAngle(90);
        label->SetDepthShadow(3);
        label->SetDirectionShadow(TZBaseLabel::sdLeft);
        label->SetColorHighlight(0x123456);
        label->Font()->SetName(QStringLiteral("Liberation Serif"));
        label->Font()->SetStyle(TFont::fsBold | TFont::fsUnderline);
        label->SetTransparent(false);
        label->SetBorderStyle(TZBaseLabel::bsSingle);
        label->SetLocked(true);
        label->SetTag(-5);
        label->SetHint(QStringLiteral("hint"));
        auto *shape = Add<TZLabelShapes>(QRect(50, 10, 60, 30));
        shape->SetShape(TZLabelShapes::stRoundSquare);
        shape->SetRoundPerc(40);
        shape->SetTransparent(true);
        shape->Pen()->SetWidth(4);
        shape->Pen()->SetStyle(TPen::psDash);
        shape->Pen()->SetMode(TPen::pmXor);
        shape->Brush()->SetColor(clRed);
        auto *line = Add<TZLineShape>(QRect(120, 10, 60, 20));
        line->SetLineStyle(TZLineShape::stAngleSlopingDown);
        line->SetUnselectable(true);
        line->SetCursorNumber(-7);

        // One gutter is changed, so the layout compared after reading differs from the defaults.
        LabelLayout layout = DefaultLayout().ToRecord();
        layout.HorizontalGutter = 0.125;
        const QByteArray first = TZLabelObjectFiler::LabelFileBytes(panel->Objects(), layout);

        QWidget otherOwner;
        // Reading into a second owner and panel keeps the read objects apart from the originals.
        TZTessalyPanel32 other(&otherOwner);
        TStreamReader reader(first);
        TZLabelObjectFiler filer;
        const QList<TZGraphicControl *> read = filer.ReadObjectList(reader, &otherOwner, other);
        // The layout follows the object list, and AtEnd shows that nothing is left after it.
        const LabelLayout readLayout = ReadLayout(reader);
        QVERIFY(reader.AtEnd());
        QCOMPARE(read.size(), 3);
        QCOMPARE(readLayout, layout);
        QCOMPARE(read[0]->objectName(), QStringLiteral("Component0"));
        // Names differ (they are given afresh), so compare with the names written.
        for (int i = 0; i < 3; ++i) read[i]->setObjectName(panel->Objects()[i]->objectName());
        // With the names restored, rewriting the read objects must give the first bytes again, so
        // a property lost on the way would show as a difference.
        QCOMPARE(TZLabelObjectFiler::LabelFileBytes(read, readLayout), first);
        QVERIFY(read[0]->ObjectMenu()); // loaded notification ran
    }

    // Every class a file may name, label objects and their ancestors alike, keeps every stored
    // property through a write and a read: a new kind is covered the day it is registered.
    void everyRegisteredClassSurvivesAWriteAndRead_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        // Classes that do not inherit TZGraphicControl are left out, because make casts each
        // created object to it.
        for (const QString &name : RegisteredStreamClasses())
            if (FindStreamClass(name)->meta->inherits(&TZGraphicControl::staticMetaObject)) {
                QTest::newRow(qPrintable(name)) << name << QStringLiteral("Round trip € ");
                // Captions, font names and hints the code page cannot hold come back whole.
                QTest::newRow(qPrintable(name + QStringLiteral(" UTF-8"))) << name << QStringLiteral("Łukasiewicz 中 ");
            }
    }
    void everyRegisteredClassSurvivesAWriteAndRead()
    {
        QFETCH(QString, className);
        QFETCH(QString, text);
        auto make = [&](TZTessalyPanel32 &on) {
            // This static_cast depends on the data rows holding only TZGraphicControl descendants.
            auto *object = static_cast<TZGraphicControl *>(FindStreamClass(className)->create());
            object->Loaded();
            on.AddObject(object, QRect(20, 10, 60, 40));
            // The fixed name is set after AddObject has named the object, so the untouched and
            // changed writes differ only in properties.
            object->setObjectName(QStringLiteral("Component0"));
            return object;
        };
        // A default object's bytes are the baseline the changed object must differ from.
        const QByteArray untouched = TZLabelObjectFiler::ObjectListBytes({make(*panel)});
        TZGraphicControl *object = make(*panel);
        ChangeEveryProperty(*object, text);
        const QByteArray written = TZLabelObjectFiler::ObjectListBytes({object});
        QVERIFY(written != untouched);
        // The text's UTF-8 bytes appear exactly when it lies outside the code page: € is three
        // bytes in UTF-8 but one in Windows-1252, so the first row's UTF-8 form is absent.
        QCOMPARE(written.contains(text.toUtf8()), !InCodePage(text));

        QWidget otherOwner;
        TZTessalyPanel32 other(&otherOwner);
        other.resize(panel->size());
        TStreamReader reader(written);
        const QList<TZGraphicControl *> read = TZLabelObjectFiler().ReadObjectList(reader, &otherOwner, other);
        QCOMPARE(read.size(), 1);
        QCOMPARE(QString::fromLatin1(read[0]->metaObject()->className()), className);
        // Rewriting the object that was read must reproduce the written bytes exactly.
        QCOMPARE(TZLabelObjectFiler::ObjectListBytes(read), written);
    }

    void readNamesSkipThoseTheOwnerHas()
    {
        auto *taken0 = new QObject(owner);
        taken0->setObjectName(QStringLiteral("Component0"));
        auto *taken1 = new QObject(owner);
        taken1->setObjectName(QStringLiteral("Component1"));
        TStreamReader reader(Hex("01") + Record("TZLineShape", QByteArray()) + Hex("00"));
        const QList<TZGraphicControl *> read = TZLabelObjectFiler().ReadObjectList(reader, owner, *panel);
        // Component0 and Component1 belong to the owner's children, so the read object is named
        // Component2.
        QCOMPARE(read.first()->objectName(), QStringLiteral("Component2"));
    }

    void pastingTwiceOffsetsFromTheCopiedPlaceEachTime()
    {
        auto *shape = Add<TZLabelShapes>(QRect(10, 20, 30, 30));
        panel->Handle()->SelectObject(shape);
        // Copy writes the selection to ClipboardFile, and each LoadObjectsFromFile call reads it
        // back as a paste.
        panel->SelectionCommand(TZBasePanel::CopyCommand);
        TZLabelObjectFiler filer;
        filer.LoadObjectsFromFile(owner, *panel, panel->ClipboardFile());
        filer.LoadObjectsFromFile(owner, *panel, panel->ClipboardFile());
        const QList<TZGraphicControl *> objects = panel->Objects();
        QCOMPARE(objects.size(), 3);
        // The copy made at 10,20 lands at 25,35, an offset of 15 each way. The second paste uses
        // the same offset from the copied place, not from the first paste.
        QCOMPARE(objects[1]->pos(), QPoint(25, 35));
        QCOMPARE(objects[2]->pos(), QPoint(25, 35));
    }

    void cutRemovesAndPasteBringsBack()
    {
        auto *shape = Add<TZLabelShapes>(QRect(10, 20, 30, 30));
        panel->Handle()->SelectObject(shape);
        // Cut leaves the panel empty, and the following paste restores the one object.
        panel->SelectionCommand(TZBasePanel::CutCommand);
        QVERIFY(panel->Objects().isEmpty());
        panel->SelectionCommand(TZBasePanel::PasteCommand);
        QCOMPARE(panel->Objects().size(), 1);
        panel->SelectionCommand(TZBasePanel::PasteCommand); // within a second: ignored
        QCOMPARE(panel->Objects().size(), 1);
    }

    void cloneCopiesBelowAndTakesOverTheSelection()
    {
        auto *label = Add<TZPLabel>(QRect(10, 10, 142, 33));
        label->SetCaption(QStringLiteral("Twin"));
        panel->Handle()->SelectObject(label);
        TZGraphicControl *copy = label->Clone();
        QVERIFY(copy);
        // The clone is placed lower, with top 10 becoming 35, and the selection passes from the
        // original to the copy alone.
        QCOMPARE(copy->Top(), 35);
        QCOMPARE(qobject_cast<TZPLabel *>(copy)->Caption(), QStringLiteral("Twin"));
        QCOMPARE(panel->Handle()->Selection(), QList<TZGraphicControl *>{copy});
    }

    void badStreamsFailWithTheirMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Each row breaks one rule and expects its message; here the signature reads XPF0.
        QTest::newRow("signature") << Hex("01") + QByteArray("XPF0") << "Invalid stream format";
        QTest::newRow("unknown class") << Hex("01") + Record("TZFoo", QByteArray()) + Hex("00") << "Class TZFoo not found";
        QTest::newRow("unknown property") << Hex("01") + Record("TZLineShape", "\x05" "Bogus" + Hex("0201")) + Hex("00")
                                          << "Property does not exist";
        // Left is given an empty string, tag 06 with length 0, where an integer is expected.
        QTest::newRow("wrong kind") << Hex("01") + Record("TZLineShape", "\x04Left" + Hex("0600")) + Hex("00")
                                    << "Invalid property value";
        // bad names no LineStyle value.
        QTest::newRow("unknown identifier") << Hex("01") + Record("TZLineShape", QByteArray("\x09LineStyle\x07\x03" "bad")) + Hex("00")
                                            << "Invalid property value";
        // Left is an integer, so the path Left.Name leads through a value rather than an object.
        // The explicit size 13 keeps the zero bytes that would otherwise end the literal.
        QTest::newRow("path through a value") << Hex("01") + Record("TZLineShape", QByteArray("\x09Left.Name\x06\x00", 13)) + Hex("00")
                                              << "Invalid property value";
        // A four-byte integer tag followed by one byte, with no closing bytes, runs off the end of
        // the data.
        QTest::newRow("truncated") << Hex("01") + Record("TZLineShape", "\x04Left" + Hex("04ff")) << "Stream read error";
        // An integer tag stands where the list should open.
        QTest::newRow("no list") << Hex("02") << "Invalid property value";
        // A declared length of 0x7fffffff, far beyond the data, is a read error.
        QTest::newRow("huge string length") << Hex("01") + Record("TZPLabel", "\x07" "Caption" + Hex("0cffffff7f")) + Hex("00")
                                            << "Stream read error";
    }
    void badStreamsFailWithTheirMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QCOMPARE(ReadError(bytes), message);
    }

    void objectsReadBeforeAFailureStay()
    {
        const QByteArray good = Record("TZLineShape", QByteArray());
        const QByteArray bad = Record("TZLineShape", "\x05" "Bogus" + Hex("0201"));
        QCOMPARE(ReadError(Hex("01") + good + bad + Hex("00")), QStringLiteral("Property does not exist"));
        // The good record read before the failure stays on the panel, with its object menu set up.
        QCOMPARE(panel->Objects().size(), 1);
        QVERIFY(panel->Objects().first()->ObjectMenu());
    }

    void aFileWithoutItsLayoutFailsAfterTheObjects()
    {
        const QString path = dir.filePath(QStringLiteral("short.qx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds an object list but no layout, so loading reads the object and then throws
        // when the layout is due.
        file.write(Hex("01") + Record("TZLineShape", QByteArray()) + Hex("00"));
        file.close();
        LabelLayout layout;
        try {
            TZLabelObjectFiler().LoadFromFile(owner, *panel, layout, path);
            QFAIL("should fail");
        } catch (const TStreamError &error) {
            QCOMPARE(error.Message(), QStringLiteral("Stream read error"));
        }
        // The object read before the failure is kept.
        QCOMPARE(panel->Objects().size(), 1);
    }

    void stringListsAndPicturesWriteEntriesOfTheirOwn()
    {
        // Registers the test class, so records can name it and the reader can create it.
        RegisterStreamClass(TZListAndPicture::staticMetaObject, [] { return new TZListAndPicture; });
        auto *object = Add<TZListAndPicture>(QRect(0, 0, 20, 20));
        const QByteArray empty = TZLabelObjectFiler::ObjectListBytes({object});
        // An empty list and an empty picture write no entries.
        QVERIFY(!empty.contains("Strings") && !empty.contains("Data"));

        object->Lines()->SetLines({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("Łódź")});
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        object->Picture()->SetImage(image);
        const QByteArray bytes = TZLabelObjectFiler::ObjectListBytes({object});
        // Lines.Strings is a list of three strings: one and two in the short form, then Łódź under
        // tag 14 with a four-byte length of 7, its UTF-8 byte count (Ł 2, ó 2, d 1, ź 2), then the
        // closing zero.
        QVERIFY(bytes.contains(QByteArray("\x0dLines.Strings\x01\x06\x03one\x06\x03two\x14\x07") + QByteArray(3, 0) +
                               QStringLiteral("Łódź").toUtf8() + char(0)));
        // Offsets are counted from this 14-byte name and tag: the length-prefixed class name
        // TBitmap starts at +18, and the bitmap's BM header at +30.
        const int data = bytes.indexOf("\x0cPicture.Data\x0a");
        QVERIFY(data > 0);
        QCOMPARE(bytes.mid(data + 18, 8), QByteArray("\x07TBitmap"));
        QCOMPARE(bytes.mid(data + 30, 2), QByteArray("BM"));

        TStreamReader reader(bytes);
        const QList<TZGraphicControl *> read = TZLabelObjectFiler().ReadObjectList(reader, owner, *panel);
        auto *copy = qobject_cast<TZListAndPicture *>(read.first());
        QCOMPARE(copy->Lines()->Lines(), QStringList({"one", "two", QStringLiteral("Łódź")}));
        QCOMPARE(copy->Picture()->Image().size(), QSize(3, 2));
        QCOMPARE(QColor(copy->Picture()->Image().pixel(1, 1)), QColor(Qt::red));

        // A bitmap whose length runs past its data is refused.
        QByteArray bad = bytes;
        bad[data + 26] = char(0x7F);
        QCOMPARE(ReadError(bad), QStringLiteral("Stream read error"));
    }

    void layoutTextsAreCutOnReading()
    {
        LabelLayout layout = DefaultLayout().ToRecord();
        TStreamWriter writer;
        writer.WriteListBegin();
        writer.WriteString(QString(70, u'T'));
        writer.WriteInteger(1); // floats may be stored as integers
        writer.WriteFloat(2.5L);
        writer.WriteInteger(3);
        writer.WriteInteger(10);
        for (int i = 0; i < 8; ++i) writer.WriteFloat(0.5L);
        // Each string runs past its limit, or fits: LJX is cut to 2, LTRLLL to 5 and
        // AV5766.BMP.LONG to 12, while RR and C fit. The 70-character template name is cut to 60.
        for (const char *text : {"LJX", "LTRLLL", "RR", "C", "AV5766.BMP.LONG"}) writer.WriteString(QString::fromLatin1(text));
        writer.WriteListEnd();
        TStreamReader reader(writer.Data());
        const LabelLayout read = ReadLayout(reader);
        QCOMPARE(read.TemplateName.size(), 60);
        QCOMPARE(read.LabelHeight, 1.0);
        QCOMPARE(read.PrinterType, QStringLiteral("LJ"));
        QCOMPARE(read.PaperSize, QStringLiteral("LTRLL"));
        QCOMPARE(read.ArtName, QStringLiteral("AV5766.BMP.L"));
    }
};

// QTEST_MAIN provides main for TestObjectStream, and the moc include is needed because the
// Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TestObjectStream)
#include "tst_objectstream.moc"
