/*
 * Walks the course table and sets or clears the extraction mark of each family, according to the
 * criteria chosen on the sheet and the extraction mode. The walk makes a course current, the tests
 * read it through that shared table cursor, and the mode rule turns the result into a new mark or
 * none. A parent is judged through its children, so the test calls itself with the cursor moved;
 * guards put the cursor back. The tests run from the course's own fields to its relations, sites
 * and resources, and the first failure ends them. The site choice at the end is a small sorted set
 * that the site test queries and iterates.
 */
#include "rules/extraction/ExtractionCoursCriteres.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/Protections.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/services/MobiliteCours.h"
#include "business/services/ReglesFractionnementCours.h"
#include "business/sites/Sites.h"
#include "business/sites/UsedSites.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/ModeExtraction.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationParenteCours.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"

#include <algorithm>
#include <memory>
#include <set>

namespace orv {

namespace {

using P = TypeParenteCours;

// True when the two sets share at least one week. An empty set meets nothing, not even another
// empty set, so callers that accept an empty domain test for it separately.
bool Rencontre(const TypeDomaine& A, const TypeDomaine& B)
{
    return !(A & B).EstVide();
}

TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B)
{
    // The mask drops any bit outside the valid weeks, so the result can be compared with other
    // masked domains.
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

bool PlaceChoisie(const TypeOccupation& AOccupation, uint32_t APlace)
{
    // The places are packed 32 to a word: place 40 is bit 8 of word 1. A place beyond the last
    // stored word counts as not chosen, so a short or empty occupation is accepted.
    const size_t mot = APlace / 32;
    return mot < AOccupation.size() && AOccupation[mot].Contient(TypeBitSetInterval(APlace % 32));
}

// A missing resource of a class kind is also missing when a part or an option stands for it,
// and the reverse.
bool GenresCorrespondent(TypeGenreRessource ARubrique, TypeGenreRessource ARelation)
{
    // The match is symmetric but not transitive: Classe matches TD and Option, while TD and Option
    // do not match each other.
    if (ARubrique == ARelation)
        return true;
    if (ARubrique == TypeGenreRessource::Classe)
        return ARelation == TypeGenreRessource::TD || ARelation == TypeGenreRessource::Option;
    return ARelation == TypeGenreRessource::Classe &&
           (ARubrique == TypeGenreRessource::TD || ARubrique == TypeGenreRessource::Option);
}

} // namespace

void TExtractionCoursCriteres::ExtraireCoursSelonCriteres()
{
    TXiCours* cours = C.Base.XiCours();
    // The tests below move the table's cursor from course to course; the guard restores the
    // caller's position however the walk ends.
    TGardeCurseur garde{cours->_Courant()};
    // Recomputed at each run from the sheet: with no place chosen, the time range criterion is
    // off. Left on, it would reject every course, since no place could fall inside the range.
    Criteres.AvecPlage = EtatPlagesDisponibilitesFiche(false) != 0;
    const int32_t mode = C.Etat.ModeExtraction;
    const bool limiter = C.Etat.LimiterAuxExtraits;
    // The answers kept by NomVide last for one run only, so a resource renamed between two
    // extractions is read again.
    FNomsVides.clear();
    for (uint32_t n : cours->NumerosArticles()) {
        TypeCours c;
        if (!cours->TryGet(n, c))
            continue;
        // Written only when it changes: rewriting every course would update the table's
        // indexes for nothing.
        if (TRelationParenteCours::CalculerDansDomaineCours(C.Base, n, c) != c.DansDomaine)
            TRelationParenteCours::MettreAJourDansDomaineCours(C.Base, n);
        // Children are skipped only after their DansDomaine has been refreshed. Their mark comes
        // from their parent's turn, which writes the whole family; testing them here as well could
        // overwrite that result.
        if (c.ParenteCours == P::CoursFils)
            continue;
        // Whether the course is examined at all does not depend on the test: an unexamined
        // course is never tested.
        if (!NouvelleMarqueSelonMode(mode, c.EstExtrait, true, limiter))
            continue;
        // CoursCorrespondAuxCriteres takes no course number: it tests the current course, so this
        // move must come first.
        cours->_Courant()->Acceder(n);
        if (const std::optional<bool> m = NouvelleMarqueSelonMode(mode, c.EstExtrait, CoursCorrespondAuxCriteres(), limiter))
            TRelationParenteCours::ModifierEstExtraitFamilleCours(C.Base, n, *m, false);
    }
}

// Tests the current course, not a numbered one. Steps 1 and 2 concern the course itself; a parent
// then hands over to its children, and any other course goes on to CorrespondSansParente. A
// missing current course does not match.
bool TExtractionCoursCriteres::CoursCorrespondAuxCriteres()
{
    TXiCours* cours = C.Base.XiCours();
    const uint32_t n = cours->_Courant()->Numero();
    TypeCours c;
    if (n == 0 || !cours->TryGet(n, c))
        return false;
    const TCriteresExtractionCours& k = Criteres;
    // 1. split
    if (c.ParenteCours == P::CoursSimple && !k.AvecNonFractionnes)
        return false;
    if (c.ParenteCours == P::CoursPere && !k.AvecFractionnes)
        return false;
    // 2. placement properties
    if (c.Etat == TypeEtatCours::NonPlacable) {
        // This check applies to children too, whereas the mobility test below leaves them out: in
        // the walk, their parent has already been through this step.
        if (!k.SansFiltrePlacement)
            return false;
    } else if (c.ParenteCours != P::CoursFils) {
        // The mobility the course sheet shows: a superposable course counts one step more
        // mobile, so a fixed superposable course is mobile and a mobile one cumulable.
        const TypeMobiliteCours mobilite = DonnerMobiliteCours(C.Base, n);
        // Non-splittable courses have two boxes, determined or not; the others have three, one per
        // mobility. For example, a non-splittable course of mobility Mobile depends on
        // FixeMobiles, a splittable one on VariableMobiles.
        bool admis = false;
        if (c.Fractionnement == TypeGenreFractionnement::NonFractionnable)
            admis = mobilite == TypeMobiliteCours::Determine ? k.FixeNonMobiles : k.FixeMobiles;
        else
            admis = mobilite == TypeMobiliteCours::Determine ? k.VariableDetermines
                    : mobilite == TypeMobiliteCours::Mobile  ? k.VariableMobiles
                                                             : k.VariableCumulables;
        if (!admis)
            return false;
    }
    // 3. a parent stands for its children: one of them must match everything
    if (c.ParenteCours == P::CoursPere) {
        // The recursive call reads its course from the cursor, so each child is made current in
        // turn. The guard brings the cursor back to the parent, on the early return as well. A
        // parent without children does not match.
        TGardeCurseur garde{cours->_Courant()};
        for (uint32_t f : C.Base.XiRelationParenteCours()->ListeFils(n))
            if (cours->_Courant()->Acceder(f) && CoursCorrespondAuxCriteres())
                return true;
        return false;
    }
    return CorrespondSansParente(n);
}

// Steps 4 to 17, for a simple course or a child. The course must exist, which the caller has
// checked, and must also be the current one, because the time range and site tests read the cursor
// rather than ANumeroCours.
bool TExtractionCoursCriteres::CorrespondSansParente(uint32_t ANumeroCours)
{
    const TCriteresExtractionCours& k = Criteres;
    TypeCours c = C.Base.XiCours()->Get(ANumeroCours);
    // 4. weeks
    if (!k.DomaineExtraction.EstVide()) {
        // Each of the two domains must meet the chosen weeks, but an empty one is not held against
        // the course. With weeks 10 to 12 chosen, a course on weeks 1 to 9 is rejected; one with
        // no weeks at all goes on to the next test.
        if (!c.DomaineCours.EstVide() && !Rencontre(c.DomaineCours, k.DomaineExtraction))
            return false;
        if (!c.DomainePotentiel.EstVide() && !Rencontre(c.DomainePotentiel, k.DomaineExtraction))
            return false;
    }
    // 5. duration
    if (k.AvecDuree && int64_t(c.Duree) != int64_t(k.Fiche.DureeDesCours))
        return false;
    // 6. subjects
    if (!CorrespondMatieres(ANumeroCours, c.NumeroMatiere))
        return false;
    // 7. state
    const bool aucunEtat = !k.AvecPlaces && !k.AvecNonPlaces && !k.AvecNonPlacables && !k.AvecEnEchec && !k.AvecVerrouilles;
    // No state ticked means no filter on the state, rather than a filter that rejects everything.
    if (!aucunEtat) {
        bool admis = false;
        switch (c.Etat) {
        case TypeEtatCours::Pose: admis = k.AvecPlaces; break;
        case TypeEtatCours::APoser: admis = k.AvecNonPlaces; break;
        case TypeEtatCours::NonPlacable: admis = k.AvecNonPlacables; break;
        case TypeEtatCours::EnEchec: admis = k.AvecEnEchec; break;
        case TypeEtatCours::Impose: admis = k.AvecVerrouilles; break;
        // A state without a box of its own is let through even when other boxes are ticked.
        default: admis = true; break;
        }
        if (!admis)
            return false;
    }
    // 8. type
    if (k.AvecTypologies && k.TypologiesChoisies.count(c.NumeroTypologie) == 0)
        return false;
    // 9. sub-families
    if (k.AvecFamilles && !CorrespondFamilles(ANumeroCours))
        return false;
    // 10. grouping
    if (k.AvecRegroupements && k.RegroupementsChoisis.count(c.NumeroRegroupement) == 0)
        return false;
    // 11. weighting
    if (k.AvecPonderation && c.NumeroPonderation != k.NumeroPonderation)
        return false;
    // 12. owner
    if (!k.NomProprietaire.isEmpty()) {
        TypeCopieUtilisateur proprietaire;
        // Owners are compared by name, not by number. When a name is asked for, a course whose
        // owner has no record is rejected.
        if (!C.Base.XiCopieUtilisateur()->TryGet(c.Proprietaire, proprietaire) || proprietaire.Nom != k.NomProprietaire)
            return false;
    }
    // 13. access
    if (k.UtilisateurAcces != 0 && CoursProtegePourUtilisateur(C.Base, ANumeroCours, k.UtilisateurAcces))
        return false;
    // 14. teachers and classes
    if (k.NombreMinProfesseurs > 0 || k.NombreMinClasses > 0) {
        // Counts relations whose weeks meet the extraction weeks. Both minimums must be reached; a
        // minimum of 0 is met by any course.
        uint32_t professeurs = 0, classes = 0;
        TXiRelationCours* relations = C.Base.XiRelationCours();
        for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ANumeroCours)) {
            TypeRelationCours rel;
            if (!relations->TryGet(r, rel) || !Rencontre(rel.DomaineRelation, k.DomaineExtraction))
                continue;
            if (rel.Genre == TypeGenreRessource::Professeur)
                ++professeurs;
            else if (rel.Genre == TypeGenreRessource::Classe)
                ++classes;
        }
        if (professeurs < k.NombreMinProfesseurs || classes < k.NombreMinClasses)
            return false;
    }
    // 15. time range
    if (k.AvecPlage &&
        (!(c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose) || !CoursDansLaPlage()))
        return false;
    // 16. sites
    if ((k.Sites.NombreSitesExtraction() > 0 || k.Sites.GetSansSiteExtraction()) && !CorrespondSites())
        return false;
    // 17. the sheet's resources
    return CorrespondRessourcesFiche(ANumeroCours);
}

