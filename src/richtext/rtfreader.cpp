#include "richtext/rtfreader.h"

#include "platform/codepage.h"
#include "richtext/rtfcodepage.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <string_view>

namespace {

constexpr int kTwipsPerPixel = 15; // 1440 twips an inch, 96 pixels an inch

// The character properties a group carries.
struct TCharState
{
    int font = -1; // number in the font table; -1 is the document's default font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    int foreground = 0, background = 0; // colour table indexes; 0 is the automatic colour

    bool operator==(const TCharState &) const = default;
};

// The properties of the paragraph being read, in twips.
struct TParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0, right = 0, firstLine = 0, before = 0, after = 0;
};

enum class TDestination { Text, FontTable, ColorTable, Skip };

struct TGroup
{
    TCharState chars;
    TParaState para;
    TDestination destination = TDestination::Text;
    int unicodeSkip = 1; // characters that stand in for each \u character
};

struct TFontEntry
{
    QString name;
    int codePage = 0; // 0: the document's
};

// Destinations whose content is not text of the document.
bool IsSkippedDestination(std::string_view word)
{
    static const QSet<QByteArray> skipped = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "annotation", "listtable", "listoverridetable", "revtbl", "rsidtbl",
        "filetbl", "shp", "shppict", "nonshppict", "themedata", "colorschememapping", "latentstyles", "datastore",
        "xmlnstbl", "pgdsctbl", "fldinst", "bkmkstart", "bkmkend", "generator", "userprops", "docvar", "private"};
    return skipped.contains(QByteArray(word.data(), qsizetype(word.size())));
}

class TRtfReader
{
public:
    TRtfReader(const QByteArray &rtf, QTextDocument &document) : rtf_(rtf), cursor_(&document)
    {
        groups_.push_back(TGroup());
    }

    void Read()
    {
        // One edit: a cursor outside an edit block lays its paragraph out again after every
        // insertion, which costs the square of the number of runs in a paragraph.
        cursor_.beginEditBlock();
        const qsizetype size = rtf_.size();
        while (at_ < size && !full_) {
            const char c = rtf_.at(at_++);
            if (c == '{') {
                if (qsizetype(groups_.size()) <= kDeepestRtfGroup) groups_.push_back(groups_.back());
                else ++deeperGroups_;
            } else if (c == '}') {
                EndGroup();
            } else if (c == '\\') {
                Control();
            } else if (c != '\r' && c != '\n') {
                TextByte(c);
            }
        }
        FlushText();
        cursor_.setBlockFormat(BlockFormat(Group().para));
        cursor_.endEditBlock();
    }

private:
    TGroup &Group() { return groups_.back(); }

    void EndGroup()
    {
        if (deeperGroups_ > 0) {
            --deeperGroups_;
            return;
        }
        if (groups_.size() == 1) return; // a brace too many closes nothing
        const TGroup ended = groups_.back();
        groups_.pop_back();
        if (ended.destination == TDestination::FontTable && groups_.back().destination == TDestination::FontTable) EndFontEntry();
        // Paragraph properties outlive the group they were set in until the paragraph ends.
        groups_.back().para = ended.para;
    }

    void Control()
    {
        const qsizetype size = rtf_.size();
        if (at_ >= size) return;
        const char c = rtf_.at(at_);
        if (!IsLetter(c)) {
            ++at_;
            Symbol(c);
            return;
        }
        const qsizetype start = at_;
        while (at_ < size && IsLetter(rtf_.at(at_)) && at_ - start < 32) ++at_;
        const std::string_view word(rtf_.constData() + start, size_t(at_ - start));
        bool hasParameter = false, negative = false;
        long long parameter = 0;
        if (at_ < size && rtf_.at(at_) == '-') {
            negative = true;
            ++at_;
        }
        for (int digits = 0; at_ < size && IsDigit(rtf_.at(at_)); ++at_, ++digits) {
            hasParameter = true;
            if (digits < 10) parameter = parameter * 10 + (rtf_.at(at_) - '0');
        }
        if (at_ < size && rtf_.at(at_) == ' ') ++at_; // the delimiter belongs to the word
        const int value = int(qBound<long long>(-2'000'000'000LL, negative ? -parameter : parameter, 2'000'000'000LL));
        Word(word, hasParameter, value);
    }

    void Symbol(char c)
    {
        switch (c) {
        case '\'': {
            const int high = HexDigit(at_), low = HexDigit(at_ + 1);
            if (high < 0 || low < 0) return;
            at_ += 2;
            TextByte(char(high * 16 + low));
            return;
        }
        case '*': Group().destination = TDestination::Skip; return;
        case '~': Character(QChar(0x00A0)); return;
        case '_': Character(QChar(0x2011)); return;
        case '-': return; // an optional hyphen
        case '\r':
        case '\n': Word("par", false, 0); return;
        default: TextByte(c); return; // \\ \{ \} and the like stand for themselves
        }
    }

