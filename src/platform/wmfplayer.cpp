#include "platform/wmfplayer.h"

#include "platform/codepage.h"
#include "platform/pictureloader.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <variant>

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kMostRecords = 1'000'000;
constexpr int kMostObjects = 4096;
// Saved drawing states kept per playback: each holds a copy of the painter's state, so a file of
// SaveDC records alone must not pile them up without end. Saves beyond this are counted, so
// that their restores stay paired, but keep nothing.
constexpr int kMostSavedStates = 256;
constexpr double kLargestCachedGlyph = 256; // device pixels

// Record functions played (the low byte numbers them, the high byte counts parameters).
enum TFunction : quint16 {
    fnEof = 0x0000, fnSaveDC = 0x001E, fnSetBkMode = 0x0102, fnSetMapMode = 0x0103, fnSetPolyFillMode = 0x0106,
    fnRestoreDC = 0x0127, fnSelectObject = 0x012D, fnSetTextAlign = 0x012E, fnDeleteObject = 0x01F0,
    fnSetBkColor = 0x0201, fnSetTextColor = 0x0209, fnSetWindowOrg = 0x020B, fnSetWindowExt = 0x020C,
    fnLineTo = 0x0213, fnMoveTo = 0x0214, fnCreatePen = 0x02FA, fnCreateFont = 0x02FB, fnCreateBrush = 0x02FC,
    fnPolygon = 0x0324, fnPolyline = 0x0325, fnEllipse = 0x0418, fnRectangle = 0x041B, fnTextOut = 0x0521,
    fnPolyPolygon = 0x0538, fnRoundRect = 0x061C, fnArc = 0x0817, fnPie = 0x081A, fnChord = 0x0830,
    fnExtTextOut = 0x0A32, fnDibStretchBlt = 0x0B41, fnStretchDIBits = 0x0F43,
};

struct TRecord
{
    quint16 function;
    const uchar *params;
    qsizetype words; // parameter words
    // Parameters past the record's end read as 0.
    qint16 Word(qsizetype i) const { return i < words ? qFromLittleEndian<qint16>(params + 2 * i) : 0; }
    uchar Byte(qsizetype i) const { return i < 2 * words ? params[i] : 0; }
    quint32 Long(qsizetype i) const { return quint16(Word(i)) | (quint32(quint16(Word(i + 1))) << 16); }
};

