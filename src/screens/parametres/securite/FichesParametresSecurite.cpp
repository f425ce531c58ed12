/*
 * Holds the list of settings pages twice, once to register them and once to withdraw them, and the
 * two lists must name the same classes. The status page is built over AMondeStatuts, the other
 * three over AMonde.
 */
#include "screens/parametres/securite/FichesParametresSecurite.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/parametres/securite/FicheParametreCCCAStatutsEnseignants.h"
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesJournal.h"
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesSauvegarde.h"
#include "screens/parametres/securite/FicheParametresGenerauxSecurite.h"

namespace orv {

void EnregistrerFichesParametresSecurite(TRegistreClassesCadres& ARegistre, IMondeParametresSecurite& AMonde,
                                         IMondeStatutsEnseignants& AMondeStatuts)
{
    TFicheParametreCCCAStatutsEnseignants::Enregistrer(ARegistre, AMondeStatuts);
    TFicheParametrePreferencesGeneralesSauvegarde::Enregistrer(ARegistre, AMonde);
    TFicheParametrePreferencesGeneralesJournal::Enregistrer(ARegistre, AMonde);
    TFicheParametresGenerauxSecurite::Enregistrer(ARegistre, AMonde);
}

void RetirerFichesParametresSecurite(TRegistreClassesCadres& ARegistre)
{
    // A class registered above but left out here would keep a factory that refers to a world about
    // to be destroyed. The names come from the NomClasse constants, so that they match those given
    // at registration.
    for (const char* classe : {TFicheParametreCCCAStatutsEnseignants::NomClasse, TFicheParametrePreferencesGeneralesSauvegarde::NomClasse,
                               TFicheParametrePreferencesGeneralesJournal::NomClasse, TFicheParametresGenerauxSecurite::NomClasse})
        ARegistre.Retirer(QString::fromLatin1(classe));
}

} // namespace orv
