#include "services/cours/EditionCoursParDefaut.h"

#include "services/cours/EditionCours.h"
#include "services/cours/OutilsCours.h"

#include "business/relations/Protections.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "services/base/ServiceOV.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

class TEditionCoursParDefaut : public TObjetInterfacable, public virtual IEditionCours
{
public:
    explicit TEditionCoursParDefaut(TServiceOV& AService) : FService(AService) {}
    ORV_INTERFACES(TObjetInterfacable, IEditionCours)

    bool AjoutRessourceRefuseAuCours(uint32_t ACours, uint32_t ARessource) override { return Refuse(ACours, ARessource); }
    bool RetraitRessourceRefuseDuCours(uint32_t ACours, uint32_t ARessource) override { return Refuse(ACours, ARessource); }

    TypeDomaine DomaineAffectableRessourceAuCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines,
                                                  uint32_t ARelationIgnoree) override
    {
        TBaseXiOV& base = *FService.BaseXiOV();
        const TypeCours c = base.XiCours()->Get(ACours);
        if (!EstPlace(c))
            return ASemaines;
        // The weeks in which another placed course of the resource takes some of the same places.
        TypeDomaine occupees;
        TXiRelationCours* relations = base.XiRelationCours();
        for (uint32_t r : relations->ListeRelationsDeRessource(ARessource)) {
            const TypeRelationCours relation = relations->Get(r);
            if (r == ARelationIgnoree || relation.NumeroCours == ACours)
                continue;
            const TypeCours autre = base.XiCours()->Get(relation.NumeroCours);
            if (autre.ParenteCours == TypeParenteCours::CoursPere || !EstPlace(autre))
                continue;
            if (autre.Place < c.Place + c.Duree && c.Place < autre.Place + autre.Duree)
                occupees = Union(occupees, relation.DomaineRelation & autre.DomaineCours);
        }
        return Moins(ASemaines, occupees);
    }

    // Without course editing: the course keeps another resource.
    bool RessourcePeutQuitterCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine&) override
    {
        TXiRelationCours* relations = FService.BaseXiOV()->XiRelationCours();
        for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ACours))
            if (relations->Get(r).NumeroRessource != ARessource)
                return true;
        return false;
    }

    // The group check belongs to course editing, on a floor above: without it the course's group
    // relations stay as the change left them.
    void VerifierGroupesCours(uint32_t) override {}

private:
    // The course is protected against the connected user, the resource is a room protected
    // against him, or a room of a protected course without the right to such rooms.
    bool Refuse(uint32_t ACours, uint32_t ARessource)
    {
        if (CoursProtegePourUtilisateurConnecte(*FService.BaseXiOV(), ACours))
            return true;
        TBaseXiOV& base = *FService.BaseXiOV();
        if (base.XiRessource()->Get(ARessource).Genre != TypeGenreRessource::Salle)
            return false;
        return RessourceProtegeePourUtilisateurConnecte(base, ARessource)
            || (!FService.Droits().AccesSallesDesCoursProteges
                && base.XiCours()->Get(ACours).Protection == TypeProtectionAcces::AccesProtege);
    }

    TServiceOV& FService;
};

} // namespace

IPtr<IEditionCours> DonnerEditionCoursParDefaut(TServiceOV& AService)
{
    return CreerPartage<TEditionCoursParDefaut>(AService);
}

} // namespace orv
