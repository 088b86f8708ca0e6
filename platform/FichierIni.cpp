// SPDX-License-Identifier: GPL-3.0-or-later
#include "FichierIni.h"

#include "FichierSur.h"
#include "Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <limits>
#include <optional>

namespace {

bool EstBlanc(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r';
}

QString Rogne(QStringView texte) {
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && EstBlanc(texte[debut])) ++debut;
    while (fin > debut && EstBlanc(texte[fin - 1])) --fin;
    return texte.mid(debut, fin - debut).toString();
}

// What we write must stay on its line and read back the same.
QString SurUneLigne(const QString& texte) {
    QString ligne = texte;
    ligne.replace(u'\r', u' ').replace(u'\n', u' ');
    return Rogne(ligne);
}

bool MemeNom(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int ValeurChiffre(QChar c, int base) {
    const char16_t u = c.unicode();
    int valeur = base; // not a digit
    if (u >= u'0' && u <= u'9')
        valeur = u - u'0';
    else if (u >= u'a' && u <= u'f')
        valeur = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        valeur = u - u'A' + 10;
    return valeur < base ? valeur : -1;
}

// By hand rather than QString::toInt: base 0 would read "010" as octal, and base 10 lets
// through things players never write (inner blanks, non-ASCII digits). The whole number is
// read however many digits it has; beyond what 64 bits hold it stays at the nearest limit, so
// that a caller who keeps a setting within a range brings it to the right end of that range.
std::optional<qint64> Nombre(QStringView texte) {
    int base = 10;
    bool negatif = false;
    if (texte.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        texte = texte.mid(2);
    } else if (texte.startsWith(u'-') || texte.startsWith(u'+')) {
        negatif = texte.startsWith(u'-');
        texte = texte.mid(1);
    }
    if (texte.isEmpty()) return std::nullopt;
    // Counted as a negative number, whose range reaches one further.
    constexpr qint64 plusPetit = std::numeric_limits<qint64>::min();
    qint64 valeur = 0;
    for (QChar c : texte) {
        const int chiffre = ValeurChiffre(c, base);
        if (chiffre < 0) return std::nullopt;
        if (valeur < (plusPetit + chiffre) / base)
            valeur = plusPetit;
        else
            valeur = valeur * base - chiffre;
    }
    if (negatif) return valeur;
    return valeur == plusPetit ? std::numeric_limits<qint64>::max() : -valeur;
}

// The marks some editors put at the start of a text file.
constexpr char MarqueUtf8[] = "\xEF\xBB\xBF";
constexpr char MarqueUtf16Le[] = "\xFF\xFE";
constexpr char MarqueUtf16Be[] = "\xFE\xFF";

} // namespace

TFichierIni::TFichierIni(const QString& chemin) : chemin_(chemin) {
    QFile fichier;
    if (!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink()) return;
    // Only a regular file is read: a named pipe would hold the start-up for ever.
    if (!FichierSur::OuvreEnLecture(fichier, chemin, &erreur_)) {
        etat_ = TEtat::Illisible;
        return;
    }
    // One byte more than allowed is enough to know, whatever size() says.
    const QByteArray contenu = fichier.read(TailleMax + 1);
    if (contenu.isEmpty() && fichier.error() != QFileDevice::NoError) {
        etat_ = TEtat::Illisible;
        erreur_ = fichier.errorString();
        return;
    }
    AnalyseContenu(contenu);
}

TFichierIni::TFichierIni(const QString& chemin, QByteArrayView contenu) : chemin_(chemin) {
    AnalyseContenu(contenu);
}

