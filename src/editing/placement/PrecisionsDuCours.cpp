/*
 * Reads the resources attached to a course over the given weeks and keeps those that add something
 * to the timetable in view. Both public entry points go through Precisions, one with a resource
 * and student 0, the other with a student and resource 0, then Ranger orders the list. Each kind
 * queries the course first, then subtracts or intersects the viewer's own number, class parts or
 * enrolments. The resource cursor of the base is moved for the sites of a room's timetable and
 * restored by a guard.
 */
#include "editing/placement/PrecisionsDuCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/sites/SiteRegles.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

using G = TypeGenreRessource;

// Groups are not in this list: the class case asks for G::Groupe separately, which lets it prefer
// a group to the audiences.
const TypeListeGenreRessource& GenresAudience()
{
    static const TypeListeGenreRessource g{G::Classe, G::TD, G::Option};
    return g;
}

std::vector<uint32_t> RessourcesDuCoursPrecision(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                                 const TypeListeGenreRessource& AGenres)
{
    return ABase.RequetesCours()->ListeRessourcesDeCoursNumero(ACours, ADomaine, AGenres);
}

std::vector<uint32_t> SaufPrecision(const std::vector<uint32_t>& AListe, const std::set<uint32_t>& AEnlever)
{
    std::vector<uint32_t> r;
    for (uint32_t n : AListe)
        if (!AEnlever.contains(n))
            r.push_back(n);
    return r;
}

// An empty AGarder keeps nothing, where an empty AEnlever in SaufPrecision removes nothing. A
// class without parts therefore gives no precision, not the whole audience.
std::vector<uint32_t> DansPrecision(const std::vector<uint32_t>& AListe, const std::set<uint32_t>& AGarder)
{
    std::vector<uint32_t> r;
    for (uint32_t n : AListe)
        if (AGarder.contains(n))
            r.push_back(n);
    return r;
}

