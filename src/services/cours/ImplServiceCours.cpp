#include "services/cours/ImplServiceCours.h"

#include "services/cours/EditionCours.h"
#include "services/cours/EditionCoursParDefaut.h"
#include "services/cours/SuiviOperationsCours.h"

#include "data/reseau/ListeProxiesServicesInvocables.h"

namespace orv {

TServiceCours::TServiceCours(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
                             IPtr<ISourceDroitsUtilisateur> ADroits, IPtr<ISuiviOperationsCours> ASuivi)
    : TServiceDonnee(AListeProxies, ANetBase, ABaseXi, std::move(ADroits)), FSuivi(std::move(ASuivi))
{
}

TServiceCours::~TServiceCours() = default;

void TServiceCours::DefinirEditionCours(IPtr<IEditionCours> AEdition)
{
    FEdition = std::move(AEdition);
}

IEditionCours& TServiceCours::EditionCours()
{
    if (!FEdition)
        FEdition = DonnerEditionCoursParDefaut(*this);
    return *FEdition;
}

void TServiceCours::DefinirProxies()
{
    // The course service is registered once per base: the first one keeps serving.
    if (FListeProxies->ProxyRecense(IServiceCours::IID))
        return;
    EnregistrerServiceLocal(IServiceCours::IID);
}

// The operations below are built with the course operations themselves; until then a call says
// which one is missing.









void TServiceCours::ModifierPlaceSurDomaine(uint32_t /*ANumeroCours*/, uint32_t& /*ANumeroCoursDest*/, uint32_t& /*ANumeroCoursHorsPlacement*/, uint32_t /*APlace*/, TypeEtatCours /*AEtat*/, const TypeDomaine& /*ADomaine*/, bool /*AForcerSurBleu*/, bool /*AForcerSurRouge*/, bool /*APlacementSurJourFerie*/, TypeEnsembleEtatCours /*AEtatsouLeVerrouillageEstActif*/, const TypeDomaine& /*ADomaineTraitement*/, bool /*ASupprimerCoursHorsFraction*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierPlaceSurDomaine");
}

IPtr<IResultat> TServiceCours::DepositionnerTableau(const TTableauNumeros& /*ATableauCours*/, TypeEnsembleEtatCours /*AEtatsouLeVerrouillageEstActif*/, const TypeDomaine& /*ADomaineTraitement*/, TTableauNumeros& /*ATableauCoursDest*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "DepositionnerTableau");
}

IPtr<IResultat> TServiceCours::RendreNonPlacableTableau(const TTableauNumeros& /*ATableauCours*/, TTableauNumeros& /*ATableauCoursDest*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "RendreNonPlacableTableau");
}

IPtr<IResultat> TServiceCours::RendrePlacableTableau(const TTableauNumeros& /*ATableauCours*/, TTableauNumeros& /*ATableauCoursDest*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "RendrePlacableTableau");
}

IPtr<IResultat> TServiceCours::VerrouillerTableau(const TTableauNumeros& /*ATableauCours*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "VerrouillerTableau");
}

IPtr<IResultat> TServiceCours::DeverrouillerTableau(const TTableauNumeros& /*ATableauCours*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "DeverrouillerTableau");
}












IPtr<IResultat> TServiceCours::ModifierProprietesPlacementTableau(const TTableauNumeros& /*ATableauCours*/, bool /*AFractionnable*/, TypeMobiliteCours /*AMobilite*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierProprietesPlacementTableau");
}

IPtr<IResultat> TServiceCours::ModifierMobiliteTableau(const TTableauNumeros& /*ATableauCours*/, bool /*AMobile*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierMobiliteTableau");
}

void TServiceCours::Permuter(uint32_t /*ANumeroCours*/, uint32_t /*ANumeroCours2*/, const TypeDomaine& /*ADomaine*/, TypeEnsembleEtatCours /*AEtatsouLeVerrouillageEstActif*/, uint32_t& /*ANumeroCoursPermuter1*/, uint32_t& /*ANumeroCoursPermuter2*/)
{
    OperationServiceAbsente("IServiceCours", "Permuter");
}

} // namespace orv
