#pragma once
// The texts of the timetable queries that are the program's own resource strings (translated
// through the program module; identifiers 62600 to 62699).

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Why courses cannot be grouped under one parent.
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecSelectionSimplesOUUnPere, 62600,
                   "Les cours sélectionnés appartiennent déjà à des pères différents.")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecSelectionMemePere, 62601,
                   "Les cours sélectionnés appartiennent déjà tous au même père.")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecProprietesPlacement, 62602, "propriétés de placement")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecEtiquette, 62603, "étiquette")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecAcces, 62604, "accès")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecStatutExportPN, 62605, "statut d'export vers LUMEREL")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecVoeuxIndispos, 62606, "indisponibilités et voeux")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecMemesCaracteristiques, 62607, "avoir les mêmes caractéristiques : ")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecPeriodeDisjointe, 62608,
                   "avoir des périodes cours disjointes (sauf s'ils sont cumulables)")
ORV_RESOURCESTRING(Type_EchecFusionCours_RS_EchecPhraseAmorce, 62609, "Les cours à regrouper doivent :")

// The label of a letter model that no longer exists.
ORV_RESOURCESTRING(RequetesCP_Message_RS_ModeleSupprime, 62610, "Supprimé")

// The conversions of an administered party to and from its stored form.
inline const QString MsgNumeroAdministreInvalide = QStringLiteral("Numero d'administré invalide !");
inline const QString MsgGenreAdministreHorsBornes = QStringLiteral("Valeur hors bornes TypeGenreAdministre (%d)");

} // namespace orv
