/*
 * Converts label stock between the stored record (doubles, texts cut to fixed widths) and the
 * window's working fields (singles), and gives the layout every start begins with. It places each
 * label on the sheet, looks up paper size and outline codes in fixed tables, and sizes a label's
 * picture in pixels.
 */
#include "layouts/labellayout.h"

#include "platform/numeric.h"

void LabelLayout::CutToWidths()
{
    // truncate keeps the first characters and leaves shorter texts unchanged.
    TemplateName.truncate(TemplateNameWidth);
    PrinterType.truncate(PrinterTypeWidth);
    PaperSize.truncate(PaperSizeWidth);
    LabelShape.truncate(LabelShapeWidth);
    Category.truncate(CategoryWidth);
    ArtName.truncate(ArtNameWidth);
}

LabelLayout TLayoutFields::ToRecord() const
{
    LabelLayout r;
    r.TemplateName = TemplateName;
    r.LabelHeight = LabelHeight;
    r.LabelWidth = LabelWidth;
    r.NumberAcross = NumberAcross;
    r.NumberDown = NumberDown;
    r.TopMargin = TopMargin;
    r.LeftMargin = LeftMargin;
    r.HorizontalPitch = HorizontalPitch;
    r.VerticalPitch = VerticalPitch;
    r.PageWidth = PageWidth;
    r.PageHeight = PageHeight;
    r.HorizontalGutter = HorizontalGutter;
    r.VerticalGutter = VerticalGutter;
    r.PrinterType = PrinterType;
    r.PaperSize = PaperSize;
    r.LabelShape = LabelShape;
    r.Category = Category;
    r.ArtName = ArtName;
    // The texts are cut after copying, so the record always fits the stored widths.
    r.CutToWidths();
    return r;
}

TLayoutFields TLayoutFields::FromRecord(const LabelLayout &record)
{
    LabelLayout r = record;
    // Cut on a copy, leaving the caller's record as it was.
    r.CutToWidths();
    TLayoutFields f;
    f.TemplateName = r.TemplateName;
    // Narrowing to single precision can change the value, so FromRecord followed by ToRecord may
    // not give back the same doubles; the gutters, kept as doubles, come back exactly.
    f.LabelHeight = static_cast<float>(r.LabelHeight);
    f.LabelWidth = static_cast<float>(r.LabelWidth);
    f.NumberAcross = r.NumberAcross;
    f.NumberDown = r.NumberDown;
    f.TopMargin = static_cast<float>(r.TopMargin);
    f.LeftMargin = static_cast<float>(r.LeftMargin);
    f.HorizontalPitch = static_cast<float>(r.HorizontalPitch);
    f.VerticalPitch = static_cast<float>(r.VerticalPitch);
    f.PageWidth = static_cast<float>(r.PageWidth);
    f.PageHeight = static_cast<float>(r.PageHeight);
    f.HorizontalGutter = r.HorizontalGutter;
    f.VerticalGutter = r.VerticalGutter;
    f.PrinterType = r.PrinterType;
    f.PaperSize = r.PaperSize;
    f.LabelShape = r.LabelShape;
    f.Category = r.Category;
    f.ArtName = r.ArtName;
    return f;
}

TLayoutFields DefaultLayout()
{
    TLayoutFields f;
    f.TemplateName = QStringLiteral("Avery 5160 Address");
    f.LabelHeight = 1.0f;
    f.LabelWidth = 2.65f;
    f.NumberAcross = 3;
    f.NumberDown = 10;
    f.TopMargin = 0.5f;
    f.LeftMargin = 0.188f;
    f.HorizontalPitch = 2.765f;
    f.VerticalPitch = 1.01f;
    f.PageWidth = 8.5f;
    f.PageHeight = 11.0f;
    f.HorizontalGutter = 0;
    f.VerticalGutter = 0;
    f.PrinterType = QStringLiteral("LJ");
    f.PaperSize = QStringLiteral("LTR");
    f.LabelShape = QStringLiteral("RR");
    f.Category = QStringLiteral("ADDRESS/SHIPPING LABELS");
    return f;
}

QPointF LabelPosition(const LabelLayout &layout, int col, int row)
{
    double x = layout.LeftMargin + col * layout.HorizontalPitch;
    // The halves use integer division: with 3 across, 3 / 2 = 1, so columns 1 and 2 move. In the
    // default layout column 2 sits at 0.188 + 2 × 2.765 = 5.718 inches.
    if (layout.HorizontalGutter > 0 && col + 1 > layout.NumberAcross / 2) x += layout.HorizontalGutter;
    double y = layout.TopMargin + row * layout.VerticalPitch;
    if (layout.VerticalGutter > 0 && row + 1 > layout.NumberDown / 2) y += layout.VerticalGutter;
    return {x, y};
}

const QList<TPaperSize> &PaperSizes()
{
    // Built once, on the first call.
    static const QList<TPaperSize> sizes = {
        {QStringLiteral("LTR"), 1, false, QStringLiteral("Paper Size: Letter")},
        {QStringLiteral("LTRL"), 1, true, QStringLiteral("Paper Size: Letter Landscape")},
        {QStringLiteral("A4"), 9, false, QStringLiteral("Paper Size: A4")},
        {QStringLiteral("A4L"), 9, true, QStringLiteral("Paper Size: A4 Landscape")},
        {QStringLiteral("A5"), 11, false, QStringLiteral("Paper Size: A5")},
    };
    return sizes;
}

std::optional<TPaperSize> FindPaperSize(const QString &code)
{
    // The first exact match wins; an unknown code gives nothing.
    for (const TPaperSize &p : PaperSizes())
        if (p.code == code) return p;
    return std::nullopt;
}

const QList<TLabelShapeCode> &LabelShapeCodes()
{
    static const QList<TLabelShapeCode> codes = {
        {QStringLiteral("RR"), lsRoundRect, QStringLiteral("Rectangular with Rounded Edges")},
        {QStringLiteral("SR"), lsRectangle, QStringLiteral("Rectangular")},
        {QStringLiteral("EL"), lsEllipse, QStringLiteral("Round")},
    };
    return codes;
}

std::optional<TLabelShapeType> ShapeFromCode(const QString &code)
{
    for (const TLabelShapeCode &c : LabelShapeCodes())
        if (c.code == code) return c.shape;
    return std::nullopt;
}

QSize LabelSizeInPixels(float height, float width, int pixelsPerInch)
{
    // The product is taken in long double before rounding, and the width comes first in QSize.
    // E.g. 96 pixels per inch and 2.65 by 1.0 inches gives about 254.4 and 96, so 254 by 96.
    return QSize(RoundHalfEven(static_cast<long double>(pixelsPerInch) * width),
                 RoundHalfEven(static_cast<long double>(pixelsPerInch) * height));
}
