// Pictures at 100 % and 200 %: the generator's pictures at their own size stay exactly as they
// were, each has a twin at twice the size, and on a screen at 200 % the picture controls, the
// icons and the cursors show the twins.
#include "Outils.h"

#include "platform/Curseurs.h"
#include "platform/HauteDensite.h"
#include "platform/Image.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QWidget>

namespace {

QString Res(const QString& nom) {
    return RepertoireConstruction() + QStringLiteral("/res/") + nom;
}

// SHA-256 of a file's bytes, or of a PNG's pixels (the compressed bytes of a PNG may vary
// with the library's version, its pixels may not).
QByteArray Empreinte(const QString& chemin) {
    if (chemin.endsWith(QStringLiteral(".png"))) {
        const QImage image = QImage(chemin).convertToFormat(QImage::Format_ARGB32);
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (int y = 0; y < image.height(); ++y)
            h.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                     image.width() * 4));
        return h.result().toHex();
    }
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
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

// The pictures at 100 % are byte for byte those the generator drew before the pictures at
// 200 % existed. A deliberate change of style updates these sums.
TEST(ImagesGenerees, LesImagesA100PourCentRestentLesMemes) {
    const struct {
        const char* fichier;
        const char* empreinte;
    } cas[] = {
        {"res/map.bmp", "06b87b03da920017488d7d0c320eff52ffa079e0001f474220b098936de7cc94"},
        {"res/map_reserve.bmp", "7244a1d38ea3d763dac3d6f8f97ac09552a1abb66a4d0512c594bec16103f2c7"},
        {"res/change_rouge.bmp",
         "b331a831bc3a8e7ebf5f27f2a6bd0d14e6c4d4545c8777b9b6d2da12b1380315"},
        {"res/change_bleu.bmp", "5631ce5d25b216e7cdebadc9a61403e181a9e01552e98b7ad5f9182498178e86"},
        {"res/pion_rouge_1.bmp",
         "d0339c6caaf61e06f566606f45de22cb2663ff30431529ba3fb3f4ed1f1d62b7"},
        {"res/pion_bleu_9.bmp", "95c9b6d8385d0f0e2f04ae9d8c9a136d4141cf4cef5ecb319720a66bce6c33d9"},
        {"res/pion_bleu.bmp", "e8f79bce7787ddddd73ffbf86c8211ece388404780dfddb4150297f84dea4f65"},
        {"res/pion_vide.bmp", "b3e09bf43b1ec5d665ef9f0a1143d5bda8f3c988e8c4127e1ee561408d7a6df7"},
        {"res/pion_rouge_espion.cur",
         "d6f74a005c5638ebb5318a83b168c968a4688270b97739f3d8b0645ac21364ac"},
        {"res/splashscreen.bmp",
         "4593f376843aea6ac84ad4f3babb3e983c7cc54919be660aafd38759d7d24e0b"},
        {":/embarque/outil_00.png",
         "0f45e4b6312011148bc87032d271abc006ed3bc41a4fbd165880716b4b59a158"},
        {":/embarque/outil_13.png",
         "ea24deb29c9903c8e71e56b9917be0831ef2d1c91396b523aeb9e3af935db55c"},
        {":/embarque/icone.png",
         "240bcf72e5db70d51bf1afa39ab5e0b90d36afaec8cf36aa136add0f3eddeb9d"},
        {":/embarque/curseur_main.cur",
         "a837a619d8f67477ee7f8db8933c1f2035681361b8de24f80406fa44c6970a7b"},
    };
    for (const auto& c : cas) {
        QString chemin = QString::fromLatin1(c.fichier);
        if (!chemin.startsWith(QLatin1Char(':')))
            chemin = RepertoireConstruction() + QLatin1Char('/') + chemin;
        EXPECT_EQ(Empreinte(chemin), QByteArray(c.empreinte)) << c.fichier;
    }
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
