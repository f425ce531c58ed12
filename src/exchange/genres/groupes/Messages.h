/*
 * Holds the texts shared by the groups' exporter, importer and dialogs, each tied to a fixed
 * number. The numbers run in three blocks: headers from 66400, display titles from 66430 and
 * refusal reasons from 66460, with gaps left between them. A text added here must also be added to
 * the list in Module.cpp, which declares them one by one when the kind starts.
 */
#pragma once
// The texts of the groups' kind: the column headers written to files, the titles the dialogs show
// and the reasons of a refused line, resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// A header may differ from the internal name of its field: "ID_EXT" is written "UID" and
// "ID_ELEVE" is written "UID_ETU". The titles follow the order of the headers, 30 numbers further,
// so 66403 and 66433 both belong to "NOM"; the title of "NEW_ID", 66445, has no header beside it.
// In the reasons, %1 is filled by ImportGroupe.cpp with the group's name or identifier, the
// component's text, or the message of the refused change, and a translation has to keep it.
ORV_RESOURCESTRING(GenresGroupes_RS_ColNUMERO, 66400, "NUMERO")
ORV_RESOURCESTRING(GenresGroupes_RS_ColID_EXT, 66401, "UID")
ORV_RESOURCESTRING(GenresGroupes_RS_ColCODE, 66402, "CODE")
ORV_RESOURCESTRING(GenresGroupes_RS_ColNOM, 66403, "NOM")
ORV_RESOURCESTRING(GenresGroupes_RS_ColCODE_COMPOS, 66404, "CODECOMPOS")
ORV_RESOURCESTRING(GenresGroupes_RS_ColNOM_COMPOS, 66405, "NOMCOMPOS")
ORV_RESOURCESTRING(GenresGroupes_RS_ColEFF_SAISI, 66406, "EFFSAISI")
ORV_RESOURCESTRING(GenresGroupes_RS_ColEFF_CALC, 66407, "EFFCALCU")
ORV_RESOURCESTRING(GenresGroupes_RS_ColAN_TAUX, 66408, "OCCTAUX")
ORV_RESOURCESTRING(GenresGroupes_RS_ColAN_DUREE, 66409, "OCCDUREE")
ORV_RESOURCESTRING(GenresGroupes_RS_ColAN_VOL, 66410, "OCCVOL")
ORV_RESOURCESTRING(GenresGroupes_RS_ColPER_TAUX, 66411, "OCCPETAUX")
ORV_RESOURCESTRING(GenresGroupes_RS_ColPER_DUREE, 66412, "OCCPEDUREE")
ORV_RESOURCESTRING(GenresGroupes_RS_ColPER_VOL, 66413, "OCCPEVOL")
ORV_RESOURCESTRING(GenresGroupes_RS_ColID_ELEVE, 66414, "UID_ETU")
ORV_RESOURCESTRING(GenresGroupes_RS_AffNUMERO, 66430, "N° d'enregistrement")
ORV_RESOURCESTRING(GenresGroupes_RS_AffID_EXT, 66431, "UID-Identifiant")
ORV_RESOURCESTRING(GenresGroupes_RS_AffCODE, 66432, "Code")
ORV_RESOURCESTRING(GenresGroupes_RS_AffNOM, 66433, "Nom du regroupement")
ORV_RESOURCESTRING(GenresGroupes_RS_AffCODE_COMPOS, 66434, "Code composante")
ORV_RESOURCESTRING(GenresGroupes_RS_AffNOM_COMPOS, 66435, "Nom composante")
ORV_RESOURCESTRING(GenresGroupes_RS_AffEFF_SAISI, 66436, "Effectif saisi")
ORV_RESOURCESTRING(GenresGroupes_RS_AffEFF_CALC, 66437, "Effectif calculé")
ORV_RESOURCESTRING(GenresGroupes_RS_AffAN_TAUX, 66438, "Occupation : Taux")
ORV_RESOURCESTRING(GenresGroupes_RS_AffAN_DUREE, 66439, "Occupation : Durée de cours")
ORV_RESOURCESTRING(GenresGroupes_RS_AffAN_VOL, 66440, "Occupation : Volume horaire")
ORV_RESOURCESTRING(GenresGroupes_RS_AffPER_TAUX, 66441, "Occ. période : Taux")
ORV_RESOURCESTRING(GenresGroupes_RS_AffPER_DUREE, 66442, "Occ. période : Durée")
ORV_RESOURCESTRING(GenresGroupes_RS_AffPER_VOL, 66443, "Occ. période : Volume")
ORV_RESOURCESTRING(GenresGroupes_RS_AffID_ELEVE, 66444, "Etudiants - UID-Identifiant")
ORV_RESOURCESTRING(GenresGroupes_RS_AffNEW_ID, 66445, "Nouvel UID-Identifiant")
ORV_RESOURCESTRING(GenresGroupes_RS_SansCle, 66460, "La ligne ne donne ni l'UID-Identifiant ni le nom du regroupement.")
ORV_RESOURCESTRING(GenresGroupes_RS_GroupeIntrouvable, 66461, "Le regroupement %1 n'a pas pu être trouvé ni créé.")
ORV_RESOURCESTRING(GenresGroupes_RS_ComposanteIntrouvable, 66462, "La composante %1 n'a pas pu être trouvée ni créée.")
ORV_RESOURCESTRING(GenresGroupes_RS_ModificationRefusee, 66463, "Le regroupement n'a pas pu être modifié : %1")

} // namespace orv
