/*
 * Declares the titles and messages about creating and supervising the Web pages, with a name, a
 * number and a French text for each.
 */
#pragma once
// The texts of the web publication: resource strings, so that the current language replaces
// them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The numbers 65450 to 65460 are used once each, though not in file order: 65459 stands before
// 65458, so look for the highest number, not the last line, before adding one. A "%s" marks where
// a value is inserted; no text has more than one, and a reworded or translated text must keep it.
ORV_RESOURCESTRING(Publication_RS_PagesModifieesTitre, 65450, "Pages Web")
ORV_RESOURCESTRING(Publication_RS_RenommageReussi, 65451,
                   "Les pages Web d'une version précédente ont été mises de côté dans le répertoire \"%s\".")
ORV_RESOURCESTRING(Publication_RS_RenommageEchoue, 65452,
                   "Les pages Web d'une version précédente du répertoire \"%s\" n'ont pas pu être mises de côté.")
ORV_RESOURCESTRING(Publication_RS_PagesObsoletesSupervisees, 65453,
                   "Les pages Web de ce répertoire ont été créées par une version précédente. Recréez-les "
                   "avec la commande \"Création des pages Web\".")
ORV_RESOURCESTRING(Publication_RS_RepertoireIntrouvable, 65454, "Le répertoire de destination \"%s\" est introuvable.")
ORV_RESOURCESTRING(Publication_RS_GestionImpossible, 65455, "Gestion impossible")
ORV_RESOURCESTRING(Publication_RS_GenerationImpossible, 65456, "Génération impossible")
ORV_RESOURCESTRING(Publication_RS_FichiersIgnores, 65457,
                   "Ces fichiers de paramètres n'ont pas pu être lus ; leurs grilles ne sont pas dans les pages, "
                   "les autres ont été publiées :\n%s")
ORV_RESOURCESTRING(Publication_RS_SansDestination, 65459,
                   "Aucune base n'est ouverte : les pages Web n'ont pas de répertoire de destination.")
ORV_RESOURCESTRING(Publication_RS_PagesNonEcrites, 65458, "Les pages Web n'ont pas pu être écrites : %s")
ORV_RESOURCESTRING(Publication_RS_RacineNonConfirmee, 65460,
                   "Le fichier racine des pages Web \"%s\" vient des réglages de la base et n'a pas été confirmé "
                   "sur ce poste : aucune page n'est publiée. Confirmez-le dans la boîte \"Répertoire de "
                   "destination des pages Web\".")

void DeclarerResourceStringsPublicationWeb();

} // namespace orv