bool TExtractionCoursCriteres::CorrespondMatieres(uint32_t ANumeroCours, uint32_t ANumeroMatiere)
{
    std::vector<uint32_t> matieres;
    // Counts the subject headings, empty ones included, while matieres receives only those that
    // name a subject.
    size_t rubriques = 0;
    for (const TRubriqueCritere& r : Criteres.Fiche.Rubriques)
        if (r.Genre == TypeGenreRubrique::RubMatiere) {
            ++rubriques;
            if (r.NumeroRessource != 0)
                matieres.push_back(r.NumeroRessource);
        }
    // The sheet always keeps its empty subject heading: one rubric means no subject chosen.
    if (rubriques < 2)
        return true;
    if (std::find(matieres.begin(), matieres.end(), ANumeroMatiere) != matieres.end())
        return true;
    // The course's own subject is not among the chosen ones, but a resource may have its own
    // subject standing for it. Groups and rooms are left out, as are relations outside the
    // displayed weeks.
    const TypeDomaine affiches = C.Parametres.DomaineAffichage();
    TXiRelationCours* relations = C.Base.XiRelationCours();
    for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        TypeRelationCours rel;
        if (!relations->TryGet(r, rel) || rel.Genre == TypeGenreRessource::Groupe ||
            rel.Genre == TypeGenreRessource::Salle || !Rencontre(rel.DomaineRelation, affiches))
            continue;
        const uint32_t perso =
            TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(C.Base, rel.NumeroRessource,
                                                                              ANumeroMatiere, false);
        if (perso != 0 && std::find(matieres.begin(), matieres.end(), perso) != matieres.end())
            return true;
    }
    return false;
}

