#pragma once
#include <QDialog>

class QAction;
class QComboBox;
class QFontComboBox;
class QGraphicsTextItem;
class QGraphicsView;
class QTextCharFormat;
class QToolBar;
class QToolButton;
class TColorCombo;

// "Rich Text Editor": the label's text on a page of the label's size, edited with a formatting
// tool bar and shown at a zoom between 50 and 100 % (or the design's zoom).
class TRichTextLabelEditor : public QDialog
{
    Q_OBJECT
public:
    explicit TRichTextLabelEditor(QWidget *parent = nullptr);
    ~TRichTextLabelEditor() override;

    QToolBar *WPToolBar1;
    QFontComboBox *FontName;
    QComboBox *FontSize;
    TColorCombo *FontColor;
    QAction *NormalAction, *BoldAction, *ItalicAction, *UnderlineAction;
    QAction *AlignLeftAction, *AlignRightAction, *AlignJustifyAction, *AlignCenterAction;
    QAction *CutAction, *CopyAction, *PasteAction;
    QToolButton *ZoomPlusButton;
    QToolButton *ZoomMinusButton;
    QGraphicsView *WPPanel;
    QGraphicsTextItem *WPRichText1;
    QPushButton *OkButton;
    QPushButton *CancelButton;

    // The document to edit, its page (in twips, no margins), the zoom in per cent, the page's
    // colour and the editing area's size at that zoom.
    void SetDocument(const QByteArray &rtf, QSize pageTwips, int zoomPercent, const QColor &background, QSize area);
    QByteArray Rtf() const;
    int Zoom() const { return zoom_; }
    void ZoomIn();
    void ZoomOut();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplyCharFormat(const QTextCharFormat &format);
    void ApplySize(const QString &text);
    void ApplyAlignment(Qt::Alignment alignment);
    void SetZoom(int percent);
    void ShowCursorFormat();

    int zoom_ = 100;
    int zoomAtStart_ = 100;
    QSize areaAtStart_;
};
