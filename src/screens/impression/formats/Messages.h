/*
 * Declares the translatable texts of the print format dialog, each as a named resource string with
 * its number and its French default text. DeclarerResourceStringsFormatImpression, defined in
 * Module.cpp, registers them by address, and InitialiserModule_screens_impression_formats calls it
 * once at start-up. The dialog's texts must be registered this way before it is shown.
 */
#pragma once
// The texts of the print format dialog.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The numbers run without gap from 64370 to 64390, one for each text. A text added here also needs
// its entry in the list of Module.cpp. A translation must keep the %1 and %2 markers, since the
// name and the date are put in their place, as in "Conseil du ...". The tests compare several of
// these texts letter for letter, so a changed wording changes them too.
ORV_RESOURCESTRING(FormatImpression_RS_Titre, 64370, "Gestion des paramètres d'impression")
ORV_RESOURCESTRING(FormatImpression_RS_Appliquer, 64371, "Appliquer les paramètres d'un modèle d'impression")
ORV_RESOURCESTRING(FormatImpression_RS_ChoixModele, 64372, "Choix du modèle :")
ORV_RESOURCESTRING(FormatImpression_RS_ImpCourante, 64373, "uniquement pour l'impression courante")
ORV_RESOURCESTRING(FormatImpression_RS_ImpToutes, 64374, "pour toutes les impressions")
ORV_RESOURCESTRING(FormatImpression_RS_BoutonAppliquer, 64375, "Appliquer")
ORV_RESOURCESTRING(FormatImpression_RS_Creer, 64376, "Créer un modèle d'impression")
ORV_RESOURCESTRING(FormatImpression_RS_NomModele, 64377, "Nom du modèle :")
ORV_RESOURCESTRING(FormatImpression_RS_CreerCourante, 64378, "uniquement pour les paramètres de l'impression courante")
ORV_RESOURCESTRING(FormatImpression_RS_CreerToutes, 64379, "avec les paramètres de toutes les impressions")
ORV_RESOURCESTRING(FormatImpression_RS_BoutonCreer, 64380, "Créer")
ORV_RESOURCESTRING(FormatImpression_RS_Enrichir, 64381, "Enrichir les paramètres d'un modèle d'impression")
ORV_RESOURCESTRING(FormatImpression_RS_BoutonEnrichir, 64382, "Enrichir")
ORV_RESOURCESTRING(FormatImpression_RS_AucunModele, 64383, "Aucun modèle n'a été défini par les administrateurs de la base")
ORV_RESOURCESTRING(FormatImpression_RS_Annuler, 64384, "Annuler")
// %1: the template's name, %2: the date of its last change.
ORV_RESOURCESTRING(FormatImpression_RS_EntreeModele, 64385, "%1 du %2")
ORV_RESOURCESTRING(FormatImpression_RS_ChoisissezModele, 64386, "Choisissez le modèle")
ORV_RESOURCESTRING(FormatImpression_RS_FichierIllisible, 64387, "Fichier non trouvé ou impossible à lire")
ORV_RESOURCESTRING(FormatImpression_RS_NomObligatoire, 64388, "Le nom du modele est obligatoire")
ORV_RESOURCESTRING(FormatImpression_RS_NomExistant, 64389, "Ce nom de modèle existe déjà dans la base")
// Said once when the base refused to write a template; %1: the template's name.
ORV_RESOURCESTRING(FormatImpression_RS_EcritureRefusee, 64390, "Le modèle \"%1\" n'a pas pu être enregistré dans la base.")

void DeclarerResourceStringsFormatImpression();

} // namespace orv
