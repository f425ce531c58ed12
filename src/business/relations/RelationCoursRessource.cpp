/*
 * Joins courses and resources through their relation records, each carrying its own weeks: it
 * finds and ranks those records, works out the weeks in which a resource takes part, counts
 * resources and compares two courses. One course and one resource may share several relations, so
 * a relation is identified within the pair by its rank in ascending record number. Questions about
 * weeks intersect the relation weeks with the placed or potential weeks of the course. Functions
 * given numbers mostly read by number, while those on the current course or relation need that
 * cursor set beforehand. Walk callbacks read the cursors that the walk has just placed.
 */
#include "business/relations/RelationCoursRessource.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/relations/MemoCoursRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessource;

// Only these two states count as placed. The callers use it to decide whether DomaineCours
// applies; RessourceParticipeAuCoursSurDomaine falls back on DomainePotentiel for every other
// state.
bool EstPlaceRelation(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// The relations between the course and the resource, ascending by record number (their ranks).
std::vector<uint32_t> RelationsRangees(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource)
{
    std::vector<uint32_t> r = ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource);
    // The rank functions depend on this order: without the sort, the same relation could get
    // another rank depending on how the list was delivered.
    std::sort(r.begin(), r.end());
    return r;
}

// Ranks start at 1 and 0 means that the relation does not exist. With relations 31, 9 and 14
// between the same course and resource, the sorted list is 9, 14, 31 and relation 14 has rank 2.
uint32_t RangDansRelations(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    TypeRelationCours r;
    if (!ABase.XiRelationCours()->TryGet(ANumeroRelation, r))
        return 0;
    const std::vector<uint32_t> rangees = RelationsRangees(ABase, r.NumeroCours, r.NumeroRessource);
    const auto it = std::find(rangees.begin(), rangees.end(), ANumeroRelation);
    return it == rangees.end() ? 0 : uint32_t(it - rangees.begin()) + 1;
}

// Adds to AEnsemble each resource a walk visits, the resource cursor on it.
TMethodeParcours CollecterRessourceCourante(TBaseXiOV& ABase, TypeTableauIndices& AEnsemble)
{
    // Both arguments are captured by reference, so the base and the set must outlive the walk.
    // Returning false lets the walk go on to the next resource.
    return [&ABase, &AEnsemble](void*) {
        AjouterDansTableauIndices(ABase.XiRessource()->_Courant()->Numero(), AEnsemble);
        return false;
    };
}

// The resources of a class related to it (its parts and rooms), no other class.
void AjouterRessourcesLieesDeClasse(TBaseXiOV& ABase, uint32_t AClasse, TypeTableauIndices& AEnsemble)
{
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    // The walk starts from the current resource, so the cursor has to be moved to the class; the
    // guard gives the caller its position back. A class that cannot be reached adds nothing.
    TGardeCurseur garde{curseur};
    if (curseur->Acceder(AClasse))
        TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(ABase, false,
                                                                         CollecterRessourceCourante(ABase, AEnsemble),
                                                                          nullptr);
}

void AjouterPartiesLieesDeMemeMere(TBaseXiOV& ABase, uint32_t APartie, TypeTableauIndices& AEnsemble)
{
    ParcourirRessourcesLieesParLiensPartieDeRessource(ABase, APartie, CollecterRessourceCourante(ABase, AEnsemble),
                                                      nullptr, true, false);
}

} // namespace

// The set receives relation numbers, not resource numbers. It is not emptied first, so calls for
// several pairs accumulate in it.
void AjouterRelationsCoursRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                    TypeTableauIndices& AEnsemble)
{
    for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource))
        AjouterDansTableauIndices(n, AEnsemble);
}

// Gives a single relation number from the index, even when the pair has several relations. A
// caller that needs them all, or a given one, must use the list or the rank functions.
uint32_t NumeroRelationCoursEtRessource(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource)
{
    TypeRelationCours masque;
    masque.NumeroRessource = ANumeroRessource;
    masque.NumeroCours = ANumeroCours;
    return ABase.XiRelationCours()->FIndexParRessourceEtCours->TrouverNumero(masque, 2);
}

