#pragma once
// TInfoGrilleVueOngletsStd: the model of a tab group shown on its own (one slice of a source
// grid). Its base lays out the group and copies its blocks; it answers the standard contexts by
// asking the source grid, with the source slice in place of its own; it cannot change the
// source's resources.

#include "grid/standard/ContextesGrilleStd.h"

#include "controls/grillevue/InfoGrilleVueOnglets.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TInfoGrilleVueOngletsStd : public TInfoGrilleVueOnglets,
                                 public virtual IContexteGrilleBlocStd,
                                 public virtual IContexteGrilleRessourceStd,
                                 public virtual IContexteGrilleDomaineStd
{
public:
    ORV_INTERFACES(TInfoGrilleVueOnglets, IContexteGrilleBlocStd, IContexteGrilleRessourceStd, IContexteGrilleDomaineStd)

    // The source grid outlives this model; the expanded view hands it the group (Initialiser).
    using TInfoGrilleVueOnglets::TInfoGrilleVueOnglets;


    TypeDomaine GetDomaineGrille() const override;
    TypeDomaine GetDomaineTranche(int32_t ATranche) const override;
    // {-1} when the weeks meet those of the source slice, else none.
    std::vector<int32_t> GetTranchesDomaine(const TypeDomaine& ADomaine) const override;
    TypeCouloirs CouloirsFeries(TypePlage APlage, int32_t ATranche) const override;

    TypeRessourceEx GetRessourceTranche(int32_t ATranche) const override;
    std::vector<TypeRessourceEx> GetRessources() const override;
    bool GetRessourceUnique(TypeRessourceEx& ARessource) const override;
    // Does nothing: the source grid's resources are not this view's to change.
    void SetRessourceGrille(const std::vector<TypeRessourceEx>&, const TypeDomaine&) override {}

    bool ConcerneeParCoursNumero(uint32_t ANumeroRef, const TypeDomaine& ADomaine) const override;

private:
    const IContexteGrilleDomaineStd* Domaine() const;
    const IContexteGrilleRessourceStd* Ressource() const;
};

} // namespace orv
