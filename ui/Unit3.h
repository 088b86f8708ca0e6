// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Reglages.h"
#include "game/Interface.h"
#include "platform/Dialogues.h"

#include <QIcon>
#include <QMainWindow>
#include <QVector>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TPartie;
class TCoolBar;
class TReseauPrincipal;
class TReseauWindow;

// The main window: menu bar, tool bar, the board area, the placement buttons and the
// status bar. It owns the game in progress and the settings.
class TMainWindow : public QMainWindow, public TFenetreJeu {
    Q_OBJECT
public:
    TMainWindow();
    ~TMainWindow() override;

    // Every picture the board needs is there and reads as a picture, or this throws with a
    // message naming the first that does not (or the folder the program may not read).
    void VerifieImages() const;

    // The game in progress, if any. Only RemplacePartie replaces or destroys it.
    std::unique_ptr<TPartie> Partie;
    QString RepertoireProgramme;

    // Destroys the game in progress (its history log closes its file), then makes the next
    // one with fabrique (none when fabrique is empty).
    void RemplacePartie(const std::function<std::unique_ptr<TPartie>()>& fabrique);

    // The client area, below the menu bar, where the board and its pieces stand.
    QWidget* ZoneClient() const { return Zone; }
    void InsereControle(QWidget* controle) override;
    void RetireControle(QWidget* controle) override;
    std::vector<std::unique_ptr<TPion>>& PionsDeRechange() override { return Rechange; }
    void FixeTailleClient(int largeur, int hauteur) override;
    QSize TailleClient() const;
    void Centre() override;
    void FixeTexteEtat(const QString& texte) override;
    QString LitTexteEtat() const;

    void NouveauJeu();
    // The network window this main window opens (by default the program's one); its "OK"
    // starts the game here.
    void FixeFenetreReseau(TReseauWindow* fenetre);
    // This window's network play, made (and its module loaded) at the first call; none when
    // the module cannot be loaded, the reason in French in `erreur`.
    TReseauPrincipal* PartReseau(QString* erreur = nullptr);
    void ActiveStatistiques(bool actif) override;
    void ActiveSauvegarde(bool actif) override;
    void EtatReplay(const TEtatReplay& etat) override;
    void ErreurFormat() override;
    Dialogues::TChoixFichier* ChoixHistorique() override { return &SDReplay; }
    bool ConfirmeQuitter();
    void EtatPlacement(const TEtatPlacement& etat) override;
    void OKClick();
    QString LitRepertoireProgramme() const override { return RepertoireProgramme; }
    void AfficheCombat(int attaquant, int defenseur, int vainqueur,
                       std::function<void()> fermee) override;
    void SignaleErreur(const QString& texte) override;
    void AfficheVainqueur(int unite, int drapeau) override;
    void AfficheBlocage(int couleurVainqueur) override;
    void AfficheForfait(int couleurVainqueur, const QString& texte) override;
    void EtatReseau(bool abandonner, bool reclamer) override;

    // The settings as one value: the settings file and the options dialog read and write
    // them whole, and FixeReglages applies them (the tool bar's look, the replay's timer, the
    // centring of the window, the computer's level).
    const TReglages& LitReglages() const { return ReglagesEnCours; }
    void FixeReglages(const TReglages& reglages);
    // One setting at a time, applied the same way.
    void FixeToolbarStyle(bool plat);
    bool LitToolbarStyle() const { return ReglagesEnCours.ToolbarStyle; }
    void FixeShowLogo(bool montrer) { ReglagesEnCours.ShowLogo = montrer; }
    bool LitShowLogo() const { return ReglagesEnCours.ShowLogo; }
    void FixeConfirmExit(bool confirmer) { ReglagesEnCours.ConfirmExit = confirmer; }
    bool LitConfirmExit() const { return ReglagesEnCours.ConfirmExit; }
    void FixeReplay(int style, const QString& fichier);
    // The history style; the file name too when fichier is given.
    int LitReplay(QString* fichier = nullptr) const override;
    void FixeReplaySpeed(int n);
    int LitReplaySpeed() const { return ReglagesEnCours.ReplaySpeed; }
    void FixeRecentrer(bool recentrer);
    bool LitRecentrer() const override { return ReglagesEnCours.Recentrer; }
    // The computer's level, 0 Facile, 1 Moyen, 2 Difficile (any other value is Moyen); the
    // "Jeu ▸ Niveau de l'ordinateur" items follow it.
    void FixeNiveauOrdinateur(int niveau);
    int LitNiveauOrdinateur() const override { return ReglagesEnCours.Niveau; }
    // The computer's slide and the placement's clock; tests set their own (a slide of 0, a
    // clock that replays a draw; none: the real one).
    int LitDureeGlissement() const override { return DureeGlissement; }
    void FixeDureeGlissement(int millisecondes) { DureeGlissement = millisecondes; }
    std::time_t LitHorloge() const override { return Horloge ? Horloge() : std::time(nullptr); }
    void FixeHorloge(std::function<std::time_t()> horloge) { Horloge = std::move(horloge); }

