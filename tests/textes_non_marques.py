#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the program's string literals that hold a French letter and reach no translation.

A literal counts as marked when the string it belongs to (adjacent literals are one string) is
the text argument of tr(), QCoreApplication::translate(), QT_TRANSLATE_NOOP() or QT_TR_NOOP().
The rule is kept simple: only literals with an accented letter or a French quotation mark
(« ») are looked at, so "Fermer" or "Annuler" escape it (lupdate's check, beside this one,
still finds a marked text with no English). Not looked at:
- a statement that writes to the log (qInfo, qWarning, qDebug, qCritical): the log is the
  developer's and the test scripts', in French;
- a line that ends with the comment "// hors traduction", for a text that is not the
  interface's (a file's contents, a language's own name).
Usage: textes_non_marques.py <source folder>; prints each one and exits 1 when there is one.
"""
import os
import re
import sys

DOSSIERS = ["main.cpp", "core", "game", "files", "platform", "ui", "net"]
EXCLUS = set()
FRANCAIS = re.compile("[àâçéèêëîïôûùüÿœÀÂÇÉÈÊËÎÏÔÛÙÜŸŒ«»]")
MARQUEURS = {"tr", "translate", "QT_TRANSLATE_NOOP", "QT_TR_NOOP"}
JOURNAL = {"qInfo", "qWarning", "qDebug", "qCritical"}
JETON = re.compile(
    r'(?P<commentaire>//[^\n]*|/\*.*?\*/)'
    r'|(?P<chaine>(?:u8|u|U|L)?R"(?P<delim>[^(]*)\(.*?\)(?P=delim)"|(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")'
    r"|(?P<caractere>'(?:[^'\\\n]|\\.)+')"
    r'|(?P<mot>[A-Za-z_][A-Za-z_0-9]*)'
    r'|(?P<autre>\S)', re.S)


def jetons(texte):
    for m in JETON.finditer(texte):
        genre = m.lastgroup if m.lastgroup != "delim" else "chaine"
        if m.group("chaine") is not None:
            genre = "chaine"
        yield genre, m.group(0), m.start()


def verifie(chemin):
    texte = open(chemin, encoding="utf-8").read()
    lignes = texte.split("\n")
    toks = [t for t in jetons(texte)]
    sans_commentaires = [t for t in toks if t[0] != "commentaire"]
    fautes = []
    # The start of each statement, to know whether it writes to the log.
    debut = 0
    for i, (genre, valeur, pos) in enumerate(sans_commentaires):
        if genre == "autre" and valeur in ";{}":
            debut = i + 1
            continue
        if genre != "chaine" or not FRANCAIS.search(valeur):
            continue
        ligne = texte.count("\n", 0, pos)
        if lignes[ligne].rstrip().endswith("// hors traduction"):
            continue
        if any(t[0] == "mot" and t[1] in JOURNAL for t in sans_commentaires[debut:i]):
            continue
        # Back over the adjacent literals of the same string.
        j = i
        while j > 0 and sans_commentaires[j - 1][0] == "chaine":
            j -= 1
        marque = False
        if j >= 2 and sans_commentaires[j - 1][1] == "(" and sans_commentaires[j - 2][1] in MARQUEURS:
            marque = True
        # translate("Context", "text") and QT_TRANSLATE_NOOP("Context", "text").
        if (j >= 4 and sans_commentaires[j - 1][1] == "," and sans_commentaires[j - 2][0] == "chaine"
                and sans_commentaires[j - 3][1] == "(" and sans_commentaires[j - 4][1] in MARQUEURS):
            marque = True
        if not marque:
            fautes.append(f"{chemin}:{ligne + 1}: {valeur}")
    return fautes


def main():
    racine = sys.argv[1]
    fautes = []
    for d in DOSSIERS:
        chemin = os.path.join(racine, d)
        fichiers = [chemin] if os.path.isfile(chemin) else sorted(
            os.path.join(r, f) for r, _, fs in os.walk(chemin) for f in fs
            if f.endswith((".cpp", ".h")))
        for f in fichiers:
            if os.path.relpath(f, racine) not in EXCLUS:
                fautes += verifie(f)
    for f in fautes:
        print(f)
    if fautes:
        print(f"ÉCHEC : {len(fautes)} texte(s) en français sans marque de traduction "
              "(tr, QCoreApplication::translate, QT_TRANSLATE_NOOP)", file=sys.stderr)
        return 1
    return 0


sys.exit(main())
