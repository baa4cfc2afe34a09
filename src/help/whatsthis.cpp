/*
 * Gives a form's controls what's-this popups. TODSHelpText holds each control name with an
 * optional text record, stored as a "Strings" name list and then a "HelpData" binary table filled
 * in by position. TODSHelp installs an application-wide event filter: a right-click offers "What's
 * this?", and in mouse-help mode a left click picks the control. Either way ShowHelpFor walks up
 * from the control, resolves its text through Find and opens a TODSHelpPopup near it. HelpDone is
 * emitted at once when nothing is shown, otherwise when the popup, deleted on close, is destroyed.
 * AttachWhatsThis loads a form's stored help from the resources.
 */
#include "help/whatsthis.h"

#include "format/propertystream.h"
#include "platform/codepage.h"
#include "platform/helptopic.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QPushButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QtEndian>

namespace {

// Most "->" references Find follows before giving up, so a chain that loops still ends.
constexpr int kMostReferenceSteps = 8;

// The popup: a text block in its colour with a shadow, and, when the text has a help topic, the
// line that leads there. Any key, a click or leaving it closes it.
class TODSHelpPopup : public QWidget
{
public:
    TODSHelpPopup(const QString &text, int context, const QColor &color, const QFont &font, const QString &moreText,
                  int maxWidth)
        : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint), text_(text), context_(context), color_(color),
          moreText_(moreText)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_TranslucentBackground);
        setObjectName(QStringLiteral("WhatsThisPopup"));
        setFont(font);
        // Wrapped at maxWidth; the added 16 by 10 covers the 8-pixel side insets and 4-pixel top
        // and bottom insets that paintEvent uses for the text.
        QRect block = fontMetrics().boundingRect(QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap, text);
        block.setSize(block.size() + QSize(16, 10));
        if (context_ != 0) {
            QFont more = font;
            // The help-topic line uses the opposite weight to the text, and the block grows by
            // that font's line height plus 3.
            more.setBold(!font.bold());
            moreFont_ = more;
            block.setHeight(block.height() + 3 + QFontMetrics(more).height());
        }
        block_ = QRect(QPoint(0, 0), block.size());
        // The shadow is drawn 6 pixels right and down, and the translucent background leaves the
        // corners it does not cover see-through.
        resize(block_.size() + QSize(6, 6)); // room for the shadow
    }

    // Near the control, pulled in to keep clear of the screen's edges.
    void PlaceBy(const QRect &control, const QRect &screen)
    {
        // Centred on the control's left edge but not past the screen's left, e.g. control left 100
        // with block width 300 gives max(0, -50) = 0; overflow on the right moves the popup to end
        // 10 pixels inside.
        int left = qMax(0, control.left() - block_.width() / 2);
        if (left + width() > screen.right()) left = screen.right() + 1 - width() - 10;
        int top = control.top() + 8;
        if (top + height() > screen.bottom()) top = screen.bottom() + 1 - height() - 10;
        move(left, top);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The shadow goes first, so the block covers all of it but the offset strip.
        painter.fillRect(block_.translated(6, 6), QBrush(Qt::black, Qt::Dense4Pattern));
        painter.fillRect(block_, color_);
        painter.setPen(Qt::black);
        painter.drawRect(block_.adjusted(0, 0, -1, -1));
        painter.drawText(block_.adjusted(8, 4, -8, -4), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
        if (context_ != 0) {
            painter.setFont(moreFont_);
            painter.drawText(MoreLine(), Qt::AlignRight | Qt::AlignVCenter, moreText_);
        }
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Every key closes the popup; F1 first opens the topic when there is one.
        if (event->key() == Qt::Key_F1 && context_ != 0) ShowHelpTopic(context_);
        close();
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Any press closes it; only a left press inside the topic line opens the topic.
        if (event->button() == Qt::LeftButton && context_ != 0 && MoreLine().contains(event->position().toPoint()))
            ShowHelpTopic(context_);
        close();
    }

private:
    // The bottom text row of the block, inset as the text is. moreFont_ is set only when there is
    // a context, and this is only used then.
    QRect MoreLine() const
    {
        const int h = QFontMetrics(moreFont_).height();
        return QRect(block_.left() + 8, block_.bottom() - 4 - h, block_.width() - 16, h);
    }

    QString text_;
    int context_;
    QColor color_;
    QString moreText_;
    QFont moreFont_;
    QRect block_;
};

// Walks the whole parent chain for the property, but tests the editor types on the widget itself
// only.
bool HasOwnMenu(QWidget *widget)
{
    // Text boxes keep their cut-and-paste menus; the design panel and its objects keep theirs.
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (w->property("ownContextMenu").toBool()) return true;
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget) ||
           qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget);
}

} // namespace

// --- TODSHelpText

