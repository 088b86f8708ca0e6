// SPDX-License-Identifier: GPL-3.0-or-later
#include "Traduction.h"

#include "FichierIni.h"
#include "core/Codes.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMutex>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidget>

#include <initializer_list>
#include <optional>

namespace Traduction {

namespace {
const QString Section = QStringLiteral("Interface");
const QString Cle = QStringLiteral("Langue");

std::optional<QLocale> bureau;
TChoix enVigueur = TChoix::Bureau;
bool qtDemande = false;

// Where a text on screen came from: its context and its French source.
struct TOrigine {
    QByteArray contexte, source, precision;
};

// The program's own translator. It answers from the English translation when English is in
// force, and nothing otherwise (the source, French, shows). It also remembers, for every text
// it was asked for, where it came from, so that a change of language can set again the
// texts already on screen without each window keeping its own list.
class TTraducteur : public QTranslator {
public:
    bool anglais = false;
    QTranslator anglaise;

    QString translate(const char* contexte, const char* source, const char* precision,
                      int n) const override {
        QString texte = anglais ? anglaise.translate(contexte, source, precision, n) : QString();
        // Qt's own contexts are Qt's to set again; plural forms are never set as they are.
        if (n < 0 && contexte && source && contexte[0] != 'Q') {
            // Another thread may ask for a text too (Qt allows translate() from any thread).
            const QMutexLocker verrou(&garde);
            origines.insert(texte.isEmpty() ? QString::fromUtf8(source) : texte,
                            {contexte, source, precision});
        }
        return texte;
    }
    bool isEmpty() const override { return false; }

    std::optional<QString> Retraduit(const QString& affiche) const {
        TOrigine o;
        {
            const QMutexLocker verrou(&garde);
            const auto trouvee = origines.constFind(affiche);
            if (trouvee == origines.cend()) return std::nullopt;
            o = *trouvee;
        }
        return QCoreApplication::translate(o.contexte.constData(), o.source.constData(),
                                           o.precision.isEmpty() ? nullptr
                                                                 : o.precision.constData());
    }

