#include "services/cours/ReglesProprietesPlacement.h"

#include "services/cours/ImplServiceCours.h"

#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

class TReglesProprietesPlacementLibres : public TObjetInterfacable, public virtual IReglesProprietesPlacement
{
public:
    ORV_INTERFACES(TObjetInterfacable, IReglesProprietesPlacement)
    explicit TReglesProprietesPlacementLibres(TServiceCours& AService) : FService(AService) {}

    TypeSetMobiliteCours MobilitesAutorisees(uint32_t) override
    {
        return {TypeMobiliteCours::Determine, TypeMobiliteCours::Mobile, TypeMobiliteCours::Cumulable};
    }
    bool ProprietesPlacementModifiables(uint32_t ACours, bool AFractionnable, TypeMobiliteCours AMobilite) override
    {
        const TypeCours c = FService.BaseXiOV()->XiCours()->Get(ACours);
        const auto mobilite = TypeMobiliteCours(int(c.CoursMobile) + int(c.Fractionnement == TypeGenreFractionnement::Superposable));
        return mobilite != AMobilite || (c.Fractionnement != TypeGenreFractionnement::NonFractionnable) != AFractionnable;
    }

private:
    TServiceCours& FService;
};

} // namespace

IPtr<IReglesProprietesPlacement> DonnerReglesProprietesPlacementParDefaut(TServiceCours& AService)
{
    return CreerPartage<TReglesProprietesPlacementLibres>(AService);
}

} // namespace orv
