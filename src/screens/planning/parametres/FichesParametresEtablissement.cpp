/*
 * Adds the establishment settings pages to a class registry and takes them out again. Each page
 * registers itself, receiving the registry and the world, while withdrawal goes by class name
 * alone.
 */
#include "screens/planning/parametres/FichesParametresEtablissement.h"

#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "screens/planning/parametres/FicheParametreEtablissementPauseDejeuner.h"
#include "screens/planning/parametres/FicheParametreEtablissementSites.h"

#include "display/arbre/RegistreClassesCadres.h"

namespace orv {

void EnregistrerFichesParametresEtablissement(TRegistreClassesCadres& ARegistre, IMondeParametresEtablissement& AMonde)
{
    TFicheParametreEtablissementPauseDejeuner::Enregistrer(ARegistre, AMonde);
    TFicheParametreEtablissementSites::Enregistrer(ARegistre, AMonde);
}

void RetirerFichesParametresEtablissement(TRegistreClassesCadres& ARegistre)
{
    // A page registered above needs its line here too, or its name outlives the world it was
    // given.
    ARegistre.Retirer(QString::fromLatin1(TFicheParametreEtablissementPauseDejeuner::NomClasse));
    ARegistre.Retirer(QString::fromLatin1(TFicheParametreEtablissementSites::NomClasse));
}

} // namespace orv
