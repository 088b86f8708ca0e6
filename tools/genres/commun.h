// SPDX-License-Identifier: GPL-3.0-or-later
// Kel Tarvolen — picture generator: shared helpers.
#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QString>

#include <cstdint>

class QPainter;

namespace kt {

// Key colour of every picture that stands on the board: the game turns it
// transparent (it reads the key from the bottom-left pixel).
inline constexpr QRgb kCouleurCle = 0xFFFF00FFu;

enum class Camp { Rouge, Bleu };

// High-density screens: every picture also exists drawn at twice the size, named with
// "@2x" before its extension ("map.bmp" and "map@2x.bmp"), which the game picks at a
// screen scale above 100 %.
inline constexpr int kDouble = 2;
QString nomDouble(const QString& nom);
// The file name of a picture drawn at a scale of 1 or kDouble.
inline QString nomEchelle(const QString& nom, int echelle) {
    return echelle == 1 ? nom : nomDouble(nom);
}

inline QString nomCamp(Camp camp) {
    return camp == Camp::Rouge ? QStringLiteral("rouge") : QStringLiteral("bleu");
}
inline Camp autreCamp(Camp camp) {
    return camp == Camp::Rouge ? Camp::Bleu : Camp::Rouge;
}

// The tones of one side, from the lightest to the darkest.
struct Teinte {
    QColor eclat;   // highlight
    QColor clair;   // light face
    QColor moyen;   // main face colour
    QColor fonce;   // shadowed face
    QColor contour; // outline
};
Teinte teinte(Camp camp);

// Gold used for insignia, frames and titles.
inline const QColor kOr{0xF6, 0xCF, 0x57};
inline const QColor kOrClair{0xFF, 0xEE, 0xA8};
inline const QColor kOrFonce{0x8A, 0x5E, 0x0B};

// "DejaVu Sans" at a given pixel size.
QFont police(double pixels, bool gras = true, bool italique = false);

// A transparent ARGB32 premultiplied picture.
QImage imageVide(int largeur, int hauteur);

// Sets a painter up for smooth drawing.
void lisser(QPainter& p);

// Deterministic pseudo-random value in [0, 1) for an integer triple.
double hasard(std::uint32_t x, std::uint32_t y, std::uint32_t graine);

// Five-pointed star, point up.
QPainterPath etoile(QPointF centre, double rayon, double creux = 0.45);

// Text as a path, centred on a point (visual centre of the ink).
QPainterPath texteCentre(const QString& texte, const QFont& f, QPointF centre);

// Builds a key-coloured picture: inside the hard-edged mask (non antialiased
// rendering of `forme`), the antialiased drawing `dessin` laid over `fond`;
// outside, the key colour. The key colour never appears inside.
QImage decouper(const QImage& dessin, const QPainterPath& forme, QColor fond);

// Replaces any accidental key-coloured pixel by a near colour.
void chasserCle(QImage& image);

// Writes the pictures into the two output folders and remembers failures.
class Ecrivain {
public:
    Ecrivain(const QString& res, const QString& emb, const QString& icones);
    bool preparer();
    void bmp(const QString& nom, const QImage& image); // into res
    void curseurRes(const QString& nom, const QImage& image, QPoint chaud);
    void curseurEmb(const QString& nom, const QImage& image, QPoint chaud);
    void png(const QString& nom, const QImage& image);   // into emb
    void icone(const QString& nom, const QImage& image); // into the desktop icons folder
    bool reussi() const { return m_ok; }
    int nombre() const { return m_nombre; }

private:
    void ecrireOctets(const QDir& dossier, const QString& nom, const QByteArray& octets);
    void echec(const QString& message);
    QDir m_res, m_emb, m_icones;
    bool m_ok = true;
    int m_nombre = 0;
};

// Windows cursor file bytes (ICO container patched to type 2 with a hotspot).
QByteArray octetsCurseur(const QImage& image, QPoint chaud);

} // namespace kt