bool TExtractionCoursCriteres::CorrespondFamilles(uint32_t ANumeroCours)
{
    TXiRelationFamille* familles = C.Base.XiRelationFamille();
    std::set<uint32_t> siennes;
    for (uint32_t r : familles->NumerosArticlesDElementNumeroEtGenre(ANumeroCours, Criteres.GenreFamilles)) {
        TypeRelationFamille rel;
        if (familles->TryGet(r, rel))
            siennes.insert(rel.NumeroSousFamille);
    }
    // Both sets are ordered, as std::includes requires. If the course has 3, 7 and 9 and the
    // choice is 3 and 4, the at-least-one mode accepts it and the other mode refuses it, for want
    // of 4.
    const std::set<uint32_t>& voulues = Criteres.SousFamillesChoisies;
    if (Criteres.AuMoinsUneSousFamille)
        return std::any_of(voulues.begin(), voulues.end(), [&](uint32_t s) { return siennes.count(s) != 0; });
    return std::includes(siennes.begin(), siennes.end(), voulues.begin(), voulues.end());
}

bool TExtractionCoursCriteres::CorrespondSites()
{
    const TChoixSitesExtraction& choix = Criteres.Sites;
    uint32_t siteCours = 0;
    Possede<TUsedSites> sitesSalles;
    if (!TSites(C.Base).GetUsedSitesDeCoursCourant(siteCours, sitesSalles, Criteres.DomaineExtraction))
        return choix.GetSansSiteExtraction();
    // A site set on the course itself decides alone; the sites of its rooms are then not looked
    // at.
    if (siteCours != 0)
        return choix.SiteExtractionChoisi(siteCours);
    // A room without site (and no default site) brings site 0: it is no site either.
    std::set<uint32_t> sitesDesSalles;
    if (sitesSalles)
        sitesSalles->NumerosDeSite(sitesDesSalles);
    sitesDesSalles.erase(0);
    if (sitesDesSalles.empty())
        return choix.SiteExtractionChoisi(0);
    int32_t position = -1;
    uint32_t site = 0;
    // The position starts at -1, as SiteExtractionSuivant expects, and one chosen site used by a
    // room is enough.
    while (choix.SiteExtractionSuivant(position, site))
        if (site != 0 && sitesDesSalles.count(site) != 0)
            return true;
    return false;
}

