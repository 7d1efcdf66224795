// shell/product_picture.h -- the About dialog's picture: the toy engine and
// its wagons on a curve of beech track, painted in the game's own look.
#pragma once

#include <QImage>
#include <QSize>

QImage paintProductPicture(QSize size);
