/*
 * Answers questions about rooms and room groups: whether they fit a site, family and headcount,
 * whether their number of rooms may change, and how heavily they are booked. Several functions
 * take no resource or course number but read the current one from the table cursors, so the caller
 * must position these first. VerifierNombreSalles and OccupationMaxGroupeDeSallesSurPlaces
 * position the resource themselves, under a cursor guard. The booking measures further down feed
 * VerifierNombreSalles, whose code TexteVerificationNombreSalles turns into a text for display.
 */
#include "business/ressources/Salle.h"

#include "business/occupation/Occupation.h"
#include "business/occupation/OccupationRessource.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationFamille.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Null for number 0, for an unknown number and for a resource of another genre, so callers need
// one test only. The pointer leads into the table's own article, not to a copy.
const TypeRessource* ArticleSalle(TBaseXiOV& ABase, uint32_t ANumero)
{
    const TArticle<TypeRessource>* a = ANumero ? ABase.XiRessource()->GetArticle(ANumero) : nullptr;
    return a && a->Contenu.Genre == TypeGenreRessource::Salle ? &a->Contenu : nullptr;
}

// A count of 0 is treated like 1 here: not a group.
bool EstGroupe(const TypeRessource& ASalle)
{
    return ASalle.NombreSalles > 1;
}

uint32_t RessourceCourante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Numero();
}

// The room counts for the group: the group itself, or a room the group is linked to.
bool SalleDuGroupe(TBaseXiOV& ABase, uint32_t AGroupe, uint32_t ASalle)
{
    return ASalle == AGroupe
           || (ASalle != 0 && TRelationRessources::NumeroRelationEntreRessources(ABase, AGroupe, ASalle) != 0);
}

} // namespace

// ---- conformity

bool TSalle::LaSalleEstConformeAuCritereSiteFamilleEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                            uint32_t ANumeroSite,
                                                            const std::vector<uint32_t>& ATabCritereFamilleSalle,
                                                            uint32_t AEffectif)
{
    // The genre is not checked, only that the resource exists. Each criterion can be switched off
    // on its own: site 0, headcount 0 or an empty family list.
    const TArticle<TypeRessource>* a = ABase.XiRessource()->GetArticle(ANumeroRessource);
    if (!a)
        return false;
    const TypeRessource& salle = a->Contenu;
    if (ANumeroSite != 0 && salle.NumeroSite != ANumeroSite)
        return false;
    // A room with no capacity entered (0) passes for any headcount. With 30 entered, a request for
    // 30 passes and one for 32 fails.
    if (AEffectif != 0 && salle.EffectifSaisi != 0 && salle.EffectifSaisi < AEffectif)
        return false;
    if (ATabCritereFamilleSalle.empty())
        return true;
    const std::vector<uint32_t> familles = ABase.XiRelationFamille()->NumerosSousFamillesDElementNumeroEtGenre(
        ANumeroRessource, TypeGenreFamilles::GF_Salles);
    // The room must belong to every family asked for, not just to one: with families {3, 7}, the
    // criterion {3} passes and {3, 9} fails.
    return std::all_of(ATabCritereFamilleSalle.begin(), ATabCritereFamilleSalle.end(), [&familles](uint32_t f) {
        return std::find(familles.begin(), familles.end(), f) != familles.end();
    });
}

std::vector<uint32_t> TSalle::ListeSalleDeSiteFamilleEffectif(TBaseXiOV& ABase, uint32_t ANumeroSite,
                                                              const std::vector<uint32_t>& ATabCritereFamilleSalle,
                                                              uint32_t AEffectif)
{
    TXiRessource* table = ABase.XiRessource();
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Salle;
    // The set puts the numbers in ascending order, each once, whatever order the index by genre,
    // name and code gives.
    std::set<uint32_t> salles;
    for (uint32_t n : table->FIndexParGenreNomEtCode->TrouverNumeros(masque, 1))
        if (LaSalleEstConformeAuCritereSiteFamilleEffectif(ABase, n, ANumeroSite, ATabCritereFamilleSalle, AEffectif))
            salles.insert(n);
    return {salles.begin(), salles.end()};
}

// An empty list conforms, as all_of is true on nothing. A single unknown number makes the whole
// list fail.
bool TSalle::ListeSalleEstConformeSiteFamilleEffectif(TBaseXiOV& ABase, const std::vector<uint32_t>& AListeSalle,
                                                      uint32_t ANumeroSite,
                                                      const std::vector<uint32_t>& ATabCritereFamilleSalle,
                                                      uint32_t AEffectif)
{
    return std::all_of(AListeSalle.begin(), AListeSalle.end(), [&](uint32_t s) {
        return LaSalleEstConformeAuCritereSiteFamilleEffectif(ABase, s, ANumeroSite, ATabCritereFamilleSalle,
                                                              AEffectif);
    });
}