    // "Affichage ▸ Taille" offers the scales whose largest window fits the available area of
    // the screen this window is on (its frame counted once it is shown); done each time the
    // menu opens.
    void MajTailles();
    QMenu* M_Taille = nullptr;

    // Menu items.
    QAction *M_Nouveau, *M_Reseau, *M_Internet, *M_Composer, *M_Charger, *M_Sauver, *M_Stats,
        *M_Scores, *M_Options, *M_Quitter, *M_Replay, *M_Auto, *M_Manuel, *M_MovNext, *M_Aide,
        *M_About;
    // "Révéler toutes les pièces": only on a finished game, once the winner window is closed.
    QAction* M_Reveler;
    QAction* M_ContreOrdinateur;
    // "Abandonner la partie réseau" and "Réclamer la partie": a game between two computers
    // given up, or taken when the other side no longer answers.
    QAction *M_Abandonner, *M_Reclamer;
    // Replay: one move back (Maj+F5), to a move by its number (Ctrl+G), and a game just
    // finished watched again from its start.
    QAction *M_Precedent, *M_Aller, *M_Revoir;
    // "Jeu ▸ Niveau de l'ordinateur": Facile, Moyen, Difficile.
    QAction* M_Niveaux[3];
    // "Affichage ▸ Langue": Français, English.
    QAction* M_Langues[2];
    // Tool-bar buttons.
    QToolButton *B_Nouveau, *B_Reseau, *B_Composer, *B_Charger, *B_Sauver, *B_Stats, *B_Scores,
        *B_Options, *B_Quitter, *B_Replay, *B_Auto, *B_Manuel, *B_MovNext, *B_Aide, *B_About;
    // Placement buttons.
    QPushButton *BJoueurRouge, *BJoueurBleu, *BJoueurRougeAuto, *BJoueurBleuAuto, *BJoueurRougeOK,
        *BJoueurBleuOK, *BCommencer;
    QLabel* StatusBar1;
    QWidget* ToolBar1;
    TCoolBar* CoolBar1;
    QTimer* TimerDepl;
    QVector<QIcon> ImageList1;
    Dialogues::TChoixFichier ODCharger, SDSauver, ODReplay, SDReplay;

public slots:
    void M_NouveauClick();
    void M_ContreOrdinateurClick();
    void M_ComposerClick();
    void M_ReseauClick();
    void M_InternetClick();
    void M_ChargerClick();
    void M_SauverClick();
    void M_StatsClick();
    void M_ScoresClick();
    void M_OptionsClick();
    void M_QuitterClick();
    void M_RevelerClick();
    void M_AbandonnerClick();
    void M_ReclamerClick();
    void M_ReplayClick();
    void B_AutoClick();
    void B_ManuelClick();
    void M_MovNextClick();
    void M_PrecedentClick();
    void M_AllerClick();
    void M_RevoirClick();
    void M_AideClick();
    void M_AboutClick();
    void TimerDeplTimer();
    void BJoueurRougeClick();
    void BJoueurBleuClick();
    void BJoueurRougeAutoClick();
    void BJoueurBleuAutoClick();
    void BJoueurRougeOKClick();
    void BJoueurBleuOKClick();
    void BCommencerClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    int DureeGlissement = 200;
    std::function<std::time_t()> Horloge;
    void CreeMenus();
    void CreeMenuAffichage();
    void CreeMenuLangue(QMenu* affichage);
    void CreeMenuNiveau(QMenu* jeu);
    void CreeBarreOutils();
    void CreeBoutonsPlacement();
    void CreeDialoguesFichiers();
    // "OK" in the options dialog: the settings applied, then written into the settings file.
    void AppliqueOptions(const TReglages& reglages);
    void ChargeCurseurs();
    void RemplaceJeu(bool compose);
    // The game is over: revealing and watching it again are offered.
    void FinDePartie();
    // A network game is over on the board: its network window waits for no guest any more.
    void PartieReseauTerminee();
    // After a step back or a jump the replay is manual, from the move shown.
    void ReplayManuel();
    QToolButton* Bouton(int gauche, const QString& indice, int image,
                        void (TMainWindow::*action)());
    QPushButton* BoutonPlacement(int gauche, const QString& texte, const QString& indice,
                                 const QString& image, void (TMainWindow::*action)());

    QWidget* Zone;
    // Spare piece controls between two boards (children of the client area, hidden); a
    // member, so they go before the client area's own children.
    std::vector<std::unique_ptr<TPion>> Rechange;
    TReglages ReglagesEnCours;
    // Network play, from its module, once asked for.
    std::unique_ptr<TReseauPrincipal> Reseau;
};

extern TMainWindow* MainWindow;
