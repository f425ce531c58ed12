#pragma once
// The texts of the personalised subjects' kind: the column headers written to files, the titles
// the dialogs show and the waiting box's title, resource strings so that the current language
// replaces them. A subject that cannot be found nor created is told in the subject kind's words.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(GenresMatieresPerso_RS_ColNUMERO, 66800, "NUMERO")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_ColCLAIDEXT, 66801, "UID_PROMO")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_ColCLACODE, 66802, "CODEPROMO")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_ColCLANOM, 66803, "PROMOTION")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_ColMATIDEXT, 66804, "MAT_UID")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_ColMATCODE, 66805, "MAT_CODE")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_ColMATLIBELLE, 66806, "MAT_NOM")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_ColLIBELLE, 66807, "LIBPERSO")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_AffNUMERO, 66810, "N° de matière")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_AffCLAIDEXT, 66811, "Promotion - UID-Identifiant")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_AffCLACODE, 66812, "Promotion - Code")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_AffCLANOM, 66813, "Promotion - Nom")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_AffMATIDEXT, 66814, "Matière - UID-Identifiant")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_AffMATCODE, 66815, "Matière - Code")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_AffMATLIBELLE, 66816, "Matière - Libellé")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_AffLIBELLE, 66817, "Libellé personnalisé")
ORV_RESOURCESTRING(GenresMatieresPerso_RS_Recherche, 66820, "Recherche des matières personnalisées à exporter...")

} // namespace orv
