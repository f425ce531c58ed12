/*
 * Puts the four establishment pages in the class registry and takes them out again. The shown
 * pages' factories hold the world by reference, which ties every registration to that world's
 * life.
 */
#include "screens/parametres/etablissement/FichesEtablissement.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/parametres/etablissement/FicheParametreCourriers.h"
#include "screens/parametres/etablissement/FicheParametreEtablissementEtudiants.h"
#include "screens/parametres/etablissement/FrameParametreEtablissementEntete.h"
#include "screens/parametres/etablissement/FrameParametreEtablissementIdentite.h"

namespace orv {

void EnregistrerFichesEtablissement(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde)
{
    TFrameParametreEtablissementIdentite::Enregistrer(ARegistre, AMonde);
    TFrameParametreEtablissementEntete::Enregistrer(ARegistre, AMonde);
    TFicheParametreEtablissementEtudiants::Enregistrer(ARegistre, AMonde);
    TFicheParametreCourriers::Enregistrer(ARegistre, AMonde);
}

void RetirerFichesEtablissement(TRegistreClassesCadres& ARegistre)
{
    // Keep this list equal to the registrations above: a class left out would stay in the registry
    // with a factory that refers to a destroyed world.
    for (const char* classe : {TFrameParametreEtablissementIdentite::NomClasse, TFrameParametreEtablissementEntete::NomClasse,
                               TFicheParametreEtablissementEtudiants::NomClasse, TFicheParametreCourriers::NomClasse})
        ARegistre.Retirer(QString::fromLatin1(classe));
}

} // namespace orv
