#pragma once
// TInfoGrilleSelecteurZone: a grid that records a code per place of the week (time zones): the
// user paints rectangles of days × rows; it shows no course. The codes shown while a zone is
// painted start each time from the committed ones; the release commits them.

#include "grid/standard/ContextesGrilleStd.h"
#include "grid/standard/InfoGrilleLignesStd.h"
#include "grid/zones/ContexteGrilleZone.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TInfoCommuneGrilleCours;

class TInfoGrilleSelecteurZone : public TInfoGrilleLignesStd,
                                 public virtual IContexteGrilleZone,
                                 public virtual IContexteGrilleDomaineStd
{
public:
    ORV_INTERFACES(TInfoGrilleLignesStd, IContexteGrilleZone, IContexteGrilleDomaineStd)

    explicit TInfoGrilleSelecteurZone(TInfoCommuneGrilleCours* AInfoCommune);

    void SetDomaine(const TypeDomaine& ADomaine);
    bool EstVide() const override;
    TBaseXiOV* XiB() const;
    void DeclarerBlocs() override {}
    Possede<TInfoCours> CreerInfoCours(uint32_t, const TypePosition&) override { return nullptr; }
    std::vector<TypeHoraire> GetRecreations(TypePlage APlage) const override;
    void GetLignesDJ(std::vector<int32_t>& ATranchesDP, std::vector<TypeHoraire>& AHorairesDP,
                     std::vector<TypeHoraire>& AHorairesDJ) const override;

    // ---- IContexteGrilleDomaineStd
    TypeDomaine GetDomaineGrille() const override { return FDomaine; }
    TypeDomaine GetDomaineTranche(int32_t) const override { return FDomaine; }
    std::vector<int32_t> GetTranchesDomaine(const TypeDomaine&) const override { return {-1}; }
    TypeCouloirs CouloirsFeries(TypePlage APlage, int32_t ATranche) const override
    {
        return TInfoGrilleLignesStd::CouloirsFeries(APlage, ATranche);
    }

    // ---- IContexteGrilleZone: every cell reads 0, a zone always starts and always writes.
    int32_t GetCodeZone(const TypeCelluleMaster&) const override { return 0; }
    TypeBasculeZone PeutCommencerZone(const TypeCelluleMaster&, int32_t, TInfoBloc*, TypeCurseur&) const override
    {
        return TypeBasculeZone::cBasculeStart;
    }
    TypeModeModifZone ModeZone(int32_t, int32_t) const override { return TypeModeModifZone::cZoneRemplacer; }
    void ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere, bool AFinal, bool AEffacer,
                      int32_t ACodeActif) override;
    void NotifierCommit() override;

    // The code of each place of the week: shown, and committed.
    const std::vector<uint32_t>& Selection() const { return FSelection; }
    const std::vector<uint32_t>& SelectionRef() const { return FSelectionRef; }
    // Told at each commit (the screen's shared object passes it on).
    std::function<void()> SurCommit;

private:
    TInfoCommuneGrilleCours* InfoCommuneCours() const;

    std::vector<uint32_t> FSelectionRef;
    std::vector<uint32_t> FSelection;
    TypeDomaine FDomaine;
};

} // namespace orv
