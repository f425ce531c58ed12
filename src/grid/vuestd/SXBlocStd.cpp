/*
 * Finds a block's resource and weeks by casting its parent grid to TSXGrilleStd and asking that
 * grid's model contexts about the block's slice; a missing grid or context gives the empty
 * resource or DomaineVide.
 */
#include "grid/vuestd/SXBlocStd.h"

#include "grid/vuestd/SXGrilleStd.h"

#include "grid/standard/ContextesGrilleStd.h"

namespace orv {

IContexteGrilleDomaineStd* TSXBlocStd::ContexteDomaineStd() const
{
    // Null when the parent is another kind of grid.
    const auto* g = dynamic_cast<const TSXGrilleStd*>(GrilleParente());
    return g ? g->ContexteDomaineStd() : nullptr;
}

IContexteGrilleRessourceStd* TSXBlocStd::ContexteRessourceStd() const
{
    const auto* g = dynamic_cast<const TSXGrilleStd*>(GrilleParente());
    return g ? g->ContexteRessourceStd() : nullptr;
}

TypeRessourceEx TSXBlocStd::GetRessource() const
{
    const IContexteGrilleRessourceStd* c = ContexteRessourceStd();
    return c ? c->GetRessourceTranche(Tranche()) : RessourceVide();
}

TypeDomaine TSXBlocStd::GetDomaine() const
{
    const IContexteGrilleDomaineStd* c = ContexteDomaineStd();
    return c ? c->GetDomaineTranche(Tranche()) : DomaineVide;
}

} // namespace orv
