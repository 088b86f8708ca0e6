// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

// The program's own help window, for a desktop that has no program for web pages: it shows
// the help pages and follows the links between them; other links go to the desktop.
class TFenetreAide : public QDialog {
    Q_OBJECT
public:
    explicit TFenetreAide(QWidget* parent = nullptr);

    // Shows a help page (its full path) in the help window, which is created if needed and
    // brought forward. It stays usable above a modal window that is open at the time.
    static TFenetreAide* Affiche(const QString& chemin);
    // The help window on screen, if any.
    static TFenetreAide* Actuelle();

    QTextBrowser* Navigateur;
    QPushButton *BPrecedent, *BFermer;

public slots:
    // Follows a link of the page shown, given as written in the page.
    void Suit(const QUrl& lien);

private:
    void ChangeTitre();
};
