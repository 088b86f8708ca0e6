#include "Outils.h"

#include "platform/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QCoreApplication>
#include <QFile>

using namespace Dialogues;

TReponse TRepondeurTest::Message(const TMessage& m) {
    messages.append(m);
    if (m.boutons == TBoutons::Ok) return TReponse::Ok;
    return reponses.isEmpty() ? TReponse::Oui : reponses.takeFirst();
}

QString TRepondeurTest::Fichier(const TChoixFichier&) {
    return fichiers.isEmpty() ? QString() : fichiers.takeFirst();
}

int TRepondeurTest::Modal(QDialog* fenetre) {
    modales.append(fenetre);
    return QDialog::Accepted;
}

bool TRepondeurTest::OuvreUrl(const QUrl& url) {
    urls.append(url);
    return true;
}

QStringList TRepondeurTest::Textes() const {
    QStringList t;
    for (const auto& m : messages) t << m.texte;
    return t;
}

QString RepertoireConstruction() { return QCoreApplication::applicationDirPath(); }

void TFenetresTest::SetUp() {
    ASSERT_TRUE(dossier.isValid());
    for (const char* sous : {"res", "hlp"})
        QFile::link(RepertoireConstruction() + "/" + sous, dossier.filePath(sous));
    Application::FixeRepertoire(dossier.path());
    Dialogues::FixeRepondeur(&repondeur);
}

void TFenetresTest::Demarre(const QByteArray& ini) {
    QFile f(dossier.filePath("kel_tarvolen.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ini);
    f.close();
    ASSERT_TRUE(Demarrage::CreeFenetres());
    demarre = true;
}

void TFenetresTest::TearDown() {
    if (demarre) Demarrage::DetruitFenetres();
    Dialogues::FixeRepondeur(nullptr);
    Application::FixeRepertoire(RepertoireConstruction());
}
