/*
 * Ties eight page classes to the registry under their own class names and undoes it by walking a
 * table of the same names. Registration hands one shared context provider to every page, so the
 * pages agree on the open base. Withdrawal needs neither the page types nor the provider, just the
 * names, which makes the table and the list of registration calls two halves that have to match.
 */
#include "screens/preferences/FichesPreferencesListes.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/preferences/FicheParametresListeClasses.h"
#include "screens/preferences/FicheParametresListeCours.h"
#include "screens/preferences/FicheParametresListeCursus.h"
#include "screens/preferences/FicheParametresListeEtudiants.h"
#include "screens/preferences/FicheParametresListeGroupes.h"
#include "screens/preferences/FicheParametresListeMatieres.h"
#include "screens/preferences/FicheParametresListeProfesseurs.h"
#include "screens/preferences/FicheParametresListeSalles.h"

namespace orv {

namespace {

// Must hold the name of each class registered below. A page added there but not here would stay in
// the registry after the withdrawal, along with the provider and whatever that provider captured.
const char* const ClassesPages[] = {
    TFicheParametresListeMatieres::NomClasse, TFicheParametresListeCursus::NomClasse,
    TFicheParametresListeProfesseurs::NomClasse, TFicheParametresListeClasses::NomClasse,
    TFicheParametresListeEtudiants::NomClasse, TFicheParametresListeGroupes::NomClasse,
    TFicheParametresListeSalles::NomClasse, TFicheParametresListeCours::NomClasse,
};

} // namespace

void EnregistrerFichesPreferencesListes(TRegistreClassesCadres& ARegistre, TFournisseurPreferencesListes AContexte)
{
    // The type and the name must come from the same class, or the registry would answer one page
    // under another's name. AContexte is passed as it is and not moved, since the calls that
    // follow still need it.
    EnregistrerEcranMonde<TFicheParametresListeMatieres>(ARegistre, TFicheParametresListeMatieres::NomClasse, AContexte);
    EnregistrerEcranMonde<TFicheParametresListeCursus>(ARegistre, TFicheParametresListeCursus::NomClasse, AContexte);
    EnregistrerEcranMonde<TFicheParametresListeProfesseurs>(ARegistre, TFicheParametresListeProfesseurs::NomClasse, AContexte);
    EnregistrerEcranMonde<TFicheParametresListeClasses>(ARegistre, TFicheParametresListeClasses::NomClasse, AContexte);
    EnregistrerEcranMonde<TFicheParametresListeEtudiants>(ARegistre, TFicheParametresListeEtudiants::NomClasse, AContexte);
    EnregistrerEcranMonde<TFicheParametresListeGroupes>(ARegistre, TFicheParametresListeGroupes::NomClasse, AContexte);
    EnregistrerEcranMonde<TFicheParametresListeSalles>(ARegistre, TFicheParametresListeSalles::NomClasse, AContexte);
    EnregistrerEcranMonde<TFicheParametresListeCours>(ARegistre, TFicheParametresListeCours::NomClasse, AContexte);
}

void RetirerFichesPreferencesListes(TRegistreClassesCadres& ARegistre)
{
    for (const char* classe : ClassesPages)
        ARegistre.Retirer(QString::fromLatin1(classe));
}

} // namespace orv