std::optional<TODSHelpText::TRecord> TODSHelpText::Find(const QString &name) const
{
    // Names compare case-insensitively and entries with no record or an empty text are passed
    // over, so a later entry of the same name can answer. E.g. A holding "->B" and B holding
    // "Hello": step 0 finds A and sets wanted to "B", step 1 returns B's record.
    QString wanted = name;
    for (int step = 0; step < kMostReferenceSteps; ++step) {
        const auto entry = std::find_if(Entries.cbegin(), Entries.cend(), [&](const TEntry &e) {
            return e.name.compare(wanted, Qt::CaseInsensitive) == 0 && e.record && e.record->text && !e.record->text->isEmpty();
        });
        if (entry == Entries.cend()) return std::nullopt;
        const QString &text = *entry->record->text;
        if (!text.startsWith(QStringLiteral("->"))) return entry->record;
        wanted = text.mid(2);
    }
    return std::nullopt; // references that lead round a circle
}

void TODSHelpText::WriteExtras(TStreamWriter &writer, const QString &path) const
{
    // A form with no names writes neither entry.
    if (Entries.isEmpty()) return;
    writer.WriteShortText(path + QStringLiteral("Strings"));
    writer.WriteListBegin();
    for (const TEntry &entry : Entries) writer.WriteString(entry.name);
    writer.WriteListEnd();
    QByteArray data;
    auto put16 = [&data](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    };
    // Table layout: a 16-bit little-endian count, then per entry a presence byte and, if present,
    // word (2), text length (2), text in the code page with its trailing zero, flag (1) and
    // context (4, little-endian). A record with text "Hi" has length 3 and takes 13 bytes.
    put16(quint16(Entries.size()));
    for (const TEntry &entry : Entries) {
        data.append(char(entry.record ? 1 : 0));
        if (!entry.record) continue;
        put16(entry.record->word);
        // A record without text writes length 0 and no bytes.
        const QByteArray text = entry.record->text ? ToCodePage(*entry.record->text) + '\0' : QByteArray();
        put16(quint16(text.size()));
        data.append(text);
        data.append(char(entry.record->flag));
        char context[4];
        qToLittleEndian(entry.record->context, context);
        data.append(context, 4);
    }
    writer.WriteShortText(path + QStringLiteral("HelpData"));
    writer.WriteBinary(data);
}

bool TODSHelpText::ReadExtra(TStreamReader &reader, const QString &entry)
{
    if (entry == QStringLiteral("Strings")) {
        // Names arrive with no records; HelpData fills Entries by index, so the names have to be
        // read first or its count caps at zero.
        Entries.clear();
        reader.ReadListBegin();
        while (!reader.EndOfList()) Entries.append({reader.ReadString(), std::nullopt});
        return true;
    }
    if (entry != QStringLiteral("HelpData")) return false;
    const QByteArray data = reader.ReadBinary();
    qsizetype at = 0;
    auto has = [&](qsizetype n) { return at + n <= data.size(); };
    auto get16 = [&] { const quint16 v = qFromLittleEndian<quint16>(data.constData() + at); at += 2; return v; };
    if (!has(2)) return true;
    // Read as signed and capped at the number of names: records beyond the names are dropped, and
    // a count above 32767 reads as negative and yields none.
    const int count = qMin<int>(qint16(get16()), int(Entries.size()));
    for (int i = 0; i < count && has(1); ++i) {
        if (data.at(at++) == 0) continue;
        // Room for the word and the length.
        if (!has(4)) break;
        TRecord record;
        record.word = get16();
        const quint16 length = get16();
        // The text, the flag byte and the 4-byte context.
        if (!has(length + 5)) break; // a record cut short ends the table
        // length - 1 leaves out the trailing zero; length 0 leaves text as none, length 1 gives an
        // empty text.
        if (length > 0) record.text = FromCodePage(data.constData() + at, qMax(0, length - 1));
        at += length;
        record.flag = quint8(data.at(at++));
        record.context = qFromLittleEndian<qint32>(data.constData() + at);
        at += 4;
        Entries[i].record = record;
    }
    return true;
}

// --- TODSHelp

TODSHelp::TODSHelp(QWidget *form)
    : QObject(form), form_(form), helpText_(new TODSHelpText(this)), font_(new TFont(this))
{
    setObjectName(QStringLiteral("ODSHelp1"));
    font_->SetName(QStringLiteral("MS Sans Serif"));
    font_->SetHeight(-11);
    // Right-clicks and, in mouse-help mode, clicks anywhere in the program reach the filter; it
    // answers those that concern this form.
    qApp->installEventFilter(this);
}

