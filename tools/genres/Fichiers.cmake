# SPDX-License-Identifier: GPL-3.0-or-later
# Files written by kt_genres. The list is fixed: the program reads these names.
# KT_RES_FICHIERS go to <build>/res (read at run time beside the program),
# KT_EMB_FICHIERS go to <build>/embarque (compiled into the program as Qt resources),
# KT_ICONES_FICHIERS go to <build>/icones (the program's icon for the desktop, one PNG per
# size in KT_ICONES_TAILLES).
# Every picture the game shows has a twin drawn at twice its size for high-density
# screens, "@2x" before the extension ("map.bmp" and "map@2x.bmp"); only the tiled
# tool-bar texture has none.
set(KT_RES_FICHIERS
  map.bmp map_reserve.bmp
  pion_vide.bmp pion_rouge.bmp pion_bleu.bmp
  change_rouge.bmp change_bleu.bmp
  splashscreen.bmp aboutlogo.bmp
  # The pictures with words, in English: the program reads them from res/en/ in English.
  en/change_rouge.bmp en/change_bleu.bmp en/splashscreen.bmp en/aboutlogo.bmp
  en/pion_rouge_espion.bmp en/pion_bleu_espion.bmp en/pion_rouge_espion.cur en/pion_bleu_espion.cur
  pion_rouge.cur pion_bleu.cur)
foreach(couleur rouge bleu)
  foreach(kind 1 2 3 4 5 6 7 8 9 espion bombe drapeau)
    list(APPEND KT_RES_FICHIERS pion_${couleur}_${kind}.bmp pion_${couleur}_${kind}.cur)
  endforeach()
endforeach()
set(KT_EMB_FICHIERS
  curseur_main.cur icone.png texture.png
  outil_00.png outil_01.png outil_02.png outil_03.png outil_04.png outil_05.png
  outil_06.png outil_07.png outil_08.png outil_09.png outil_10.png outil_11.png
  outil_12.png outil_13.png outil_14.png outil_15.png outil_16.png outil_17.png
  outil_18.png
  bouton_placer.png bouton_auto.png bouton_valider.png bouton_commencer.png
  bouton_ok.png bouton_fermer.png bouton_annuler.png bouton_aide.png bouton_defaut.png
  bouton_parcourir.png bouton_stats.png bouton_scores.png bouton_rafraichir.png
  bouton_effacer.png onglet_interface.png onglet_jeu.png onglet_ordinateur.png)
set(KT_ICONES_TAILLES 16 22 24 32 48 64 128 256)
set(KT_ICONES_FICHIERS)
foreach(taille ${KT_ICONES_TAILLES})
  list(APPEND KT_ICONES_FICHIERS kel-tarvolen_${taille}.png)
endforeach()

foreach(liste KT_RES_FICHIERS KT_EMB_FICHIERS)
  set(doubles)
  foreach(nom ${${liste}})
    if(NOT nom STREQUAL "texture.png")
      string(REGEX REPLACE "\\.([a-z]+)$" "@2x.\\1" double ${nom})
      list(APPEND doubles ${double})
    endif()
  endforeach()
  list(APPEND ${liste} ${doubles})
endforeach()