    void Word(std::string_view word, bool hasParameter, int value)
    {
        TGroup &group = Group();
        if (word == "bin") {
            // Binary data: step over it, whatever it holds.
            at_ += qMin<qsizetype>(qMax(0, value), rtf_.size() - at_);
            return;
        }
        if (group.destination == TDestination::Skip) return;
        if (word == "fonttbl") {
            group.destination = TDestination::FontTable;
            return;
        }
        if (word == "colortbl") {
            group.destination = TDestination::ColorTable;
            return;
        }
        if (IsSkippedDestination(word)) {
            group.destination = TDestination::Skip;
            return;
        }
        if (group.destination == TDestination::FontTable) {
            FontTableWord(word, value);
            return;
        }
        if (group.destination == TDestination::ColorTable) {
            if (word == "red") color_.setRed(qBound(0, value, 255));
            else if (word == "green") color_.setGreen(qBound(0, value, 255));
            else if (word == "blue") color_.setBlue(qBound(0, value, 255));
            colorSet_ = true;
            return;
        }
        const int on = hasParameter ? value : 1;
        TCharState &chars = group.chars;
        TParaState &para = group.para;
        if (word == "par" || word == "sect" || word == "page") EndParagraph();
        else if (word == "line") Character(QChar::LineSeparator);
        else if (word == "tab") Character(u'\t');
        else if (word == "emdash") Character(QChar(0x2014));
        else if (word == "endash") Character(QChar(0x2013));
        else if (word == "bullet") Character(QChar(0x2022));
        else if (word == "lquote") Character(QChar(0x2018));
        else if (word == "rquote") Character(QChar(0x2019));
        else if (word == "ldblquote") Character(QChar(0x201C));
        else if (word == "rdblquote") Character(QChar(0x201D));
        else if (word == "u") Unicode(value);
        else if (word == "uc") group.unicodeSkip = qBound(0, value, 10);
        else if (word == "ansicpg") defaultCodePage_ = value;
        else if (word == "deff") defaultFont_ = value;
        else if (word == "plain") chars = TCharState();
        else if (word == "pard") para = TParaState();
        else if (word == "f") chars.font = value;
        else if (word == "fs") chars.halfPoints = value > 0 ? qMin(value, kMostRtfHalfPoints) : 24;
        else if (word == "b") chars.bold = on != 0;
        else if (word == "i") chars.italic = on != 0;
        else if (word == "strike") chars.strike = on != 0;
        else if (word == "ulnone") chars.underline = false;
        else if (word.substr(0, 2) == "ul" && word != "ulc") chars.underline = on != 0;
        else if (word == "cf") chars.foreground = value;
        else if (word == "cb" || word == "highlight" || word == "chcbpat") chars.background = value;
        else if (word == "ql") para.alignment = Qt::AlignLeft;
        else if (word == "qr") para.alignment = Qt::AlignRight;
        else if (word == "qc") para.alignment = Qt::AlignHCenter;
        else if (word == "qj") para.alignment = Qt::AlignJustify;
        else if (word == "li") para.left = value;
        else if (word == "ri") para.right = value;
        else if (word == "fi") para.firstLine = value;
        else if (word == "sb") para.before = value;
        else if (word == "sa") para.after = value;
        // Every other control word changes nothing here.
    }

    void FontTableWord(std::string_view word, int value)
    {
        if (word == "f") {
            EndFontEntry();
            fontNumber_ = value;
        } else if (word == "fcharset") {
            fontCodePage_ = CodePageOfCharset(value);
        }
    }

    void EndFontEntry()
    {
        if (fontNumber_ < 0) return;
        QString name = FromCodePage(fontName_).trimmed();
        if (name.endsWith(u';')) name.chop(1);
        if (!fonts_.contains(fontNumber_)) fonts_.insert(fontNumber_, {name.trimmed(), fontCodePage_});
        fontNumber_ = -1;
        fontName_.clear();
        fontCodePage_ = 0;
    }

    void TextByte(char byte)
    {
        TGroup &group = Group();
        switch (group.destination) {
        case TDestination::Skip: return;
        case TDestination::FontTable:
            if (byte == ';') EndFontEntry();
            else fontName_ += byte;
            return;
        case TDestination::ColorTable:
            if (byte == ';') {
                colors_.append(colorSet_ ? color_ : QColor());
                color_ = QColor(0, 0, 0);
                colorSet_ = false;
            }
            return;
        case TDestination::Text: break;
        }
        if (unicodeFallback_ > 0) {
            --unicodeFallback_;
            return;
        }
        BeginRun();
        bytes_ += byte;
    }

    void Unicode(int value)
    {
        Character(QChar(char16_t(value < 0 ? value + 65536 : value)));
        unicodeFallback_ = Group().unicodeSkip;
    }

    void Character(QChar c)
    {
        if (Group().destination != TDestination::Text) return;
        BeginRun();
        DecodeBytes();
        text_ += c;
    }

    // Text in another format than the run's ends the run.
    void BeginRun()
    {
        if (Group().chars == runChars_) return;
        FlushText();
        runChars_ = Group().chars;
    }

