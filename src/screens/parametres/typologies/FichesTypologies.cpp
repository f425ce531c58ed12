/*
 * Adds the two course-type screens to a class registry and withdraws them again by class name. The
 * two functions form a pair: a screen registered in the first needs its NomClasse in the list of
 * the second.
 */
#include "screens/parametres/typologies/FichesTypologies.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/parametres/typologies/FicheAffichageDomaineDePresence.h"
#include "screens/parametres/typologies/FicheParametresListeTypes.h"

namespace orv {

void EnregistrerFichesTypologies(TRegistreClassesCadres& ARegistre, IMondeTypologies& AMonde)
{
    // This page alone receives the world, hence the lifetime asked of AMonde.
    TFicheParametresListeTypes::Enregistrer(ARegistre, AMonde);
    TFicheAffichageDomaineDePresence::Enregistrer(ARegistre);
}

void RetirerFichesTypologies(TRegistreClassesCadres& ARegistre)
{
    for (const char* classe : {TFicheParametresListeTypes::NomClasse, TFicheAffichageDomaineDePresence::NomClasse})
        ARegistre.Retirer(QString::fromLatin1(classe));
}

} // namespace orv
