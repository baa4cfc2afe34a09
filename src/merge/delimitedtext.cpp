#include "merge/delimitedtext.h"

#include "platform/codepage.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <utility>

namespace {

constexpr qsizetype kChunk = 1 << 16;

bool IsUtf16(TTextEncoding encoding)
{
    return encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE;
}

// The delimiter that splits the first records into the same number of fields most often, at
// least two; on a tie the rarer character in text wins (tab, then semicolon, then comma), since
// only fields that hold it in every record make the commoner one tie. One column: comma.
char DetectDelimiter(QByteArray sample, bool whole)
{
    constexpr qsizetype kLook = 1 << 16;
    constexpr int kRecords = 20;
    if (sample.size() > kLook) {
        sample.truncate(kLook);
        whole = false;
    }
    if (!whole) sample.truncate(qMax(sample.lastIndexOf('\n'), sample.lastIndexOf('\r')) + 1); // whole lines only
    char best = ',';
    int bestAgreeing = 0;
    for (const char delimiter : {'\t', ';', ','}) {
        bool given = false;
        TRecordSplitter splitter(delimiter, [&] { return std::exchange(given, true) ? QByteArray() : sample; });
        QMap<int, int> widths; // fields in a record: how many records
        QList<QByteArray> fields;
        for (int i = 0; i < kRecords && splitter.Next(fields) == TRecordSplitter::Record; ++i) ++widths[int(fields.size())];
        int width = 0, agreeing = 0;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
            if (it.value() >= agreeing) { // on a tie, the wider
                width = it.key();
                agreeing = it.value();
            }
        }
        if (width >= 2 && agreeing > bestAgreeing) {
            best = delimiter;
            bestAgreeing = agreeing;
        }
    }
    return best;
}

} // namespace

QString EncodingName(TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TTextEncoding::Utf8WithBom: return QStringLiteral("UTF-8 with byte-order mark");
    case TTextEncoding::Utf16LE: return QStringLiteral("UTF-16 little-endian");
    case TTextEncoding::Utf16BE: return QStringLiteral("UTF-16 big-endian");
    case TTextEncoding::Windows1252: return QStringLiteral("Windows-1252");
    }
    return {};
}

QStringList UniqueFieldNames(const QStringList &header)
{
    QStringList names;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = header[i].simplified();
        names << (name.isEmpty() ? QString::number(i + 1) : name);
    }
    const QSet<QString> given(names.cbegin(), names.cend());
    QSet<QString> taken;
    QHash<QString, int> nextNumber; // a name repeated a thousand times is not tried a million times
    for (QString &name : names) {
        if (taken.contains(name)) {
            int &number = nextNumber[name];
            QString candidate;
            do candidate = name + u' ' + QString::number(number = qMax(number + 1, 2));
            while (given.contains(candidate) || taken.contains(candidate));
            name = candidate;
        }
        taken.insert(name);
    }
    return names;
}

// ---- TRecordSplitter

int TRecordSplitter::Peek()
{
    while (pos_ == buffer_.size()) {
        if (ended_) return -1;
        buffer_ = fill_();
        pos_ = 0;
        ended_ = buffer_.isEmpty();
    }
    return static_cast<unsigned char>(buffer_[pos_]);
}

int TRecordSplitter::Take()
{
    const int c = Peek();
    if (c >= 0) ++pos_;
    return c;
}

TRecordSplitter::TResult TRecordSplitter::Fail(const QString &problem)
{
    problem_ = problem;
    return Bad;
}