    // Bytes become characters in the code page of the font they were written in.
    void DecodeBytes()
    {
        if (bytes_.isEmpty()) return;
        const auto font = fonts_.constFind(FontNumber(runChars_));
        int codePage = font == fonts_.cend() ? 0 : font->codePage;
        if (codePage == 0) codePage = defaultCodePage_;
        text_ += DecodeCodePage(bytes_, codePage);
        bytes_.clear();
    }

    int FontNumber(const TCharState &chars) const { return chars.font < 0 ? defaultFont_ : chars.font; }

    // Writes the run read so far in its format.
    void FlushText()
    {
        DecodeBytes();
        if (!text_.isEmpty()) {
            text_ = ValidText(text_);
            const qsizetype room = kMostRtfCharacters - written_;
            if (text_.size() >= room) {
                text_.truncate(qMax<qsizetype>(0, room));
                full_ = true;
            }
            cursor_.insertText(text_, CharFormat(runChars_));
            written_ += text_.size();
            text_.clear();
        }
    }

    void EndParagraph()
    {
        FlushText();
        if (full_) return;
        cursor_.setBlockFormat(BlockFormat(Group().para));
        cursor_.insertBlock();
        ++written_;
    }

    QTextCharFormat CharFormat(const TCharState &chars) const
    {
        QTextCharFormat format;
        const auto font = fonts_.constFind(FontNumber(chars));
        if (font != fonts_.cend() && !font->name.isEmpty()) format.setFontFamilies({font->name});
        format.setFontPointSize(chars.halfPoints / 2.0);
        format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(chars.italic);
        format.setFontUnderline(chars.underline);
        format.setFontStrikeOut(chars.strike);
        if (const QColor color = colors_.value(chars.foreground); chars.foreground > 0 && color.isValid())
            format.setForeground(color);
        if (const QColor color = colors_.value(chars.background); chars.background > 0 && color.isValid())
            format.setBackground(color);
        return format;
    }

    static QTextBlockFormat BlockFormat(const TParaState &para)
    {
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        format.setLeftMargin(double(para.left) / kTwipsPerPixel);
        format.setRightMargin(double(para.right) / kTwipsPerPixel);
        format.setTextIndent(double(para.firstLine) / kTwipsPerPixel);
        format.setTopMargin(double(para.before) / kTwipsPerPixel);
        format.setBottomMargin(double(para.after) / kTwipsPerPixel);
        return format;
    }

    // A surrogate without its partner becomes the replacement character.
    static QString ValidText(const QString &text)
    {
        QString valid = text;
        for (qsizetype i = 0; i < valid.size(); ++i) {
            const QChar c = valid.at(i);
            if (c.isHighSurrogate() && i + 1 < valid.size() && valid.at(i + 1).isLowSurrogate()) ++i;
            else if (c.isSurrogate()) valid[i] = QChar::ReplacementCharacter;
        }
        return valid;
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    int HexDigit(qsizetype at) const
    {
        if (at >= rtf_.size()) return -1;
        const char c = rtf_.at(at);
        if (IsDigit(c)) return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    const QByteArray &rtf_;
    qsizetype at_ = 0;
    QTextCursor cursor_;
    std::vector<TGroup> groups_;   // the outermost state, then one for each open group
    qsizetype deeperGroups_ = 0;   // groups open beyond the deepest one kept, read as part of it
    QHash<int, TFontEntry> fonts_;
    QList<QColor> colors_;
    int defaultCodePage_ = 1252;
    int defaultFont_ = 0;
    int fontNumber_ = -1;
    QByteArray fontName_;
    int fontCodePage_ = 0;
    QColor color_ = QColor(0, 0, 0);
    bool colorSet_ = false;
    int unicodeFallback_ = 0;
    QByteArray bytes_;       // text bytes not yet decoded
    QString text_;           // the run being read
    TCharState runChars_;    // its format
    qsizetype written_ = 0;
    bool full_ = false;
};

// Whether breaking lines only between words could cost the layout more than kMostWrapWork: Qt
// measures the rest of a run with no place to break in it again for each line it breaks out of
// it, up to the square of the run's length. Runs a line can hold cost nothing extra.
bool BreakingBetweenWordsCostsTooMuch(const QTextDocument &document)
{
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, document.toRawText());
    qint64 work = 0;
    for (qsizetype from = 0, to; (to = lines.toNextBoundary()) >= 0; from = to) {
        const qint64 run = to - from;
        if (run > kLongRun) work += run * run;
        if (work > kMostWrapWork) return true;
    }
    return false;
}

} // namespace

void ReadRtf(const QByteArray &rtf, QTextDocument &document)
{
    document.clear();
    // What was read is where editing starts, not an edit to undo.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    TRtfReader(rtf, document).Read();
    document.setUndoRedoEnabled(undo);
    // A document with too long runs without a place to break breaks its lines anywhere, which
    // costs what the text is long.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(BreakingBetweenWordsCostsTooMuch(document) ? QTextOption::WrapAnywhere
                                                                  : QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
}
