/*
 * Turns the template catalogue into bytes and back, and judges whether a layout's numbers can be
 * used. The catalogue is one list holding each layout's values back to back; they are written with
 * WriteLayoutValues and read with ReadLayoutValues until the list ends. LabelSizeProblem and
 * LayoutProblem return an empty string for a usable layout, and otherwise the first reason found,
 * which callers put into their messages.
 */
#include "layouts/templatefile.h"

#include <QLocale>

#include "format/streamvalues.h"
#include "layouts/layoutstream.h"

#include <QFile>
#include <cmath>

namespace {
// More positions than any sheet of labels holds; print preparation sizes its tables by this.
constexpr int kMostPositions = 10000;
}

QByteArray TemplateFileBytes(const QList<LabelLayout> &templates)
{
    TStreamWriter writer;
    writer.WriteListBegin();
    for (const LabelLayout &layout : templates) WriteLayoutValues(writer, layout);
    writer.WriteListEnd();
    return writer.Data();
}

TTemplateFile ReadTemplateFile(const QString &path)
{
    TTemplateFile result;
    QFile file(path);
    if (!file.exists()) return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Cannot open file %1").arg(path);
        return result;
    }
    return ReadTemplateBytes(file.readAll());
}

TTemplateFile ReadTemplateBytes(const QByteArray &bytes)
{
    TTemplateFile result;
    TStreamReader reader(bytes);
    try {
        reader.ReadListBegin();
        while (!reader.EndOfList()) result.templates << ReadLayoutValues(reader);
    } catch (const TStreamError &error) {
        result.error = error.Message();
    }
    return result;
}

QString LabelTooLarge()
{
    return QStringLiteral("the label is larger than any label stock (at most %1 inches a side and %2 square inches)")
        .arg(kLongestLabelInches)
        .arg(QLocale(QLocale::English).toString(kLargestLabelSquareInches));
}

QString LabelSizeProblem(const LabelLayout &l)
{
    // Written so that NaN fails every test.
    if (!(l.LabelHeight > 0 && l.LabelWidth > 0)) return QStringLiteral("the label has no size");
    // Example: a label of 40 x 30 inches passes the side limit, but its 1200 square inches exceed
    // the area limit.
    if (!(l.LabelHeight <= kLongestLabelInches && l.LabelWidth <= kLongestLabelInches &&
          l.LabelHeight * l.LabelWidth <= kLargestLabelSquareInches))
        return LabelTooLarge();
    return QString();
}

QString LayoutProblem(const LabelLayout &l)
{
    // Written so that NaN fails every test.
    auto positive = [](double v) { return v > 0 && v < 1000; };
    auto onPage = [](double v) { return v >= 0 && v <= 1000; };
    if (const QString problem = LabelSizeProblem(l); !problem.isEmpty()) return problem;
    if (l.NumberAcross < 1 || l.NumberDown < 1) return QStringLiteral("the sheet has no labels");
    // The product is taken in 64 bits so that large counts cannot overflow int; 100 across by 101
    // down gives 10100 and is refused.
    if (qint64(l.NumberAcross) * l.NumberDown > kMostPositions) return QStringLiteral("the sheet has too many labels");
    if (!positive(l.PageWidth) || !positive(l.PageHeight)) return QStringLiteral("the page has no size");
    // Pitch must be positive only when there is more than one label in that direction, so a single
    // column may have a pitch of 0.
    if ((l.NumberAcross > 1 && !positive(l.HorizontalPitch)) || (l.NumberDown > 1 && !positive(l.VerticalPitch)))
        return QStringLiteral("the labels have no pitch");
    // Every pitch, even one that is not used, must still lie strictly between -1000 and 1000.
    if (!(l.HorizontalPitch > -1000 && l.HorizontalPitch < 1000 && l.VerticalPitch > -1000 && l.VerticalPitch < 1000))
        return QStringLiteral("the labels have no pitch");
    if (!onPage(l.TopMargin) || !onPage(l.LeftMargin)) return QStringLiteral("the margins lie off the page");
    if (!(std::abs(l.HorizontalGutter) <= 1000 && std::abs(l.VerticalGutter) <= 1000))
        return QStringLiteral("the gutters lie off the page");
    return QString();
}