// The precisions of the course; AEleve (0: none) is the student whose timetable is shown,
// otherwise ARessource (0: none) the resource.
std::vector<uint32_t> Precisions(TBaseXiOV& ABase, TypeGenrePrecision AGenre, uint32_t ACours,
                                 const TypeDomaine& ADomaine, uint32_t ARessource, uint32_t AEleve)
{
    TBaseXiOV& base = ABase;
    const bool ressourceExiste = ARessource != 0 && base.XiRessource()->Existe(ARessource);
    // Existence is tested first, so the genre is not asked for 0 or an unknown number. The
    // G::Classe default sends a student to the class case, where the enrolments replace the parts;
    // for a missing resource that case substitutes G::Professeur.
    const G genreVu = (AEleve == 0 && ressourceExiste) ? base.XiRessource()->GenreRessourceNumero(ARessource)
                                                       : G::Classe;
    // The query takes no weeks: ADomaine filters the resources of the course, not the enrolments.
    auto eleveDans = [&] {
        const std::vector<uint32_t> l = base.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(AEleve);
        return std::set<uint32_t>(l.begin(), l.end());
    };
    switch (AGenre) {
    case TypeGenrePrecision::PrecisionProf:
        // For a student ARessource is 0, so no teacher is left out.
        return SaufPrecision(RessourcesDuCoursPrecision(ABase, ACours, ADomaine, {G::Professeur}), {ARessource});
    case TypeGenrePrecision::PrecisionSalle:
        return SaufPrecision(RessourcesDuCoursPrecision(ABase, ACours, ADomaine, {G::Salle}), {ARessource});
    case TypeGenrePrecision::PrecisionClasse: {
        const std::vector<uint32_t> audience = RessourcesDuCoursPrecision(ABase, ACours, ADomaine, GenresAudience());
        // Without a reference (a service row without teacher), as from a teacher: the course's
        // groups, or when none its classes, TDs and options.
        switch (AEleve == 0 && !ressourceExiste ? G::Professeur : genreVu) {
        // Any group on the course in these weeks empties the answer, even one other than the group
        // in view.
        case G::Groupe:
            if (!RessourcesDuCoursPrecision(ABase, ACours, ADomaine, {G::Groupe}).empty())
                return {};
            return audience;
        case G::Classe: {
            if (AEleve != 0)
                return DansPrecision(audience, eleveDans());
            std::set<uint32_t> parties;
            for (uint32_t p : base.RequetesClasses()->ListeTdsOptionsDeClasseNumero(ARessource))
                parties.insert(p);
            return DansPrecision(audience, parties);
        }
        case G::TD:
        case G::Option: {
            // Without a mother class the set stays empty, and so does the answer. Nothing here
            // removes the part in view, so it can be listed in its own timetable.
            const uint32_t mere = base.RequetesClasses()->NumeroMere(ARessource);
            std::set<uint32_t> parties;
            if (mere != 0)
                for (uint32_t p : base.RequetesClasses()->ListeTdsOptionsDeClasseNumero(mere))
                    parties.insert(p);
            return DansPrecision(audience, parties);
        }
        case G::Professeur:
        case G::Salle:
            // Leaves the inner switch only; control goes on to the group lookup below.
            break;
        }
        std::vector<uint32_t> groupes = RessourcesDuCoursPrecision(ABase, ACours, ADomaine, {G::Groupe});
        return groupes.empty() ? audience : groupes;
    }
    case TypeGenrePrecision::PrecisionAutrePublic: {
        const std::vector<uint32_t> audience = RessourcesDuCoursPrecision(ABase, ACours, ADomaine, GenresAudience());
        if (AEleve != 0)
            return SaufPrecision(audience, eleveDans());
        std::set<uint32_t> exclus;
        // This lookup must also answer for a class: seen from 6A, a course of A1 and B1 has to
        // lose A1, and only the parts of mere are excluded. With 0 the whole audience is returned.
        const uint32_t mere = ressourceExiste ? base.RequetesRessources()->NumeroMere(ARessource) : 0;
        if (mere != 0) {
            exclus.insert(mere);
            for (uint32_t p : base.RequetesClasses()->ListeTdsOptionsDeClasseNumero(mere))
                exclus.insert(p);
        }
        return SaufPrecision(audience, exclus);
    }
    case TypeGenrePrecision::PrecisionSite: {
        const bool salle = genreVu == G::Salle;
        // Built before the move, so that it holds the earlier position, and destroyed after the
        // return value is computed. SitesDuCours is not given the room's number, so the cursor
        // must still be on the room during the call.
        TGardeCurseur garde{base.XiRessource()->_Courant()};
        if (salle)
            base.XiRessource()->_Courant()->Acceder(ARessource);
        return TSite::SitesDuCours(base, ACours, ADomaine, salle);
    }
    }
    return {};
}

// Sorting comes first because std::unique drops only adjacent repeats: {5, 3, 5} becomes {3, 5,
// 5}, then {3, 5}.
void Ranger(std::vector<uint32_t>& AListe)
{
    std::sort(AListe.begin(), AListe.end());
    AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
}

} // namespace

void TPrecisionsDuCours::ChercherPrecisionsDuCours(TBaseXiOV& ABase, TypeGenrePrecision AGenrePrecision,
                                                   uint32_t ANumeroCours, std::vector<uint32_t>& APrecisions,
                                                   const TypeDomaine& ADomaineDeRecherche, uint32_t ANoRessource)
{
    APrecisions = Precisions(ABase, AGenrePrecision, ANumeroCours, ADomaineDeRecherche, ANoRessource, 0);
    Ranger(APrecisions);
}

// The student comes before the course here, the reverse of the resource version's habit of naming
// the course first; both are uint32_t, so swapped arguments would compile.
void TPrecisionsDuCours::ChercherPrecisionsDuCoursPourLEleveNumero(TBaseXiOV& ABase, TypeGenrePrecision AGenrePrecision,
                                                                   uint32_t ANumeroEleve,
                                                                   std::vector<uint32_t>& APrecisions,
                                                                   const TypeDomaine& ADomaineDeRecherche,
                                                                   uint32_t ANumeroCours)
{
    APrecisions = Precisions(ABase, AGenrePrecision, ANumeroCours, ADomaineDeRecherche, 0, ANumeroEleve);
    Ranger(APrecisions);
}

} // namespace orv
