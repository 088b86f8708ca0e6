// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// Reads and writes the program's settings files.
//
// The format comes from Windows and players edit these files by hand, so it is kept exactly:
// - the bytes are Windows-1252 ("é" is 0xE9, "€" 0x80); written lines end with CRLF, read
//   lines may end with CRLF, LF or a lone CR. A file that an editor saved as UTF-8 with its
//   mark (EF BB BF) is read, and rewritten, as UTF-8 with its mark;
// - "[Section]" lines and "key=value" lines; blanks around section names, keys and values do
//   not count; section and key names match whatever their case;
// - values are raw text: no quoting, no escapes, so "C:\games\h.kth" or "a;b,c" read back as
//   written;
// - comments (";" or "#"), blank lines and lines we do not understand are written back
//   untouched and in their place; only the lines we change are rebuilt;
// - when a key appears twice in a section, the first one counts and is the one updated;
// - a file we cannot read as such a text is not read at all and never written over: one we
//   may not open, one larger than TailleMax, and one in UTF-16 (with or without its mark) or
//   holding zero bytes. Its keys all read as their defaults and Etat() says why.
//
// QSettings cannot do this (it drops comments, sorts keys, writes UTF-8 and escapes
// backslashes), hence this class. Nothing here shows a message: callers report failures.
class TFichierIni {
public:
    // A settings file is a few hundred bytes; a larger one than this is not ours.
    static constexpr qint64 TailleMax = 1024 * 1024;

    enum class TEtat {
        Absent,     // no file yet: an empty ini
        Lu,         // read, or written by Enregistre()
        Illisible,  // could not be opened; the system's reason in Erreur()
        TropGrand,  // more than TailleMax bytes
        PasDuTexte, // UTF-16, or zero bytes in it
    };

    // Reads the file at once.
    explicit TFichierIni(const QString& chemin);
    // The same from the file's bytes already read: nothing is read from `chemin`, which is
    // only where Enregistre() writes.
    TFichierIni(const QString& chemin, QByteArrayView contenu);

    TEtat Etat() const { return etat_; }

    QString LitTexte(const QString& section, const QString& cle, const QString& defaut) const;
    // The whole number: decimal with an optional sign, or hexadecimal after "0x"/"0X" ("010"
    // is ten), however many digits it has; a value beyond 64 bits reads as the nearest 64-bit
    // limit. Nothing when the key is missing or its value is not such a number.
    std::optional<qint64> LitNombre(const QString& section, const QString& cle) const;
    // The same within the int range; a number outside it, or no number, gives the default.
    int LitEntier(const QString& section, const QString& cle, int defaut) const;
    // Read as a number, any value but 0 meaning true; a value that is no number gives the
    // default.
    bool LitBooleen(const QString& section, const QString& cle, bool defaut) const;

    // An existing key gets its new value in place (a value that does not change leaves the
    // player's line untouched). A new key goes at the end of its section (after its last key,
    // before the blank lines that part it from the next section); a new section goes at the
    // end of the file, after a blank line.
    // The value is stored on one line, trimmed, in Windows-1252: line breaks become spaces
    // and a character the code page lacks becomes "?". LitTexte then returns what the file
    // will hold. Section and key names are the program's own: a section name must not hold
    // "]", nor a key "=" or start with ";", "#" or "[".
    void EcritTexte(const QString& section, const QString& cle, const QString& valeur);
    void EcritEntier(const QString& section, const QString& cle, int valeur);
    // Written as 1 or 0.
    void EcritBooleen(const QString& section, const QString& cle, bool valeur);

    // Writes the whole file through a temporary file that replaces it only once complete, so
    // a failure (missing folder, no right to write, full disk) leaves the previous file as it
    // was. False on failure, with the reason in Erreur(). A file that was there but was not
    // read (see Etat()) is never written over: false at once.
    bool Enregistre();
    // The bytes Enregistre() writes.
    QByteArray Contenu() const;
    // The system's reason for the last failure to read or write the file; empty after a
    // successful Enregistre().
    QString Erreur() const { return erreur_; }

private:
    enum TGenre { gVide, gAutre, gSection, gCle }; // gAutre: comments and unknown lines
    struct TLigne {
        QByteArray octets; // as in the file, without the line end
        TGenre genre = gAutre;
        QString nom;    // section name or key, trimmed
        QString valeur; // trimmed
    };

    // `texte` is `octets` decoded.
    static TLigne Analyse(const QByteArray& octets, QStringView texte);
    TLigne Analyse(const QByteArray& octets) const;
    void AnalyseContenu(QByteArrayView contenu);
    // In the file's encoding.
    QString Decode(QByteArrayView octets) const;
    QByteArray Encode(const QString& texte) const;
    // Index of the line that holds the key, -1 when there is none.
    qsizetype ChercheCle(const QString& section, const QString& cle) const;
    // Where a new key of the section goes, -1 when the file has no such section.
    qsizetype PlacePourNouvelleCle(const QString& section) const;

    QString chemin_;
    QList<TLigne> lignes_;
    QString erreur_;
    TEtat etat_ = TEtat::Absent;
    bool utf8_ = false;
};