QColor ColorRef(quint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Where a bitmap record keeps its DIB: the parameter word it starts at, or 0 for other records.
qsizetype DibWord(quint16 function)
{
    return function == fnStretchDIBits ? 11 : function == fnDibStretchBlt ? 10 : 0;
}

// The bitmap of a stretched-bitmap record; null when it is not one the player knows.
QImage DecodeDib(const TRecord &r, qsizetype dibWord)
{
    const qsizetype offset = 2 * dibWord;
    if (offset >= 2 * r.words) return {};
    const QByteArray dib(reinterpret_cast<const char *>(r.params) + offset, 2 * r.words - offset);
    if (dib.size() < 40) return {};
    // A BMP file is the DIB behind a 14-byte file header that says where the pixels begin.
    const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
    const int bits = qFromLittleEndian<quint16>(dib.constData() + 14);
    quint32 colours = qFromLittleEndian<quint32>(dib.constData() + 32);
    if (colours == 0 && bits <= 8) colours = 1u << bits;
    if (headerSize > quint32(dib.size()) || colours > 256) return {};
    const quint32 pixelsAt = 14 + headerSize + 4 * colours;
    QByteArray file("BM");
    for (const quint32 v : {quint32(14 + dib.size()), 0u, pixelsAt}) {
        char le[4];
        qToLittleEndian(v, le);
        file.append(le, 4);
    }
    return DecodePicture(file + dib, "bmp");
}

struct TFontObject
{
    QFont font;
    double escapement; // degrees
};
using TObject = std::variant<std::monostate, QPen, QBrush, TFontObject>;

class TPlayer
{
public:
    TPlayer(QPainter &painter, const QByteArray &bytes, const QHash<qsizetype, QImage> &bitmaps)
        : painter_(painter), bytes_(bytes), bitmaps_(bitmaps)
    {
    }

    void Play(qsizetype at, int objectSlots)
    {
        objects_.resize(qBound(0, objectSlots, kMostObjects));
        painter_.setPen(QPen(Qt::black, 0));
        painter_.setBrush(Qt::white);
        for (int n = 0; n < kMostRecords && at + 6 <= bytes_.size(); ++n) {
            const auto *p = reinterpret_cast<const uchar *>(bytes_.constData()) + at;
            const quint32 size = qFromLittleEndian<quint32>(p);
            const TRecord record{qFromLittleEndian<quint16>(p + 4), p + 6, qsizetype(size) - 3};
            if (record.function == fnEof) break;
            if (const qsizetype dibWord = DibWord(record.function)) StretchBitmap(record, dibWord, bitmaps_.value(at));
            else Do(record);
            at += 2 * qsizetype(size);
        }
        // What the drawing saved and never restored must not reach whatever is drawn next.
        Restore(depth_);
    }

private:
    QPointF Point(qint16 x, qint16 y) const { return QPointF(x, y); }
    QRectF Box(const TRecord &r, int first) const // parameters bottom, right, top, left from first
    {
        return QRectF(QPointF(r.Word(first + 3), r.Word(first + 2)), QPointF(r.Word(first + 1), r.Word(first))).normalized();
    }
    QPolygonF Points(const TRecord &r, qsizetype first, qsizetype count) const
    {
        QPolygonF polygon;
        for (qsizetype i = 0; i < count && first + 2 * i + 1 < r.words; ++i)
            polygon << Point(r.Word(first + 2 * i), r.Word(first + 2 * i + 1));
        return polygon;
    }
    void Store(TObject object)
    {
        for (TObject &slot : objects_)
            if (std::holds_alternative<std::monostate>(slot)) {
                slot = std::move(object);
                return;
            }
    }
    void DrawText(QPointF at, const QString &text)
    {
        painter_.save();
        painter_.setFont(state_.font.font);
        painter_.setPen(state_.textColor);
        painter_.translate(at);
        if (state_.font.escapement != 0) painter_.rotate(-state_.font.escapement);
        const QFontMetricsF metrics(state_.font.font);
        const double width = metrics.horizontalAdvance(text);
        double x = 0, y = metrics.ascent(); // the reference point is the top unless aligned otherwise
        if ((state_.textAlign & 6) == 6) x = -width / 2;
        else if (state_.textAlign & 2) x = -width;
        if (state_.textAlign & 24) y = (state_.textAlign & 24) == 24 ? 0 : -metrics.descent();
        if (state_.backgroundOpaque) painter_.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.height()), state_.backColor);
        // On a raster device, letters stretched to an absurd size in any direction (a file can ask
        // for anything) go as outlines: Qt's glyph cache cannot hold them. PDFs keep real text.
        const QTransform &t = painter_.worldTransform();
        const double stretch = std::max({std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())});
        const double deviceSize = state_.font.font.pixelSize() * stretch;
        if (painter_.paintEngine()->type() == QPaintEngine::Raster && deviceSize > kLargestCachedGlyph) {
            QPainterPath outline;
            outline.addText(QPointF(x, y), state_.font.font, text);
            painter_.fillPath(outline, state_.textColor);
        } else {
            painter_.drawText(QPointF(x, y), text);
        }
        painter_.restore();
    }
    void StretchBitmap(const TRecord &r, qsizetype dibWord, const QImage &image)
    {
        if (image.isNull()) return;
        // Destination: x, y, width, height, the last parameters before the source's.
        const QRectF target(r.Word(dibWord - 1), r.Word(dibWord - 2), r.Word(dibWord - 3), r.Word(dibWord - 4));
        const QRectF source(r.Word(dibWord - 5), r.Word(dibWord - 6), r.Word(dibWord - 7), r.Word(dibWord - 8));
        painter_.drawImage(target.normalized(), image, source.isEmpty() ? QRectF(image.rect()) : source);
    }

    void Do(const TRecord &r)
    {
        switch (r.function) {
        case fnSaveDC: Save(); break;
        case fnRestoreDC: {
            // A negative count goes back that many saves; a positive one names the save to return to.
            const int which = r.Word(0);
            Restore(which < 0 ? -which : which > 0 ? depth_ - which + 1 : 0);
            break;
        }
        case fnSetBkMode: state_.backgroundOpaque = r.Word(0) == 2; break;
        case fnSetBkColor: state_.backColor = ColorRef(r.Long(0)); break;
        case fnSetTextColor: state_.textColor = ColorRef(r.Long(0)); break;
        case fnSetTextAlign: state_.textAlign = quint16(r.Word(0)); break;
        case fnSetPolyFillMode: state_.fillRule = r.Word(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case fnCreatePen: {
            static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                  Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
            const int style = r.Word(0) & 0x0F;
            QPen pen(ColorRef(r.Long(3)), qMax(0, int(r.Word(1))), style < 7 ? styles[style] : Qt::SolidLine);
            pen.setCosmetic(r.Word(1) <= 1);
            Store(pen);
            break;
        }
        case fnCreateBrush: {
            static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            const int style = r.Word(0), hatch = r.Word(3);
            if (style == 1) Store(QBrush(Qt::NoBrush));
            else if (style == 2) Store(QBrush(ColorRef(r.Long(1)), hatch >= 0 && hatch < 6 ? hatches[hatch] : Qt::SolidPattern));
            else Store(QBrush(ColorRef(r.Long(1))));
            break;
        }
        case fnCreateFont: {
            QByteArray face;
            for (qsizetype i = 18; i < 18 + 32 && r.Byte(i); ++i) face.append(char(r.Byte(i)));
            QFont font(FromCodePage(face));
            font.setPixelSize(qMax(1, std::abs(int(r.Word(0)))));
            font.setWeight(r.Word(4) >= 600 ? QFont::Bold : QFont::Normal);
            font.setItalic(r.Byte(10) != 0);
            font.setUnderline(r.Byte(11) != 0);
            font.setStrikeOut(r.Byte(12) != 0);
            Store(TFontObject{font, r.Word(2) / 10.0});
            break;
        }
        case fnSelectObject: {
            const int index = quint16(r.Word(0));
            if (index >= objects_.size()) break;
            if (const auto *pen = std::get_if<QPen>(&objects_[index])) painter_.setPen(*pen);
            else if (const auto *brush = std::get_if<QBrush>(&objects_[index])) painter_.setBrush(*brush);
            else if (const auto *font = std::get_if<TFontObject>(&objects_[index])) state_.font = *font;
            break;
        }
        case fnDeleteObject: {
            const int index = quint16(r.Word(0));
            if (index < objects_.size()) objects_[index] = std::monostate();
            break;
        }
        case fnMoveTo: state_.current = Point(r.Word(1), r.Word(0)); break;
        case fnLineTo: {
            const QPointF to = Point(r.Word(1), r.Word(0));
            painter_.drawLine(state_.current, to);
            state_.current = to;
            break;
        }
        case fnRectangle: painter_.drawRect(Box(r, 0)); break;
        case fnRoundRect: painter_.drawRoundedRect(Box(r, 2), std::abs(r.Word(1)) / 2.0, std::abs(r.Word(0)) / 2.0); break;
        case fnEllipse: painter_.drawEllipse(Box(r, 0)); break;
        case fnPolygon: painter_.drawPolygon(Points(r, 1, quint16(r.Word(0))), state_.fillRule); break;
        case fnPolyline: painter_.drawPolyline(Points(r, 1, quint16(r.Word(0)))); break;
        case fnPolyPolygon: {
            const qsizetype polygons = quint16(r.Word(0));
            QPainterPath path;
            path.setFillRule(state_.fillRule);
            qsizetype at = 1 + polygons;
            for (qsizetype i = 0; i < polygons && at < r.words; ++i) {
                const qsizetype count = quint16(r.Word(1 + i));
                path.addPolygon(Points(r, at, count));
                path.closeSubpath();
                at += 2 * count;
            }
            painter_.drawPath(path);
            break;
        }
        case fnArc:
        case fnPie:
        case fnChord: {
            const QRectF box = Box(r, 4);
            if (box.isEmpty()) break;
            const QPointF centre = box.center();
            auto angle = [&](qint16 x, qint16 y) {
                return std::atan2(-(y - centre.y()) * box.width() / box.height(), x - centre.x()) * 180 / M_PI;
            };
            const double start = angle(r.Word(3), r.Word(2)), end = angle(r.Word(1), r.Word(0));
            double span = end - start;
            if (span <= 0) span += 360; // arcs run counter-clockwise from start to end
            const int a = qRound(start * 16), s = qRound(span * 16);
            if (r.function == fnArc) painter_.drawArc(box, a, s);
            else if (r.function == fnPie) painter_.drawPie(box, a, s);
            else painter_.drawChord(box, a, s);
            break;
        }
        case fnTextOut: {
            const int length = qMax(0, int(r.Word(0)));
            const qsizetype words = (length + 1) / 2;
            if (2 + words >= r.words) break;
            const QString text = FromCodePage(reinterpret_cast<const char *>(r.params) + 2, length);
            DrawText(Point(r.Word(2 + words), r.Word(1 + words)), text);
            break;
        }
        case fnExtTextOut: {
            const int length = qMax(0, int(r.Word(2)));
            const int options = r.Word(3);
            const qsizetype textAt = 2 * (4 + ((options & 6) ? 4 : 0));
            if (textAt + length > 2 * r.words) break;
            DrawText(Point(r.Word(1), r.Word(0)), FromCodePage(reinterpret_cast<const char *>(r.params) + textAt, length));
            break;
        }
        default: break; // records with no effect on the picture, or not known: skipped
        }
    }


    void Save()
    {
        if (depth_++ >= kMostSavedStates) return;
        painter_.save();
        saved_ << state_;
    }
    // Goes back the given number of saves, as many as there are at most.
    void Restore(int count)
    {
        for (count = qBound(0, count, depth_); count > 0; --count) {
            if (depth_-- > kMostSavedStates) continue;
            painter_.restore();
            state_ = saved_.takeLast();
        }
    }

    QPainter &painter_;
    const QByteArray &bytes_;
    const QHash<qsizetype, QImage> &bitmaps_;
    QList<TObject> objects_;
    // The drawing state a SaveDC keeps beside the painter's.
    struct TState
    {
        QPointF current;
        TFontObject font{QFont(QStringLiteral("Arial")), 0};
        QColor textColor = Qt::black, backColor = Qt::white;
        bool backgroundOpaque = true;
        quint16 textAlign = 0;
        Qt::FillRule fillRule = Qt::OddEvenFill;
    };
    TState state_;
    int depth_ = 0;        // saves not yet restored, the uncounted ones too
    QList<TState> saved_;  // the kept ones, at most kMostSavedStates
};

