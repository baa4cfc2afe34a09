#pragma once
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// The outline of a label: the design panel's Shape.
enum TLabelShapeType { lsRectangle, lsRoundRect, lsEllipse };

// One sheet of label stock in its stored form: the eighteen fields in file order, lengths in
// inches, every float a double and every text cut to its width.
struct LabelLayout
{
    QString TemplateName;
    double LabelHeight = 0;
    double LabelWidth = 0;
    qint32 NumberAcross = 0;
    qint32 NumberDown = 0;
    double TopMargin = 0;
    double LeftMargin = 0;
    double HorizontalPitch = 0;
    double VerticalPitch = 0;
    double PageWidth = 0;
    double PageHeight = 0;
    double HorizontalGutter = 0;
    double VerticalGutter = 0;
    QString PrinterType;
    QString PaperSize;
    QString LabelShape;
    QString Category;
    QString ArtName;

    // The widths of the text fields in the stored form.
    static constexpr int TemplateNameWidth = 60;
    static constexpr int PrinterTypeWidth = 2;
    static constexpr int PaperSizeWidth = 5;
    static constexpr int LabelShapeWidth = 2;
    static constexpr int CategoryWidth = 25;
    static constexpr int ArtNameWidth = 12;

    // Each text cut to its width (its first characters remain).
    void CutToWidths();
    int LabelsPerPage() const { return NumberAcross * NumberDown; }
    bool operator==(const LabelLayout &) const = default;
};

// The layout as the main window keeps it while it is current: sizes, margins, pitches and page
// size in single precision, gutters as doubles copied unchanged, texts of any length.
struct TLayoutFields
{
    QString TemplateName;
    float LabelHeight = 0;
    float LabelWidth = 0;
    qint32 NumberAcross = 0;
    qint32 NumberDown = 0;
    float TopMargin = 0;
    float LeftMargin = 0;
    float HorizontalPitch = 0;
    float VerticalPitch = 0;
    float PageWidth = 0;
    float PageHeight = 0;
    double HorizontalGutter = 0;
    double VerticalGutter = 0;
    QString PrinterType;
    QString PaperSize;
    QString LabelShape;
    QString Category;
    QString ArtName;

    // Floats widened to doubles, texts cut to the stored widths.
    LabelLayout ToRecord() const;
    // Doubles narrowed to single precision where the window keeps singles.
    static TLayoutFields FromRecord(const LabelLayout &record);
    bool operator==(const TLayoutFields &) const = default;
};

// The size of the label's picture at zoom 1: the inches times the screen's pixels per inch,
// rounded to even.
QSize LabelSizeInPixels(float height, float width, int pixelsPerInch);

// "Avery 5160 Address", the layout every start begins with.
TLayoutFields DefaultLayout();

// Where the label in column col and row row (both from 0) has its top-left corner, in inches
// from the sheet's top-left corner. Positive gutters move the right half of the columns and the
// lower half of the rows.
QPointF LabelPosition(const LabelLayout &layout, int col, int row);

// What a paper size code selects. The codes compare exactly, case and all.
struct TPaperSize
{
    QString code;
    int paperNumber;      // the standard paper number the printer is given
    bool landscape;
    QString description;  // the catalogue's description line
};
const QList<TPaperSize> &PaperSizes();
std::optional<TPaperSize> FindPaperSize(const QString &code);

// What an outline code selects.
struct TLabelShapeCode
{
    QString code;
    TLabelShapeType shape;
    QString editorEntry; // the entry of the user-defined layout editor's list
};
const QList<TLabelShapeCode> &LabelShapeCodes();
std::optional<TLabelShapeType> ShapeFromCode(const QString &code);

// The name that marks a layout typed in by the user.
inline const QString kUserDefinedTemplateName = QStringLiteral("USER DEFINED");
