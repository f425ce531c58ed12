/*
 * Defines the French default texts of the preview window and of its page selection dialog, each
 * tied to a name and a number. Code refers to a text by its name, and the module's start-up hands
 * the addresses of these strings to the translation registry, which makes that start-up part of
 * using them.
 */
#pragma once
// The texts of the print preview and its page dialog: resource strings, so that the current
// language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The numbers run without a gap from 63960 to 63987 and none is used twice, so a text added after
// the last takes 63988 or another free number. It also needs its address in the list of
// InitialiserModule_screens_impression_apercu, as nothing here declares it to the registry. Spaces
// inside the quotes belong to the text, as on both sides of the page selection title.
ORV_RESOURCESTRING(ApercuImpression_RS_ApercuImpression, 63960, "Aperçu avant impression")
ORV_RESOURCESTRING(ApercuImpression_RS_ApercuGeneration, 63961, "Aperçu avant génération")
ORV_RESOURCESTRING(ApercuImpression_RS_PremierePage, 63962, "Première page")
ORV_RESOURCESTRING(ApercuImpression_RS_PagePrecedente, 63963, "Page précédente")
ORV_RESOURCESTRING(ApercuImpression_RS_PageSuivante, 63964, "Page suivante")
ORV_RESOURCESTRING(ApercuImpression_RS_DernierePage, 63965, "Dernière page")
ORV_RESOURCESTRING(ApercuImpression_RS_Ajuster, 63966, "Ajuster")
ORV_RESOURCESTRING(ApercuImpression_RS_TailleReelle, 63967, "Taille réelle")
ORV_RESOURCESTRING(ApercuImpression_RS_AjusterLargeur, 63968, "Ajuster sur la largeur")
ORV_RESOURCESTRING(ApercuImpression_RS_ZoomMoins, 63969, "Zoom -")
ORV_RESOURCESTRING(ApercuImpression_RS_ZoomPlus, 63970, "Zoom +")
ORV_RESOURCESTRING(ApercuImpression_RS_Configurer, 63971, "Configurer")
ORV_RESOURCESTRING(ApercuImpression_RS_Fermer, 63972, "Fermer")
ORV_RESOURCESTRING(ApercuImpression_RS_Imprimer, 63973, "Imprimer")
ORV_RESOURCESTRING(ApercuImpression_RS_ImprimerMailer, 63974, "Imprimer/Mailer")
ORV_RESOURCESTRING(ApercuImpression_RS_Generer, 63975, "Générer")
ORV_RESOURCESTRING(ApercuImpression_RS_Sur, 63976, "sur")
ORV_RESOURCESTRING(ApercuImpression_RS_EntierAttendu, 63977, "Nombre entier attendu !")
ORV_RESOURCESTRING(ApercuImpression_RS_SaisieInvalide, 63978, "Saisie invalide")
ORV_RESOURCESTRING(ApercuImpression_RS_PagesAImprimer, 63979, "Pages à imprimer")
ORV_RESOURCESTRING(ApercuImpression_RS_SelectionPages, 63980, " Sélection de pages ")
ORV_RESOURCESTRING(ApercuImpression_RS_Toutes, 63981, "Toutes")
ORV_RESOURCESTRING(ApercuImpression_RS_PageEnCours, 63982, "Page en cours")
ORV_RESOURCESTRING(ApercuImpression_RS_Numero, 63983, "n°")
ORV_RESOURCESTRING(ApercuImpression_RS_Pages, 63984, "Pages")
ORV_RESOURCESTRING(ApercuImpression_RS_De, 63985, "de")
ORV_RESOURCESTRING(ApercuImpression_RS_A, 63986, "à")
ORV_RESOURCESTRING(ApercuImpression_RS_NbCopies, 63987, "Nb. de copies")

} // namespace orv
