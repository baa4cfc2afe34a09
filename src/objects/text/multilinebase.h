#pragma once
#include "design/graphiccontrol.h"
#include "format/storedobjects.h"
#include "objects/common/shapedtext.h"

// A block of lines in one font, each aligned left, right or centred within the object, and
// optionally word-wrapped to its width.
class TZMultiLineBaseLabel : public TZGraphicControl
{
    Q_OBJECT
    Q_CLASSINFO("default:Alignment", "taLeftJustify")
    Q_CLASSINFO("default:WordWrap", "False")
    Q_PROPERTY(TStrings *Items READ Items WRITE SetItems)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    Q_INVOKABLE explicit TZMultiLineBaseLabel(QWidget *parent = nullptr);

    TStrings *Items() const { return items_; }
    void SetItems(TStrings *items);
    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    // Stored only: it changes neither the painting nor the size.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TFont *Font() const { return font_; }
    void SetFont(TFont *font);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

    // The lines as painted and printed: the items, broken to the width when WordWrap is on. The
    // breaks are those of zoom 1, so the same words end each line at every zoom and on paper.
    const QStringList &WrappedLines() const { return wrappedLines_; }
    virtual void Rewrap();
    // Sizes the object to its lines: as high as they are, at least as wide as the widest.
    void FitToText();
    // The font the lines are drawn with at the current zoom, and the height of one line in it.
    QFont DrawingFont() const;
    int LineHeight() const;
    // Draws the lines on any painter: the screen, the preview, the printer.
    void PaintOn(QPainter &painter);
    // Prints the lines, without the object's clip when every one lies inside the object.
    void PrintTo(TReportPage &report, double top, double left) override;
    // The lines as drawn: broken where word wrap is on, and in a run from a list merged with the
    // label's record.
    QStringList DrawnLines() const;

    void Loaded() override;
    void CheckBoundsChanged() override;
    void ApplyFont(const QFont &font) override;

protected:
    void PaintObject(QPainter &painter) override { PaintOn(painter); }
    void BuildMenuItems(QMenu *menu) override;

private:
    // The lines to draw, where each goes, and whether it lies wholly inside the object (one that
    // does not is drawn clipped to its band).
    struct TPlacedLine
    {
        QString text;
        QPoint topLeft;
        bool inside;
    };
    struct TPlacedLines
    {
        QFont font;
        QList<TPlacedLine> lines;
        bool allInside = true; // ink and all
    };
    TPlacedLines PlacedLines();
    void PaintLines(QPainter &painter, const TPlacedLines &placed);

    TStrings *items_;
    bool autoSize_ = false;
    TAlignment alignment_ = taLeftJustify;
    TFont *font_;
    bool wordWrap_ = false;
    QStringList wrappedLines_;
    mutable QHash<QString, int> wordWidths_; // words of records' texts, as the word wrap measured them
    TShapedTexts shapedLines_;
};
