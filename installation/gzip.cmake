# SPDX-License-Identifier: GPL-3.0-or-later
# Compresses a file the way Debian wants its manual pages and changelogs: best compression,
# no name and no date inside, so that the same text gives the same bytes.
# Usage: cmake -DENTREE=file -DSORTIE=file.gz -P gzip.cmake
execute_process(COMMAND gzip -9nc "${ENTREE}" OUTPUT_FILE "${SORTIE}" RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  file(REMOVE "${SORTIE}")
  message(FATAL_ERROR "gzip ${ENTREE} : ${resultat}")
endif()