bool AccederRelationCoursDeRang(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource, uint32_t ARang)
{
    const std::vector<uint32_t> rangees = RelationsRangees(ABase, ANumeroCours, ANumeroRessource);
    // Rank 0, which the rank functions return for an unknown relation, is refused here before the
    // subtraction below could wrap around. On this path the cursor does not move.
    if (ARang == 0 || ARang > rangees.size())
        return false;
    return ABase.XiRelationCours()->_Courant()->Acceder(rangees[ARang - 1]);
}

uint32_t RangRelationCoursCourante(TBaseXiOV& ABase)
{
    return RangDansRelations(ABase, ABase.XiRelationCours()->_Courant()->Numero());
}

uint32_t RangRelationCours(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    return RangDansRelations(ABase, ANumeroRelation);
}

// Corresponding means the same resource at the same rank: from the second relation of a teacher in
// one course, it goes to the second relation of that teacher in ANumeroCours. It starts from the
// relation cursor and, on success, leaves it on the other course's relation, so a caller looping
// over relations must set the cursor again each time. False when the other course has fewer
// relations with the resource.
bool AccederRelationCorrespondanteDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TypeRelationCours r;
    const uint32_t courante = ABase.XiRelationCours()->_Courant()->Numero();
    if (!ABase.XiRelationCours()->TryGet(courante, r))
        return false;
    return AccederRelationCoursDeRang(ABase, ANumeroCours, r.NumeroRessource, RangDansRelations(ABase, courante));
}

bool AccederRelationCorrespondanteDuCoursCourant(TBaseXiOV& ABase)
{
    return AccederRelationCorrespondanteDuCours(ABase, ABase.XiCours()->_Courant()->Numero());
}

// A group is always answered false, as is an unknown resource or course; only direct relations are
// read, not those of related classes or parts.
bool RessourceDansCoursSurDomaine(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                  const TypeDomaine& ADomaine,
                                  bool AAvecDomaineCours)
{
    TXiRessource* ressources = ABase.XiRessource();
    TypeCours c;
    if (!ressources->Existe(ANumeroRessource) || ressources->GenreRessourceNumero(ANumeroRessource) == G::Groupe ||
        !ABase.XiCours()->TryGet(ANumeroCours, c))
        return false;
    // Every relation of the resource with the course counts: one in weeks 1 to 5 and one in
    // weeks 11 to 20 put it in the course in week 12.
    TypeDomaine w = ABase.XiRelationCours()->GetDomaineDeCoursEtRessource(ANumeroCours, ANumeroRessource);
    if (!c.CoursMobile)
        w = w & c.DomaineCours;
    w = w & ADomaine;
    // Changes the answer only for a mobile course, since a fixed one was already cut to its weeks
    // above. Take a mobile course placed in week 3, a relation on weeks 1 to 10 and week 8 asked:
    // true without the flag, false with it.
    if (AAvecDomaineCours && EstPlaceRelation(c.Etat))
        w = w & c.DomaineCours;
    return !w.EstVide();
}

bool RessourceParticipeAuCoursSurDomaine(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                         const TypeDomaine& ADomaine)
{
    TypeCours c;
    if (!ABase.XiCours()->TryGet(ANumeroCours, c))
        return false;
    // The state chooses the weeks here, and mobility plays no part, unlike in
    // RessourceDansCoursSurDomaine.
    const TypeDomaine x = (EstPlaceRelation(c.Etat) ? c.DomaineCours : c.DomainePotentiel) & ADomaine;
    if (x.EstVide())
        return false;
    for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ANumeroCours, ANumeroRessource))
        if (DomainesSeRencontrent(ABase.XiRelationCours()->Get(n).DomaineRelation, x))
            return true;
    return false;
}

