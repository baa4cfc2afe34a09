/*
 * Converts a LabelLayout to and from a stream of eighteen values, either wrapped in its own list
 * or bare, as a catalogue entry holds them. The write and read functions must keep the same order:
 * the template name, label height and width, the two counts, eight measurements, then five texts.
 * Both directions pass the layout through CutToWidths, so the texts stored and the texts read fit
 * their widths.
 */
#include "layouts/layoutstream.h"

void WriteLayout(TStreamWriter &writer, const LabelLayout &layout)
{
    writer.WriteListBegin();
    WriteLayoutValues(writer, layout);
    writer.WriteListEnd();
}

void WriteLayoutValues(TStreamWriter &writer, const LabelLayout &layout)
{
    // The cut is made on a copy, so the caller's layout keeps its full texts.
    LabelLayout l = layout;
    l.CutToWidths();
    writer.WriteString(l.TemplateName);
    writer.WriteFloat(l.LabelHeight);
    writer.WriteFloat(l.LabelWidth);
    writer.WriteInteger(l.NumberAcross);
    writer.WriteInteger(l.NumberDown);
    for (const double value : {l.TopMargin, l.LeftMargin, l.HorizontalPitch, l.VerticalPitch, l.PageWidth,
                               l.PageHeight, l.HorizontalGutter, l.VerticalGutter})
        writer.WriteFloat(value);
    for (const QString &text : {l.PrinterType, l.PaperSize, l.LabelShape, l.Category, l.ArtName}) writer.WriteString(text);
}

LabelLayout ReadLayout(TStreamReader &reader)
{
    reader.ReadListBegin();
    const LabelLayout l = ReadLayoutValues(reader);
    reader.ReadListEnd();
    return l;
}

LabelLayout ReadLayoutValues(TStreamReader &reader)
{
    LabelLayout l;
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
    l.CutToWidths();
    return l;
}
