#include "editing/editioncours/EditionCoursProgramme.h"

#include "core/objet/ObjetInterfacable.h"
#include "domain/ressources/Ressource.h"
#include "editing/semaines/PermissionsRessourceCours.h"
#include "editing/semaines/SemainesRessourceCours.h"
#include "rules/traitement/GroupesDuCours.h"
#include "services/cours/EditionCours.h"
#include "services/base/ServiceOV.h"
#include "services/cours/ImplServiceCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv {

namespace {

// The course service asks for one resource at a time: one room of a multi-room.
constexpr uint32_t cSallesDemandees = 1;

class TEditionCoursProgramme : public TObjetInterfacable, public virtual IEditionCours
{
public:
    explicit TEditionCoursProgramme(TServiceCours& AService) : FService(AService) {}
    ORV_INTERFACES(TObjetInterfacable, IEditionCours)

    bool AjoutRessourceRefuseAuCours(uint32_t ACours, uint32_t ARessource) override
    {
        TBaseXiOV* base = FService.BaseXiOV();
        return base && AjoutRessourceAuCoursInterdit(*base, ARessource, ACours, DroitSallesDesCoursProteges());
    }

    bool RetraitRessourceRefuseDuCours(uint32_t ACours, uint32_t ARessource) override
    {
        TBaseXiOV* base = FService.BaseXiOV();
        return base && RetraitRessourceDuCoursInterdit(*base, ARessource, ACours, DroitSallesDesCoursProteges());
    }

    TypeDomaine DomaineAffectableRessourceAuCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines,
                                                  uint32_t ARelationIgnoree) override
    {
        TBaseXiOV* base = FService.BaseXiOV();
        if (!base)
            return DomaineVide;
        TSemainesRessourceCours semaines(*base);
        // A group stands for its members: their own places in this course (a class the group is
        // made of, already on the course) do not make the group busy there.
        const bool groupe = base->XiRessource()->GenreRessourceNumero(ARessource) == TypeGenreRessource::Groupe;
        return semaines.SemainesLibresRessourcePourCours(ARessource, ACours, true, ASemaines,
                                                         groupe ? 0 : cSallesDemandees, ARelationIgnoree);
    }

    bool RessourcePeutQuitterCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines) override
    {
        TBaseXiOV* base = FService.BaseXiOV();
        return base && TSemainesRessourceCours(*base).RessourceNonDerniereDuCours(ARessource, ACours, ASemaines);
    }

    void VerifierGroupesCours(uint32_t ACours) override
    {
        // The groups are checked on the base the course service works on.
        if (TBaseXiOV* base = FService.BaseXiOV())
            (void)TGroupesDuCours::VerifierGroupesDuCours(*base, ACours, &FService);
    }

private:
    // Asked afresh at each call: the connected user may change while the base stays open.
    bool DroitSallesDesCoursProteges() const { return FService.Droits().AccesSallesDesCoursProteges; }

    TServiceCours& FService;
};

} // namespace

IPtr<IEditionCours> CreerEditionCoursProgramme(TServiceCours& AService)
{
    return CreerPartage<TEditionCoursProgramme>(AService);
}

} // namespace orv