// Starts from the resource's own relation weeks, gathers its relatives in a set according to its
// kind, then adds their weeks. For a class on weeks 1 to 4, a part of it on weeks 5 to 8 and a
// course on weeks 3 to 6, the result is weeks 3 to 6 with relatives and weeks 3 and 4 without.
TypeDomaine DomaineRessourceDansCours(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                      bool ASurDomaineCours,
                                      bool AAvecPartiesLiees, bool AAvecRessourcesApparentees)
{
    TXiRelationCours* relations = ABase.XiRelationCours();
    TypeCours c;
    if (!ABase.XiCours()->TryGet(ANumeroCours, c))
        return DomaineVide;
    TypeDomaine d = relations->GetDomaineDeCoursEtRessource(ANumeroCours, ANumeroRessource);
    if ((AAvecPartiesLiees || AAvecRessourcesApparentees) && ABase.XiRessource()->Existe(ANumeroRessource)) {
        TypeTableauIndices s;
        switch (ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource)) {
        case G::Groupe:
            // For a group, linked parts are looked for only when relatives are asked for too,
            // because they are found from the parts gathered here.
            if (AAvecRessourcesApparentees) {
                std::vector<uint32_t> membres;
                TRelationRessources::ParcourirMembresDuGroupe(ABase,
                    ANumeroRessource,
                    [&](void*) {
                        // Members are only noted during the walk and expanded afterwards, since
                        // the expansion uses the same resource cursor that the walk relies on.
                        membres.push_back(ABase.XiRessource()->_Courant()->Numero());
                        return false;
                    },
                    nullptr);
                for (uint32_t m : membres)
                    AjouterDansTableauIndices(m, s);
                for (uint32_t m : membres) {
                    // A member class brings its parts and rooms; any other member brings its
                    // mother, when it has one (0 means none).
                    if (ABase.XiRessource()->GenreRessourceNumero(m) == G::Classe)
                        AjouterRessourcesLieesDeClasse(ABase, m, s);
                    else if (const uint32_t mere = ABase.RequetesRessources()->NumeroMere(m))
                        AjouterDansTableauIndices(mere, s);
                }
                // Runs last, so that parts coming from member classes are covered as well as the
                // parts that are members themselves.
                if (AAvecPartiesLiees)
                    for (uint32_t r : TableauIndicesVersCardinaux(s)) {
                        const G genre = ABase.XiRessource()->GenreRessourceNumero(r);
                        if (genre == G::TD || genre == G::Option)
                            AjouterPartiesLieesDeMemeMere(ABase, r, s);
                    }
            }
            break;
        case G::Classe:
            if (AAvecRessourcesApparentees)
                AjouterRessourcesLieesDeClasse(ABase, ANumeroRessource, s);
            break;
        case G::TD:
        case G::Option:
            if (AAvecRessourcesApparentees)
                if (const uint32_t mere = ABase.RequetesRessources()->NumeroMere(ANumeroRessource))
                    AjouterDansTableauIndices(mere, s);
            if (AAvecPartiesLiees)
                AjouterPartiesLieesDeMemeMere(ABase, ANumeroRessource, s);
            break;
        case G::Salle:
            // Only a room group is widened, to its rooms; a single room keeps just its own weeks.
            if (AAvecRessourcesApparentees && ABase.RequetesSalles()->EstUnGroupeDeSalles(ANumeroRessource))
                for (uint32_t salle : ABase.RequetesSalles()->ListeSallesDuGroupeDeSalles(ANumeroRessource).CopierVersTableau())
                    AjouterDansTableauIndices(salle, s);
            break;
        case G::Professeur:
            break;
        }
        for (uint32_t r : TableauIndicesVersCardinaux(s))
            d = UnionDomaines(d, relations->GetDomaineDeCoursEtRessource(ANumeroCours, r));
    }
    // The caller chooses the weeks, not the state of the course. An unplaced course is therefore
    // normally asked with ASurDomaineCours false.
    return d & (ASurDomaineCours ? c.DomaineCours : c.DomainePotentiel);
}

