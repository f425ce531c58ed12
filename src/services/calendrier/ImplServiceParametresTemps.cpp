#include "services/calendrier/ImplServiceParametresTemps.h"

#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"

#include "data/acces/ServicesEleves.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"
#include "values/temps/MethodesCalendrier.h"

#include <algorithm>
#include <utility>

namespace orv {

TServiceParametresTemps::TServiceParametresTemps(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXi* ABaseXi, TypeHorloge AHorloge)
    : TServiceOV(AListeProxies, ANetBase, ABaseXi), FHorloge(std::move(AHorloge))
{
    if (!FHorloge)
        FHorloge = [] { return Now(); };
}

void TServiceParametresTemps::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceParametresTemps::IID);
}

TParametresTemps* TServiceParametresTemps::Temps() const
{
    TParametresTemps* t = FBaseXiOV ? FBaseXiOV->ParametresTemps() : nullptr;
    if (!t)
        IPtr<IResultat>(CreerPartage<TResultatBaseContexteIncorrect>())->DeclencherException();
    return t;
}

void TServiceParametresTemps::SupprimerToutesLesDemandes()
{
    const TypeEnsembleEtatDemandeReservation etats{
        TypeEtatDemandeReservation::tdrDemandeAttente, TypeEtatDemandeReservation::tdrDemandeAnnulee,
        TypeEtatDemandeReservation::tdrDemandeValidee, TypeEtatDemandeReservation::tdrDemandeRefusee};
    std::vector<uint32_t> demandes = FBaseXiOV->XiDemandeReservation()->ListeDemandeReservation(etats, DomainePlein);
    // From the highest number down: each removal is then at the end of the tables' number-ordered
    // arrays (x1.4 faster on 10,000 requests).
    std::sort(demandes.rbegin(), demandes.rend());
    if (demandes.empty())
        return;
    // The first refusal cancels the deletion and is raised, so the whole cascade is rolled back.
    const IPtr<IResultat> r = DonnerServiceDemandeReservation(FListeProxies)
                                  ->SupprimerTableau(demandes, true, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    if (r && r->GetEstUneErreur())
        r->DeclencherException();
}

void TServiceParametresTemps::ModifierPremiereDate(const TDateTime& ADate)
{
    TParametresTemps* temps = Temps();
    if (temps->PremiereDate().Valeur() == ADate.Valeur())
        return;
    // The tables first, the time grid last: the grid's setters do not fail, so a refusal of any
    // service leaves the grid as it was even where its block has no rollback copy.
    const TDateTime debut = ADate;
    const TDateTime fin(ADate.Valeur() + 364.0); // the time grid's DerniereDate for that first date
    ExecuterDansTransaction(*this, true, [&] {
        DonnerServiceJourFerie(FListeProxies)->SupprimerHorsDates(debut, fin);
        DonnerServiceEleve(FListeProxies)->SupprimerPromotionsAffecteesHorsDate(debut, fin);
        SupprimerToutesLesDemandes();
        temps->SetPremiereDate(ADate);
        temps->SetDomaineVerrouillage(DomaineVide);
    });
}

void TServiceParametresTemps::ModifierDomaineVerrouillage(const TypeDomaine& ADomaine)
{
    Temps()->SetDomaineVerrouillage(ADomaine);
}

void TServiceParametresTemps::ModifierClotureAutomatique(bool AClotureAutomatique)
{
    Temps()->SetClotureAutomatique(AClotureAutomatique);
}

// Week 1 starts on the first date; the current week stays open, weeks already locked stay locked.
void TServiceParametresTemps::CloturerLesSemainesEcoulees()
{
    TParametresTemps* temps = FBaseXiOV ? FBaseXiOV->ParametresTemps() : nullptr;
    if (!temps)
        return;
    const int32_t semaine = TMethodesCalendrier::NumeroSemaine(FHorloge(), temps->PremiereDate(), false);
    if (semaine <= 1)
        return;
    const uint32_t derniere = std::min<uint32_t>(uint32_t(semaine - 1), TypeDomaine::NombreSemainesAnnee);
    TypeDomaine verrouillees = temps->DomaineVerrouillage();
    verrouillees.AjouterIntervalle(1, derniere);
    temps->SetDomaineVerrouillage(verrouillees);
}

} // namespace orv
