#pragma once
#include "format/streamvalues.h"
#include "platform/graphic.h"

#include <QImage>
#include <QObject>
#include <QStringList>

// Entries a stored object writes after its properties, under its own path ("Lines.Strings",
// "Picture.Data"), and reads back when the stream names them.
class TStreamExtras
{
public:
    virtual ~TStreamExtras() = default;
    virtual void WriteExtras(TStreamWriter &writer, const QString &path) const = 0;
    // False when the entry is not one of this object's.
    virtual bool ReadExtra(TStreamReader &reader, const QString &entry) = 0;
};

// A list of lines kept as the entry "Strings": a list of strings, present when there is a line.
class TStrings : public QObject, public TStreamExtras
{
    Q_OBJECT
public:
    using QObject::QObject;
    const QStringList &Lines() const { return lines_; }
    void SetLines(const QStringList &lines);

    void WriteExtras(TStreamWriter &writer, const QString &path) const override;
    bool ReadExtra(TStreamReader &reader, const QString &entry) override;

signals:
    void Changed();

private:
    QStringList lines_;
};

// A picture kept as the entry "Data": a binary value holding the graphic's class name and its
// data, a 4-byte length and then the bytes: a whole BMP file for a bitmap ("TBitmap"), the
// file it came from for a JPEG, PNG or GIF picture ("TJPEGImage", "TPngImage", "TGifImage"; a
// bitmap with transparent pixels and no such file is written as a PNG), the metafile's own
// bytes for a Windows metafile ("TMetafile"), the SVG text for an SVG drawing ("TSvgGraphic").
class TPicture : public QObject, public TStreamExtras
{
    Q_OBJECT
public:
    using QObject::QObject;
    const TGraphic &Graphic() const { return graphic_; }
    void SetGraphic(const TGraphic &graphic);
    // The bitmap, null for a drawing or no picture.
    const QImage &Image() const { return graphic_.Image(); }
    void SetImage(const QImage &image) { SetGraphic(TGraphic::FromImage(image)); }
    bool IsEmpty() const { return graphic_.IsEmpty(); }

    void WriteExtras(TStreamWriter &writer, const QString &path) const override;
    bool ReadExtra(TStreamReader &reader, const QString &entry) override;

signals:
    void Changed();

private:
    TGraphic graphic_;
    // The stored entry of a picture that cannot be shown (damaged, or beyond the pixels a
    // picture or a design may decode to), written back as it was read so that saving loses
    // nothing; empty once another picture is set.
    QByteArray unreadable_;
};

// A bitmap kept as the entry "Data": a binary value holding a 4-byte length and a whole BMP file,
// present when there is a bitmap. Bytes that cannot be shown (damaged, or a picture too large to
// decode) are kept as they were read and written back unchanged, so saving loses nothing.
class TBitmap : public QObject, public TStreamExtras
{
    Q_OBJECT
public:
    using QObject::QObject;
    const QImage &Image() const { return image_; }
    void SetImage(const QImage &image);
    void Clear() { SetImage(QImage()); }
    bool IsEmpty() const { return image_.isNull(); }

    void WriteExtras(TStreamWriter &writer, const QString &path) const override;
    bool ReadExtra(TStreamReader &reader, const QString &entry) override;

signals:
    void Changed();

private:
    QImage image_;
    QByteArray unreadable_;
};

// An RTF document kept as the entry "Data": a binary value holding the RTF bytes as they are,
// present when there is a document.
class TRtfText : public QObject, public TStreamExtras
{
    Q_OBJECT
public:
    using QObject::QObject;
    const QByteArray &Rtf() const { return rtf_; }
    void SetRtf(const QByteArray &rtf);

    void WriteExtras(TStreamWriter &writer, const QString &path) const override;
    bool ReadExtra(TStreamReader &reader, const QString &entry) override;

signals:
    void Changed();

private:
    QByteArray rtf_;
};
