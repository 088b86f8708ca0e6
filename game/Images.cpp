// SPDX-License-Identifier: GPL-3.0-or-later
#include "Images.h"

#include "platform/Application.h"
#include "platform/Traduction.h"

#include <QFileInfo>

namespace Codes {
namespace {

// Indexed by piece code, so the order is fixed: a blue name sits 13 places after its red twin (1
// is pion_rouge_1, 14 is pion_bleu_1).
const char* const Fichiers[NbCodes] = {
    "pion_vide",          "pion_rouge_1",      "pion_rouge_2",      "pion_rouge_3",
    "pion_rouge_4",       "pion_rouge_5",      "pion_rouge_6",      "pion_rouge_7",
    "pion_rouge_8",       "pion_rouge_9",      "pion_rouge_espion", "pion_rouge_bombe",
    "pion_rouge_drapeau", "pion_rouge",        "pion_bleu_1",       "pion_bleu_2",
    "pion_bleu_3",        "pion_bleu_4",       "pion_bleu_5",       "pion_bleu_6",
    "pion_bleu_7",        "pion_bleu_8",       "pion_bleu_9",       "pion_bleu_espion",
    "pion_bleu_bombe",    "pion_bleu_drapeau", "pion_bleu"};

bool CodeValide(int code) {
    return code >= 0 && code < NbCodes;
}

} // namespace

QString Image(int code) {
    // A code outside 0..26, such as -1 or 27, gets the lake's picture instead of reading past the
    // table.
    if (!CodeValide(code)) code = Lac;
    return QStringLiteral("res/%1.bmp").arg(QLatin1String(Fichiers[code]));
}

QString FichierCurseur(int code) {
    if (!CodeValide(code) || code == Lac) return {};
    // In English, a cursor with a letter has its twin in res/en/ (the spy's "S").
    const QString anglais = QStringLiteral("res/en/%1.cur").arg(QLatin1String(Fichiers[code]));
    // Only cursors that exist in res/en/ replace the common one. The test uses the path from
    // Chemin, but the relative path is returned.
    if (Traduction::Anglais() && QFileInfo::exists(Application::Chemin(anglais))) return anglais;
    return QStringLiteral("res/%1.cur").arg(QLatin1String(Fichiers[code]));
}

} // namespace Codes
