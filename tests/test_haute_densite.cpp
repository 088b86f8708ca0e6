// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures at 100 % and 200 %: the generator's pictures at their own size stay exactly as they
// were, each has a twin at twice the size, and on a screen at 200 % the picture controls, the
// icons and the cursors show the twins.
#include "Outils.h"

#include "game/Images.h"
#include "platform/Application.h"
#include "platform/Curseurs.h"
#include "platform/HauteDensite.h"
#include "platform/Image.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

namespace {

QString Res(const QString& nom) {
    return RepertoireConstruction() + QStringLiteral("/res/") + nom;
}

// What a picture looks like, in a form that a change of style changes and a machine does
// not: the picture cut into 8 × 8 cells, each cell's average alpha, red, green and blue (its
// pixels read as ARGB32), 256 bytes in base 64. Anti-aliased edges of rotated shapes can
// come out a unit apart from one processor or library to another; such a unit on a few
// pixels moves no cell's average by more than a fraction.
constexpr int CellulesParCote = 8;

QByteArray Allure(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray allure;
    const int w = image.width(), h = image.height();
    for (int j = 0; j < CellulesParCote; ++j)
        for (int i = 0; i < CellulesParCote; ++i) {
            const int x0 = i * w / CellulesParCote, x1 = (i + 1) * w / CellulesParCote;
            const int y0 = j * h / CellulesParCote, y1 = (j + 1) * h / CellulesParCote;
            qint64 somme[4] = {0, 0, 0, 0};
            const qint64 n = qMax(1, (x1 - x0) * (y1 - y0));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const QRgb c = image.pixel(x, y);
                    somme[0] += qAlpha(c);
                    somme[1] += qRed(c);
                    somme[2] += qGreen(c);
                    somme[3] += qBlue(c);
                }
            for (qint64 v : somme) allure += char((v + n / 2) / n);
        }
    return allure.toBase64();
}

// How far two looks are apart: the largest difference of one channel of one cell.
int Ecart(const QByteArray& a64, const QByteArray& b64) {
    const QByteArray a = QByteArray::fromBase64(a64), b = QByteArray::fromBase64(b64);
    if (a.size() != b.size() || a.isEmpty()) return 256;
    int ecart = 0;
    for (qsizetype k = 0; k < a.size(); ++k)
        ecart = qMax(ecart, qAbs(int(quint8(a[k])) - int(quint8(b[k]))));
    return ecart;
}

// Hot spot of a cursor file (bytes 10 to 13).
QPoint PointChaud(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {-1, -1};
    const QByteArray o = f.readAll();
    if (o.size() < 14) return {-1, -1};
    auto mot = [&o](int i) { return int(quint8(o[i])) | (int(quint8(o[i + 1])) << 8); };
    return {mot(10), mot(12)};
}

// Qt's scale factor is read once, when the application starts: the checks at 200 % run in a
// child process of this test program, started with QT_SCALE_FACTOR=2 and this test alone.
bool ADeuxCentsPourCent() {
    return qApp->devicePixelRatio() == 2.0;
}

::testing::AssertionResult RejoueADeuxCentsPourCent() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess enfant;
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=%1.%2")
                      .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    if (!enfant.waitForFinished(120000)) return ::testing::AssertionFailure() << "délai dépassé";
    const QByteArray sortie = enfant.readAll();
    if (enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0 ||
        !sortie.contains("[  PASSED  ] 1 test"))
        return ::testing::AssertionFailure() << sortie.toStdString();
    return ::testing::AssertionSuccess();
}

// A piece's picture control on a white ground, grabbed at the screen's scale: every pixel is
// the picture's own where the picture is not the key colour, and the ground elsewhere.
void VerifiePion(const QString& relatif, int echelle) {
    SCOPED_TRACE(relatif.toStdString());
    QWidget fond;
    fond.setAutoFillBackground(true);
    QPalette palette = fond.palette();
    palette.setColor(QPalette::Window, Qt::white);
    fond.setPalette(palette);
    fond.resize(43, 43);
    auto* pion = new TImage(&fond);
    pion->FixeTransparent(true);
    pion->setGeometry(0, 0, 43, 43);
    ASSERT_TRUE(pion->ChargeImage(relatif));

    const QString fichier = RepertoireConstruction() + QLatin1Char('/') +
                            (echelle == 1 ? relatif : HauteDensite::NomDouble(relatif));
    const QImage attendue = QImage(fichier).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(attendue.size(), QSize(43 * echelle, 43 * echelle));
    const QImage vue = fond.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(vue.size(), attendue.size());
    const QRgb cle = attendue.pixel(0, attendue.height() - 1);
    int transparents = 0;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x) {
            const QRgb a = attendue.pixel(x, y);
            if (a == cle) ++transparents;
            ASSERT_EQ(vue.pixel(x, y), a == cle ? qRgb(255, 255, 255) : a)
                << "pixel (" << x << ", " << y << ")";
        }
    EXPECT_GT(transparents, 0); // the corners at least
}

