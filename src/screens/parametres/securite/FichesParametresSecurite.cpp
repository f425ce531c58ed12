#include "screens/parametres/securite/FichesParametresSecurite.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesJournal.h"
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesSauvegarde.h"
#include "screens/parametres/securite/FicheParametresGenerauxSecurite.h"

namespace orv {

void EnregistrerFichesParametresSecurite(TRegistreClassesCadres& ARegistre, IMondeParametresSecurite& AMonde)
{
    TFicheParametrePreferencesGeneralesSauvegarde::Enregistrer(ARegistre, AMonde);
    TFicheParametrePreferencesGeneralesJournal::Enregistrer(ARegistre, AMonde);
    TFicheParametresGenerauxSecurite::Enregistrer(ARegistre, AMonde);
}

void RetirerFichesParametresSecurite(TRegistreClassesCadres& ARegistre)
{
    for (const char* classe : {TFicheParametrePreferencesGeneralesSauvegarde::NomClasse,
                               TFicheParametrePreferencesGeneralesJournal::NomClasse, TFicheParametresGenerauxSecurite::NomClasse})
        ARegistre.Retirer(QString::fromLatin1(classe));
}

} // namespace orv
