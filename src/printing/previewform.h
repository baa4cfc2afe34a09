#pragma once
#include <QDialog>
#include <QPicture>

class QToolButton;
class QPushButton;
class TFilePreview;

// Shows the sheet a preview run wrote, with zoom and page buttons.
class TPreviewForm : public QDialog
{
    Q_OBJECT
public:
    TPreviewForm(QList<QPicture> pages, QSizeF pageInches, double pagesDpi, QWidget *parent = nullptr);

    // 1 = whole page, 2 = page width, anything else a zoom in per cent.
    int ZoomRequest = 1;

    TFilePreview *FilePreview1;
    QPushButton *CloseButton;
    QPushButton *Helpbutton;
    QToolButton *sbZoomIn, *sbZoomOut, *sbZoomPageWidth, *sbZoomPage, *zbZoom100;
    QToolButton *sbFirstPage, *sbPrevPage, *sbNextPage, *sbLastPAge;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override; // keeps the window's placement
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowCaption();

    bool firstActivation_ = true;
};
