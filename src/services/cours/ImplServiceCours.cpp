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

void TServiceCours::AffecterCursus(uint32_t /*ANumeroCours*/, uint32_t /*ANumeroCursus*/)
{
    OperationServiceAbsente("IServiceCours", "AffecterCursus");
}

void TServiceCours::AppliquerModeleCours(uint32_t /*ANumeroCours*/, uint32_t /*ANumeroModeleCours*/, const TypeDomaine& /*ADomaine*/, bool /*AAppliquerType*/, bool /*AAppliquerProprietesPlacement*/)
{
    OperationServiceAbsente("IServiceCours", "AppliquerModeleCours");
}

void TServiceCours::ModifierCursus(uint32_t /*ANumeroCours*/, const TTableauNumeros& /*ACursusAjoutes*/, const TTableauNumeros& /*ACursusEnleves*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierCursus");
}

IPtr<IResultat> TServiceCours::ModifierCursusTableau(const TTableauNumeros& /*ATableauCours*/, const TTableauNumeros& /*ACursusAjoutes*/, const TTableauNumeros& /*ACursusEnleves*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierCursusTableau");
}

IPtr<IResultat> TServiceCours::ModifierPonderationTableau(const TTableauNumeros& /*ATableauCours*/, uint32_t /*ANumeroPonderation*/, const TypeDomaine& /*ADomaineTraitement*/, TTableauNumeros& /*ATableauCoursDest*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierPonderationTableau");
}

IPtr<IResultat> TServiceCours::ModifierPonderationT2Tableau(const TTableauNumeros& /*ATableauCours*/, uint32_t /*ANumeroPonderation*/, const TypeDomaine& /*ADomaineTraitement*/, TTableauNumeros& /*ATableauCoursDest*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierPonderationT2Tableau");
}

IPtr<IResultat> TServiceCours::ModifierTypologieTableau(const TTableauNumeros& /*ATableauCours*/, uint32_t /*ANumeroTypologie*/, const TypeDomaine& /*ADomaineTraitement*/, TTableauNumeros& /*ATableauCoursDest*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierTypologieTableau");
}

IPtr<IResultat> TServiceCours::ModifierSiteTableau(const TTableauNumeros& /*ATableauCours*/, uint32_t /*ANumeroSite*/, const TypeDomaine& /*ADomaineTraitement*/, TTableauNumeros& /*ATableauCoursDest*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierSiteTableau");
}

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

IPtr<IResultat> TServiceCours::ModifierEffectifTableau(const TTableauNumeros& /*ATableauCours*/, uint32_t /*AEffectif*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierEffectifTableau");
}

IPtr<IResultat> TServiceCours::ModifierStatusExportLumerelTableau(const TTableauNumeros& /*ATableauCours*/, TypeStatusExportationLumerel /*AStatusExportLumerel*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierStatusExportLumerelTableau");
}

IPtr<IResultat> TServiceCours::ModifierRegroupementTableau(const TTableauNumeros& /*ATableauCours*/, uint32_t /*ANumeroRegroupementCours*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierRegroupementTableau");
}

IPtr<IResultat> TServiceCours::ModifierRespecterPausesTableau(const TTableauNumeros& /*ATableauCours*/, bool /*ARespecterPauses*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "ModifierRespecterPausesTableau");
}

void TServiceCours::AjouterUneDisponibilite(uint32_t /*ANumeroCours*/, TypeGenreDisponibilite /*AGenreDispo*/, const TypeDomaine& /*ADomaine*/, uint32_t /*APremierJour*/, uint32_t /*ADernierJour*/, uint32_t /*APlaceJourDebut*/, uint32_t /*APlaceJourFin*/, TypeResultatModificationDisponibilite& /*AResultat*/)
{
    OperationServiceAbsente("IServiceCours", "AjouterUneDisponibilite");
}

IPtr<IResultat> TServiceCours::AjouterUneDisponibiliteTableau(const TTableauNumeros& /*ATableauCours*/, TypeGenreDisponibilite /*AGenreDispo*/, const TypeDomaine& /*ADomaine*/, uint32_t /*APremierJour*/, uint32_t /*ADernierJour*/, uint32_t /*APlaceJourDebut*/, uint32_t /*APlaceJourFin*/, uint32_t& /*ANbTotalementTraites*/, uint32_t& /*ANbTraitesPartiellement*/, uint32_t& /*ANbProteges*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "AjouterUneDisponibiliteTableau");
}

void TServiceCours::AjouterDisponibilite(uint32_t /*ANumeroCours*/, uint32_t /*ADebut*/, uint32_t /*AFin*/, const TypeDomaine& /*ADomaine*/, TypeGenreDisponibilite /*AGenre*/)
{
    OperationServiceAbsente("IServiceCours", "AjouterDisponibilite");
}

void TServiceCours::EnleverUneDisponibilite(uint32_t /*ANumeroCours*/, TypeGenreDisponibilite /*AGenreDispo*/, const TypeDomaine& /*ADomaine*/, uint32_t /*APremierJour*/, uint32_t /*ADernierJour*/, uint32_t /*APlaceJourDebut*/, uint32_t /*APlaceJourFin*/, TypeResultatModificationDisponibilite& /*AResultat*/)
{
    OperationServiceAbsente("IServiceCours", "EnleverUneDisponibilite");
}

IPtr<IResultat> TServiceCours::EnleverUneDisponibiliteTableau(const TTableauNumeros& /*ATableauCours*/, TypeGenreDisponibilite /*AGenreDispo*/, const TypeDomaine& /*ADomaine*/, uint32_t /*APremierJour*/, uint32_t /*ADernierJour*/, uint32_t /*APlaceJourDebut*/, uint32_t /*APlaceJourFin*/, uint32_t& /*ANbTotalementTraites*/, uint32_t& /*ANbTraitesPartiellement*/, uint32_t& /*ANbProteges*/, TypeOptionOperationTableau /*AOption*/)
{
    OperationServiceAbsente("IServiceCours", "EnleverUneDisponibiliteTableau");
}

void TServiceCours::EnleverDisponibilite(uint32_t /*ANumeroCours*/, uint32_t /*ADebut*/, uint32_t /*AFin*/, const TypeDomaine& /*ADomaine*/, TypeGenreDisponibilite /*AGenre*/)
{
    OperationServiceAbsente("IServiceCours", "EnleverDisponibilite");
}

void TServiceCours::SupprimerDisponibilitesDuGenre(uint32_t /*ANumeroCours*/, TypeGenreDisponibilite /*AGenre*/)
{
    OperationServiceAbsente("IServiceCours", "SupprimerDisponibilitesDuGenre");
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