TRecordSplitter::TResult TRecordSplitter::Next(QList<QByteArray> &fields)
{
    fields.clear();
    if (!problem_.isEmpty()) return Bad;
    int c = Take();
    for (; c == '\r' || c == '\n'; c = Take()) { // blank lines
        if (c == '\r' && Peek() == '\n') Take();
        ++line_;
    }
    if (c < 0) return End;
    recordLine_ = line_;
    enum { FieldStart, Plain, Quoted, Closed } state = FieldStart;
    qint64 quoteLine = 0;
    qsizetype recordBytes = 0;
    QByteArray field;
    for (;; c = Take()) {
        if (c == 0) return Fail(QStringLiteral("line %1 holds a NUL byte (UTF-16 text needs its byte-order mark)").arg(line_));
        if (state == Quoted) {
            if (c < 0)
                return Fail(QStringLiteral("line %1: the quote that opens field %2 is not closed").arg(quoteLine).arg(fields.size() + 1));
            if (c == '"') {
                if (Peek() != '"') {
                    state = Closed;
                    continue;
                }
                Take(); // a doubled quote is one quote
            } else if (c == '\r' || c == '\n') {
                if (c == '\r' && Peek() == '\n') Take();
                ++line_;
                c = '\n';
            }
        } else if (c == delimiter_ || c == '\r' || c == '\n' || c < 0) {
            if (fields.size() == kMostFields)
                return Fail(QStringLiteral("line %1 has more than %2 fields").arg(recordLine_).arg(kMostFields));
            fields.append(std::exchange(field, QByteArray()));
            if (c == delimiter_) {
                state = FieldStart;
                continue;
            }
            if (c == '\r' && Peek() == '\n') Take();
            if (c >= 0) ++line_;
            return Record;
        } else if (state == Closed) {
            return Fail(QStringLiteral("line %1: field %2 has text after its closing quote").arg(line_).arg(fields.size() + 1));
        } else if (state == FieldStart && c == '"') {
            state = Quoted;
            quoteLine = line_;
            continue;
        } else {
            state = Plain; // a quote inside unquoted text is just a quote
        }
        field.append(char(c));
        if (field.size() > kMostFieldBytes)
            return Fail(QStringLiteral("line %1: field %2 is longer than 1 MB").arg(line_).arg(fields.size() + 1));
        if (++recordBytes > kMostRecordBytes)
            return Fail(QStringLiteral("line %1: the record is longer than 64 MB").arg(recordLine_));
    }
}

// ---- TDelimitedTextReader

TDelimitedTextReader::TDelimitedTextReader(QIODevice &device, const TDelimitedOptions &options)
    : device_(device), options_(options)
{
    Start();
}

TDelimitedTextReader::~TDelimitedTextReader() = default;

