#include "objects/text/wordwrap.h"

#include "objects/common/drawlimits.h"

namespace {

qsizetype WithoutTrailingSpaces(const QString &text, qsizetype start, qsizetype end)
{
    while (end > start && text[end - 1] == u' ') --end;
    return end;
}

class TLineBreaker
{
public:
    TLineBreaker(const QString &text, const QFontMetrics &metrics, int width, QHash<QString, int> *wordWidths)
        : text_(text), metrics_(metrics), width_(width), wordWidths_(wordWidths)
    {
    }

    QStringList Lines()
    {
        QStringList lines;
        const qsizetype n = text_.size();
        qsizetype start = 0;
        do {
            qsizetype end = LineEnd(start);
            if (end == start && start < n) {
                if (text_[start] == u' ') {
                    // Leading spaces wider than the whole width: they make one empty line.
                    lines << QString();
                    while (start < n && text_[start] == u' ') ++start;
                    continue;
                }
                end = start + LongestFittingPart(start);
            }
            lines << text_.mid(start, WithoutTrailingSpaces(text_, start, end) - start);
            start = end;
            while (start < n && text_[start] == u' ') ++start; // a break swallows its spaces
        } while (start < n);
        return lines;
    }

private:
    // The end of the last word from start that fits on the line (start when none does). The
    // words' widths are added up, so that a line costs time in proportion to its length rather
    // than its length for every word; where the sum comes near the width, the line is measured
    // whole (shaping across words and rounding make the parts differ a little from it), and
    // that decides.
    qsizetype LineEnd(qsizetype start) const
    {
        const qsizetype n = text_.size();
        // Scanning stops where no line could reach, so a huge word is not read again for every
        // piece it is broken into.
        const qsizetype reach = qMin(n, start + MostCharactersIn(width_) + 1);
        QList<qsizetype> ends;
        int sum = 0;
        for (qsizetype next = start; next < n;) {
            const qsizetype from = next;
            while (next < reach && text_[next] == u' ') ++next;
            const qsizetype word = next;
            while (next < reach && text_[next] != u' ') ++next;
            if (next == reach && reach < n) break; // runs past any line's reach
            if (word < next) sum += WordWidth(text_.mid(from, next - from));
            if (sum > width_) {
                if (!Fits(start, next)) break;
                sum = WidthOf(start, next);
            }
            ends << next;
        }
        while (!ends.isEmpty() && !Fits(start, ends.last())) ends.removeLast();
        return ends.isEmpty() ? start : ends.last();
    }

    int WordWidth(const QString &word) const
    {
        if (!wordWidths_) return metrics_.horizontalAdvance(word);
        if (const auto known = wordWidths_->constFind(word); known != wordWidths_->cend()) return *known;
        if (wordWidths_->size() >= kMostWordsKept) wordWidths_->clear(); // a list of ever new words
        return *wordWidths_->insert(word, metrics_.horizontalAdvance(word));
    }
    static constexpr qsizetype kMostWordsKept = 10'000;

    int WidthOf(qsizetype start, qsizetype end) const
    {
        end = WithoutTrailingSpaces(text_, start, end);
        return metrics_.horizontalAdvance(text_.mid(start, end - start));
    }

    bool Fits(qsizetype start, qsizetype end) const
    {
        if (WithoutTrailingSpaces(text_, start, end) - start > MostCharactersIn(width_)) return false;
        return WidthOf(start, end) <= width_;
    }

    // The most characters from start that fit, and at least one, so that every line moves on.
    // Only a word wider than the whole width comes here; its characters are added up one by one.
    qsizetype LongestFittingPart(qsizetype start) const
    {
        qsizetype count = 0;
        int used = 0;
        for (qsizetype i = start; i < text_.size(); ++i) {
            used += metrics_.horizontalAdvance(text_[i]);
            if (used > width_) break;
            ++count;
        }
        return qMax<qsizetype>(count, 1);
    }

    const QString &text_;
    const QFontMetrics &metrics_;
    const int width_;
    QHash<QString, int> *wordWidths_;
};

} // namespace

QStringList WrapLines(const QStringList &lines, const QFontMetrics &metrics, int width, QHash<QString, int> *wordWidths)
{
    QStringList wrapped;
    for (const QString &line : lines) wrapped << TLineBreaker(line, metrics, width, wordWidths).Lines();
    return wrapped;
}