void VerifieCurseurs(int echelle) {
    ASSERT_TRUE(Curseurs::ChargeFichier(1, Res(QStringLiteral("pion_rouge_1.cur"))));
    EXPECT_EQ(Curseurs::Image(1).size(), QSize(32 * echelle, 32 * echelle));
    EXPECT_EQ(Curseurs::Image(1).devicePixelRatio(), echelle);
    EXPECT_EQ(Curseurs::Curseur(1).hotSpot(), QPoint(16, 16));
    Curseurs::ChargeMain();
    EXPECT_EQ(Curseurs::Image(Curseurs::Main).size(), QSize(32 * echelle, 32 * echelle));
    EXPECT_EQ(Curseurs::Curseur(Curseurs::Main).hotSpot(), QPoint(10, 1));
}

} // namespace

// The pictures at 100 % keep their size, their kind of pixels and their look. A deliberate
// change of style shows here: the message gives the new look to copy into the table.
TEST(ImagesGenerees, LesImagesA100PourCentGardentLeurAllure) {
    const struct {
        const char* fichier;
        QSize taille;
        int profondeur; // bits per pixel once read
        const char* allure;
    } cas[] = {
#include "allures_images.inc"
    };
    // The averages of cells move by a fraction when a few edge pixels move by a unit; a new
    // colour, shape or layout moves them by far more.
    constexpr int EcartPermis = 3;
    for (const auto& c : cas) {
        QString chemin = QString::fromLatin1(c.fichier);
        if (!chemin.startsWith(QLatin1Char(':')))
            chemin = RepertoireConstruction() + QLatin1Char('/') + chemin;
        SCOPED_TRACE(c.fichier);
        const QImage image(chemin);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.taille);
        EXPECT_EQ(image.depth(), c.profondeur);
        const QByteArray allure = Allure(image);
        EXPECT_LE(Ecart(allure, QByteArray(c.allure)), EcartPermis)
            << "allure : " << allure.toStdString();
    }
}

// The look itself: a unit on a few pixels passes, a changed colour or a moved shape does not.
TEST(ImagesGenerees, LAllureTolereUnPixelPresQueRienDAutre) {
    const QImage source(RepertoireConstruction() + QStringLiteral("/res/pion_rouge_1.bmp"));
    ASSERT_FALSE(source.isNull());
    const QByteArray reference = Allure(source);

    QImage bord = source.convertToFormat(QImage::Format_ARGB32);
    for (int x = 5; x < 38; x += 4) {
        const QRgb c = bord.pixel(x, 3);
        bord.setPixel(x, 3, qRgba(qMin(255, qRed(c) + 1), qGreen(c), qMax(0, qBlue(c) - 1), 255));
    }
    EXPECT_LE(Ecart(reference, Allure(bord)), 3);

    QImage teinte = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < teinte.height(); ++y)
        for (int x = 0; x < teinte.width(); ++x) {
            const QRgb c = teinte.pixel(x, y);
            teinte.setPixel(x, y, qRgba(qRed(c), qGreen(c), qMin(255, qBlue(c) + 40), qAlpha(c)));
        }
    EXPECT_GT(Ecart(reference, Allure(teinte)), 3);

    QImage decale(source.size(), QImage::Format_ARGB32);
    decale.fill(source.pixel(0, source.height() - 1));
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x + 6 < source.width(); ++x) decale.setPixel(x + 6, y, source.pixel(x, y));
    EXPECT_GT(Ecart(reference, Allure(decale)), 3);
}

