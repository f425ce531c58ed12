/*
 * Defines the texts as named resource strings, each with a number and a French default. They also
 * have to be handed to the process's modules by DeclarerResourceStringsCiblesImpression, so a
 * string added here must be added to its list too.
 */
#pragma once
// The texts of the report targets: resource strings, so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// A replacement text must keep the same placeholder: %d takes the page count here, %s a text in
// ImprimanteRefuse. The numbers identify the strings and need not follow each other: 63676 is not
// used.
ORV_RESOURCESTRING(CiblesImpression_RS_ConfirmerGrandTravail, 63670,
                   "Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?")
ORV_RESOURCESTRING(CiblesImpression_RS_Attention, 63671, "Attention !")
ORV_RESOURCESTRING(CiblesImpression_RS_GenerationEnCours, 63672, "Génération en cours...")
ORV_RESOURCESTRING(CiblesImpression_RS_Impression, 63673, "Impression")
ORV_RESOURCESTRING(CiblesImpression_RS_EnCours, 63674, "en cours...")
ORV_RESOURCESTRING(CiblesImpression_RS_CreationFichiersPDF, 63675, "Création des fichiers PDF")
ORV_RESOURCESTRING(CiblesImpression_RS_CreationDe, 63677, "Création de ")
ORV_RESOURCESTRING(CiblesImpression_RS_Impossible, 63678, "impossible")
ORV_RESOURCESTRING(CiblesImpression_RS_AucuneImprimante, 63679,
                   "Aucune imprimante n'est installée : l'impression est impossible.")
ORV_RESOURCESTRING(CiblesImpression_RS_ImprimanteRefuse, 63680,
                   "L'imprimante a refusé l'impression de « %s ».")
ORV_RESOURCESTRING(CiblesImpression_RS_FichiersPDFNonCrees, 63681,
                   "Ces fichiers PDF n'ont pas pu être créés :")

void DeclarerResourceStringsCiblesImpression();

} // namespace orv