// ---- number of rooms

int32_t VerifierNombreSalles(TBaseXiOV& ABase, uint32_t ANumeroSalle, uint32_t ANombreSalles)
{
    // The tests below narrow the case step by step, and their order matters: once the simple room,
    // the growing group and the unchanged count have returned, only a shrinking group is left.
    const TypeRessource* salle = ArticleSalle(ABase, ANumeroSalle);
    if (!salle)
        return VerifPasUneSalle;
    const bool groupe = EstGroupe(*salle);
    const uint32_t nombre = salle->NombreSalles;
    // A room already in a group cannot become a group itself. Asking 3 for a free simple room
    // gives VerifSalleDevientGroupe, for a member room VerifSalleDansUnGroupe.
    if (!groupe && ANombreSalles >= 2)
        return ABase.RequetesSalles()->NumeroGroupeDeSalles(ANumeroSalle) != 0 ? VerifSalleDansUnGroupe
                                                                               : VerifSalleDevientGroupe;
    // Growing needs no look at the bookings: a group of 4 asked for 6 is accepted at once.
    if (groupe && nombre < ANombreSalles)
        return VerifGroupeAugmente;
    // Catches a simple room asked for 0 or 1 as well as a group asked for its present count.
    if (!groupe || ANombreSalles >= nombre)
        return VerifSalleInchangee;

    // The measures below read the current resource, so the cursor must be on this room. The guard
    // is built before the move, while the cursor still has the caller's position.
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde(curseur);
    curseur->Acceder(ANumeroSalle);
    // Asking for 0 or 1 turns the group back into a simple room, which has stricter conditions
    // than merely shrinking it.
    if (ANombreSalles < 2) {
        if (ABase.RequetesRessources()->ListePartiesDeRessourceNumero(ANumeroSalle, false).size() >= 2)
            return VerifGroupeNonVide;
        // This is the most bookings a single course has in one week. With 0 there is nothing to
        // clash, and with 2 or more one room cannot do. With exactly 1, separate courses may still
        // overlap, hence the further scan.
        const uint32_t utilisation = UtilisationMaxSalleCouranteParCours(ABase);
        if (utilisation == 0)
            return VerifGroupeDevientSalle;
        if (utilisation >= 2)
            return VerifPlusDUneSalleUtilisee;
        return CoursSimultanesDansSalleCourante(ABase) ? VerifPlusDUneSalleSimultanee : VerifGroupeDevientSalle;
    }
    // The needed count itself is still allowed: if 5 rooms are needed, asking 5 gives
    // VerifGroupeDiminue and asking 4 gives VerifNombreSallesTropFaible.
    return ANombreSalles < NombreSallesNecessairesGroupe(ABase) ? VerifNombreSallesTropFaible : VerifGroupeDiminue;
}

// ANombreNecessaire is used for VerifNombreSallesTropFaible only, and the caller has to supply it,
// since the code does not carry the number.
QString TexteVerificationNombreSalles(int32_t ACode, uint32_t ANombreNecessaire)
{
    const QString ligne = QStringLiteral("\n");
    switch (ACode) {
    case VerifSalleDansUnGroupe:
        return Txt_(u"SupAffRessourceSalleAppartientRegroupement");
    case VerifNombreSallesTropFaible:
        return Txt_(u"SupAffRessourceIlyaDeja") + QLatin1Char(' ') + QString::number(ANombreNecessaire) +
               QLatin1Char(' ') + Txt_(u"SupAffRessourceSallesUtiliseesDansRegroupement");
    case VerifPlusDUneSalleUtilisee:
        return Txt_(u"SupAffRessourceTransformationImpossibleEnSalleRaison") + ligne +
               Txt_(u"SupAffRessourceTransformationEnSalleImpossible");
    case VerifPlusDUneSalleSimultanee:
        return Txt_(u"SupAffRessourceTransformationDeGroupeEnSalleImpossible") + ligne +
               Txt_(u"SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite");
    case VerifGroupeNonVide:
        return Txt_(u"SupAffRessourceTransformationDeGroupeEnSalleImpossible") + ligne +
               Txt_(u"SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2");
    // VerifPasUneSalle also ends here, so an empty text does not prove that the change was
    // accepted.
    default:
        return QString();
    }
}

// Requires a count of exactly 1, so a room whose count is 0 is neither simple here nor a group for
// EstGroupe.
bool RessourceCouranteEstSalleSimple(TBaseXiOV& ABase)
{
    const TypeRessource* salle = ArticleSalle(ABase, RessourceCourante(ABase));
    return salle && salle->NombreSalles == 1;
}

