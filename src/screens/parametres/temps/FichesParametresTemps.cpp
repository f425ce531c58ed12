/*
 * Keeps registration and withdrawal as a pair over the same three page classes: each class
 * registers itself with the world it is given, and the withdrawal takes the same classes out by
 * name. A page added to one function has to be added to the other, or its registration would
 * outlast the world.
 */
#include "screens/parametres/temps/FichesParametresTemps.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/parametres/temps/FicheParametreEtablissementFeries.h"
#include "screens/parametres/temps/FicheParametreEtablissementHoraires.h"
#include "screens/parametres/temps/FicheParametreEtablissementVerrouPeriode.h"

namespace orv {

void EnregistrerFichesParametresTemps(TRegistreClassesCadres& ARegistre, IMondeParametresTemps& AMonde)
{
    TFicheParametreEtablissementHoraires::Enregistrer(ARegistre, AMonde);
    TFicheParametreEtablissementFeries::Enregistrer(ARegistre, AMonde);
    TFicheParametreEtablissementVerrouPeriode::Enregistrer(ARegistre, AMonde);
}

void RetirerFichesParametresTemps(TRegistreClassesCadres& ARegistre)
{
    for (const char* classe : {TFicheParametreEtablissementHoraires::NomClasse, TFicheParametreEtablissementFeries::NomClasse,
                               TFicheParametreEtablissementVerrouPeriode::NomClasse})
        ARegistre.Retirer(QString::fromLatin1(classe));
}

} // namespace orv
