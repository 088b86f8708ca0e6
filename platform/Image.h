// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QMimeData;

enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// A picture control: shows a picture file from the program's folder (optionally with the
// colour of its bottom-left pixel made transparent), carries a hint, a normal cursor and a
// drag cursor from the screen cursor table, and takes part in drag and drop.
//
// Drag and drop keeps a simple protocol that Qt's drag events feed:
// - while a drag goes on, the control under the pointer is asked DragOver(source, x, y,
//   state, accept) and answers through accept;
// - when the button is released, the dragged control's DoEndDrag(target, x, y) runs with
//   the control that accepted the drop (nullptr when none did) and the drop point in that
//   target's own coordinates.
// Tests call these operations directly, or send Qt's drag events and then AcheveGlisser().
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // Loads a picture given relative to the program's folder ("res/map.bmp"). Pictures are
    // read once and shared. False, and an empty picture, when the file cannot be read. On a
    // high-density screen the picture's twin drawn at twice the size is shown when it exists
    // (HauteDensite).
    bool ChargeImage(const QString& relatif);
    QString LitImage() const { return image_; }
    void FixeTransparent(bool transparent) { transparent_ = transparent; }
    // Centres the picture in the control instead of drawing it at the top-left corner.
    void FixeCentre(bool centre) { centre_ = centre; }

    void FixeIndice(const QString& indice);
    QString LitIndice() const { return toolTip(); }

    // Normal cursor and drag cursor by number in the screen cursor table (0: arrow).
    void FixeCurseur(int n);
    int LitCurseur() const { return curseur_; }
    void FixeCurseurGlisser(int n) { curseurGlisser_ = n; }
    int LitCurseurGlisser() const { return curseurGlisser_; }
    void FixeModeGlisser(TDragMode mode) { modeGlisser_ = mode; }
    TDragMode LitModeGlisser() const { return modeGlisser_; }

    void FixeLimites(int gauche, int haut, int largeur, int hauteur) {
        setGeometry(gauche, haut, largeur, hauteur);
    }
    void AuPremierPlan() { raise(); }
    void AuFond() { lower(); }

    virtual void DragOver(TImage* source, int x, int y, TDragState etat, bool& accepte);
    virtual void DoEndDrag(TImage* cible, int x, int y);
    // A click on the control; the default emits Clique().
    virtual void Click();

    // The private type of the data that a drag of one of our controls carries.
    static const char* TypeMime();
    // The control a drag's data stands for, if it still exists.
    static TImage* SourceDe(const QMimeData* donnees);
    // Data standing for this control, as a drag of it carries.
    QMimeData* DonneesGlisser() const;
    // Ends the drag of source as the release of the button does: runs its DoEndDrag with the
    // control that took the last drop (if any) and forgets that drop.
    static void AcheveGlisser(TImage* source);

signals:
    void Clique();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // A change of language takes the picture of the new language (res/en/).
    void changeEvent(QEvent* e) override;

private:
    void LanceGlisser();

    quint64 id_;
    QString image_;
    QString demande_; // the picture asked for, whatever the language
    QPixmap pixmap_;
    bool haute_ = false; // pixmap_ was read for a high-density screen
    bool transparent_ = false;
    bool centre_ = false;
    int curseur_ = 0;
    int curseurGlisser_ = 0;
    TDragMode modeGlisser_ = dmManual;
    bool appuye_ = false;
    QPoint pointAppui_;
};
