/*
 * Checks the merge of record values into a template text: each ${name} takes the value of the
 * header field with exactly that name, or of the 1-based column written as plain digits. Unknown
 * references stay as typed and are reported once each, in the order first met. It also checks that
 * FieldReference writes a reference that merges back to its own field, that FieldsUsed lists the
 * names a text uses, and that WithCounterNumber replaces only ${#}, leaving escapes and fields for
 * the merge after it.
 */
#include "merge/fieldtemplate.h"

#include <QtTest>

class TestFieldTemplate : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreReplacedByTheRecordsValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QStringList>("unknown");
        QTest::newRow("fields and text") << "${Name}, ${Town} ${Name}" << "Anna Berg, Leeds Anna Berg" << QStringList();
        QTest::newRow("an empty value") << "[${Empty}]" << "[]" << QStringList();
        // A doubled $ before { gives a literal "${" whose name is not merged; a $ or braces that
        // do not form ${...} stay as typed.
        QTest::newRow("literal ${") << "$${Name} costs $5 {x} $" << "${Name} costs $5 {x} $" << QStringList();
        QTest::newRow("unknown names stay as typed, named once")
            << "${Nmae} ${Town} ${Nmae} ${zip}" << "${Nmae} Leeds ${Nmae} ${zip}" << QStringList{"Nmae", "zip"};
        QTest::newRow("never closed, or no name") << "${} ${Name" << "${} ${Name" << QStringList();
        QTest::newRow("a name is matched exactly") << "${name} ${ Name}" << "${name} ${ Name}" << QStringList{"name", " Name"};
        // The record has seven values for six names, so ${7} still reaches "extra", while ${8} is
        // past the record and is reported.
        QTest::newRow("column numbers, past the header too") << "${2}|${7}|${8}" << "Leeds|extra|${8}" << QStringList{"8"};
        // The header name "1" belongs to column 4, and ${1} gives its value "one" rather than
        // column 1's, so a name match is taken before a number.
        QTest::newRow("a number that is a name") << "${1}" << "one" << QStringList();
        QTest::newRow("a number only as digits") << "${+2} ${02}" << "${+2} ${02}" << QStringList{"+2", "02"};
        // Column 5 holds "${Name}", which comes out as typed rather than being replaced by Anna
        // Berg.
        QTest::newRow("a value is not merged again") << "${Code}" << "${Name}" << QStringList();
        QTest::newRow("no fields") << "plain" << "plain" << QStringList();
    }
    void fieldsAreReplacedByTheRecordsValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, merged);
        QFETCH(QStringList, unknown);
        // A record that runs one field past the header (column 7).
        const TFieldIndex fields({"Name", "Town", "Empty", "1", "Code", "a}b"});
        const QStringList record = {"Anna Berg", "Leeds", "", "one", "${Name}", "odd", "extra"};
        QStringList reported;
        QCOMPARE(MergeFields(text, fields, record, &reported), merged);
        QCOMPARE(reported, unknown);
    }

    // A name holding "}" cannot be typed; its column number reaches it.
    void aNameHoldingABraceIsReachedByItsNumber()
    {
        const TFieldIndex fields({"a}b"});
        QStringList unknown;
        // The first "}" ends the reference, so ${a} is reported as unknown and "b}" stays as text.
        QCOMPARE(MergeFields(QStringLiteral("${a}b} ${1}"), fields, {QStringLiteral("v")}, &unknown), QStringLiteral("${a}b} v"));
        QCOMPARE(unknown, QStringList{QStringLiteral("a")});
        // What "Insert field" writes reaches every field, whatever its name.
        const QStringList names{QStringLiteral("Name"), QStringLiteral("a}b")};
        const QStringList values{QStringLiteral("v1"), QStringLiteral("v2")};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(MergeFields(FieldReference(names, i), TFieldIndex(names), values), values[i]);
    }

    void theFieldsATextUsesAreListedOnce()
    {
        // Escaped, empty and unclosed references are left out, and Name, used twice, is listed
        // once.
        QCOMPARE(FieldsUsed(QStringLiteral("${Name}\n$${Not} ${Town}, ${Name} ${} ${open")),
                 QStringList({QStringLiteral("Name"), QStringLiteral("Town")}));
    }

    // "${#}" is the counter's number; the escape and the fields are left for the merge after it.
    void theCounterNumberTakesTheTokensPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("alone") << "${#}" << "0042";
        QTest::newRow("between fields") << "SN${#};${Lot};${#}" << "SN0042;${Lot};0042";
        QTest::newRow("escaped") << "$${#} ${#}" << "$${#} 0042";
        QTest::newRow("none") << "${Part} #" << "${Part} #";
        QTest::newRow("not closed") << "${#" << "${#";
    }
    void theCounterNumberTakesTheTokensPlace()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(WithCounterNumber(text, QStringLiteral("0042")), result);
    }
};

QTEST_GUILESS_MAIN(TestFieldTemplate)
#include "tst_fieldtemplate.moc"
