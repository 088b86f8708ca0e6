// SPDX-License-Identifier: GPL-3.0-or-later
// The network play of the main window, in the network module: the network window, network
// games kept on disk and taken up again, a network game started from a connection. The
// program reaches it through TReseauPrincipal (ModuleReseau.h) and the entry point below.

#include "FenetreInternet.h"
#include "ModuleReseau.h"
#include "Unit3.h"
#include "Unit7.h"
#include "files/Reglages.h"
#include "game/JeuReseau.h"
#include "game/Partie.h"
#include "net/LienInternet.h"
#include "net/Session.h"
#include "platform/Application.h"
#include "platform/Dialogues.h"
#include "platform/FichierIni.h"
#include "platform/Traduction.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace {

class TReseauJeu : public TReseauPrincipal {
public:
    explicit TReseauJeu(TMainWindow* principale) : principale_(principale) {
        // The program's network window is made when it is first opened; its "OK" starts
        // the network game in the program's main window.
        prepare_ = principale_ == MainWindow;
        if (prepare_)
            ReseauWindow.Prepare([this] {
                Traduction::ChargeQt();
                auto* f = new TReseauWindow(principale_);
                Branche(f);
                return f;
            });
    }
    ~TReseauJeu() override {
        // The program's window goes with its main window.
        if (prepare_) ReseauWindow.Oublie();
    }

    void Demande() override {
        internet_demande_ = false;
        ProposeReprise({Codes::CouleurRouge, Codes::CouleurBleue});
    }

    // A game kept on disk is offered first here too; the window opens when none is taken up.
    void DemandeInternet() override {
        internet_demande_ = true;
        ProposeReprise({Codes::CouleurRouge, Codes::CouleurBleue});
    }

    void OuvreInternet() {
        if (!internet_) {
            Traduction::ChargeQt();
            internet_ = new TInternetWindow(principale_);
            internet_->quandLance = [this](std::unique_ptr<Reseau::TSession> session) {
                CommenceJeu(std::move(session));
            };
        }
        internet_->Ouvre();
    }

    void SuitPartie(TPartie* partie) override {
        // The network window listens for the guest of a hosted game that lost its
        // connection, and for nothing once another game (or none) has taken its place.
        if (TReseauWindow* f = FenetreActive()) {
            TJeuReseau* jeu = TJeuReseau::De(partie);
            f->SuitPartie(jeu ? &jeu->Session() : nullptr);
        }
    }

    void PartieTerminee() override {
        if (TReseauWindow* f = FenetreActive()) f->PartieTerminee();
    }

    void FixeFenetre(TReseauWindow* fenetre) override {
        fenetre_ = fenetre;
        Branche(fenetre);
    }

private:
    // This window's network window: its own, or the program's. The program's is made when
    // it is first opened (`ouvrir`); until then it has nothing to follow.
    TReseauWindow* FenetreActive(bool ouvrir = false) {
        if (fenetre_) return fenetre_;
        if (principale_ != MainWindow) return nullptr;
        return ouvrir ? ReseauWindow.Fenetre() : ReseauWindow.SiFaite();
    }

    // Its "OK" starts the game in this main window.
    void Branche(TReseauWindow* fenetre) {
        if (!fenetre) return;
        fenetre->quandLance = [this](std::unique_ptr<Reseau::TSession> session) {
            CommenceJeu(std::move(session));
        };
    }

    // The window the player asked for: the network window, or the one of play through the
    // Internet.
    void OuvreFenetre() {
        if (internet_demande_) return OuvreInternet();
        if (TReseauWindow* f = FenetreActive(true)) f->Ouvre();
    }

