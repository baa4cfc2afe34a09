#pragma once
#include "format/storedobjects.h"
#include "platform/canvasobjects.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
#include <optional>

// The what's-this texts of one form: the names of its controls, each with an optional record of
// its text and help context. Stored as the names ("Strings") and a binary entry ("HelpData").
class TODSHelpText : public QObject, public TStreamExtras
{
    Q_OBJECT
public:
    using QObject::QObject;

    struct TRecord
    {
        quint16 word = 0;
        std::optional<QString> text; // none: no text at all
        quint8 flag = 1;
        qint32 context = 0;
    };
    struct TEntry
    {
        QString name;
        std::optional<TRecord> record;
    };
    QList<TEntry> Entries;

    // The text and context for a name, following "->" references (a few steps at most, so that a
    // reference round a circle ends); nothing when the name has no text.
    std::optional<TRecord> Find(const QString &name) const;

    void WriteExtras(TStreamWriter &writer, const QString &path) const override;
    bool ReadExtra(TStreamReader &reader, const QString &entry) override;
};

// A form's what's-this help: "What's this?" on a control's menu and the form's mouse-help
// button explain the control in a small popup, with a line that leads to its help topic.
class TODSHelp : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("default:MaxWidth", "300")
    Q_CLASSINFO("default:ParentFont", "True")
    Q_PROPERTY(TODSHelpText *HelpText READ HelpText WRITE SetHelpText)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(qint32 MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(QString MoreText READ MoreText WRITE SetMoreText)

public:
    explicit TODSHelp(QWidget *form);

    TODSHelpText *HelpText() const { return helpText_; }
    void SetHelpText(TODSHelpText *text) { if (text) helpText_->Entries = text->Entries; }
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    TFont *Font() const { return font_; }
    void SetFont(TFont *font) { if (font) font_->Assign(*font); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parent) { parentFont_ = parent; }
    qint32 MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(qint32 width) { maxWidth_ = qBound(1, width, 65535); }
    QString MoreText() const { return moreText_; }
    void SetMoreText(const QString &text) { moreText_ = text; }

    // Explains the control, or the nearest of its parents that has a text; false when none has.
    bool ShowHelpFor(QWidget *control);
    // The next left click explains the control under it; Escape leaves the mode.
    void StartMouseHelp();
    bool InMouseHelp() const { return mouseHelp_; }
    // The popup that shows a text, while it is open, and the text it shows.
    QWidget *Popup() const { return popup_; }
    QString ShownText() const { return popup_ ? shownText_ : QString(); }

    // The form's stored help, as one object record, and read back from one.
    QByteArray StoredForm() const;
    void ReadStoredForm(const QByteArray &record);

signals:
    void HelpDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EndMouseHelp();

    QWidget *form_;
    TODSHelpText *helpText_;
    TColor color_ = 0xE8FFFF;
    TFont *font_;
    bool parentFont_ = true;
    qint32 maxWidth_ = 300;
    QString moreText_ = QStringLiteral("Click here or press F1 for more...");
    bool mouseHelp_ = false;
    QPointer<QWidget> popup_;
    QString shownText_;
};

// Gives a form its what's-this help from the program's resources (":/whatsthis/<formClass>.dat"),
// a "What's this?" item on its controls' menus, and makes its mouse-help button start the mode.
TODSHelp *AttachWhatsThis(QWidget *form, const QString &formClass, QWidget *mouseHelpButton = nullptr);
// The same for a dialog whose texts are among the resources, adding its "What's this?" button
// to the row of buttons; nothing for a dialog that has no texts.
TODSHelp *AttachWhatsThis(QWidget *form, const QString &formClass, QBoxLayout *buttonRow);
