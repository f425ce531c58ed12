/*
 * Declares the labels, column titles and window titles of these prints, each with its own number
 * and its French text. The numbers run from 67301 to 67319 without a gap. Declaring a string here
 * is only half of the work: DeclarerResourceStringsImpressionFeuillesPresence, defined in
 * Module.cpp, lists the address of each one, so a new entry has to be added there as well.
 */
#pragma once
// The texts of the attendance sheets and of the calls-not-made print: resource strings, so that the current language replaces
// them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The placeholders carry their argument's index, so a translation may reorder them without any
// change to the caller. Five arguments are needed: A, B, C, D and E give "A du B C de D à E".
ORV_RESOURCESTRING(ImprimableFeuillePresence_RS_TitreListe, 67301, "%0:s du %1:s %2:s de %3:s à %4:s")
ORV_RESOURCESTRING(ImprimableFeuillePresence_RS_Signature, 67302, "Signature")
ORV_RESOURCESTRING(FicheImpFeuillePresence_RS_TitrePage, 67303, "Feuille de présence")
ORV_RESOURCESTRING(FicheImpFeuillePresence_RS_TitreFenetre, 67304, "Impression d'une feuille de présence")
ORV_RESOURCESTRING(FicheImpFeuillePresence_RS_Filtres, 67305, "Filtres")
ORV_RESOURCESTRING(SelectionRessource_RS_TitrePromotion, 67306, "Promotion")
ORV_RESOURCESTRING(SelectionRessource_RS_TitreRegroupement, 67307, "Regroupement")
ORV_RESOURCESTRING(SelectionRessource_RS_Titre, 67308, "Sélection des promotions")
ORV_RESOURCESTRING(Type_ColonneAppelsNonFaits_RS_L_Enseignant, 67309, "Enseignant")
ORV_RESOURCESTRING(Type_ColonneAppelsNonFaits_RS_L_Jour, 67310, "Jour")
ORV_RESOURCESTRING(Type_ColonneAppelsNonFaits_RS_L_Promotion, 67311, "Promotion")
ORV_RESOURCESTRING(Type_ColonneAppelsNonFaits_RS_L_Matiere, 67312, "Matière")
ORV_RESOURCESTRING(Type_ColonneAppelsNonFaits_RS_L_Type, 67313, "Type")
ORV_RESOURCESTRING(Type_ColonneAppelsNonFaits_RS_L_Salle, 67314, "Salle")
ORV_RESOURCESTRING(EcrImpAppelsNonFaits_RS_TitrePage, 67315, "Liste des appels non faits")
ORV_RESOURCESTRING(EcrImpAppelsNonFaits_RS_TitreFenetre, 67316, "Impression de la liste des appels non faits par")
ORV_RESOURCESTRING(EcrImpAppelsNonFaits_RS_Jour, 67317, "jour")
ORV_RESOURCESTRING(EcrImpAppelsNonFaits_RS_Enseignant, 67318, "enseignant")
ORV_RESOURCESTRING(EcrImpAppelsNonFaits_RS_ListeParDiplome, 67319, "Une liste par")

void DeclarerResourceStringsImpressionFeuillesPresence();

} // namespace orv
