/*
 * Answers the course service's questions about placement changes with two interchangeable rule
 * objects. One judges from the course record alone and refuses only a change without effect; the
 * other passes each question to the business rules. Both hold a plain reference to the service and
 * ask it for the base at each call, so the service must outlive them and no course state is kept
 * between calls.
 */
#include "services/cours/ReglesProprietesPlacement.h"

#include "services/cours/ImplServiceCours.h"

#include "business/services/ReglesFractionnementCours.h"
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
        // The same sum as Mobilite in ProprietesPlacementCours.cpp; the two must change together.
        const auto mobilite = TypeMobiliteCours(int(c.CoursMobile) + int(c.Fractionnement == TypeGenreFractionnement::Superposable));
        // A fixed course that is NonFractionnable gives false for (false, Determine) and true for
        // (true, Determine).
        return mobilite != AMobilite || (c.Fractionnement != TypeGenreFractionnement::NonFractionnable) != AFractionnable;
    }

private:
    TServiceCours& FService;
};

class TReglesProprietesPlacementCours : public TObjetInterfacable, public virtual IReglesProprietesPlacement
{
public:
    ORV_INTERFACES(TObjetInterfacable, IReglesProprietesPlacement)
    explicit TReglesProprietesPlacementCours(TServiceCours& AService) : FService(AService) {}

    TypeSetMobiliteCours MobilitesAutorisees(uint32_t ACours) override
    {
        // Unlike the free rules, the answer depends on the course, so it can change once the
        // course is modified.
        return MobilitesPossiblesCours(*FService.BaseXiOV(), ACours);
    }
    bool ProprietesPlacementModifiables(uint32_t ACours, bool AFractionnable, TypeMobiliteCours AMobilite) override
    {
        return ChangementFractionnementMobilitePossible(*FService.BaseXiOV(), ACours, AFractionnable, AMobilite);
    }

private:
    TServiceCours& FService;
};

} // namespace

IPtr<IReglesProprietesPlacement> DonnerReglesProprietesPlacementCours(TServiceCours& AService)
{
    return CreerPartage<TReglesProprietesPlacementCours>(AService);
}

IPtr<IReglesProprietesPlacement> DonnerReglesProprietesPlacementParDefaut(TServiceCours& AService)
{
    return CreerPartage<TReglesProprietesPlacementLibres>(AService);
}

} // namespace orv
