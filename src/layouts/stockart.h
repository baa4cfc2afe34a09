#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

// The names of the stock-art pictures the program carries.
const QStringList &StockArtNames();

// The stock art named by a layout's ArtName ("AV5766.BMP" names AV5766) as a light-grey
// silhouette on white, for a label of width x height pixels at zoom 1. A name the program does
// not carry gives a white picture of that size.
QImage StockArtPicture(const QString &artName, int width, int height);
