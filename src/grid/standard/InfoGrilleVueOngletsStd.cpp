/*
 * Answers the standard contexts for a tab view by casting the source grid to the wanted interface
 * at each call and forwarding the question. Whatever slice the caller passes is replaced by
 * TrancheOrg(). A source without the interface gives a neutral answer: no weeks, no resource, no
 * lanes or false. No answer is kept here, so a change of the source's weeks or resources shows at
 * the next call.
 */
#include "grid/standard/InfoGrilleVueOngletsStd.h"

#include "grid/standard/InfoGrilleStd.h"

namespace orv {

const IContexteGrilleDomaineStd* TInfoGrilleVueOngletsStd::Domaine() const
{
    return dynamic_cast<const IContexteGrilleDomaineStd*>(InfoGrilleOrg());
}

const IContexteGrilleRessourceStd* TInfoGrilleVueOngletsStd::Ressource() const
{
    return dynamic_cast<const IContexteGrilleRessourceStd*>(InfoGrilleOrg());
}

TypeDomaine TInfoGrilleVueOngletsStd::GetDomaineGrille() const
{
    return Domaine() ? Domaine()->GetDomaineGrille() : DomaineVide;
}

TypeDomaine TInfoGrilleVueOngletsStd::GetDomaineTranche(int32_t) const
{
    return Domaine() ? Domaine()->GetDomaineTranche(TrancheOrg()) : DomaineVide;
}

std::vector<int32_t> TInfoGrilleVueOngletsStd::GetTranchesDomaine(const TypeDomaine& ADomaine) const
{
    if (DomainesSeRencontrent(ADomaine, GetDomaineTranche(TrancheOrg())))
        return {-1};
    return {};
}

TypeCouloirs TInfoGrilleVueOngletsStd::CouloirsFeries(TypePlage APlage, int32_t) const
{
    return Domaine() ? Domaine()->CouloirsFeries(APlage, TrancheOrg()) : 0;
}

TypeRessourceEx TInfoGrilleVueOngletsStd::GetRessourceTranche(int32_t) const
{
    return Ressource() ? Ressource()->GetRessourceTranche(TrancheOrg()) : RessourceVide();
}

std::vector<TypeRessourceEx> TInfoGrilleVueOngletsStd::GetRessources() const
{
    return Ressource() ? Ressource()->GetRessources() : std::vector<TypeRessourceEx>{};
}

bool TInfoGrilleVueOngletsStd::GetRessourceUnique(TypeRessourceEx& ARessource) const
{
    if (Ressource())
        return Ressource()->GetRessourceUnique(ARessource);
    // Cleared on this path too, so the caller never keeps an old resource after a false result.
    ARessource = RessourceVide();
    return false;
}

bool TInfoGrilleVueOngletsStd::ConcerneeParCoursNumero(uint32_t ANumeroRef, const TypeDomaine& ADomaine) const
{
    // TInfoGrilleStd does not list the block context but has a method of the same name, hence the
    // second cast for a standard grid.
    if (const auto* bloc = dynamic_cast<const IContexteGrilleBlocStd*>(InfoGrilleOrg()))
        return bloc->ConcerneeParCoursNumero(ANumeroRef, ADomaine);
    if (const auto* std = dynamic_cast<const TInfoGrilleStd*>(InfoGrilleOrg()))
        return std->ConcerneeParCoursNumero(ANumeroRef, ADomaine);
    return false;
}

} // namespace orv