    // A game between two computers kept on disk and not over is offered first (the roles
    // still to look at: red's file, blue's); the network window opens when none is taken up.
    void ProposeReprise(std::vector<int> roles) {
        // A network game still going here is the one the window brings back.
        if (const TJeuReseau* jeu = TJeuReseau::De(principale_->Partie.get())) {
            const Reseau::TEtat etat = jeu->Session().Partie().Etat();
            if (etat != Reseau::TEtat::Finie && etat != Reseau::TEtat::Rompue &&
                etat != Reseau::TEtat::Forfait)
                return OuvreFenetre();
        }
        const QPointer<TMainWindow> moi(principale_);
        while (!roles.empty()) {
            const int couleur = roles.front();
            roles.erase(roles.begin());
            std::optional<TJeuReseau::TRelue> relue = TJeuReseau::Relit(couleur);
            if (!relue) continue;
            const QString fichier = QFileInfo(TJeuReseau::Fichier(couleur)).fileName();
            if (!relue->partie) {
                // Never lost: set aside under another name, and the player is told.
                TJeuReseau::MetDeCote(couleur);
                Dialogues::Avertit(
                    QCoreApplication::translate("TReseauPrincipal",
                                                "La partie en réseau gardée dans « %1 » ne peut "
                                                "pas être reprise : %2\nLe fichier est mis de "
                                                "côté sous le nom « %1.abime ».")
                        .arg(fichier, relue->erreur),
                    [this, moi, roles] {
                        if (moi) ProposeReprise(roles);
                    });
                return;
            }
            // A game whose play never began, or that is over, has nothing to take up.
            if (!relue->partie->EnCours()) {
                TJeuReseau::Efface(couleur);
                continue;
            }
            const QString texte =
                couleur == Codes::CouleurRouge
                    ? QCoreApplication::translate(
                          "TReseauPrincipal", "Une partie en réseau n'est pas finie (vous étiez le "
                                              "serveur, rouge). La reprendre ?")
                    : QCoreApplication::translate(
                          "TReseauPrincipal", "Une partie en réseau n'est pas finie (vous étiez le "
                                              "client, bleu). La reprendre ?");
            auto gardee = std::make_shared<TJeuReseau::TRelue>(std::move(*relue));
            Dialogues::Demande(texte, [this, moi, gardee, couleur, roles](bool oui) {
                if (!moi) return;
                if (!oui) {
                    TJeuReseau::Efface(couleur);
                    gardee->verrou.reset();
                    ProposeReprise(roles);
                    return;
                }
                // The game takes the file's lock for itself.
                gardee->verrou.reset();
                Reprend(std::move(gardee->partie), gardee->note);
            });
            return;
        }
        OuvreFenetre();
    }

    // Takes up a game read back from disk: the host listens for its guest, the guest
    // connects to the host it had.
    void Reprend(std::unique_ptr<Reseau::TPartieReseau> partie, const QByteArray& note) {
        if (!partie) return;
        const int couleur = partie->Couleur();
        auto session = std::make_unique<Reseau::TSession>(std::move(partie));
        session->FixeNote(note);
        CommenceJeu(std::move(session));
        TJeuReseau* jeu = TJeuReseau::De(principale_->Partie.get());
        // A game through a message server finds its other side there again.
        if (jeu && Reseau::Internet::TLienInternet::Reprend(jeu->Session())) return;
        TReseauWindow* fenetre = FenetreActive(true);
        if (!jeu || !fenetre) return;
        if (couleur == Codes::CouleurRouge)
            fenetre->AttendReprise(&jeu->Session());
        else
            fenetre->RepriseClient(&jeu->Session());
    }

    // A game against another computer, on a connection the network window set up.
    void CommenceJeu(std::unique_ptr<Reseau::TSession> session) {
        if (!session) return;
        const TFichierIni ini(
            Application::FichierDonnees(QString::fromLatin1(Reglages::NomFichier)));
        session->FixeDelais(Reglages::LitDelaiReponse(ini) * 1000,
                            Reglages::LitDelaiAbsence(ini) * 1000);
        principale_->ActiveStatistiques(false);
        principale_->ActiveSauvegarde(false);
        TMainWindow* principale = principale_;
        principale_->RemplacePartie([principale, &session] {
            return TJeuReseau::NouvellePartie(principale, std::move(session));
        });
    }

    TMainWindow* principale_;
    TReseauWindow* fenetre_ = nullptr;
    QPointer<TInternetWindow> internet_; // a child of the main window
    bool internet_demande_ = false;      // the last command was "Jouer par Internet ..."
    bool prepare_ = false;               // this main window's network window is the program's
};

} // namespace

extern "C" Q_DECL_EXPORT TReseauPrincipal* kt_reseau_principal(TMainWindow* fenetre) {
    return new TReseauJeu(fenetre);
}
