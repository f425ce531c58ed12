/*
 * Checks the group relations of one course against its classes, parts and options, and turns each
 * disagreement into a deletion or a change of weeks asked of the course service.
 * GroupeDeMemeComposition finds a group with the right members; VerifierGroupesDuCours sorts the
 * course's relations, then goes through the cases in a fixed order, the later ones relying on the
 * earlier ones being ruled out. Without a service the same path is followed and yields the answer
 * alone.
 */
#include "rules/traitement/GroupesDuCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/services/ServiceCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "rules/traitement/LiensRessourcesCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QLoggingCategory>

#include <exception>
#include <functional>
#include <set>
#include <vector>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogGroupesCours, "orvanel.traitement")

using G = TypeGenreRessource;

bool EstAudienceGroupe(G AGenre)
{
    return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

// Asks the service; a failure is logged and leaves the course as it was.
void DemanderReparation(uint32_t ANumeroCours, const std::function<void()>& AAppel)
{
    try {
        // The call runs at once, inside this function, so the callers' lambdas may capture locals
        // by reference.
        AAppel();
    } catch (const std::exception& e) {
        qCWarning(LogGroupesCours) << "Réparation des groupes du cours" << ANumeroCours << "refusée :" << e.what();
    }
}

} // namespace

uint32_t TGroupesDuCours::GroupeDeMemeComposition(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    if (!ABase.XiCours()->Existe(ANumeroCours))
        return 0;
    const TypeDomaine potentiel = ABase.XiCours()->Get(ANumeroCours).DomainePotentiel;
    std::set<uint32_t> audience;
    for (uint32_t r : ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        const TypeRelationCours rel = ABase.XiRelationCours()->Get(r);
        if (EstAudienceGroupe(rel.Genre) && !(rel.DomaineRelation & potentiel).EstVide())
            audience.insert(rel.NumeroRessource);
    }
    // A course without audience has no group of its composition.
    if (audience.empty())
        return 0;
    for (uint32_t g : ABase.XiRessource()->NumerosArticlesDeGenre(G::Groupe, false, false)) {
        std::set<uint32_t> membres;
        for (uint32_t m : TLiensRessourcesCours::RessourcesLiees(ABase, g))
            if (EstAudienceGroupe(ABase.XiRessource()->GenreRessourceNumero(m)))
                membres.insert(m);
        // Exact equality: for an audience of 12 and 15, a group of 12, 15 and 18 does not match,
        // nor does a group of 12 alone.
        if (membres == audience)
            return g;
    }
    return 0;
}

bool TGroupesDuCours::VerifierGroupesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, IServiceCours* AServiceCours)
{
    if (!ABase.XiCours()->Existe(ANumeroCours))
        return false;
    const TypeCours c = ABase.XiCours()->Get(ANumeroCours);
    if (c.ParenteCours == TypeParenteCours::CoursPere)
        return false;
    const TypeDomaine potentiel = c.DomainePotentiel;

    std::vector<TypeRelationCours> relationsGroupes;
    // Runs parallel to relationsGroupes: entry i is the article number of relation i, which
    // ModifierRelationCours needs.
    std::vector<uint32_t> numerosGroupes;
    std::vector<TypeRelationCours> audience;
    for (uint32_t r : ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        const TypeRelationCours rel = ABase.XiRelationCours()->Get(r);
        if (rel.Genre == G::Groupe) {
            relationsGroupes.push_back(rel);
            numerosGroupes.push_back(r);
        } else if (EstAudienceGroupe(rel.Genre)) {
            audience.push_back(rel);
        }
    }
    if (relationsGroupes.empty())
        return false;

    std::set<uint32_t> groupes; // on the potential weeks
    for (const TypeRelationCours& rel : relationsGroupes)
        if (!(rel.DomaineRelation & potentiel).EstVide())
            groupes.insert(rel.NumeroRessource);

    auto supprimer = [&](uint32_t AGroupe) {
        if (AServiceCours)
            DemanderReparation(ANumeroCours,
                               [&] { AServiceCours->SupprimerRelationCoursPourRessource(ANumeroCours, AGroupe); });
    };

    // Every group present on the potential weeks goes, even one of the right composition, because
    // composition is not looked at before this point.
    if (groupes.size() >= 2) {
        for (uint32_t g : groupes)
            supprimer(g);
        return true;
    }
    // The audience list was filled whatever the weeks, so this case means no class, part or option
    // at all. Groups lying wholly outside the potential weeks are then removed too, unlike above.
    if (audience.empty()) {
        std::set<uint32_t> tous;
        for (const TypeRelationCours& rel : relationsGroupes)
            tous.insert(rel.NumeroRessource);
        for (uint32_t g : tous)
            supprimer(g);
        return true;
    }
    if (groupes.empty())
        return false;

    const uint32_t g = *groupes.begin();
    const uint32_t h = GroupeDeMemeComposition(ABase, ANumeroCours);
    // Several groups may share one composition and h is just the first found, so a g different
    // from h is accepted when both have the same linked resources.
    if (h == 0 || (g != h && !TLiensRessourcesCours::MemesRessourcesLiees(ABase, g, h))) {
        supprimer(g);
        return true;
    }
    // The weeks the whole audience takes part in, inside the potential weeks.
    uint64_t w = DomainePlein.Masquee();
    // Relations outside the potential weeks are skipped, or they would strip every potential week
    // from w. A non-zero h ensures that at least one relation counts. Classes on weeks 1 to 10 and
    // 1 to 6 give w = 1 to 6.
    for (const TypeRelationCours& rel : audience)
        if (!(rel.DomaineRelation & potentiel).EstVide())
            w &= rel.DomaineRelation.Masquee();
    bool incoherent = false;
    for (size_t i = 0; i < relationsGroupes.size(); ++i) {
        const TypeRelationCours& rel = relationsGroupes[i];
        if (rel.NumeroRessource != g)
            continue;
        const uint64_t dedans = (rel.DomaineRelation & potentiel).Masquee();
        if ((dedans & ~w) == 0)
            continue;
        incoherent = true;
        if (AServiceCours) {
            // Weeks outside the potential ones are kept as they are. With potential weeks 1 to 10,
            // w = 1 to 6 and a group on 1 to 12, weeks 7 to 10 are dropped and the relation
            // becomes 1 to 6 plus 11 and 12.
            const TypeDomaine nouveau(
                (rel.DomaineRelation.Masquee() & ~potentiel.Masquee()) | (dedans & w));
            const uint32_t numero = numerosGroupes[i];
            DemanderReparation(ANumeroCours, [&] { AServiceCours->ModifierRelationCours(numero, nouveau); });
        }
    }
    return incoherent;
}

bool TGroupesDuCours::VerifierGroupesDuCoursCourant(TBaseXiOV& ABase, IServiceCours* AServiceCours)
{
    return VerifierGroupesDuCours(ABase, ABase.XiCours()->_Courant()->Numero(), AServiceCours);
}

} // namespace orv
