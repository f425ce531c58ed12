#include "grid/standard/InfoGrilleVueOngletsStd.h"

#include "grid/standard/InfoGrilleStd.h"

#include "controls/grillemodele/InfoCours.h"

namespace orv {

TInfoGrilleVueOngletsStd::TInfoGrilleVueOngletsStd(TInfoCommuneGrille* AInfoCommune, TInfoGrille* AInfoGrilleOrg,
                                                   int32_t ATrancheOrg, int32_t ANumeroGroupe)
    : TInfoGrille(AInfoCommune), FInfoGrilleOrg(AInfoGrilleOrg), FTrancheOrg(ATrancheOrg), FNumeroGroupe(ANumeroGroupe)
{
}

std::unique_ptr<TInfoCours> TInfoGrilleVueOngletsStd::CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition)
{
    return FInfoGrilleOrg ? FInfoGrilleOrg->CreerInfoCours(ANumeroRef, APosition) : nullptr;
}

const IContexteGrilleDomaineStd* TInfoGrilleVueOngletsStd::Domaine() const
{
    return dynamic_cast<const IContexteGrilleDomaineStd*>(FInfoGrilleOrg);
}

const IContexteGrilleRessourceStd* TInfoGrilleVueOngletsStd::Ressource() const
{
    return dynamic_cast<const IContexteGrilleRessourceStd*>(FInfoGrilleOrg);
}

TypeDomaine TInfoGrilleVueOngletsStd::GetDomaineGrille() const
{
    return Domaine() ? Domaine()->GetDomaineGrille() : DomaineVide;
}

TypeDomaine TInfoGrilleVueOngletsStd::GetDomaineTranche(int32_t) const
{
    return Domaine() ? Domaine()->GetDomaineTranche(FTrancheOrg) : DomaineVide;
}

std::vector<int32_t> TInfoGrilleVueOngletsStd::GetTranchesDomaine(const TypeDomaine& ADomaine) const
{
    if (DomainesSeRencontrent(ADomaine, GetDomaineTranche(FTrancheOrg)))
        return {-1};
    return {};
}

TypeCouloirs TInfoGrilleVueOngletsStd::CouloirsFeries(TypePlage APlage, int32_t) const
{
    return Domaine() ? Domaine()->CouloirsFeries(APlage, FTrancheOrg) : 0;
}

TypeRessourceEx TInfoGrilleVueOngletsStd::GetRessourceTranche(int32_t) const
{
    return Ressource() ? Ressource()->GetRessourceTranche(FTrancheOrg) : RessourceVide();
}

std::vector<TypeRessourceEx> TInfoGrilleVueOngletsStd::GetRessources() const
{
    return Ressource() ? Ressource()->GetRessources() : std::vector<TypeRessourceEx>{};
}

bool TInfoGrilleVueOngletsStd::GetRessourceUnique(TypeRessourceEx& ARessource) const
{
    if (Ressource())
        return Ressource()->GetRessourceUnique(ARessource);
    ARessource = RessourceVide();
    return false;
}

bool TInfoGrilleVueOngletsStd::ConcerneeParCoursNumero(uint32_t ANumeroRef, const TypeDomaine& ADomaine) const
{
    if (const auto* bloc = dynamic_cast<const IContexteGrilleBlocStd*>(FInfoGrilleOrg))
        return bloc->ConcerneeParCoursNumero(ANumeroRef, ADomaine);
    if (const auto* std = dynamic_cast<const TInfoGrilleStd*>(FInfoGrilleOrg))
        return std->ConcerneeParCoursNumero(ANumeroRef, ADomaine);
    return false;
}

} // namespace orv
