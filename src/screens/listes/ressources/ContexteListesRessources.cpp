/*
 * Completes a list context with answers read from the base. Each of four callbacks still empty
 * gets a lambda here, while one the caller set beforehand is kept, so overrides must be in place
 * before the call. The cursus text, the visible column and the waiting box are not touched. Three
 * of the lambdas hold the base by reference, so the base must outlive the context and its copies.
 */
#include "screens/listes/ressources/ContexteListesRessources.h"

#include "business/partitions/PartitionRegles.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesSeance.h"

namespace orv {

namespace {

// A lesson of the resource between the first and the last place of the day.
bool SeanceDeRessourceLeJour(TBaseXiOV& base, uint32_t ANumeroRessource, double ADate)
{
    TypeIntervalSemaineEtPlace intervalle =
        base.FactoryTypeSemaineEtPlace()->GetIntervalSemaineEtPlace(TDateTime(ADate), TDateTime(ADate + 1));
    // The upper bound was asked for the start of the next day, so it is stepped back to end within
    // ADate.
    intervalle.Au.Reculer(1);
    // Bounds that cross after the step back leave no place to search on that day.
    if (intervalle.Au < intervalle.Du)
        return false;
    TypeDomaine semaines;
    semaines.AjouterIntervalle(intervalle.Du.Semaine, intervalle.Au.Semaine);
    EnsembleSeances seances;
    base.RequetesSeance()->AjouterSeancesSurPeriodePourRessource(
        seances, ANumeroRessource, semaines, intervalle.Du.Place, intervalle.Au.Place,
        base.XiRessource()->Get(ANumeroRessource).Genre);
    return !seances.EstVide();
}

} // namespace

void CompleterContexteListesRessources(TContexteListesRessources& AContexte, TBaseXiOV& ABase)
{
    AContexte.Base = &ABase;
    if (!AContexte.VisibleSelonFiltrage)
        AContexte.VisibleSelonFiltrage = [](uint32_t ANumero) {
            // Fetched again at each call, so a filtering registered after the context was
            // completed still counts.
            IPtr<IFiltrageRessourcesUtilisateur> filtrage = DonnerFiltrageRessourcesUtilisateur();
            return !filtrage || filtrage->RessourceEstVisibleSelonFiltrage(ANumero);
        };
    if (!AContexte.SeanceLeJour)
        AContexte.SeanceLeJour = [&ABase](uint32_t ANumero, double ADate) {
            // The existence test comes first because the search reads the resource's genre through
            // Get.
            return ABase.XiRessource()->GetArticle(ANumero) != nullptr && SeanceDeRessourceLeJour(ABase, ANumero, ADate);
        };
    if (!AContexte.CopieUtilisateurExiste)
        AContexte.CopieUtilisateurExiste = [&ABase](uint32_t ACopie) {
            return ABase.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(ACopie);
        };
    if (!AContexte.CopieGroupeExiste)
        AContexte.CopieGroupeExiste = [&ABase](uint32_t ACopie) {
            TypeCopieUtilisateur c;
            // A copy number with no record answers true; only a readable copy has its group looked
            // up.
            return !ABase.XiCopieUtilisateur()->TryGet(ACopie, c)
                   || ABase.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(
                       c.NoCopieGroupe);
        };
}

} // namespace orv