// A room group gives false without any query, as do an unknown number and a resource that is not a
// room.
bool SalleDansGroupeDeSalles(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    const TypeRessource* salle = ArticleSalle(ABase, ANumeroRessource);
    return salle && !EstGroupe(*salle) && ABase.RequetesSalles()->NumeroGroupeDeSalles(ANumeroRessource) != 0;
}

bool SalleCouranteDansGroupeDeSalles(TBaseXiOV& ABase)
{
    return SalleDansGroupeDeSalles(ABase, RessourceCourante(ABase));
}

uint32_t NombreSallesMembresDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe)
{
    return uint32_t(ABase.RequetesSalles()->ListeSallesDuGroupeDeSalles(ANumeroGroupe).Count());
}

// Counts booking rows of the current course, not distinct rooms, and ignores their weeks: the
// group booked on weeks 1 to 10 and a member on weeks 11 to 20 give 2.
uint32_t NombreSallesDuGroupeDansCoursCourant(TBaseXiOV& ABase, uint32_t ANumeroGroupe)
{
    uint32_t nombre = 0;
    for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursEtGenre(ABase.XiCours()->_Courant()->Numero(),
                                                                             TypeGenreRessource::Salle))
        if (SalleDuGroupe(ABase, ANumeroGroupe, ABase.XiRelationCours()->GetArticle(n)->Contenu.NumeroRessource))
            ++nombre;
    return nombre;
}

void CompterSallesDuGroupeParSemaine(TBaseXiOV& ABase, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
                                     uint32_t& AMax, std::array<uint32_t, 52>& ANombres)
{
    // Both outputs are reset first, so a course without rooms of the group leaves zeros rather
    // than the caller's old values.
    ANombres.fill(0);
    AMax = 0;
    for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursEtGenre(ABase.XiCours()->_Courant()->Numero(),
                                                                             TypeGenreRessource::Salle)) {
        const TypeRelationCours& r = ABase.XiRelationCours()->GetArticle(n)->Contenu;
        if (!SalleDuGroupe(ABase, ANumeroGroupe, r.NumeroRessource))
            continue;
        // Weeks count from 1, so week s goes in slot s - 1. Bookings on weeks 1 to 10 and 6 to 15
        // give 2 in slots 5 to 9, and AMax becomes 2.
        PourChaqueSemaineDe(r.DomaineRelation & ADomaine, [&](uint32_t s) { AMax = std::max(AMax, ++ANombres[s - 1]); });
    }
}

// Needs both a current course and a current resource. Only rows naming that very resource count;
// rooms linked to a group are left out, unlike in the two functions above.
uint32_t UtilisationMaxSalleParCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    // With 53 slots the week number is the index itself and slot 0 stays unused.
    std::array<uint32_t, 53> parSemaine{};
    uint32_t max = 0;
    for (uint32_t n : ABase.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ABase.XiCours()->_Courant()->Numero(),
                                                                                 RessourceCourante(ABase)))
        PourChaqueSemaineDe(ABase.XiRelationCours()->GetArticle(n)->Contenu.DomaineRelation & ADomaine,
                            [&](uint32_t s) { max = std::max(max, ++parSemaine[s]); });
    return max;
}

// Takes the largest value over the courses, not their sum: two courses with one booking each give
// 1, even at the same time. CoursSimultanesDansSalleCourante covers that case.
uint32_t UtilisationMaxSalleCouranteParCours(TBaseXiOV& ABase)
{
    uint32_t max = 0;
    ParcourirCoursDeRessourceCourante(
        ABase,
        [&ABase, &max](void*) {
            max = std::max(max, UtilisationMaxSalleParCoursCourant(ABase, DomainePlein));
            return false;
        },
        nullptr, false, false, DomainePlein);
    return max;
}

bool CoursSimultanesDansSalleCourante(TBaseXiOV& ABase)
{
    const uint32_t places = ABase.ParametresTemps()->PlacesParSemaine();
    // One week set per place of the week: the weeks already taken there.
    std::vector<TypeDomaine> prises(places);
    return ParcourirCoursDeRessourceCourante(
        ABase,
        [&](void*) {
            const TArticle<TypeCours>* a = ABase.XiCours()->GetArticle(ABase.XiCours()->_Courant()->Numero());
            const TArticle<TypeRelationCours>* r =
                ABase.XiRelationCours()->GetArticle(ABase.XiRelationCours()->_Courant()->Numero());
            if (!a || !r)
                return false;
            const TypeCours& c = a->Contenu;
            // Parent courses are skipped, and so are courses in any state but Impose or Pose.
            if (c.ParenteCours == TypeParenteCours::CoursPere ||
                (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose))
                return false;
            // A booking holds the room only in the weeks shared by the course and its relation
            // row; with none, it cannot clash.
            const TypeDomaine w = c.DomaineCours & r->Contenu.DomaineRelation;
            if (w.EstVide() || c.Duree == 0 || c.Place >= places)
                return false;
            // A course run past the week (after a change of grid or an import) stops at its end.
            const uint32_t fin = std::min<uint64_t>(uint64_t(c.Place) + c.Duree, places);
            // A course at place 10 lasting 4 takes places 10 to 13. Another at place 12 sharing a
            // week with it is found at p = 12, and returning true ends the walk.
            for (uint32_t p = c.Place; p < fin; ++p) {
                if (DomainesSeRencontrent(prises[p], w))
                    return true;
                // Marked only after the test, or the booking would meet itself.
                prises[p] = UnionDomaines(prises[p], w);
            }
            return false;
        },
        // Each booking of a room group on its own weeks: grouped, a course's bookings would be
        // visited once, on the weeks of the last of them.
        nullptr, true, false, DomainePlein);
}