// The encoding is decided once, from the first 4 MB: a byte-order mark says it, else bytes that
// are not UTF-8 make it Windows-1252. A later field that is not UTF-8 in a file that started as
// UTF-8 is an error naming its line, rather than a guess that would garble the records before it.
void TDelimitedTextReader::Start()
{
    error_.clear();
    names_.clear();
    held_.reset();
    widest_ = 0;
    // The encoding is decided from the first kEncodingSample bytes. A file is read for it a chunk
    // at a time and then read again from its start, so a long list costs no more memory than a
    // short one; a pipe cannot be read again and keeps what was read.
    const bool again = !device_.isSequential();
    const qint64 start = device_.pos();
    QByteArray sample, carry; // carry: the end of the last chunk, perhaps a character cut short
    qsizetype scanned = 0;
    bool utf8 = true, whole = false;
    while (scanned < kEncodingSample) {
        const QByteArray more = device_.read(qMin(kChunk, kEncodingSample - scanned)); // a short file costs no more
        if (more.isEmpty()) {
            whole = true;
            break;
        }
        scanned += more.size();
        if (!again || sample.isEmpty()) sample += more;
        if (utf8) {
            // A chunk may end inside a character: up to three bytes wait for the next one, and
            // where the sample ends there, the reading later tells if they were UTF-8 after all.
            const QByteArray piece = carry + more;
            qsizetype cut = 0;
            while (cut <= 3 && cut <= piece.size() && !QByteArrayView(piece).chopped(cut).isValidUtf8()) ++cut;
            utf8 = cut <= 3 && cut <= piece.size();
            if (utf8) carry = piece.right(cut);
        }
    }
    if (whole && !carry.isEmpty()) utf8 = false; // the file ends inside a character
    if (again) {
        device_.seek(start + sample.size());
        whole = whole && scanned == sample.size();
    }
    if (sample.startsWith("\xEF\xBB\xBF")) encoding_ = TTextEncoding::Utf8WithBom;
    else if (sample.startsWith("\xFF\xFE")) encoding_ = TTextEncoding::Utf16LE;
    else if (sample.startsWith("\xFE\xFF")) encoding_ = TTextEncoding::Utf16BE;
    else encoding_ = utf8 ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
    if (IsUtf16(encoding_)) {
        // The splitter reads UTF-8: its delimiters, quotes and line ends are then single bytes.
        utf16_ = QStringDecoder(encoding_ == TTextEncoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        pending_ = QString(utf16_(QByteArrayView(sample).sliced(2))).toUtf8();
    } else {
        pending_ = encoding_ == TTextEncoding::Utf8WithBom ? sample.sliced(3) : sample;
    }
    delimiter_ = options_.delimiter ? options_.delimiter : DetectDelimiter(pending_, whole);
    splitter_ = std::make_unique<TRecordSplitter>(delimiter_, [this] { return NextBytes(); });
    QStringList first;
    if (!NextRecord(first)) return; // no records, or a bad first one
    if (options_.header) {
        names_ = UniqueFieldNames(first);
    } else {
        for (qsizetype i = 1; i <= first.size(); ++i) names_ << QString::number(i);
        held_ = std::move(first);
    }
}

QByteArray TDelimitedTextReader::NextBytes()
{
    if (!pending_.isEmpty()) return std::exchange(pending_, QByteArray());
    for (;;) {
        const QByteArray bytes = device_.read(kChunk);
        if (bytes.isEmpty() || !IsUtf16(encoding_)) return bytes;
        const QByteArray text = QString(utf16_(bytes)).toUtf8();
        if (!text.isEmpty()) return text; // else a lone byte, waiting for the rest of its character
    }
}

void TDelimitedTextReader::Fail(const QString &problem)
{
    if (error_.isEmpty()) error_ = problem;
}

bool TDelimitedTextReader::Decode(const QList<QByteArray> &raw, QStringList &record)
{
    record.clear();
    record.reserve(raw.size());
    for (const QByteArray &field : raw) {
        if (encoding_ == TTextEncoding::Windows1252) {
            record << FromCodePage(field);
        } else if (QByteArrayView(field).isValidUtf8()) {
            record << QString::fromUtf8(field);
        } else {
            Fail(QStringLiteral("line %1: field %2 is not UTF-8 text, though the start of the file is")
                     .arg(splitter_->RecordLine())
                     .arg(record.size() + 1));
            return false;
        }
    }
    return true;
}

bool TDelimitedTextReader::NextRecord(QStringList &record)
{
    if (!error_.isEmpty()) return false;
    QList<QByteArray> raw;
    switch (splitter_->Next(raw)) {
    case TRecordSplitter::End: return false;
    case TRecordSplitter::Bad: Fail(splitter_->Problem()); return false;
    case TRecordSplitter::Record: break;
    }
    return Decode(raw, record);
}

bool TDelimitedTextReader::ReadRecord(QStringList &record)
{
    if (held_) {
        record = std::move(*held_);
        held_.reset();
    } else if (!NextRecord(record)) {
        return false;
    }
    widest_ = qMax(widest_, int(record.size()));
    while (record.size() < names_.size()) record.append(QString());
    return true;
}

qint64 TDelimitedTextReader::RecordLine() const
{
    return splitter_->RecordLine();
}

bool TDelimitedTextReader::Rewind()
{
    if (device_.isSequential() || !device_.seek(0)) return false;
    Start();
    return error_.isEmpty();
}

qint64 TDelimitedTextReader::CountRemaining()
{
    qint64 count = 0;
    QStringList record;
    while (ReadRecord(record)) ++count;
    return error_.isEmpty() ? count : -1;
}