bool TExtractionCoursCriteres::CorrespondRessourcesFiche(uint32_t ANumeroCours)
{
    // Keeps the headings that name a resource; subjects were handled in step 6.
    std::vector<TRubriqueCritere> rubriques;
    for (const TRubriqueCritere& r : Criteres.Fiche.Rubriques)
        if (r.Genre != TypeGenreRubrique::RubMatiere && r.NumeroRessource != 0)
            rubriques.push_back(r);
    // No resource chosen on the sheet: every course matches, whatever headings the sheet keeps
    // for the user's rights.
    if (rubriques.empty())
        return true;
    TXiRelationCours* relations = C.Base.XiRelationCours();
    std::vector<TypeRelationCours> relationsCours;
    for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        TypeRelationCours rel;
        if (relations->TryGet(r, rel))
            relationsCours.push_back(rel);
    }
    const TypeCours c = C.Base.XiCours()->Get(ANumeroCours);
    const TypeDomaine extraction = Criteres.DomaineExtraction;
    const TypeDomaine affiches = C.Parametres.DomaineAffichage();
    const auto present = [&](const TRubriqueCritere& ARubrique, bool AToutes) {
        const TypeGenreRessource genre = GenreRubriqueVersGenreRessource(ARubrique.Genre);
        if (NomVide(ARubrique.NumeroRessource)) {
            // The empty resource of a kind stands for a resource missing from the course.
            TypeDomaine couvert;
            for (const TypeRelationCours& rel : relationsCours)
                if (GenresCorrespondent(genre, rel.Genre))
                    couvert = Union(couvert, rel.DomaineRelation);
            // Only the weeks common to the course and the extraction need covering. Course on
            // weeks 1 to 10, extraction 5 to 12: weeks 5 to 10 are expected. If the relations of
            // that kind cover 1 to 8, weeks 9 and 10 lack the resource and the heading matches.
            // With no common week, nothing is missing.
            const TypeDomaine attendu = c.DomaineCours & extraction;
            return (attendu.Masquee() & ~couvert.Masquee()) != 0;
        }
        for (const TypeRelationCours& rel : relationsCours) {
            if (rel.NumeroRessource != ARubrique.NumeroRessource)
                continue;
            // When all resources are required, the relation must meet the extraction weeks.
            // Otherwise the displayed weeks are used, and a relation without weeks counts as
            // present.
            if (AToutes ? Rencontre(rel.DomaineRelation, extraction)
                        : Rencontre(rel.DomaineRelation, affiches) || rel.DomaineRelation.EstVide())
                return true;
        }
        return false;
    };
    // A single heading follows the strict rule whatever the option says, so it is tested on the
    // extraction weeks.
    if (rubriques.size() == 1 || Criteres.ToutesLesRessources)
        return std::all_of(rubriques.begin(), rubriques.end(), [&](const TRubriqueCritere& r) { return present(r, true); });
    return std::any_of(rubriques.begin(), rubriques.end(), [&](const TRubriqueCritere& r) { return present(r, false); });
}

