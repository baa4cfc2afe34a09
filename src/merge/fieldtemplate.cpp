/*
 * Scan is the single parser: it splits a text into literal runs and field names and passes each to
 * a callback. MergeFields and FieldsUsed differ only in those callbacks, so both read "$${", "${}"
 * and an unclosed "${" the same way. TFieldIndex resolves a name to a column, by name first and
 * then by column number. WithCounterNumber scans for "${#}" on its own and runs before the merge,
 * which would otherwise take "#" as a field name.
 */
#include "merge/fieldtemplate.h"

#include <functional>

namespace {

// Walks the text: literal runs go to `literal`, each field's name to `field`, which returns what
// stands in for it.
void Scan(const QString &text, const std::function<void(QStringView)> &literal, const std::function<void(const QString &)> &field)
{
    const QStringView view(text);
    qsizetype from = 0;
    for (;;) {
        const qsizetype dollar = view.indexOf(QStringLiteral("${"), from);
        if (dollar < 0) break;
        // For "$${Name}" the text before the extra "$" and a literal "${" are written, and
        // scanning resumes after the "${", so "Name}" is then copied as plain text.
        if (dollar > 0 && view[dollar - 1] == u'$') { // "$${": a literal "${"
            literal(view.sliced(from, dollar - 1 - from));
            literal(u"${");
            from = dollar + 2;
            continue;
        }
        const qsizetype close = view.indexOf(u'}', dollar + 2);
        // Breaking here leaves the unclosed "${" and all after it to the final literal run.
        if (close < 0) break; // never closed: the rest is text
        literal(view.sliced(from, dollar - from));
        if (close == dollar + 2) literal(u"${}");
        else field(view.sliced(dollar + 2, close - dollar - 2).toString());
        from = close + 1;
    }
    literal(view.sliced(from));
}

} // namespace

TFieldIndex::TFieldIndex(const QStringList &names)
{
    // With a repeated name, the later column replaces the earlier one in the hash.
    for (qsizetype i = 0; i < names.size(); ++i) columns_.insert(names[i], int(i));
}

int TFieldIndex::Column(const QString &name, qsizetype width) const
{
    // Names are tried first, so a field named "3" wins over column 3.
    if (const auto it = columns_.constFind(name); it != columns_.cend()) return *it;
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    // Digits only: "+3" or " 3" are names, not the column.
    if (isNumber && number >= 1 && number <= width && name == QString::number(number)) return number - 1;
    return -1;
}

QString MergeFields(const QString &text, const TFieldIndex &fields, const QStringList &record, QStringList *unknown)
{
    QString merged;
    merged.reserve(text.size());
    Scan(text, [&](QStringView run) { merged += run; },
         [&](const QString &name) {
             const int column = fields.Column(name, record.size());
             if (column >= 0) {
                 // A column found by name may lie beyond a short record; the field then merges as
                 // empty.
                 if (column < record.size()) merged += record[column];
                 return;
             }
             // An unknown field stays in the text as written and is noted once.
             merged += QStringLiteral("${") + name + u'}';
             if (unknown && !unknown->contains(name)) unknown->append(name);
         });
    return merged;
}

QStringList FieldsUsed(const QString &text)
{
    QStringList names;
    Scan(text, [](QStringView) {},
         [&](const QString &name) {
             if (!names.contains(name)) names.append(name);
         });
    return names;
}

QString FieldReference(const QStringList &names, int index)
{
    const QString &name = names.value(index);
    return name.contains(u'}') ? QStringLiteral("${%1}").arg(index + 1) : QStringLiteral("${%1}").arg(name);
}

QString WithCounterNumber(const QString &text, const QString &number)
{
    static const QString token = QStringLiteral("${#}");
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(token); at >= 0; at = text.indexOf(token, at + token.size())) {
        // An escaped token leaves from where it is, so "$${#}" is copied with the text around it.
        if (at > 0 && text[at - 1] == u'$') continue; // "$${#}" is text
        result += QStringView(text).sliced(from, at - from);
        result += number;
        from = at + token.size();
    }
    // No token replaced: the text is returned without building a copy.
    if (from == 0) return text;
    result += QStringView(text).sliced(from);
    return result;
}
