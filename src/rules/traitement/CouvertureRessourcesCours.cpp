/*
 * Compares, as sets of weeks, what a course's resource relations cover with the weeks the course
 * is expected on, and asks the course service to fill the gaps of mobile courses. DomaineAttendu
 * gives the expected weeks to both the listing and the repair, so the two agree on what is
 * missing. The repair starts from the unfiltered listing, drops courses whose resources clash,
 * then sends one request per resource. The tables are read here and changed through the service
 * alone.
 */
#include "rules/traitement/CouvertureRessourcesCours.h"

#include "business/services/ServiceCours.h"
#include "core/serialisation/Resultat.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <exception>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogCouverture, "orvanel.traitement")

TypeDomaine UnionCouverture(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.Masquee() | B.Masquee()));
}

TypeDomaine SaufCouverture(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// The accumulator of the resource's category: teachers, groups, classes with parts and
// options, rooms.
size_t CategorieConcurrence(TypeGenreRessource AGenre)
{
    // The result indexes the four accumulators of RelationsConcurrentes, so it must stay below 4.
    // Rooms leave the switch and take 3.
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return 0;
    case TypeGenreRessource::Groupe:
        return 1;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return 2;
    case TypeGenreRessource::Salle:
        break;
    }
    return 3;
}

} // namespace

TypeDomaine TCouvertureRessourcesCours::DomaineAttendu(uint32_t ANumeroCours) const
{
    const TypeCours c = FBase.XiCours()->Get(ANumeroCours);
    // A mobile child whose parent number is 0 or absent from the table falls back on its own
    // potential weeks.
    if (c.CoursMobile && c.ParenteCours == TypeParenteCours::CoursFils) {
        const uint32_t pere = FBase.XiRelationParenteCours()->NumeroDuPere(ANumeroCours);
        if (pere != 0 && FBase.XiCours()->Existe(pere))
            return FBase.XiCours()->Get(pere).DomainePotentiel;
    }
    return c.DomainePotentiel;
}

std::vector<uint32_t> TCouvertureRessourcesCours::ListerCoursAvecSeancesSansRessource(
    bool AHorsVerrouillageSeulement) const
{
    std::vector<uint32_t> resultat;
    const TypeDomaine verrouillees = FBase.ParametresTemps()->DomaineVerrouillage();
    for (uint32_t n : FBase.XiCours()->NumerosArticles()) {
        if (FBase.XiCours()->Get(n).ParenteCours == TypeParenteCours::CoursPere)
            continue;
        const TypeDomaine attendu = DomaineAttendu(n);
        TypeDomaine couvert;
        for (uint32_t r : FBase.XiRelationCours()->NumerosArticlesDeCoursNumero(n))
            couvert = UnionCouverture(couvert, FBase.XiRelationCours()->Get(r).DomaineRelation);
        if (couvert == attendu)
            continue;
        // With expected weeks 1 to 10, relations on 1 to 8 and weeks 9 and 10 locked, the missing
        // weeks are all locked and the course is left out.
        if (AHorsVerrouillageSeulement && SaufCouverture(SaufCouverture(attendu, couvert), verrouillees).EstVide())
            continue;
        resultat.push_back(n);
    }
    return resultat;
}

bool TCouvertureRessourcesCours::RelationsConcurrentes(const std::vector<uint32_t>& ARelations,
                                                       const TypeDomaine& ADomaine) const
{
    std::array<TypeDomaine, 4> cumuls{};
    for (uint32_t r : ARelations) {
        const TypeRelationCours rel = FBase.XiRelationCours()->Get(r);
        const TypeDomaine semaines = rel.DomaineRelation & ADomaine;
        TypeDomaine& cumul = cumuls[CategorieConcurrence(rel.Genre)];
        // The test must come before the merge below, otherwise each relation would meet its own
        // weeks. Resource numbers are not compared, so two relations of one same resource sharing
        // a week count as concurrent too.
        if (!(semaines & cumul).EstVide())
            return true;
        cumul = UnionCouverture(cumul, semaines);
    }
    return false;
}

bool TCouvertureRessourcesCours::CoursAvecRessourcesConcurrentes(uint32_t ANumeroCours,
                                                                 const TypeDomaine& ADomaine) const
{
    return RelationsConcurrentes(FBase.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours), ADomaine);
}

uint32_t TCouvertureRessourcesCours::CompleterRelationsCoursMobiles(IServiceCours& AServiceCours) const
{
    uint32_t acceptees = 0;
    // The list is built in full before the first request, so changes made by the service cannot
    // disturb the walk. Each course is looked up again because an earlier request may have altered
    // the tables.
    for (uint32_t n : ListerCoursAvecSeancesSansRessource(false)) {
        if (!FBase.XiCours()->Existe(n))
            continue;
        const TypeCours c = FBase.XiCours()->Get(n);
        if (!c.CoursMobile || c.ParenteCours == TypeParenteCours::CoursPere
            || CoursAvecRessourcesConcurrentes(n, DomainePlein))
            continue;
        const bool fils = c.ParenteCours == TypeParenteCours::CoursFils;
        const TypeDomaine domainePere = DomaineAttendu(n);
        // The relations of one resource (the rooms booked of a multi-room) go as one request on
        // the union of their weeks.
        std::vector<std::pair<uint32_t, TypeDomaine>> ressources;
        for (uint32_t r : FBase.XiRelationCours()->NumerosArticlesDeCoursNumero(n)) {
            const TypeRelationCours rel = FBase.XiRelationCours()->Get(r);
            auto it = std::find_if(ressources.begin(), ressources.end(),
                                   [&](const auto& AR) { return AR.first == rel.NumeroRessource; });
            if (it == ressources.end())
                ressources.emplace_back(rel.NumeroRessource, rel.DomaineRelation);
            else
                it->second = UnionCouverture(it->second, rel.DomaineRelation);
        }
        for (const auto& [ressource, semaines] : ressources) {
            TypeParamModifDomaineRessource p;
            // For a child, parent weeks 1 to 10 with the resource already on 1 to 4 ask for 5 to
            // 10. A course that is not a child asks for all its potential weeks, including those
            // the resource already has.
            p.DRCAAjouter = fils ? SaufCouverture(domainePere, semaines) : c.DomainePotentiel;
            p.AffecterPartiellement = true;
            uint32_t modifies = 0;
            // Like every client of the services, the repair never lets a failure through: a
            // refused resource stays as it was.
            try {
                const IPtr<IResultat> r = AServiceCours.ModifierDomaineRessourceTableau(
                    {n}, ressource, p, modifies, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
                // A null result counts as an acceptance, like a result that is not an error;
                // modifies is not read.
                if (!r || !r->GetEstUneErreur())
                    ++acceptees;
            } catch (const std::exception& e) {
                qCWarning(LogCouverture) << "Complément des relations du cours" << n << "refusé :" << e.what();
            }
        }
    }
    return acceptees;
}

} // namespace orv
