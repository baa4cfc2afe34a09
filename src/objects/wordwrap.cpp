#include "objects/wordwrap.h"

namespace {

// Measuring shapes the text, so no more characters are measured than could possibly fit: a
// million-character line without spaces is broken in time proportional to its length.
qsizetype MostThatCanFit(int width)
{
    return 4 * qsizetype(qMax(width, 0)) + 64;
}

qsizetype WithoutTrailingSpaces(const QString &text, qsizetype start, qsizetype end)
{
    while (end > start && text[end - 1] == u' ') --end;
    return end;
}

class TLineBreaker
{
public:
    TLineBreaker(const QString &text, const QFontMetrics &metrics, int width)
        : text_(text), metrics_(metrics), width_(width)
    {
    }

    QStringList Lines()
    {
        QStringList lines;
        const qsizetype n = text_.size();
        qsizetype start = 0;
        do {
            qsizetype end = start;
            // Scanning stops where no line could reach, so a huge word is not read again for
            // every piece it is broken into.
            const qsizetype reach = qMin(n, start + MostThatCanFit(width_) + 1);
            for (qsizetype next = start; next < n;) {
                while (next < reach && text_[next] == u' ') ++next;
                while (next < reach && text_[next] != u' ') ++next;
                if (next == reach && reach < n) break; // runs past any line's reach
                if (!Fits(start, next)) break;
                end = next;
            }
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
    bool Fits(qsizetype start, qsizetype end) const
    {
        end = WithoutTrailingSpaces(text_, start, end);
        if (end - start > MostThatCanFit(width_)) return false;
        return metrics_.horizontalAdvance(text_.mid(start, end - start)) <= width_;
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
};

} // namespace

QStringList WrapLines(const QStringList &lines, const QFontMetrics &metrics, int width)
{
    QStringList wrapped;
    for (const QString &line : lines) wrapped << TLineBreaker(line, metrics, width).Lines();
    return wrapped;
}