// Counts, week by week, the relations using the room itself or a room belonging to it as a group.
// If group 40 is on weeks 1 and 2 and its room 41 on weeks 2 and 3, asking for 40 gives 1, 2, 1
// for weeks 1 to 3.
TypeOccupationsHebdomadaires OccupationsHebdomadairesSalleDansCours(TBaseXiOV& ABase, uint32_t ANumeroSalle,
                                                                    uint32_t ANumeroCours)
{
    TypeOccupationsHebdomadaires occupations{};
    TRequetesSalles* salles = ABase.RequetesSalles();
    for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursEtGenre(ANumeroCours, G::Salle)) {
        const TypeRelationCours r = ABase.XiRelationCours()->Get(n);
        if (r.NumeroRessource != ANumeroSalle && salles->NumeroGroupeDeSalles(r.NumeroRessource) != ANumeroSalle)
            continue;
        // Weeks are numbered from 1 and the array from 0.
        PourChaqueSemaineDe(r.DomaineRelation, [&](uint32_t ASemaine) { ++occupations[ASemaine - 1]; });
    }
    return occupations;
}

// Only classes and their parts count as publics; groups, teachers and rooms are passed over. An
// unknown course gives 0.
uint32_t NombrePublicsDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TGestionCourant_* curseur = ABase.XiCours()->_Courant();
    TGardeCurseur garde{curseur};
    if (!ABase.XiCours()->Existe(ANumeroCours) || !curseur->Acceder(ANumeroCours))
        return 0;
    uint32_t n = 0;
    ParcourirRessourcesDuCoursCourant(
        ABase,
        [&](void*) {
            switch (ABase.XiRelationCours()->_Courant()->Contenu.Genre) {
            case G::Classe:
            case G::TD:
            case G::Option:
                ++n;
                break;
            default:
                break;
            }
            return false;
        },
        nullptr, false, DomainePlein, true);
    return n;
}

uint32_t NombreRessourcesEffectivesDuCoursCourant(TBaseXiOV& ABase)
{
    // A copy, so that the test in the callback keeps using the course as it was when the walk
    // began.
    const TypeCours c = ABase.XiCours()->_Courant()->Contenu;
    uint32_t n = 0;
    ParcourirRessourcesDuCoursCourant(
        ABase,
        [&](void*) {
            const TypeRelationCours& r = ABase.XiRelationCours()->_Courant()->Contenu;
            // A fixed course counts a resource only if its relation meets the course's weeks:
            // placed in week 12, it ignores a relation on weeks 1 to 5. A mobile course counts it
            // whatever the weeks.
            if (r.Genre != G::Groupe && (c.CoursMobile || DomainesSeRencontrent(r.DomaineRelation, c.DomaineCours)))
                ++n;
            return false;
        },
        nullptr, true, DomainePlein, true);
    return n;
}

// AParametre must point to a TypeRessourcesEtDomaine, as the cast checks nothing. The signature
// and the constant false let it serve as a callback for a walk over courses, with the resources of
// each added to the same set.
bool AjouterRessourcesDuCoursCourant(TBaseXiOV& ABase, void* AParametre)
{
    TypeRessourcesEtDomaine* p = static_cast<TypeRessourcesEtDomaine*>(AParametre);
    TBaseXiOV& base = ABase;
    ParcourirRessourcesDuCoursCourant(base,
                                      std::bind_front(&AjouterRessourceCouranteDansTableauIndices, std::ref(base)),
                                      p->Ensemble, false, p->Domaine, false);
    return false;
}

