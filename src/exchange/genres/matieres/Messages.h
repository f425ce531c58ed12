/*
 * Declares the texts in three groups, each text with its own number and default wording: column
 * headers, field titles, and the refusal of a negative coefficient, whose %1 the import replaces
 * with the value read. A text added here also goes into the list that Module.cpp hands to
 * DeclarerResourceStrings.
 */
#pragma once
// The texts of the subjects' kind: the column headers written to files and the titles the dialogs
// show, resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Headers need not equal the field names used in mappings: ID_EXT is headed UID, and FAMILLES is
// headed FAMILLE. NOUVEL_ID has a title further down but no header in this group.
ORV_RESOURCESTRING(GenresMatieres_RS_ColNUMERO, 66300, "NUMERO")
ORV_RESOURCESTRING(GenresMatieres_RS_ColID_EXT, 66301, "UID")
ORV_RESOURCESTRING(GenresMatieres_RS_ColCODE, 66302, "CODE")
ORV_RESOURCESTRING(GenresMatieres_RS_ColLIBELLE, 66303, "LIBELLE")
ORV_RESOURCESTRING(GenresMatieres_RS_ColLIBLONG, 66304, "LIBLONG")
ORV_RESOURCESTRING(GenresMatieres_RS_ColFAMILLES, 66305, "FAMILLE")
ORV_RESOURCESTRING(GenresMatieres_RS_ColMHJ, 66306, "MHJ")
ORV_RESOURCESTRING(GenresMatieres_RS_ColMHH, 66307, "MHH")
ORV_RESOURCESTRING(GenresMatieres_RS_ColCOEFF, 66308, "COEFF")
ORV_RESOURCESTRING(GenresMatieres_RS_AffNUMERO, 66330, "N° de matière")
ORV_RESOURCESTRING(GenresMatieres_RS_AffCODE, 66331, "Code")
ORV_RESOURCESTRING(GenresMatieres_RS_AffID_EXT, 66332, "UID-Identifiant")
ORV_RESOURCESTRING(GenresMatieres_RS_AffNOUVEL_ID, 66333, "Nouvel UID-Identifiant")
ORV_RESOURCESTRING(GenresMatieres_RS_AffLIBELLE, 66334, "Libellé")
ORV_RESOURCESTRING(GenresMatieres_RS_AffLIBLONG, 66335, "Libellé long")
ORV_RESOURCESTRING(GenresMatieres_RS_AffFAMILLES, 66336, "Famille")
ORV_RESOURCESTRING(GenresMatieres_RS_AffMHJ, 66337, "Maxi Heures par jour")
ORV_RESOURCESTRING(GenresMatieres_RS_AffMHH, 66338, "Maxi Heures Hebdomadaire")
ORV_RESOURCESTRING(GenresMatieres_RS_AffCOEFF, 66339, "Coefficient")
ORV_RESOURCESTRING(GenresMatieres_RS_CoefficientNegatif, 66360, "Le coefficient %1 est négatif.")

} // namespace orv
