/*
 * Defines the texts of the rooms' import and export, each declared with its own number. Module.cpp
 * hands the address of each one to the process's list of strings at start-up, and pairs the
 * display titles with the fields' reference names. The text of a title is loaded only when the
 * dialogs' rows are built for a base, so a replaced string shows there. A string added here
 * therefore goes into that start-up list as well.
 */
#pragma once
// The texts of the rooms' kind: the column headers written to files, the titles the dialogs show
// and the reasons of a refused line, resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Headers run from 66000 to 66017, titles from 66030 to 66048 and reasons from 66060 to 66062; no
// number may serve twice. The end of a name is the field's reference name, which can differ from
// the header: FAMILLES is headed "FAMILLE", CAPACITE "CAPA" and ID_EXT "UID". The last two reasons
// carry a %1, which a replacement text must keep or the detail is lost.
ORV_RESOURCESTRING(GenresSalles_RS_ColNUMERO, 66000, "NUMERO")
ORV_RESOURCESTRING(GenresSalles_RS_ColID_EXT, 66001, "UID")
ORV_RESOURCESTRING(GenresSalles_RS_ColCODE, 66002, "CODE")
ORV_RESOURCESTRING(GenresSalles_RS_ColNOM, 66003, "NOM")
ORV_RESOURCESTRING(GenresSalles_RS_ColLIBLONG, 66004, "LIBLONG")
ORV_RESOURCESTRING(GenresSalles_RS_ColFAMILLES, 66005, "FAMILLE")
ORV_RESOURCESTRING(GenresSalles_RS_ColCAPACITE, 66006, "CAPA")
ORV_RESOURCESTRING(GenresSalles_RS_ColNOMBRE, 66007, "NBOCC")
ORV_RESOURCESTRING(GenresSalles_RS_ColAN_TAUX, 66008, "OCCTAUX")
ORV_RESOURCESTRING(GenresSalles_RS_ColAN_DUREE, 66009, "OCCDUREE")
ORV_RESOURCESTRING(GenresSalles_RS_ColAN_VOL, 66010, "OCCVOL")
ORV_RESOURCESTRING(GenresSalles_RS_ColPER_TAUX, 66011, "OCCPETAUX")
ORV_RESOURCESTRING(GenresSalles_RS_ColPER_DUREE, 66012, "OCCPEDUREE")
ORV_RESOURCESTRING(GenresSalles_RS_ColPER_VOL, 66013, "OCCPEVOL")
ORV_RESOURCESTRING(GenresSalles_RS_ColPROPRIO, 66014, "PROP")
ORV_RESOURCESTRING(GenresSalles_RS_ColEMAIL_RESP, 66015, "MAILRESP")
ORV_RESOURCESTRING(GenresSalles_RS_ColAVECRESA, 66016, "AVECRESA")
ORV_RESOURCESTRING(GenresSalles_RS_ColSITE, 66017, "SITE")
ORV_RESOURCESTRING(GenresSalles_RS_AffNUMERO, 66030, "N° de salle")
ORV_RESOURCESTRING(GenresSalles_RS_AffCODE, 66031, "Code")
ORV_RESOURCESTRING(GenresSalles_RS_AffNOM, 66032, "Nom")
ORV_RESOURCESTRING(GenresSalles_RS_AffLIBLONG, 66033, "Libellé long")
ORV_RESOURCESTRING(GenresSalles_RS_AffFAMILLES, 66034, "Famille")
ORV_RESOURCESTRING(GenresSalles_RS_AffCAPACITE, 66035, "Capacité")
ORV_RESOURCESTRING(GenresSalles_RS_AffNOMBRE, 66036, "Nombre")
ORV_RESOURCESTRING(GenresSalles_RS_AffID_EXT, 66037, "UID-Identifiant")
ORV_RESOURCESTRING(GenresSalles_RS_AffNEW_ID, 66038, "Nouvel UID-Identifiant")
ORV_RESOURCESTRING(GenresSalles_RS_AffAN_TAUX, 66039, "Occupation : Taux")
ORV_RESOURCESTRING(GenresSalles_RS_AffAN_DUREE, 66040, "Occupation : Durée de cours")
ORV_RESOURCESTRING(GenresSalles_RS_AffAN_VOL, 66041, "Occupation : Volume horaire")
ORV_RESOURCESTRING(GenresSalles_RS_AffPER_TAUX, 66042, "Occ. période : Taux")
ORV_RESOURCESTRING(GenresSalles_RS_AffPER_DUREE, 66043, "Occ. période : Durée")
ORV_RESOURCESTRING(GenresSalles_RS_AffPER_VOL, 66044, "Occ. période : Volume")
ORV_RESOURCESTRING(GenresSalles_RS_AffPROPRIO, 66045, "Propriétaire")
ORV_RESOURCESTRING(GenresSalles_RS_AffEMAIL_RESP, 66046, "EMail du reponsable")
ORV_RESOURCESTRING(GenresSalles_RS_AffSITE, 66047, "Site")
ORV_RESOURCESTRING(GenresSalles_RS_AffAVECRESA, 66048, "Accessible réservation")
ORV_RESOURCESTRING(GenresSalles_RS_SansCle, 66060, "La ligne ne donne ni l'UID-Identifiant ni le nom de la salle.")
ORV_RESOURCESTRING(GenresSalles_RS_SalleIntrouvable, 66061, "La salle %1 n'a pas pu être trouvée ni créée.")
ORV_RESOURCESTRING(GenresSalles_RS_ModificationRefusee, 66062, "La salle n'a pas pu être modifiée : %1")

} // namespace orv
