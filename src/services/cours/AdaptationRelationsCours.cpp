// How the relations of a course follow a change of its weeks (AdapterRelationCours): each
// resource gains the weeks the course gains where it is free (not when it is protected against
// the user, nor outside the period displayed) and loses the weeks the course loses. Two limits
// keep the relations coherent with the resources themselves:
//   - a room of a room group (or a room standing for several rooms) gains no week in which the
//     course already holds as many rooms of that group as the group stands for, so the course
//     never books more rooms than there are;
//   - a group relation follows its members: the weeks a class, a TD or an option loses in the
//     course are taken from the course's relation with a group that holds it, since the group
//     cannot take part in weeks its member left.
// The resources of a placed course are told which of their weeks changed.

#include "services/cours/EditionCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OutilsCours.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/relations/Protections.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"

#include <algorithm>
#include <array>

namespace orv {

TypeDomaine TServiceCours::SemainesSallesCompletes(uint32_t ACours, uint32_t ASalle)
{
    TBaseXiOV& base = *BaseXiOV();
    TRequetesRessources& ressources = *base.RequetesRessources();
    const uint32_t mere = ressources.NumeroMere(ASalle);
    TypeRessource groupe;
    if (mere == 0 || !base.XiRessource()->TryGet(mere, groupe) || groupe.NombreSalles <= 1)
        return DomaineVide;
    // Each relation of the course with the group or with one of its rooms holds one room of the
    // group on its weeks.
    std::array<uint32_t, TypeDomaine::NombreSemainesAnnee + 1> salles{};
    TXiRelationCours* relations = base.XiRelationCours();
    for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ACours)) {
        const TypeRelationCours relation = relations->Get(r);
        if (relation.Genre != TypeGenreRessource::Salle)
            continue;
        if (relation.NumeroRessource != mere && ressources.NumeroMere(relation.NumeroRessource) != mere)
            continue;
        for (uint32_t semaine : relation.DomaineRelation.EnTableau())
            ++salles[semaine];
    }
    TypeDomaine completes;
    for (uint32_t semaine = 1; semaine <= TypeDomaine::NombreSemainesAnnee; ++semaine)
        if (salles[semaine] >= groupe.NombreSalles)
            completes.Ajouter(semaine);
    return completes;
}

bool TServiceCours::AdapterRelationsFils(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ARetirees)
{
    TBaseXiOV& base = *BaseXiOV();
    const std::vector<uint32_t> groupes = base.RequetesRessources()->ListeGroupesDeComposante(ARessource);
    if (groupes.empty())
        return false;
    TXiRelationCours* relations = base.XiRelationCours();
    for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ACours)) {
        const TypeRelationCours relation = relations->Get(r);
        if (relation.Genre != TypeGenreRessource::Groupe
            || !std::binary_search(groupes.begin(), groupes.end(), relation.NumeroRessource))
            continue;
        const TypeDomaine semaines = Moins(relation.DomaineRelation, ARetirees);
        if (semaines == relation.DomaineRelation)
            return true;
        const TypeCours c = base.XiCours()->Get(ACours);
        if (semaines.EstVide() && (c.CoursMobile || c.ParenteCours == TypeParenteCours::CoursSimple))
            TServiceDonnee::SupprimerRelationCours(r);
        else
            ModifierRelationCours(r, semaines);
        return true;
    }
    return false;
}

void TServiceCours::AdapterRelationCours(uint32_t ACours, uint32_t ARelation, const TypeParamModifExistenceCours& AOrdre)
{
    TBaseXiOV& base = *BaseXiOV();
    const TypeCours c = base.XiCours()->Get(ACours);
    const TypeRelationCours relation = base.XiRelationCours()->Get(ARelation);
    const uint32_t ressource = relation.NumeroRessource;
    const bool affichee = !(relation.DomaineRelation & AOrdre.PeriodeAffichage).EstVide();
    const bool protegee = RessourceProtegeePourUtilisateurConnecte(base, ressource);
    const auto libres = [&](const TypeDomaine& ASemaines) {
        return EditionCours().DomaineAffectableRessourceAuCours(ACours, ressource, ASemaines, ARelation);
    };
    // The weeks the resource gains (only where it is free, and only when it is shown in the
    // period displayed) and the weeks it loses.
    TypeDomaine ajout;
    TypeDomaine retrait;
    if (c.CoursMobile) {
        if (!AOrdre.DPAAjouter.EstVide() && affichee && !protegee)
            ajout = AOrdre.DPAAjouter;
        retrait = AOrdre.DPAEnlever;
        if (!AOrdre.DPAAjouter.EstVide())
            retrait = Moins(Union(retrait, AOrdre.DPAAjouter), libres(AOrdre.DPAAjouter));
    } else {
        if (!AOrdre.DCAAjouter.EstVide() && affichee
            && !(protegee || ((relation.DomaineRelation & AOrdre.DCAEnlever).EstVide() && AOrdre.RemplacementPeriode)))
            ajout = libres(AOrdre.DCAAjouter);
        retrait = AOrdre.DCAEnlever;
    }
    if (!ajout.EstVide() && relation.Genre == TypeGenreRessource::Salle)
        ajout = Moins(ajout, SemainesSallesCompletes(ACours, ressource));
    if (ajout.EstVide() && retrait.EstVide())
        return;
    const TypeDomaine semaines = Moins(Union(relation.DomaineRelation, ajout), retrait);
    if (semaines.EstVide() && (c.CoursMobile || c.ParenteCours == TypeParenteCours::CoursSimple))
        TServiceDonnee::SupprimerRelationCours(ARelation);
    else if (semaines != relation.DomaineRelation)
        ModifierRelationCours(ARelation, semaines);
    if (!AOrdre.DCAEnlever.EstVide() || !AOrdre.DCAAjouter.EstVide()) {
        // Weeks gained and lost at once did not change.
        const TypeDomaine changees = Moins(Union(ajout, retrait), ajout & retrait);
        if (!changees.EstVide())
            TCours::MarquerRessourcesDeRelation(base, ARelation, TypeDemandeMarquage{0, changees}, false);
    }
    if (!retrait.EstVide()
        && (relation.Genre == TypeGenreRessource::Classe || relation.Genre == TypeGenreRessource::TD
            || relation.Genre == TypeGenreRessource::Option))
        (void)AdapterRelationsFils(ACours, ressource, retrait);
}

} // namespace orv