void TFichierIni::AnalyseContenu(QByteArrayView contenu) {
    if (contenu.size() > TailleMax) {
        etat_ = TEtat::TropGrand;
        return;
    }
    // UTF-16 and UTF-32 hold zero bytes in any text with Latin letters, with or without their
    // mark; so do binary files. Neither is a settings file we can read or rewrite.
    if (contenu.startsWith(MarqueUtf16Le) || contenu.startsWith(MarqueUtf16Be) ||
        contenu.contains('\0')) {
        etat_ = TEtat::PasDuTexte;
        return;
    }
    etat_ = TEtat::Lu;
    if (contenu.startsWith(MarqueUtf8)) {
        // Saved as UTF-8 by an editor: read and rewritten as such, mark included.
        utf8_ = true;
        contenu = contenu.sliced(3);
    }
    // In Windows-1252 the file is decoded in one go: every byte is one character, so a line
    // has the same place in the bytes and in the text.
    const QString texte = utf8_ ? QString() : Windows1252::Decode(contenu);
    // Lines end with CR LF, LF or a lone CR.
    qsizetype debut = 0;
    while (debut < contenu.size()) {
        qsizetype fin = debut;
        while (fin < contenu.size() && contenu[fin] != '\n' && contenu[fin] != '\r') ++fin;
        const QByteArray octets = contenu.sliced(debut, fin - debut).toByteArray();
        lignes_.append(utf8_ ? Analyse(octets)
                             : Analyse(octets, QStringView(texte).sliced(debut, fin - debut)));
        if (fin + 1 < contenu.size() && contenu[fin] == '\r' && contenu[fin + 1] == '\n') ++fin;
        debut = fin + 1;
    }
}

QString TFichierIni::Decode(QByteArrayView octets) const {
    return utf8_ ? QString::fromUtf8(octets) : Windows1252::Decode(octets);
}

QByteArray TFichierIni::Encode(const QString& texte) const {
    return utf8_ ? texte.toUtf8() : Windows1252::Encode(texte);
}

TFichierIni::TLigne TFichierIni::Analyse(const QByteArray& octets) const {
    return Analyse(octets, Decode(octets));
}

TFichierIni::TLigne TFichierIni::Analyse(const QByteArray& octets, QStringView brut) {
    TLigne ligne;
    ligne.octets = octets;
    const QString texte = Rogne(brut);
    if (texte.isEmpty()) ligne.genre = gVide;
    if (texte.isEmpty() || texte.startsWith(u';') || texte.startsWith(u'#')) return ligne;
    if (texte.startsWith(u'[')) {
        const qsizetype fin = texte.indexOf(u']');
        if (fin > 0) {
            ligne.genre = gSection;
            ligne.nom = Rogne(QStringView(texte).mid(1, fin - 1));
        }
        return ligne;
    }
    const qsizetype egal = texte.indexOf(u'=');
    if (egal > 0) {
        ligne.genre = gCle;
        ligne.nom = Rogne(QStringView(texte).left(egal));
        ligne.valeur = Rogne(QStringView(texte).mid(egal + 1));
    }
    return ligne;
}

qsizetype TFichierIni::ChercheCle(const QString& section, const QString& cle) const {
    // Lines before the first section belong to the section with no name. A section that
    // appears twice is searched in both places, in file order.
    bool dedans = section.isEmpty();
    for (qsizetype i = 0; i < lignes_.size(); ++i) {
        const TLigne& ligne = lignes_[i];
        if (ligne.genre == gSection)
            dedans = MemeNom(ligne.nom, section);
        else if (dedans && ligne.genre == gCle && MemeNom(ligne.nom, cle))
            return i;
    }
    return -1;
}

qsizetype TFichierIni::PlacePourNouvelleCle(const QString& section) const {
    qsizetype debut = 0; // first line of the section's first block, after its header
    if (!section.isEmpty()) {
        debut = -1;
        for (qsizetype i = 0; i < lignes_.size() && debut < 0; ++i)
            if (lignes_[i].genre == gSection && MemeNom(lignes_[i].nom, section)) debut = i + 1;
        if (debut < 0) return -1;
    }
    qsizetype derniereCle = -1, dernierTexte = -1;
    for (qsizetype i = debut; i < lignes_.size() && lignes_[i].genre != gSection; ++i) {
        if (lignes_[i].genre == gCle) derniereCle = i;
        if (lignes_[i].genre != gVide) dernierTexte = i;
    }
    // After the last key; in a section without keys, after what it holds (its header, or the
    // comments at the top of the file), never among the blank lines before the next section.
    if (derniereCle >= 0) return derniereCle + 1;
    return dernierTexte >= 0 ? dernierTexte + 1 : debut;
}