// Gives the highest of three minimums for the current group: its linked rooms, the most bookings
// in one course, and its peak occupation. With 2, 3 and 4 the answer is 4.
uint32_t NombreSallesNecessairesGroupe(TBaseXiOV& ABase)
{
    // Read before the walks, so the callbacks do not depend on where the resource cursor stands
    // meanwhile.
    const uint32_t groupe = RessourceCourante(ABase);
    uint32_t membres = 0;
    ParcourirSallesLieesDeSalleCourante(
        ABase,
        [&membres](void*) {
            ++membres;
            return false;
        },
        nullptr);
    uint32_t parCours = 0;
    ParcourirCoursDeRessourceCourante(
        ABase,
        [&](void*) {
            parCours = std::max(parCours, NombreSallesDuGroupeDansCoursCourant(ABase, groupe));
            return false;
        },
        nullptr, false, false, DomainePlein);
    const uint32_t places = ABase.ParametresTemps()->PlacesParSemaine();
    // Without the test for 0, places - 1 would wrap round to the largest uint32_t.
    const uint32_t simultanees = places == 0 ? 0 : OccupationMaxSurPlaces(ABase, DomainePlein, 0, places - 1);
    return std::max({membres, parCours, simultanees});
}

// Works on the current resource, with both ends of the range included.
uint32_t OccupationMaxSurPlaces(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t APremierePlace,
                                uint32_t ADernierePlace)
{
    TypePtrTableauParPlace tableau = AllouerTableauParPlace(ABase);
    CalculerRubriqueSurDomaine(ABase, ADomaine, *tableau, false);
    uint32_t max = 0;
    // The sum is made in 64 bits so that a last place of the largest uint32_t does not wrap to 0,
    // then it is cut to the table size. A first place past the end gives 0.
    const uint32_t fin = std::min<uint64_t>(uint64_t(ADernierePlace) + 1, tableau->size());
    for (uint32_t p = APremierePlace; p < fin; ++p)
        max = std::max(max, NumeroOccupation((*tableau)[p]));
    return max;
}

// The counterpart for a set of places: those in APlaces are skipped and the peak is taken over the
// rest, giving 0 when the set covers the whole table.
uint32_t OccupationMaxHorsPlaces(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TypeOccupation& APlaces)
{
    TypePtrTableauParPlace tableau = AllouerTableauParPlace(ABase);
    CalculerRubriqueSurDomaine(ABase, ADomaine, *tableau, false);
    uint32_t max = 0;
    for (uint32_t p = 0; p < tableau->size(); ++p)
        if (!TMethodesBitSet::BitIsIncluded(APlaces, uint16_t(p)))
            max = std::max(max, NumeroOccupation((*tableau)[p]));
    return max;
}

// A simple room gives 0 even when it is booked, so 0 does not mean the room is free.
uint32_t OccupationMaxGroupeDeSallesSurPlaces(TBaseXiOV& ABase, uint32_t ANumeroSalle, const TypeDomaine& ADomaine,
                                              uint32_t APremierePlace, uint32_t ADernierePlace)
{
    const TypeRessource* salle = ArticleSalle(ABase, ANumeroSalle);
    if (!salle || !EstGroupe(*salle))
        return 0;
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde(curseur);
    curseur->Acceder(ANumeroSalle);
    return OccupationMaxSurPlaces(ABase, ADomaine, APremierePlace, ADernierePlace);
}

// An unknown resource counts as not published.
bool RessourceEstPubliee(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    const TArticle<TypeRessource>* a = ABase.XiRessource()->GetArticle(ANumeroRessource);
    return a && a->Contenu.EstPublie;
}

bool RessourceAvecReceptionSMS(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    const TArticle<TypeRessource>* a = ABase.XiRessource()->GetArticle(ANumeroRessource);
    return a && a->Contenu.AvecReceptionSMS;
}

} // namespace orv
