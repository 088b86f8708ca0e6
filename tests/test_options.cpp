#include "Outils.h"
#include "platform/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QDir>
#include <QFile>
#include <QTimer>

using Dialogues::TIcone;

namespace {

class Options : public TFenetresTest {
protected:
    QString CheminIni() const { return dossier.filePath("kel_tarvolen.ini"); }
    std::string ContenuIni() const {
        QFile f(CheminIni());
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<absent>";
    }
    // Starts with no settings file at all.
    void DemarreSansFichier() {
        ASSERT_TRUE(Demarrage::CreeFenetres());
        demarre = true;
    }
};

// A settings file the program cannot read is reported once, naming it; the defaults apply
// and the file is kept as it was.
TEST_F(Options, FichierNonTexteOuTropGrandSignaleUneFois) {
    const QByteArray utf16("\xFF\xFE[\0I\0n\0t\0e\0r\0f\0a\0c\0e\0]\0\r\0\n\0", 28);
    struct TCas {
        const char* nom;
        QByteArray contenu;
        const char* raison;
    };
    const TCas cas[] = {
        {"UTF-16", utf16 + QByteArray("S\0h\0o\0w\0L\0o\0g\0o\0=\0\x30\0", 22),
         "n'est pas un fichier texte"},
        {"too large", "[Interface]\r\nShowLogo=0\r\n" + QByteArray(1024 * 1024, ';'),
         "dépasse 1 Mo"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        repondeur.messages.clear();
        Demarre(c.contenu);
        ASSERT_EQ(repondeur.messages.size(), 1);
        const Dialogues::TMessage& m = repondeur.messages[0];
        EXPECT_TRUE(m.texte.contains(c.raison)) << m.texte.toStdString();
        EXPECT_TRUE(m.texte.contains(QDir::toNativeSeparators(CheminIni())));
        EXPECT_EQ(m.titre, "Erreur");
        EXPECT_EQ(m.icone, TIcone::Erreur);
        // The defaults, the logo included.
        EXPECT_TRUE(MainWindow->LitShowLogo());
        EXPECT_EQ(MainWindow->LitReplaySpeed(), 5);
        EXPECT_EQ(ContenuIni(), c.contenu.toStdString());
        Demarrage::DetruitFenetres();
        demarre = false;
    }
}

} // namespace
