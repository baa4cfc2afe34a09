#pragma once
#include "layouts/labellayout.h"
#include "merge/mergesource.h"
#include "printing/sheetjob.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class TZTessalyPanel32;

// The picture of the sheet at a fifth of its size: a rectangle a position, pink when chosen.
class TSheetPicture : public QWidget
{
    Q_OBJECT
public:
    TSheetPicture(const TLayoutFields &layout, QList<bool> &selected, QWidget *parent = nullptr);
    // The rectangle of each position in picture pixels, index row x NumberAcross + column.
    QList<QRect> Positions() const;
    QSize SheetSize() const; // the page, one fifth of its size, with a 10-pixel border round it

signals:
    void Changed(); // the user flipped a position

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int T(double inches) const; // a length at the picture's scale, truncated
    const TLayoutFields &layout_;
    QList<bool> &selected_;
    double scale_;
};

// Chooses the positions of the sheet to fill, the printer and the number of sheets, and prints
// a copy of the design read into its own hidden panel.
class TLabelPrintPrep : public QDialog
{
    Q_OBJECT
public:
    TLabelPrintPrep(const TLayoutFields &layout, const TFineTuning &fineTuning, QWidget *parent = nullptr);

    TZTessalyPanel32 *LabelPanel; // hidden: the copy that is printed
    TSheetPicture *PaintBox1;
    QPushButton *SelectAll, *Selectnone, *PrintNow, *Previewbutton, *PrinterSetupButton, *OKButton;
    QComboBox *PrinterCombo;
    QSpinBox *sNumberOfPagesToPrint;
    QLabel *LabelsPerPageCaption;
    QList<bool> Selected; // a flag a position, sized to the layout
    // The design's label file (empty when untitled) and the PDF file printed to last; a print to
    // the PDF output offers a PDF named after the design beside it, and keeps the file chosen.
    QString DesignFile;
    QString PdfFile;

    // The PDF file offered: the design's name and folder, else the last one, else "labels.pdf"
    // in the label files' folder.
    QString ProposedPdfFile() const;

    // Printing from a list (source.path absolute): a label a record, times its copies, from the
    // starting position on over as many sheets as that takes. Source() then holds the copies
    // chosen here.
    void SetSource(const TMergeSource &source);
    const TMergeSource &Source() const { return source_; }
    QGroupBox *ListGroup;
    QSpinBox *sStartPosition, *sCopies;
    QRadioButton *CopiesNumber, *CopiesFromField;
    QComboBox *CopiesField;
    QLabel *ListCaption; // the labels and sheets the list makes, or why it cannot be printed

    bool AnyChecked() const;
    // Prints (or previews) the chosen positions; false when nothing was printed.
    bool DoPrint(bool preview);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGroupBox *BuildListGroup();
    void ReadListOptions(); // the copies chosen into source_, then the caption counted again
    void CountListLabels();

    TLayoutFields layout_;
    TFineTuning fineTuning_;
    TMergeSource source_;
    QWidget *pagesRow_[2] = {};
    QTimer *countLater_;
};