// Every picture of res/ and every picture compiled into the program (but the tiled texture)
// has its twin at exactly twice its size; the cursors' hot spots double with them.
TEST(ImagesGenerees, ChaqueImageASonDoubleDeuxFoisPlusGrand) {
    QStringList images;
    const QDir res(RepertoireConstruction() + QStringLiteral("/res"));
    for (const QString& nom : res.entryList(QDir::Files))
        if (!nom.contains(QStringLiteral("@2x"))) images << res.filePath(nom);
    const QDir embarque(QStringLiteral(":/embarque"));
    for (const QString& nom : embarque.entryList(QDir::Files))
        if (!nom.contains(QStringLiteral("@2x")) && nom != QStringLiteral("texture.png"))
            images << embarque.filePath(nom);
    ASSERT_GT(images.size(), 50); // the folders were found
    for (const QString& image : images) {
        SCOPED_TRACE(image.toStdString());
        const QString double_ = HauteDensite::NomDouble(image);
        const QImage petite(image), grande(double_);
        ASSERT_FALSE(petite.isNull());
        ASSERT_FALSE(grande.isNull());
        EXPECT_EQ(grande.size(), petite.size() * 2);
        if (image.endsWith(QStringLiteral(".cur"))) {
            EXPECT_EQ(PointChaud(double_), PointChaud(image) * 2);
        }
        // A piece's transparent colour is the same at both sizes.
        if (QFileInfo(image).fileName().startsWith(QStringLiteral("pion_")) &&
            image.endsWith(QStringLiteral(".bmp"))) {
            EXPECT_EQ(grande.pixel(0, grande.height() - 1), petite.pixel(0, petite.height() - 1));
        }
    }
}

TEST(HauteDensite, LeDoubleSeNommeAvecArobase2x) {
    const struct {
        const char* nom;
        const char* double_;
    } cas[] = {{"res/map.bmp", "res/map@2x.bmp"},
               {"/opt/jeu/res/pion_rouge_1.cur", "/opt/jeu/res/pion_rouge_1@2x.cur"},
               {":/embarque/outil_00.png", ":/embarque/outil_00@2x.png"},
               {"jeu.d/image", "jeu.d/image@2x"}};
    for (const auto& c : cas)
        EXPECT_EQ(HauteDensite::NomDouble(QString::fromLatin1(c.nom)),
                  QString::fromLatin1(c.double_));
}

// The icons of the tool bar and the menus hold both sizes: Qt picks the sharp one.
TEST(HauteDensite, UneIconeTientSesDeuxTailles) {
    const QString nom = QStringLiteral(":/embarque/outil_00.png");
    const QIcon icone = HauteDensite::Icone(nom);
    const QImage a100 = icone.pixmap(QSize(16, 16), 1.0).toImage();
    const QImage a200 = icone.pixmap(QSize(16, 16), 2.0).toImage();
    EXPECT_EQ(a100.convertToFormat(QImage::Format_ARGB32),
              QImage(nom).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(a200.convertToFormat(QImage::Format_ARGB32),
              QImage(HauteDensite::NomDouble(nom)).convertToFormat(QImage::Format_ARGB32));
}

// At 100 % a piece shows its own picture with its key colour transparent; at 200 % it shows
// the twin, just as transparent, not the small picture stretched. Cursors likewise.
TEST(HauteDensite, LesControlesMontrentLesImagesDeLeurEcran) {
    const int echelle = ADeuxCentsPourCent() ? 2 : 1;
    for (const char* pion :
         {"res/pion_rouge_1.bmp", "res/pion_bleu_drapeau.bmp", "res/pion_bleu.bmp"})
        VerifiePion(QString::fromLatin1(pion), echelle);
    VerifieCurseurs(echelle);
    if (echelle == 1) {
        EXPECT_TRUE(RejoueADeuxCentsPourCent());
    }
}

// A cursor file is checked when it is loaded (its header) and read whole only when its
// picture is first needed: a start reads 22 bytes of each. A file that turns out not to
// decode then leaves the arrow.
TEST(Curseurs, LeFichierNEstLuQuAuPremierBesoin) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString copie = dossier.filePath("curseur.cur");
    const QByteArray entier = Contenu(Res(QStringLiteral("pion_rouge_1.cur")));
    ASSERT_GT(entier.size(), 22);
    QFile f(copie);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(entier.left(22)); // a whole header, no picture
    f.close();
    EXPECT_TRUE(Curseurs::ChargeFichier(26, copie)) << "the header is all that is checked";
    EXPECT_FALSE(Curseurs::Existe(26)) << "the picture does not decode: the arrow";
    EXPECT_EQ(Curseurs::Curseur(26).shape(), Qt::ArrowCursor);

    // Made whole before its first use, it shows.
    ASSERT_TRUE(Curseurs::ChargeFichier(26, copie));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(entier);
    f.close();
    EXPECT_TRUE(Curseurs::Existe(26));
    EXPECT_EQ(Curseurs::Curseur(26).hotSpot(), QPoint(16, 16));

    // Not a cursor file: refused at once.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(64, 'x'));
    f.close();
    EXPECT_FALSE(Curseurs::ChargeFichier(26, copie));
    EXPECT_FALSE(Curseurs::Existe(26));
    // Back to the program's own cursor for the tests that follow.
    Curseurs::ChargeFichier(26, Application::Chemin(Codes::FichierCurseur(26)));
}