    mutable QMutex garde;
    mutable QHash<QString, TOrigine> origines;
};

TTraducteur* Programme() {
    // Lives as long as the program; installed on the application, which it outlives.
    static TTraducteur* traducteur = [] {
        auto* t = new TTraducteur;
        QCoreApplication::installTranslator(t);
        return t;
    }();
    return traducteur;
}

QTranslator& Qt() {
    static QTranslator qt;
    return qt;
}

// What Qt's French lacks (the type column of the file dialogs: "Folder").
QTranslator& ComplementQt() {
    static QTranslator complement;
    return complement;
}

void ChargeQtPour(bool anglais) {
    QCoreApplication::removeTranslator(&Qt());
    QCoreApplication::removeTranslator(&ComplementQt());
    // Qt's texts are English already.
    if (anglais) return;
    if (ComplementQt().isEmpty())
        (void)ComplementQt().load(QStringLiteral(":/traductions/qt_complement_fr.qm"));
    QCoreApplication::installTranslator(&ComplementQt());
    if (Qt().load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Qt());
}

// Sets again, in the language now in force, every text of the object that one of the
// program's translations gave.
void Retraduit(QObject* objet, const TTraducteur& t) {
    static const char* const proprietes[] = {"text",    "title",     "windowTitle",
                                             "toolTip", "statusTip", "placeholderText"};
    // What the player typed is theirs, whatever it says.
    const bool saisie = qobject_cast<QLineEdit*>(objet);
    for (const char* nom : proprietes) {
        if (saisie && qstrcmp(nom, "text") == 0) continue;
        const QVariant valeur = objet->property(nom);
        if (valeur.typeId() != QMetaType::QString) continue;
        const QString avant = valeur.toString();
        if (avant.isEmpty()) continue;
        if (const auto apres = t.Retraduit(avant); apres && *apres != avant)
            objet->setProperty(nom, *apres);
    }
    if (auto* onglets = qobject_cast<QTabWidget*>(objet))
        for (int i = 0; i < onglets->count(); ++i)
            if (const auto apres = t.Retraduit(onglets->tabText(i))) onglets->setTabText(i, *apres);
    if (auto* arbre = qobject_cast<QTreeWidget*>(objet)) {
        QTreeWidgetItem* entete = arbre->headerItem();
        for (int i = 0; entete && i < entete->columnCount(); ++i)
            if (const auto apres = t.Retraduit(entete->text(i))) entete->setText(i, *apres);
    }
}
} // namespace

TChoix Lit(const TFichierIni& ini) {
    const QString valeur = ini.LitTexte(Section, Cle, QString()).toLower();
    if (valeur == QLatin1String("fr")) return TChoix::Francais;
    if (valeur == QLatin1String("en")) return TChoix::Anglais;
    return TChoix::Bureau;
}

bool Ecrit(const QString& chemin, TChoix choix, QString* erreur) {
    TFichierIni ini(chemin);
    ini.EcritTexte(Section, Cle,
                   choix == TChoix::Francais  ? QStringLiteral("fr")
                   : choix == TChoix::Anglais ? QStringLiteral("en")
                                              : QString());
    const bool ok = ini.Enregistre();
    if (erreur) *erreur = ini.Erreur();
    return ok;
}

void FixeBureau(const QLocale& locale) {
    bureau = locale;
}

bool EstAnglais(TChoix choix) {
    if (choix != TChoix::Bureau) return choix == TChoix::Anglais;
    return (bureau ? *bureau : QLocale::system()).language() == QLocale::English;
}

void Applique(TChoix choix) {
    if (!QCoreApplication::instance()) return;
    enVigueur = choix;
    TTraducteur* t = Programme();
    const bool anglais = EstAnglais(choix);
    if (anglais && t->anglaise.isEmpty())
        (void)t->anglaise.load(QStringLiteral(":/traductions/kel_tarvolen_en.qm"));
    // A desktop in the language keeps its own country (dates in its order); another desktop
    // gets the language's usual one.
    const QLocale systeme = bureau ? *bureau : QLocale::system();
    const QLocale::Language langue = anglais ? QLocale::English : QLocale::French;
    QLocale::setDefault(systeme.language() == langue
                            ? systeme
                            : QLocale(langue, anglais ? QLocale::UnitedKingdom : QLocale::France));
    if (t->anglais == anglais) return;
    t->anglais = anglais;
    if (qtDemande) ChargeQtPour(anglais);
    // What is on screen already, in the new language; Qt's widgets set their own texts again
    // on the LanguageChange that follows a change of translators.
    for (QWidget* w : QApplication::allWidgets()) {
        Retraduit(w, *t);
        for (QAction* a : w->actions()) Retraduit(a, *t);
    }
    // Installing the same translator again tells every object of the change.
    QCoreApplication::removeTranslator(t);
    QCoreApplication::installTranslator(t);
}

TChoix Choix() {
    return enVigueur;
}

bool Anglais() {
    return QCoreApplication::instance() && Programme()->anglais;
}

void ChargeQt() {
    if (qtDemande || !QCoreApplication::instance()) return;
    qtDemande = true;
    ChargeQtPour(Anglais());
}

QString Noyau(const char* contexte, const char* texte) {
    return QCoreApplication::translate(contexte, texte);
}

namespace {
bool terminalAnglais = false;

// The language of the first of these environment variables that is set, as Qt reads a
// locale's name; C when none is. QLocale::system() is not asked, so that it is read later.
QLocale::Language LangueDe(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const QString nom = qEnvironmentVariable(variable);
        if (!nom.isEmpty()) return QLocale(nom.section(QLatin1Char('.'), 0, 0)).language();
    }
    return QLocale::C;
}
} // namespace

void AppliqueAuDemarrage(TChoix choix) {
    const bool anglais = choix != TChoix::Bureau
                             ? choix == TChoix::Anglais
                             : LangueDe({"LC_ALL", "LC_MESSAGES", "LANG"}) == QLocale::English;
    terminalAnglais = anglais;
    const QLocale::Language langue = anglais ? QLocale::English : QLocale::French;
    if (!qEnvironmentVariableIsEmpty("LC_ALL") || LangueDe({"LC_TIME", "LANG"}) == langue) return;
    // For Qt only: the programs the game starts (the browser) get the desktop's environment.
    const bool avait = qEnvironmentVariableIsSet("LC_TIME");
    const QByteArray avant = qgetenv("LC_TIME");
    qputenv("LC_TIME", anglais ? "en_GB.UTF-8" : "fr_FR.UTF-8");
    (void)QLocale::system();
    if (avait)
        qputenv("LC_TIME", avant);
    else
        qunsetenv("LC_TIME");
}

QString Terminal(const char* contexte, const char* texte) {
    if (QCoreApplication::instance()) return QCoreApplication::translate(contexte, texte);
    if (terminalAnglais) {
        static QTranslator fichier;
        static const bool lu = fichier.load(QStringLiteral(":/traductions/kel_tarvolen_en.qm"));
        const QString anglais = lu ? fichier.translate(contexte, texte) : QString();
        if (!anglais.isEmpty()) return anglais;
    }
    return QString::fromUtf8(texte);
}

QString Nom(int code) {
    if (code <= Codes::Lac || code >= Codes::NbCodes) return Noyau("Codes", Codes::ZoneInterdite);
    return Noyau("Codes", code > Codes::FaceRouge ? Codes::PrefixeBleu : Codes::PrefixeRouge) +
           Noyau("Codes", Codes::NomsTypes[Codes::Type(code)]);
}

} // namespace Traduction