// Stops below form_, so the form itself is never explained. The record's own context wins; 0 falls
// back to the widget's "helpContext" property.
bool TODSHelp::ShowHelpFor(QWidget *control)
{
    for (QWidget *w = control; w && w != form_; w = w->parentWidget()) {
        const std::optional<TODSHelpText::TRecord> found = helpText_->Find(w->objectName());
        if (!found) continue;
        const int context = found->context != 0 ? found->context : w->property("helpContext").toInt();
        // ParentFont uses the form's current font, otherwise the component's own Font.
        const QFont font = parentFont_ ? form_->font() : font_->ToQFont();
        auto *popup = new TODSHelpPopup(*found->text, context, ToQColor(color_), font, moreText_, maxWidth_);
        connect(popup, &QObject::destroyed, this, &TODSHelp::HelpDone);
        const QRect control(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        popup->PlaceBy(control, screen->geometry());
        popup->show();
        popup_ = popup;
        shownText_ = *found->text;
        return true;
    }
    emit HelpDone();
    return false;
}

void TODSHelp::StartMouseHelp()
{
    // The guard keeps the override cursor pushed only once, so the single restore in EndMouseHelp
    // balances it.
    if (mouseHelp_) return;
    mouseHelp_ = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void TODSHelp::EndMouseHelp()
{
    if (!mouseHelp_) return;
    mouseHelp_ = false;
    QApplication::restoreOverrideCursor();
}

bool TODSHelp::eventFilter(QObject *watched, QEvent *event)
{
    // While the mode is on, every object's events pass through here: Escape ends it, a left press
    // ends it and explains its widget, and deactivating the application ends it without eating the
    // event.
    if (mouseHelp_) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                EndMouseHelp();
                emit HelpDone();
                return true;
            }
            return false;
        case QEvent::MouseButtonPress: {
            auto *press = static_cast<QMouseEvent *>(event);
            QWidget *target = qobject_cast<QWidget *>(watched);
            if (!target || press->button() != Qt::LeftButton) return false;
            EndMouseHelp();
            // A disabled control, or one in a disabled window, gets no popup but still ends the
            // mode with HelpDone.
            if (target->isEnabled() && target->window()->isEnabled()) ShowHelpFor(target);
            else emit HelpDone();
            return true; // the click explains the control instead of working it
        }
        case QEvent::MouseButtonRelease:
        // The rest of the explaining click is swallowed so the control never acts on it.
        case QEvent::MouseButtonDblClick: return qobject_cast<QWidget *>(watched) != nullptr;
        case QEvent::ApplicationDeactivate:
            EndMouseHelp();
            emit HelpDone();
            return false;
        default: return false;
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        auto *target = qobject_cast<QWidget *>(watched);
        // Only widgets in this form's window are answered, and controls with their own menus are
        // left alone.
        if (!target || target->window() != form_ || HasOwnMenu(target)) return false;
        // A right-click an object has answered with its own menu travels on up to the parents
        // (the scroll box): the control under the pointer decides.
        QWidget *under = target->childAt(static_cast<QContextMenuEvent *>(event)->pos());
        // The event may reach a parent first; the descendant under the pointer decides whether it
        // keeps its own menu.
        if (under && HasOwnMenu(under)) return false;
        QMenu menu;
        menu.addAction(QStringLiteral("What's this?"), this, [this, target] { ShowHelpFor(target); });
        // Runs the menu modally; its action explains the widget that received the event.
        menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return false;
}

// Signature, class, name and properties, then two list ends; ReadStoredForm stops reading
// properties at the first one.
QByteArray TODSHelp::StoredForm() const
{
    TStreamWriter writer;
    writer.WriteSignature();
    writer.WriteShortText(QStringLiteral("TODSHelp"));
    writer.WriteShortText(objectName());
    WriteProperties(writer, *this);
    writer.WriteListEnd();
    writer.WriteListEnd();
    return writer.Data();
}

void TODSHelp::ReadStoredForm(const QByteArray &record)
{
    // A TStreamError stops reading; the properties already applied keep their values.
    try {
        TStreamReader reader(record);
        reader.ReadSignature();
        reader.ReadShortText(); // the class
        reader.ReadShortText(); // the name
        while (!reader.EndOfList()) ReadProperty(reader, *this, reader.ReadShortText());
    } catch (const TStreamError &) {
        // what was read before the damage stays
    }
}

TODSHelp *AttachWhatsThis(QWidget *form, const QString &formClass, QWidget *mouseHelpButton)
{
    auto *help = new TODSHelp(form);
    QFile stored(QStringLiteral(":/whatsthis/") + formClass + QStringLiteral(".dat"));
    // A missing resource leaves the help with no texts, but the filter is still installed.
    if (stored.open(QIODevice::ReadOnly)) help->ReadStoredForm(stored.readAll());
    if (auto *button = qobject_cast<QAbstractButton *>(mouseHelpButton))
        QObject::connect(button, &QAbstractButton::clicked, help, &TODSHelp::StartMouseHelp);
    return help;
}

TODSHelp *AttachWhatsThis(QWidget *form, const QString &formClass, QBoxLayout *buttonRow)
{
    // Without a resource nothing is created and no button is added.
    if (!QFile::exists(QStringLiteral(":/whatsthis/") + formClass + QStringLiteral(".dat"))) return nullptr;
    auto *button = new QPushButton(form);
    button->setObjectName(QStringLiteral("MouseHelpButton"));
    button->setText(QStringLiteral("?"));
    button->setToolTip(QStringLiteral("What's this?"));
    button->setAutoDefault(false);
    // The width follows the button's height so the "?" button stays narrow.
    button->setFixedWidth(button->sizeHint().height() + 8);
    buttonRow->addWidget(button);
    return AttachWhatsThis(form, formClass, button);
}
