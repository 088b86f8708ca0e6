// SPDX-License-Identifier: GPL-3.0-or-later
#include "HauteDensite.h"

#include <QBitmap>
#include <QFileInfo>
#include <QImage>

namespace HauteDensite {

QString NomDouble(const QString& chemin) {
    // The extension is what follows the last dot of the file name, not of a folder.
    const qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
    const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
    if (point <= barre + 1) return chemin + QStringLiteral("@2x");
    return chemin.left(point) + QStringLiteral("@2x") + chemin.mid(point);
}

QString Fichier(const QString& chemin, bool haute) {
    if (haute) {
        const QString double_ = NomDouble(chemin);
        if (QFileInfo::exists(double_)) return double_;
    }
    return chemin;
}

QPixmap Image(const QString& chemin, bool transparent, bool haute) {
    const QString fichier = Fichier(chemin, haute);
    QImage img(fichier);
    if (img.isNull()) return {};
    img.setDevicePixelRatio(fichier == chemin ? 1.0 : 2.0);
    QPixmap pm = QPixmap::fromImage(img);
    if (transparent) {
        // The colour of the bottom-left pixel is the transparent colour.
        const QColor cle = img.pixelColor(0, img.height() - 1);
        pm.setMask(pm.createMaskFromColor(cle, Qt::MaskInColor));
    }
    return pm;
}

QIcon Icone(const QString& chemin) {
    QIcon icone(chemin);
    const QString double_ = NomDouble(chemin);
    if (QFileInfo::exists(double_)) icone.addFile(double_);
    return icone;
}

} // namespace HauteDensite