quint32 Long(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

qint16 Word(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint16>(b.constData() + at);
}

} // namespace

std::optional<TWindowsMetafile> TWindowsMetafile::Parse(const QByteArray &bytes)
{
    TWindowsMetafile wmf;
    qsizetype at = 0;
    int inch = 0;
    if (bytes.size() >= 22 && Long(bytes, 0) == kPlaceableKey) {
        wmf.frame_ = QRect(QPoint(Word(bytes, 6), Word(bytes, 8)), QPoint(Word(bytes, 10) - 1, Word(bytes, 12) - 1)).normalized();
        inch = quint16(Word(bytes, 14));
        at = 22;
    }
    // The standard header: type 1 or 2, a header of 9 words.
    if (bytes.size() - at < 18 || (Word(bytes, at) != 1 && Word(bytes, at) != 2) || Word(bytes, at + 2) != 9) return std::nullopt;
    wmf.firstRecord_ = at + 18;
    // Every record's length must lead to the next, up to the end record; the window's extent
    // frames a plain metafile.
    QPoint origin;
    QSize extent;
    qint64 pixels = 0; // decoded so far
    qsizetype record = wmf.firstRecord_;
    for (int n = 0;; ++n) {
        if (n > kMostRecords || bytes.size() - record < 6) return std::nullopt;
        const quint32 size = Long(bytes, record);
        const quint16 function = quint16(Word(bytes, record + 4));
        if (size < 3 || qint64(size) * 2 > bytes.size() - record) return std::nullopt;
        if (function == fnEof) break;
        if (function == fnSetWindowOrg && size >= 5) origin = QPoint(Word(bytes, record + 8), Word(bytes, record + 6));
        if (function == fnSetWindowExt && size >= 5) extent = QSize(Word(bytes, record + 8), Word(bytes, record + 6));
        if (const qsizetype dibWord = DibWord(function); dibWord && pixels < kMostPicturePixels) {
            // Decoded once for every playback, so a sheet holds each bitmap once; together they
            // count against the picture limit, and those beyond it are left out.
            const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + record;
            const QImage image = DecodeDib(TRecord{function, p + 6, qsizetype(size) - 3}, dibWord);
            pixels += qint64(image.width()) * image.height();
            if (!image.isNull() && pixels <= kMostPicturePixels) wmf.bitmaps_.insert(record, image);
        }
        record += 2 * qsizetype(size);
    }
    if (wmf.frame_.isEmpty()) {
        if (extent.width() == 0 || extent.height() == 0) return std::nullopt;
        wmf.frame_ = QRect(origin, extent);
    }
    if (wmf.frame_.width() == 0 || wmf.frame_.height() == 0) return std::nullopt;
    // A placeable file says how many of its units make an inch; a plain one is taken as pixels.
    const double scale = inch > 0 ? 96.0 / inch : 1.0;
    wmf.naturalSize_ = QSize(qMax(1, qRound(std::abs(wmf.frame_.width()) * scale)),
                             qMax(1, qRound(std::abs(wmf.frame_.height()) * scale)));
    wmf.bytes_ = bytes;
    return wmf;
}

void TWindowsMetafile::Play(QPainter &painter, const QRectF &target) const
{
    if (target.isEmpty()) return;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    // The logical frame mapped onto the target, as the window maps onto the viewport.
    painter.translate(target.topLeft());
    painter.scale(target.width() / frame_.width(), target.height() / frame_.height());
    painter.translate(-frame_.topLeft());
    const int objects = quint16(Word(bytes_, firstRecord_ - 18 + 10)); // the header's object count
    TPlayer(painter, bytes_, bitmaps_).Play(firstRecord_, objects);
    painter.restore();
}
