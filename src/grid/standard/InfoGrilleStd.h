#pragma once
// TInfoGrilleStd: the standard grid model, a grid showing the courses of one or several resources
// over a week set. The screen gives the resources and weeks (SetRessourceGrille); a derived model
// says which courses to show (DeterminerCours) and where each stands (DeterminerPosition), and
// this model declares their blocks.
//
// It answers IContexteGrilleCoursStd and IContexteGrilleDomaineStd. It carries the operations of
// IContexteGrilleRessourceStd, which the derived models that stand for resources answer by
// listing the interface.

#include "grid/standard/ContextesGrilleStd.h"
#include "grid/standard/InfoGrilleLignesStd.h"

#include "controls/grillemodele/MarquesBloc.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TDetailSelectionGrille;
class TRessourceGrilleStd;

// Why the caches are recomputed: the grid's resources changed.
inline constexpr int32_t cCachesRessourcesChangees = 0;

class TInfoGrilleStd : public TInfoGrilleLignesStd,
                       public virtual IContexteGrilleCoursStd,
                       public virtual IContexteGrilleDomaineStd,
                       public virtual IContexteGrilleRessourceStd
{
public:
    ORV_INTERFACES(TInfoGrilleLignesStd, IContexteGrilleCoursStd, IContexteGrilleDomaineStd)

    explicit TInfoGrilleStd(TInfoCommuneGrille* AInfoCommune);
    ~TInfoGrilleStd() override;

    bool EstVide() const override;
    void DeclarerBlocs() override;
    TypePosition GetPositionParDefaut(uint32_t ANumeroRef) const override;

    // Union of the weeks of the position's slices.
    virtual TypeDomaine GetDomaineConcerne(const TypePosition& APosition) const;
    // Builds the resource object from what the screen gives; none for nothing to show.
    virtual Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                              const TypeDomaine& ADomaine) = 0;
    virtual bool ConcerneeParCoursNumero(uint32_t ANumeroRef, const TypeDomaine& ADomaine) const;

    // ---- IContexteGrilleDomaineStd
    TypeDomaine GetDomaineGrille() const override;
    // The grid's week set for every slice.
    TypeDomaine GetDomaineTranche(int32_t ATranche) const override;
    // {-1}: all slices.
    std::vector<int32_t> GetTranchesDomaine(const TypeDomaine& ADomaine) const override;
    TypeCouloirs CouloirsFeries(TypePlage APlage, int32_t ATranche) const override
    {
        return TInfoGrilleLignesStd::CouloirsFeries(APlage, ATranche);
    }

    // ---- IContexteGrilleRessourceStd
    TypeRessourceEx GetRessourceTranche(int32_t ATranche) const override;
    // All the resources; per slice (in the order shown, a resource may repeat) when the
    // resource object has no global list.
    std::vector<TypeRessourceEx> GetRessources() const override;
    bool GetRessourceUnique(TypeRessourceEx& ARessource) const override;
    void SetRessourceGrille(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine) override;

    bool RessourceUnique(TypeRessourceEx& ARessource) const { return GetRessourceUnique(ARessource); }
    const TRessourceGrilleStd* RessourceGrille() const { return FRessourceGrille.get(); }
    // For each block whose mark is among AMarques: its course with the resource and weeks of its slice.
    Possede<TDetailSelectionGrille> CreerDetailSelection(TypeMarquesBloc AMarques) const;

protected:
    Possede<TRessourceGrilleStd> FRessourceGrille;
};

} // namespace orv
