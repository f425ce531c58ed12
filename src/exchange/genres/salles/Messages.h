#pragma once
// The texts of the rooms' kind: the column headers written to files, the titles the dialogs show
// and the reasons of a refused line, resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(GenresSalles_RS_ColNUMERO, 65600, "NUMERO")
ORV_RESOURCESTRING(GenresSalles_RS_ColID_EXT, 65601, "UID")
ORV_RESOURCESTRING(GenresSalles_RS_ColCODE, 65602, "CODE")
ORV_RESOURCESTRING(GenresSalles_RS_ColNOM, 65603, "NOM")
ORV_RESOURCESTRING(GenresSalles_RS_ColLIBLONG, 65604, "LIBLONG")
ORV_RESOURCESTRING(GenresSalles_RS_ColFAMILLES, 65605, "FAMILLE")
ORV_RESOURCESTRING(GenresSalles_RS_ColCAPACITE, 65606, "CAPA")
ORV_RESOURCESTRING(GenresSalles_RS_ColNOMBRE, 65607, "NBOCC")
ORV_RESOURCESTRING(GenresSalles_RS_ColAN_TAUX, 65608, "OCCTAUX")
ORV_RESOURCESTRING(GenresSalles_RS_ColAN_DUREE, 65609, "OCCDUREE")
ORV_RESOURCESTRING(GenresSalles_RS_ColAN_VOL, 65610, "OCCVOL")
ORV_RESOURCESTRING(GenresSalles_RS_ColPER_TAUX, 65611, "OCCPETAUX")
ORV_RESOURCESTRING(GenresSalles_RS_ColPER_DUREE, 65612, "OCCPEDUREE")
ORV_RESOURCESTRING(GenresSalles_RS_ColPER_VOL, 65613, "OCCPEVOL")
ORV_RESOURCESTRING(GenresSalles_RS_ColPROPRIO, 65614, "PROP")
ORV_RESOURCESTRING(GenresSalles_RS_ColEMAIL_RESP, 65615, "MAILRESP")
ORV_RESOURCESTRING(GenresSalles_RS_ColAVECRESA, 65616, "AVECRESA")
ORV_RESOURCESTRING(GenresSalles_RS_ColSITE, 65617, "SITE")
ORV_RESOURCESTRING(GenresSalles_RS_AffNUMERO, 65630, "N° de salle")
ORV_RESOURCESTRING(GenresSalles_RS_AffCODE, 65631, "Code")
ORV_RESOURCESTRING(GenresSalles_RS_AffNOM, 65632, "Nom")
ORV_RESOURCESTRING(GenresSalles_RS_AffLIBLONG, 65633, "Libellé long")
ORV_RESOURCESTRING(GenresSalles_RS_AffFAMILLES, 65634, "Famille")
ORV_RESOURCESTRING(GenresSalles_RS_AffCAPACITE, 65635, "Capacité")
ORV_RESOURCESTRING(GenresSalles_RS_AffNOMBRE, 65636, "Nombre")
ORV_RESOURCESTRING(GenresSalles_RS_AffID_EXT, 65637, "UID-Identifiant")
ORV_RESOURCESTRING(GenresSalles_RS_AffNEW_ID, 65638, "Nouvel UID-Identifiant")
ORV_RESOURCESTRING(GenresSalles_RS_AffAN_TAUX, 65639, "Occupation : Taux")
ORV_RESOURCESTRING(GenresSalles_RS_AffAN_DUREE, 65640, "Occupation : Durée de cours")
ORV_RESOURCESTRING(GenresSalles_RS_AffAN_VOL, 65641, "Occupation : Volume horaire")
ORV_RESOURCESTRING(GenresSalles_RS_AffPER_TAUX, 65642, "Occ. période : Taux")
ORV_RESOURCESTRING(GenresSalles_RS_AffPER_DUREE, 65643, "Occ. période : Durée")
ORV_RESOURCESTRING(GenresSalles_RS_AffPER_VOL, 65644, "Occ. période : Volume")
ORV_RESOURCESTRING(GenresSalles_RS_AffPROPRIO, 65645, "Propriétaire")
ORV_RESOURCESTRING(GenresSalles_RS_AffEMAIL_RESP, 65646, "EMail du reponsable")
ORV_RESOURCESTRING(GenresSalles_RS_AffSITE, 65647, "Site")
ORV_RESOURCESTRING(GenresSalles_RS_AffAVECRESA, 65648, "Accessible réservation")
ORV_RESOURCESTRING(GenresSalles_RS_SansCle, 65660, "La ligne ne donne ni l'UID-Identifiant ni le nom de la salle.")
ORV_RESOURCESTRING(GenresSalles_RS_SalleIntrouvable, 65661, "La salle %1 n'a pas pu être trouvée ni créée.")
ORV_RESOURCESTRING(GenresSalles_RS_ModificationRefusee, 65662, "La salle n'a pas pu être modifiée : %1")

} // namespace orv
