#pragma once
// TInfoGrilleVueOngletsStd: the model of a tab group shown on its own (one slice of a source
// grid). It answers the standard contexts by asking the source grid, with the source slice in
// place of its own; it cannot change the source's resources.

#include "grid/standard/ContextesGrilleStd.h"

#include "controls/grillemodele/InfoGrille.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TInfoGrilleVueOngletsStd : public TInfoGrille,
                                 public virtual IContexteGrilleBlocStd,
                                 public virtual IContexteGrilleRessourceStd,
                                 public virtual IContexteGrilleDomaineStd
{
public:
    ORV_INTERFACES(TInfoGrille, IContexteGrilleBlocStd, IContexteGrilleRessourceStd, IContexteGrilleDomaineStd)

    // The source grid outlives this model.
    TInfoGrilleVueOngletsStd(TInfoCommuneGrille* AInfoCommune, TInfoGrille* AInfoGrilleOrg, int32_t ATrancheOrg,
                             int32_t ANumeroGroupe);

    // The blocks are those of the tab group, which the expanded view declares itself.
    void DeclarerBlocs() override {}
    std::unique_ptr<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) override;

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

    TInfoGrille* InfoGrilleOrg() const { return FInfoGrilleOrg; }
    int32_t TrancheOrg() const { return FTrancheOrg; }
    int32_t NumeroGroupe() const { return FNumeroGroupe; }

private:
    const IContexteGrilleDomaineStd* Domaine() const;
    const IContexteGrilleRessourceStd* Ressource() const;

    TInfoGrille* FInfoGrilleOrg = nullptr;
    int32_t FTrancheOrg = -1;
    int32_t FNumeroGroupe = -1;
};

} // namespace orv