QString TFichierIni::LitTexte(const QString& section, const QString& cle,
                              const QString& defaut) const {
    const qsizetype i = ChercheCle(Rogne(section), Rogne(cle));
    return i < 0 ? defaut : lignes_[i].valeur;
}

std::optional<qint64> TFichierIni::LitNombre(const QString& section, const QString& cle) const {
    const qsizetype i = ChercheCle(Rogne(section), Rogne(cle));
    return i < 0 ? std::nullopt : Nombre(lignes_[i].valeur);
}

int TFichierIni::LitEntier(const QString& section, const QString& cle, int defaut) const {
    const std::optional<qint64> nombre = LitNombre(section, cle);
    if (!nombre || *nombre < std::numeric_limits<int>::min() ||
        *nombre > std::numeric_limits<int>::max())
        return defaut;
    return int(*nombre);
}

bool TFichierIni::LitBooleen(const QString& section, const QString& cle, bool defaut) const {
    const std::optional<qint64> nombre = LitNombre(section, cle);
    return nombre ? *nombre != 0 : defaut;
}

void TFichierIni::EcritTexte(const QString& section, const QString& cle, const QString& valeur) {
    const QString nomSection = SurUneLigne(section);
    const QString nomCle = SurUneLigne(cle);
    const QString texte = SurUneLigne(valeur);
    // Names the file could not give back would make every save add one more line.
    Q_ASSERT(!nomSection.contains(u']'));
#ifndef QT_NO_DEBUG
    const TLigne essai = Analyse(Encode(nomCle + u'='));
    Q_ASSERT(essai.genre == gCle && essai.nom == nomCle);
#endif

    const qsizetype existante = ChercheCle(nomSection, nomCle);
    if (existante >= 0) {
        // The key keeps the spelling the file gives it. The program writes back all its
        // settings at once: a value that did not change leaves the player's line alone.
        TLigne& ligne = lignes_[existante];
        const TLigne nouvelle = Analyse(Encode(ligne.nom + u'=' + texte));
        if (nouvelle.valeur != ligne.valeur) ligne = nouvelle;
        return;
    }
    const TLigne nouvelle = Analyse(Encode(nomCle + u'=' + texte));
    const qsizetype place = PlacePourNouvelleCle(nomSection);
    if (place >= 0) {
        lignes_.insert(place, nouvelle);
        return;
    }
    if (!lignes_.isEmpty() && lignes_.last().genre != gVide) lignes_.append(Analyse(QByteArray()));
    lignes_.append(Analyse(Encode(u'[' + nomSection + u']')));
    lignes_.append(nouvelle);
}

void TFichierIni::EcritEntier(const QString& section, const QString& cle, int valeur) {
    EcritTexte(section, cle, QString::number(valeur));
}

void TFichierIni::EcritBooleen(const QString& section, const QString& cle, bool valeur) {
    EcritTexte(section, cle, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray TFichierIni::Contenu() const {
    QByteArray contenu = utf8_ ? QByteArray(MarqueUtf8) : QByteArray();
    for (const TLigne& ligne : lignes_) contenu += ligne.octets + "\r\n";
    return contenu;
}

bool TFichierIni::Enregistre() {
    if (etat_ != TEtat::Absent && etat_ != TEtat::Lu) {
        // What we could not read, we do not replace: the player keeps the file as it is.
        erreur_ = QCoreApplication::translate(
            "TFichierIni", "le fichier n'a pas pu être lu, il est laissé tel quel");
        return false;
    }
    const QByteArray contenu = Contenu();

    // Written whole or not at all: a full disk leaves the previous file as it was.
    if (!FichierSur::EcritEntier(chemin_, contenu, &erreur_)) return false;
    erreur_.clear();
    etat_ = TEtat::Lu;
    return true;
}