// Returns a set of bits, limited to the aspects asked for. 0 means that no difference was found,
// but also that one of the courses does not exist.
TypeDifferencesCours DifferencesEntreCours(TBaseXiOV& ABase, uint32_t ANumeroCours1, uint32_t ANumeroCours2,
                                           uint16_t AAspects)
{
    TGardeCurseur garde{ABase.XiCours()->_Courant(), ABase.XiRelationCours()->_Courant()};
    TypeCours c1, c2;
    if (!ABase.XiCours()->TryGet(ANumeroCours1, c1) || !ABase.XiCours()->TryGet(ANumeroCours2, c2))
        return 0;
    constexpr TypeDifferencesCours placement = 1u << DiffPlacement;
    constexpr TypeDifferencesCours proprietes = 1u << DiffProprietes;
    constexpr TypeDifferencesCours structure = 1u << DiffStructure;
    TypeDifferencesCours r = 0;
    // The first differing aspect decides and the later ones are ignored, so the order of the calls
    // is a priority. If both duration and place differ, the result is properties and structure,
    // without placement.
    const auto tester = [&](uint16_t AAspect, bool ADiffere, TypeDifferencesCours AApport) {
        if (r == 0 && (AAspects & AAspect) && ADiffere)
            r = AApport;
    };
    tester(AspectDuree, c1.Duree != c2.Duree, proprietes | structure);
    tester(AspectMatiere, c1.NumeroMatiere != c2.NumeroMatiere, proprietes | structure);
    tester(AspectTypologie, c1.NumeroTypologie != c2.NumeroTypologie, proprietes);
    tester(AspectPonderation, c1.NumeroPonderation != c2.NumeroPonderation, proprietes);
    tester(AspectPonderationT2, c1.NumeroPonderationT2 != c2.NumeroPonderationT2, proprietes);
    tester(AspectProtection, c1.Protection != c2.Protection, proprietes);
    tester(AspectProprietaire, c1.Proprietaire != c2.Proprietaire, proprietes);
    // The memos are read only when they can still matter; passing them straight to the lambda
    // would read them on every call.
    if (r == 0 && (AAspects & AspectMemo)) {
        const QString m1 = DonnerMemoCours(ABase, ANumeroCours1, 1), m2 = DonnerMemoCours(ABase, ANumeroCours2, 1);
        tester(AspectMemo, CompareTextFr(m1, m2) != 0, proprietes);
    }
    tester(AspectSite, c1.NumeroSite != c2.NumeroSite, proprietes);
    tester(AspectMobile, c1.CoursMobile != c2.CoursMobile, proprietes);
    tester(AspectFractionnement, c1.Fractionnement != c2.Fractionnement, proprietes);
    // States are compared by class, so a failed course and one still to be placed do not differ,
    // nor do an imposed and a placed one.
    const auto classeEtat = [](TypeEtatCours AEtat) {
        switch (AEtat) {
        case TypeEtatCours::EnEchec:
        case TypeEtatCours::APoser:
            return 0;
        case TypeEtatCours::Impose:
        case TypeEtatCours::Pose:
            return 1;
        default:
            return 2;
        }
    };
    tester(AspectEtat, classeEtat(c1.Etat) != classeEtat(c2.Etat), placement);
    if (EstPlaceRelation(c2.Etat)) {
        tester(AspectPlace, c1.Place != c2.Place, placement);
        tester(AspectSemainesCommunes, DomainesSeRencontrent(c1.DomaineCours, c2.DomaineCours), placement);
    }
    // The one test that may add to an earlier result: a course differing only by its typology can
    // still gain the structure bit here. It is skipped when that bit is already set.
    if (!(r & structure) && c2.CoursMobile && (AAspects & AspectRelations)) {
        TXiRelationCours* relations = ABase.XiRelationCours();
        // Equal counts are required first, because the loop below goes through the relations of
        // the first course only and would miss extra ones in the second.
        if (relations->NombreRelationsDuCours(ANumeroCours1) != relations->NombreRelationsDuCours(ANumeroCours2)) {
            r |= proprietes | structure;
        } else {
            TGestionCourant<TypeRelationCours>* curseur = relations->_Courant();
            for (uint32_t n : relations->NumerosArticlesDeCoursNumero(ANumeroCours1)) {
                const TypeRelationCours rel1 = relations->Get(n);
                // The order matters: the cursor must stand on relation n before its counterpart is
                // sought, and afterwards Contenu holds the second course's relation. The weeks of
                // the first were copied into rel1 for that reason.
                if (!curseur->Acceder(n) || !AccederRelationCorrespondanteDuCours(ABase, ANumeroCours2) ||
                    curseur->Contenu.DomaineRelation != rel1.DomaineRelation) {
                    r |= proprietes | structure;
                    break;
                }
            }
        }
    }
    return r;
}

} // namespace orv
