/*
 * Works out how resources are linked and whether two of them can be joined, and gives a code
 * saying what stands in the way. The two tests that return a code go from existence and genre
 * through existing links to timetables, and the first obstacle found decides the answer. Timetable
 * checks walk the courses of one resource and compare them with the occupations of the other, or
 * with its unavailabilities. Some steps work on the resource table's current article, so a guard
 * is taken before the cursor is moved.
 */
#include "rules/traitement/LiensRessourcesCours.h"

#include "business/occupation/Occupation.h"
#include "business/occupation/OccupationRessource.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"

#include <algorithm>
#include <map>
#include <vector>

namespace orv {

namespace {

using G = TypeGenreRessource;

bool EstClasseOuPartieLien(G AGenre)
{
    return AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

// The mother of a part or option, 0 for any other resource.
uint32_t MereLien(TBaseXiOV& ABase, uint32_t ARessource)
{
    const G g = ABase.XiRessource()->GenreRessourceNumero(ARessource);
    if (g != G::TD && g != G::Option)
        return 0;
    const uint32_t m = ABase.RequetesRessources()->NumeroMere(ARessource);
    // A mother number equal to the part itself, or absent from the table, counts as no mother, so
    // callers need to test for 0 alone.
    return (m != ARessource && ABase.XiRessource()->Existe(m)) ? m : 0;
}

// The occupations of one resource per place, computed once for each week set met.
class TOccupationsLien
{
public:
    TOccupationsLien(TBaseXiOV& ABase, uint32_t ARessource) : FBase(ABase), FRessource(ARessource) {}

    bool OccupeSur(const TypeDomaine& AW, uint32_t APlace, uint32_t ADuree)
    {
        // The cache is keyed by the mask of the week set and is not refreshed, so the object must
        // not outlive a change to the courses.
        auto it = FParDomaine.find(AW.Masquee());
        if (it == FParDomaine.end()) {
            // The computation works on the current resource, hence the cursor move under a guard.
            // If the resource cannot be reached, the table stays at zero and the resource counts
            // as free on every place.
            TGardeCurseur garde{FBase.XiRessource()->_Courant()};
            TypeTableauParPlace t(FBase.ParametresTemps()->PlacesParSemaine(), 0);
            if (FBase.XiRessource()->_Courant()->Acceder(FRessource))
                CalculerRubriqueSurDomaine(FBase, AW, t, true);
            it = FParDomaine.emplace(AW.Masquee(), std::move(t)).first;
        }
        const TypeTableauParPlace& t = it->second;
        // Place 10 with a duration of 2 tests places 10 and 11; the walk stops at the end of the
        // table.
        for (uint32_t p = APlace; p < APlace + ADuree && p < t.size(); ++p)
            if (NumeroOccupation(t[p]) != 0)
                return true;
        return false;
    }

private:
    TBaseXiOV& FBase;
    uint32_t FRessource;
    std::map<uint64_t, TypeTableauParPlace> FParDomaine;
};

// Some course relation of ARessource collides with the resource whose occupations are given: at
// one of the course's places when it is placed, by taking part in it already when it is not.
bool CoursEnCollision(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AAutre, TOccupationsLien& AOccupations)
{
    for (uint32_t r : ABase.XiRelationCours()->NumerosArticlesDeRessourceNumero(ARessource)) {
        const TypeRelationCours rel = ABase.XiRelationCours()->Get(r);
        if (!ABase.XiCours()->Existe(rel.NumeroCours))
            continue;
        const TypeCours c = ABase.XiCours()->Get(rel.NumeroCours);
        // The relation's weeks count only where the course is held: a relation on 1 to 10 of a
        // course on 6 to 15 leaves 6 to 10.
        const TypeDomaine w = rel.DomaineRelation & c.DomaineCours;
        if (w.EstVide())
            continue;
        if (ABase.XiCours()->EstPlace(rel.NumeroCours)) {
            if (AOccupations.OccupeSur(w, c.Place, std::max<uint32_t>(c.Duree, 1)))
                return true;
        } else if (RessourceDansCoursSurDomaine(ABase, AAutre, rel.NumeroCours, w, false)) {
            return true;
        }
    }
    return false;
}

std::vector<uint32_t> GroupesLien(TBaseXiOV& ABase, uint32_t ARessource)
{
    const G g = ABase.XiRessource()->GenreRessourceNumero(ARessource);
    if (!EstClasseOuPartieLien(g))
        return {};
    return TRelationRessources::ListeGroupesDeRessource(ABase, g, ARessource);
}

} // namespace

std::set<uint32_t> TLiensRessourcesCours::RessourcesLiees(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    std::set<uint32_t> liees;
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return liees;
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    // The set is filled from the cursor, which the walk moves from one linked resource to the
    // next, so the guard comes before the first move. The starting resource is not inserted here;
    // callers that need it add it themselves.
    TGardeCurseur garde{curseur};
    if (!curseur->Acceder(ANumeroRessource))
        return liees;
    TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(ABase,
        true,
        [&](void*) {
            liees.insert(curseur->Numero());
            return false;
        },
        nullptr);
    return liees;
}

bool TLiensRessourcesCours::EmploisDuTempsCompatibles(TBaseXiOV& ABase, uint32_t A, uint32_t B, bool AVerifierMeres)
{
    if (!ABase.XiRessource()->Existe(A))
        return false;
    TOccupationsLien occupationsB(ABase, B);
    bool compatible = !CoursEnCollision(ABase, A, B, occupationsB);
    const uint32_t mereA = MereLien(ABase, A);
    const uint32_t mereB = ABase.XiRessource()->Existe(B) ? MereLien(ABase, B) : 0;
    // When both resources have the same mother, or neither has one, mothers are not tested.
    // Otherwise each mother is set against the other resource; the second check needs the
    // occupations of A, which are built when it is reached.
    if (AVerifierMeres && mereA != mereB) {
        if (compatible && mereA != 0)
            compatible = !CoursEnCollision(ABase, mereA, B, occupationsB);
        if (compatible && mereB != 0) {
            TOccupationsLien occupationsA(ABase, A);
            compatible = !CoursEnCollision(ABase, mereB, A, occupationsA);
        }
    }
    return compatible;
}

bool TLiensRessourcesCours::IndisponibilitesCompatibles(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    if (!ABase.XiRessource()->Existe(A))
        return true;
    const uint32_t mere = MereLien(ABase, A);
    // A part or option is judged on its mother's unavailabilities, not on its own.
    const uint32_t x = mere != 0 ? mere : A;
    std::vector<TypeDisponibiliteRessource> indispos;
    for (uint32_t d : ABase.XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(x)) {
        const TypeDisponibiliteRessource disp = ABase.XiDisponibiliteRessource()->Get(d);
        if (disp.Genre == TypeGenreDisponibilite::GRDisponibilite)
            indispos.push_back(disp);
    }
    if (indispos.empty())
        return true;
    for (uint32_t r : ABase.XiRelationCours()->NumerosArticlesDeRessourceNumero(B)) {
        const uint32_t k = ABase.XiRelationCours()->Get(r).NumeroCours;
        if (!ABase.XiCours()->Existe(k) || !ABase.XiCours()->EstPlace(k))
            continue;
        const TypeCours c = ABase.XiCours()->Get(k);
        const uint32_t fin = c.Place + std::max<uint32_t>(c.Duree, 1) - 1;
        uint64_t reste = c.DomaineCours.Masquee();
        // Both ranges include their ends, so an unavailability on places 11 to 14 meets a course
        // of place 10 and duration 2, whose last place is 11. If it holds on weeks 8 to 12 and the
        // course on 1 to 10, weeks 8 to 10 are struck from reste and the comparison below makes
        // the answer false.
        for (const TypeDisponibiliteRessource& d : indispos)
            if (d.PlaceDebut <= fin && d.PlaceFin >= c.Place)
                reste &= ~d.DomaineDisponibilite.Masquee();
        if (reste != c.DomaineCours.Masquee())
            return false;
    }
    return true;
}

TypeDomaine TLiensRessourcesCours::DomaineRessourceDansCours(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                             const TypeDomaine& AW)
{
    std::set<uint32_t> concernees = RessourcesLiees(ABase, ANumeroRessource);
    concernees.insert(ANumeroRessource);
    uint64_t semaines = 0;
    // The weeks of matching relations add up: the resource on 1 to 4 and a linked one on 8 to 12
    // give, for AW 3 to 9, weeks 3, 4, 8 and 9. Without a matching relation the result is empty.
    for (uint32_t r : ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        const TypeRelationCours rel = ABase.XiRelationCours()->Get(r);
        if (concernees.contains(rel.NumeroRessource))
            semaines |= rel.DomaineRelation.Masquee();
    }
    return TypeDomaine(semaines) & AW;
}

TypeCodeLienPartie TLiensRessourcesCours::TesterLienPartie(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    using C = TypeCodeLienPartie;
    if (A == B || !ABase.XiRessource()->Existe(A) || !ABase.XiRessource()->Existe(B))
        return C::Erreur;
    const G ga = ABase.XiRessource()->GenreRessourceNumero(A);
    const G gb = ABase.XiRessource()->GenreRessourceNumero(B);
    const bool bHorsClasses = gb == G::Professeur || gb == G::Groupe || gb == G::Salle;
    switch (ga) {
    case G::Professeur:
    case G::Groupe:
    case G::Salle:
        return C::ContexteIncorrect;
    case G::Classe:
        if (bHorsClasses)
            return C::ContexteIncorrect;
        // A class cannot be linked to its own part; the TD and Option case makes the same test
        // with the roles swapped. Two different classes go on to the checks below.
        if (MereLien(ABase, B) == A)
            return C::AffiliationIncompatible;
        break;
    case G::TD:
    case G::Option:
        if (bHorsClasses)
            return C::ContexteIncorrect;
        if (gb == G::Classe && MereLien(ABase, A) == B)
            return C::AffiliationIncompatible;
        break;
    }
    const std::vector<uint32_t> groupesA = GroupesLien(ABase, A);
    for (uint32_t g : GroupesLien(ABase, B))
        if (std::find(groupesA.begin(), groupesA.end(), g) != groupesA.end())
            return C::AffiliationIncompatible;
    if (!EmploisDuTempsCompatibles(ABase, A, B, false))
        return C::EmploisDuTempsIncompatibles;
    return C::Autorise;
}

TypeCodeAjoutGroupe TLiensRessourcesCours::TesterAjoutComposanteGroupe(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    using C = TypeCodeAjoutGroupe;
    if (A == B || !ABase.XiRessource()->Existe(A) || !ABase.XiRessource()->Existe(B))
        return C::Erreur;
    if (!EstClasseOuPartieLien(ABase.XiRessource()->GenreRessourceNumero(A))
        || ABase.XiRessource()->GenreRessourceNumero(B) != G::Groupe)
        return C::ContexteIncorrect;
    const std::set<uint32_t> membres = RessourcesLiees(ABase, B);
    // A is widened to its linked resources and its mother, so a part whose mother already belongs
    // to the group gets DejaDansLeGroupe without being a member itself.
    std::set<uint32_t> deA = RessourcesLiees(ABase, A);
    deA.insert(A);
    if (const uint32_t mere = MereLien(ABase, A); mere != 0)
        deA.insert(mere);
    for (uint32_t r : deA)
        if (membres.contains(r))
            return C::DejaDansLeGroupe;
    // B is a group here and so has no mother; asking for mothers adds the courses of A's mother to
    // the check.
    if (!EmploisDuTempsCompatibles(ABase, A, B, true))
        return C::EmploisDuTempsIncompatibles;
    if (!IndisponibilitesCompatibles(ABase, A, B))
        return C::IndisponibilitesIncompatibles;
    return C::Autorise;
}

bool TLiensRessourcesCours::PartieSupprimable(TBaseXiOV& ABase, uint32_t A)
{
    // False in one case: the count of parts is exactly 1 and A still has course relations.
    return !(TRelationRessources::NombrePartiesDeRessource(ABase, A) == 1
             && !ABase.XiRelationCours()->NumerosArticlesDeRessourceNumero(A).empty());
}

bool TLiensRessourcesCours::SansPartie(TBaseXiOV& ABase)
{
    // Reads the table's current resource, so the caller must have positioned the cursor.
    return TRelationRessources::NombrePartiesDeRessourceCourante(ABase) == 0;
}

bool TLiensRessourcesCours::MemesRessourcesLiees(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    // Two resources without links, or missing from the table, both give an empty set and compare
    // as equal.
    return RessourcesLiees(ABase, A) == RessourcesLiees(ABase, B);
}

} // namespace orv
