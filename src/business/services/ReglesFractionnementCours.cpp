/*
 * Reads one course into a local record through LireCours and derives its splitting and mobility
 * from that record, turning to its children only where placed or unplaced lessons matter. Mobility
 * is not read as a field of its own: Mobilite computes it from CoursMobile and the splitting.
 * ChangementFractionnementMobilitePossible judges one requested pair and MobilitesPossiblesCours
 * builds a set. They share predicates but not their chain of tests, so a rule edited in one does
 * not reach the other.
 */
#include "business/services/ReglesFractionnementCours.h"

#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

namespace orv {

namespace {

using Fr = TypeGenreFractionnement;
using M = TypeMobiliteCours;

bool LireCours(TBaseXiOV& ABase, uint32_t ACours, TypeCours& ALu)
{
    // The order matters: number 0 and a base without a course table answer false before TryGet is
    // reached. On false, callers must not use ALu.
    return ACours != 0 && ABase.XiCours() && ABase.XiCours()->TryGet(ACours, ALu);
}

bool EstFractionnable(const TypeCours& ACours) { return ACours.Fractionnement != Fr::NonFractionnable; }

M Mobilite(const TypeCours& ACours)
{
    // Adds two flags and casts the sum, so it relies on Determine, Mobile and Cumulable being 0, 1
    // and 2. A fixed superposable course gives 0 + 1, Mobile; a mobile one gives 1 + 1, Cumulable.
    return M(int(ACours.CoursMobile) + int(ACours.Fractionnement == Fr::Superposable));
}

// Enough potential weeks to hold every lesson of the course in a week of its own.
bool AssezDeSemainesPotentielles(const TypeCours& ACours)
{
    return ACours.DomainePotentiel.NombreSemaines() >= ACours.NombreSemaines;
}

bool EstPlaceOuImpose(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// Two children of the parent share a week while the later one (by number) is placed: its weeks
// meet those of the children before it.
bool FilsPlacesSeChevauchent(TBaseXiOV& ABase, uint32_t APere)
{
    if (!ABase.RequetesCours())
        return false;
    TypeDomaine vues;
    for (uint32_t f : ABase.RequetesCours()->ListeFils(APere)) {
        TypeCours h;
        if (!LireCours(ABase, f, h))
            continue;
        // The test comes before the child's own weeks join vues, otherwise every placed child with
        // weeks would meet itself. With placed children on weeks 1-2 then 2-3, the second meets
        // week 2. An unplaced child is not tested, yet its weeks are still added for those after
        // it.
        if (EstPlaceOuImpose(h) && !(h.DomaineCours & vues).EstVide())
            return true;
        vues = TypeDomaine(vues.Masquee() | h.DomaineCours.Masquee());
    }
    return false;
}

bool EtatNonPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser || AEtat == TypeEtatCours::NonPlacable;
}

uint32_t NombreFilsNonPlaces(TBaseXiOV& ABase, uint32_t APere)
{
    if (!ABase.RequetesCours())
        return 0;
    uint32_t nombre = 0;
    for (uint32_t f : ABase.RequetesCours()->ListeFils(APere)) {
        TypeCours h;
        if (LireCours(ABase, f, h) && EtatNonPlace(h.Etat))
            ++nombre;
    }
    return nombre;
}

} // namespace

bool CoursEstFractionnable(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    return LireCours(ABase, ACours, c) && EstFractionnable(c);
}

bool CoursPeutEtreNonFractionnable(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    if (!LireCours(ABase, ACours, c))
        return false;
    return c.Fractionnement == Fr::NonFractionnable
           || (c.ParenteCours == TypeParenteCours::CoursSimple && AssezDeSemainesPotentielles(c));
}

TypeMobiliteCours DonnerMobiliteCours(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    return LireCours(ABase, ACours, c) ? Mobilite(c) : M::Determine;
}

bool ChangementFractionnementMobilitePossible(TBaseXiOV& ABase, uint32_t ACours, bool AFractionnable,
                                              TypeMobiliteCours AMobilite)
{
    TypeCours c;
    if (!LireCours(ABase, ACours, c))
        return false;
    if (EstFractionnable(c) == AFractionnable && Mobilite(c) == AMobilite)
        return false;
    // Cumulable is settled by the requested splitting alone, before any look at weeks or children.
    if (AMobilite == M::Cumulable)
        return AFractionnable;
    if (EstFractionnable(c) && !AFractionnable && c.ParenteCours != TypeParenteCours::CoursSimple)
        return false;
    // The week and overlap tests below concern only a course that is superposable now.
    if (c.Fractionnement != Fr::Superposable)
        return true;
    // Leaving the superposable mode puts every lesson in a week of its own.
    if (!AssezDeSemainesPotentielles(c))
        return false;
    return c.ParenteCours == TypeParenteCours::CoursSimple || !FilsPlacesSeChevauchent(ABase, ACours);
}

TypeSetMobiliteCours MobilitesPossiblesCours(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    if (!LireCours(ABase, ACours, c))
        return {};
    TypeSetMobiliteCours r;
    switch (c.Fractionnement) {
    case Fr::NonFractionnable:
        r = {M::Determine, M::Mobile};
        break;
    case Fr::SansSuperposition:
        r = {M::Determine, M::Mobile, M::Cumulable};
        break;
    case Fr::Superposable:
        // When either condition fails, r stays empty and the exclusions below have nothing to
        // remove.
        if (AssezDeSemainesPotentielles(c) && !FilsPlacesSeChevauchent(ABase, ACours))
            r = {M::Determine, M::Mobile, M::Cumulable};
        break;
    }
    r.Exclure(Mobilite(c));
    // Only a mobile course can lose Determine here. With 10 potential weeks for 6 lessons it is
    // dropped; with 6 for 6 it stays, unless the course is an unplaced parent that is superposable
    // or has at least two unplaced children.
    if (c.CoursMobile) {
        // A fixed course holds its lessons on exactly its potential weeks.
        if (c.DomainePotentiel.NombreSemaines() != c.NombreSemaines)
            r.Exclure(M::Determine);
        else if (c.ParenteCours == TypeParenteCours::CoursPere && EtatNonPlace(c.Etat)
                 && (c.Fractionnement == Fr::Superposable || NombreFilsNonPlaces(ABase, ACours) > 1))
            r.Exclure(M::Determine);
    }
    return r;
}

} // namespace orv
