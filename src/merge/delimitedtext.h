#pragma once
#include <QIODevice>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Records of delimited text as spreadsheet programs export them: comma, semicolon or tab
// between fields, quotes as in RFC 4180, any line ends. Read one record at a time, so a file of
// any length costs the memory of one record.

enum class TTextEncoding { Utf8, Utf8WithBom, Utf16LE, Utf16BE, Windows1252 };
QString EncodingName(TTextEncoding encoding);

struct TDelimitedOptions
{
    char delimiter = 0; // ',', ';' or '\t'; 0: found from the first records
    bool header = true; // the first record holds the field names
};

// What one hostile line may cost before it is refused.
constexpr qsizetype kMostFieldBytes = 1 << 20;
constexpr qsizetype kMostRecordBytes = 64 << 20;
constexpr int kMostFields = 10'000;
// The encoding is decided from this much of the start of a file.
constexpr qsizetype kEncodingSample = 4 << 20;

// Splits UTF-8 or Windows-1252 bytes into records of raw fields. Line breaks inside quoted
// fields read as "\n"; blank lines are skipped.
class TRecordSplitter
{
public:
    using TFill = std::function<QByteArray()>; // the next bytes, empty at the end
    TRecordSplitter(char delimiter, TFill fill) : delimiter_(delimiter), fill_(std::move(fill)) {}
    enum TResult { Record, End, Bad };
    TResult Next(QList<QByteArray> &fields);
    qint64 RecordLine() const { return recordLine_; } // where the last record started, from 1
    const QString &Problem() const { return problem_; }

private:
    int Take();
    int Peek();
    TResult Fail(const QString &problem);
    char delimiter_;
    TFill fill_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool ended_ = false;
    qint64 line_ = 1, recordLine_ = 0;
    QString problem_;
};

class TDelimitedTextReader
{
public:
    // device: open for reading. Reads the start of it to settle the encoding, the delimiter and
    // the field names; Error() tells whether that went well.
    explicit TDelimitedTextReader(QIODevice &device, const TDelimitedOptions &options = {});
    ~TDelimitedTextReader();
    TDelimitedTextReader(const TDelimitedTextReader &) = delete;
    TDelimitedTextReader &operator=(const TDelimitedTextReader &) = delete;

    // Empty while all is well; otherwise what is wrong, naming the line.
    const QString &Error() const { return error_; }
    char Delimiter() const { return delimiter_; }
    TTextEncoding Encoding() const { return encoding_; }
    // Unique and never empty; without a header, "1", "2", "3" ... for the first record's fields.
    const QStringList &FieldNames() const { return names_; }

    // The next record, padded with empty values to the number of field names; a longer record
    // keeps its further fields. False at the end, or on a bad record (Error() says which).
    bool ReadRecord(QStringList &record);
    qint64 RecordLine() const; // the line the last record read started on, from 1
    int WidestRecord() const { return widest_; } // the most fields of a record read so far

    // Back to the first record; devices that can seek only: standard input from a pipe is read
    // once, and a caller that needs it twice copies it to a file first.
    bool Rewind();
    // Reads the records that are left and says how many: -1 (with Error()) on a bad one.
    qint64 CountRemaining();

private:
    void Start();
    QByteArray NextBytes();
    bool NextRecord(QStringList &record);
    bool Decode(const QList<QByteArray> &raw, QStringList &record);
    void Fail(const QString &problem);

    QIODevice &device_;
    TDelimitedOptions options_;
    TTextEncoding encoding_ = TTextEncoding::Utf8;
    char delimiter_ = ',';
    QStringList names_;
    std::optional<QStringList> held_; // without a header, the first record, read for its width
    QByteArray pending_; // the first bytes, read to decide, handed to the splitter first
    QStringDecoder utf16_;
    std::unique_ptr<TRecordSplitter> splitter_;
    int widest_ = 0;
    QString error_;
};

// Field names as the header gives them made usable: whitespace runs (line breaks too) become one
// space, an empty name becomes its column number, and a repeated name gets the first free
// " 2", " 3" ... after it.
QStringList UniqueFieldNames(const QStringList &header);