bool TExtractionCoursCriteres::NomVide(uint32_t ARessource)
{
    // Asked for every course and rubric: the answer is kept for the walk.
    const auto it = FNomsVides.find(ARessource);
    if (it != FNomsVides.end())
        return it->second;
    TypeRessource ressource;
    // A resource that cannot be read is not treated as the empty one, and that answer is kept too.
    const bool vide = C.Base.XiRessource()->TryGet(ARessource, ressource) && ressource.Nom.isEmpty();
    FNomsVides.emplace(ARessource, vide);
    return vide;
}

// Compares the places taken by the current course with those chosen on the sheet. The caller asks
// only for courses in state Pose or Impose.
bool TExtractionCoursCriteres::CoursDansLaPlage()
{
    TXiCours* cours = C.Base.XiCours();
    TypeCours c;
    if (!cours->TryGet(cours->_Courant()->Numero(), c))
        return false;
    const TypeOccupation& choisies = Criteres.Fiche.DisponibilitesFiche;
    // The end is excluded: place 30 with duration 4 tests places 30 to 33. In whole-course mode
    // the first place outside decides; otherwise the first place inside does.
    for (uint32_t p = c.Place; p < c.Place + c.Duree; ++p) {
        const bool dedans = PlaceChoisie(choisies, p);
        if (Criteres.EntierementDansPlage && !dedans)
            return false;
        if (!Criteres.EntierementDansPlage && dedans)
            return true;
    }
    // Reaching the end means that no place was outside in whole-course mode, or none inside in the
    // other. A course of zero duration matches in neither.
    return Criteres.EntierementDansPlage && c.Duree > 0;
}

// Without detail: 1 as soon as a chosen place is found, else 0. With detail: 0 nothing, 2 chosen
// places only, 3 unavailable places only, 4 both. Only places of the week count, so bits beyond
// PlacesParSemaine have no effect.
int32_t TExtractionCoursCriteres::EtatPlagesDisponibilitesFiche(bool ADetaille)
{
    const uint32_t places = C.Base.ParametresTemps()->PlacesParSemaine();
    const TypeOccupation& choisies = Criteres.Fiche.DisponibilitesFiche;
    const TypeOccupation& indisponibles = Criteres.Fiche.RessourcesIndisponibles;
    bool avecChoisies = false, avecIndisponibles = false;
    for (uint32_t p = 0; p < places; ++p) {
        avecChoisies = avecChoisies || PlaceChoisie(choisies, p);
        if (!ADetaille && avecChoisies)
            return 1;
        avecIndisponibles = avecIndisponibles || PlaceChoisie(indisponibles, p);
        if (avecChoisies && avecIndisponibles)
            return 4;
    }
    if (!ADetaille)
        return 0;
    return avecChoisies ? 2 : avecIndisponibles ? 3 : 0;
}

// ---- the site choice

void TChoixSitesExtraction::InitialiserSitesExtraction()
{
    FSites.clear();
    FSansSite = false;
}

void TChoixSitesExtraction::AjouterSiteExtraction(uint32_t ASite)
{
    // FSites stays sorted and without duplicates; the binary searches here depend on it. Adding a
    // site twice changes nothing.
    auto it = std::lower_bound(FSites.begin(), FSites.end(), ASite);
    if (it == FSites.end() || *it != ASite)
        FSites.insert(it, ASite);
}

void TChoixSitesExtraction::EnleverSiteExtraction(uint32_t ASite)
{
    auto it = std::lower_bound(FSites.begin(), FSites.end(), ASite);
    if (it != FSites.end() && *it == ASite)
        FSites.erase(it);
}

bool TChoixSitesExtraction::SiteExtractionChoisi(uint32_t ASite) const
{
    return std::binary_search(FSites.begin(), FSites.end(), ASite);
}

// Steps through the chosen sites in ascending order, starting from APosition -1. With sites 4 and
// 9, the calls give 4 at position 0, 9 at position 1, then false with the position back at -1,
// ready for another pass. ASite is left as it was when the result is false.
bool TChoixSitesExtraction::SiteExtractionSuivant(int32_t& APosition, uint32_t& ASite) const
{
    // Computed on 64 bits so that adding 1 to the largest position cannot overflow; such a
    // position simply ends the iteration.
    const int64_t suivante = int64_t(APosition) + 1;
    if (APosition < -1 || suivante >= int64_t(FSites.size())) {
        APosition = -1;
        return false;
    }
    APosition = int32_t(suivante);
    ASite = FSites[size_t(suivante)];
    return true;
}

} // namespace orv
