#include "layouts/layoutstream.h"

void WriteLayout(TStreamWriter &writer, const LabelLayout &layout)
{
    LabelLayout l = layout;
    l.CutToWidths();
    writer.WriteListBegin();
    writer.WriteString(l.TemplateName);
    writer.WriteFloat(l.LabelHeight);
    writer.WriteFloat(l.LabelWidth);
    writer.WriteInteger(l.NumberAcross);
    writer.WriteInteger(l.NumberDown);
    for (const double value : {l.TopMargin, l.LeftMargin, l.HorizontalPitch, l.VerticalPitch, l.PageWidth,
                               l.PageHeight, l.HorizontalGutter, l.VerticalGutter})
        writer.WriteFloat(value);
    for (const QString &text : {l.PrinterType, l.PaperSize, l.LabelShape, l.Category, l.ArtName}) writer.WriteString(text);
    writer.WriteListEnd();
}

LabelLayout ReadLayout(TStreamReader &reader)
{
    LabelLayout l;
    reader.ReadListBegin();
    l.TemplateName = reader.ReadString();
    l.LabelHeight = double(reader.ReadFloat());
    l.LabelWidth = double(reader.ReadFloat());
    l.NumberAcross = reader.ReadInteger();
    l.NumberDown = reader.ReadInteger();
    for (double *value : {&l.TopMargin, &l.LeftMargin, &l.HorizontalPitch, &l.VerticalPitch, &l.PageWidth,
                          &l.PageHeight, &l.HorizontalGutter, &l.VerticalGutter})
        *value = double(reader.ReadFloat());
    for (QString *text : {&l.PrinterType, &l.PaperSize, &l.LabelShape, &l.Category, &l.ArtName})
        *text = reader.ReadString();
    reader.ReadListEnd();
    l.CutToWidths();
    return l;
}
