/*
 * Measures how heavily a resource and those sharing its public are already occupied, then reduces
 * the result to one article, G. Loading lists the resources and their placed courses, counts the
 * mother's unavailabilities, then adds up the courses; the order matters because the courses read
 * the blocked places and day marks left by the unavailabilities. Combining then builds chains of
 * mutually related parts greedily, largest load first, and adds them to the mother's article. Both
 * phases work on the one table returned by TableRessourcesConcernees, which must have been created
 * beforehand.
 */
#include "solver/placement/RessourcesConcernees.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "solver/placement/AnalyseEchec.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace orv {

namespace {

using TRC = TypeRessourceConcernee;

// Compares instead of subtracting, because the values are unsigned: 0 minus 3000000000 would wrap
// and could give the wrong sign.
int32_t ComparerCardinauxConcernes(uint32_t A, uint32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// Mothers first, then the key decreasing, then the resource number.
template <uint32_t TRC::*Cle>
int32_t ComparerRessourcesConcernees(const TRC& A, const TRC& B, int32_t)
{
    if (A.EstMere != B.EstMere)
        return A.EstMere ? -1 : 1;
    // The operands are swapped to get decreasing order: with keys 8 for A and 3 for B, comparing 3
    // with 8 gives -1, so A comes first.
    if (const int32_t c = ComparerCardinauxConcernes(B.*Cle, A.*Cle))
        return c;
    return ComparerCardinauxConcernes(A.NumeroRessource, B.NumeroRessource);
}

// Reads only EstMere and the number, which lets a lookup use an article with just those two fields
// filled in.
int32_t ComparerNumerosConcernes(const TRC& A, const TRC& B, int32_t)
{
    if (A.EstMere != B.EstMere)
        return A.EstMere ? -1 : 1;
    return ComparerCardinauxConcernes(A.NumeroRessource, B.NumeroRessource);
}

// Empty outside an analysis, so nothing is left to free at exit.
Possede<TXiRessourceConcernee>& TableConcerneeCourante()
{
    // Owned by a function-local static, built on first use and shared by all callers. The
    // reference lets the create and free functions replace the content in place.
    static Possede<TXiRessourceConcernee> t;
    return t;
}

void AjouterSemaines(TypeTableauAnnuelDuree& ADestination, const TypeTableauAnnuelDuree& ASource)
{
    for (size_t i = 0; i < ADestination.size(); ++i)
        ADestination[i] += ASource[i];
}

// Leaves CumulFixesHorsIndisp out: those counts are combined week by week at the end of
// CombinerRessourcesConcernees, where the chain of parts may differ from one week to the next.
void AjouterChargesRessource(TRC& AG, const TRC& A)
{
    AG.ChargeFixe += A.ChargeFixe;
    AG.ChargeMobile += A.ChargeMobile;
    AjouterSemaines(AG.CumulCousinsFixes, A.CumulCousinsFixes);
    AjouterSemaines(AG.CumulCousinsMobiles, A.CumulCousinsMobiles);
}

void AjouterChargesMatiere(TRC& AG, const TRC& A)
{
    AG.ChargeMatiereFixe += A.ChargeMatiereFixe;
    AG.ChargeMatiereMobile += A.ChargeMatiereMobile;
    AjouterSemaines(AG.CumulMemeMatiereFixes, A.CumulMemeMatiereFixes);
    AjouterSemaines(AG.CumulMemeMatiereMobiles, A.CumulMemeMatiereMobiles);
}

void AjouterComptesMatieresLiees(TRC& AG, const TRC& A)
{
    AG.CardinalMatiereFixe += A.CardinalMatiereFixe;
    AG.CardinalMatiereMobile += A.CardinalMatiereMobile;
    AjouterSemaines(AG.NombreMemeMatiereFixes, A.NombreMemeMatiereFixes);
    AjouterSemaines(AG.NombreMemeMatiereMobiles, A.NombreMemeMatiereMobiles);
}

// True for an empty list, so the first part of a chain is accepted without any relation. With
// neither a callback nor a base, nothing is related, and any non-empty list refuses the resource.
bool LieeATousCombinaison(const TypeOptionsCombinaison& AOptions, uint32_t ARessource,
                          const std::vector<uint32_t>& APrises)
{
    return std::all_of(APrises.begin(), APrises.end(), [&](uint32_t p) {
        if (AOptions.Liees)
            return AOptions.Liees(ARessource, p);
        return AOptions.Base != nullptr && TRelationRessources::RessourcesLiees(*AOptions.Base, ARessource, p);
    });
}

// The parts in the index's order, each added to G when related to every part already taken.
void AjouterPartiesLiees(const TypeOptionsCombinaison& AOptions, const std::vector<TRC>& AOrdre,
                         const std::vector<uint32_t>& ADejaPrises, TRC& AG, void (*AAjouter)(TRC&, const TRC&))
{
    // A copy, so each kind of load builds its own chain from the same starting parts. With loads
    // 10 for P1, 8 for P2 and 5 for P3, where P1 is related to P3 but not to P2, G receives 10 + 5
    // = 15 and P2 is skipped.
    std::vector<uint32_t> prises = ADejaPrises;
    for (const TRC& a : AOrdre) {
        if (a.EstMere || !LieeATousCombinaison(AOptions, a.NumeroRessource, prises))
            continue;
        AAjouter(AG, a);
        prises.push_back(a.NumeroRessource);
    }
}

// Must match the size of TypeTableauAnnuelDuree, since the week loops test against this constant
// before indexing those arrays.
constexpr uint32_t NombreSemainesConcernees = 53; // indexes 1..52

bool EstPartieConcernee(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

bool EstPlaceConcerne(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// The days (1 to 7) of each week already counted for linked subjects.
using TypeJoursMarquesConcernes = std::array<uint8_t, NombreSemainesConcernees>;

// Answers true only the first time a day of a week is seen, which is what keeps a day from being
// counted twice. Day 3 uses bit 1 << 2, that is 4. A week or day out of range answers false and is
// therefore not counted.
bool MarquerJourConcerne(TypeJoursMarquesConcernes& AMarques, uint32_t ASemaine, uint32_t AJour)
{
    if (ASemaine >= NombreSemainesConcernees || AJour < 1 || AJour > 7)
        return false;
    const uint8_t bit = uint8_t(1u << (AJour - 1));
    if (AMarques[ASemaine] & bit)
        return false;
    AMarques[ASemaine] |= bit;
    return true;
}

// The work on one resource: the day marks, the courses to count and the shortest duration met.
struct TypeTravailConcernees
{
    TypeJoursMarquesConcernes JoursMarques{};
    std::vector<uint32_t> Cours;
    uint32_t DureeMin = 0;
};

// The resource, the resources that share its public, each with an article, and the placed
// courses of those resources that meet the weeks examined.
void RecenserRessourcesConcernees(TBaseXiOV& ABase, const TypeChargesConcernees& AC, uint32_t ARessource,
                                  const TypeDomaine& AW, TypeTravailConcernees& AT)
{
    TXiRessourceConcernee& table = *TableRessourcesConcernees();
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    {
        // The walk below moves the shared cursor of the resource table, hence the guard, limited
        // to this block.
        TGardeCurseur garde(curseur);
        if (curseur->Acceder(ARessource))
            (void)ParcourirRessourceEtRessourcesApparentees(ABase,
                true, true,
                [&](void*) {
                    const uint32_t r = curseur->Numero();
                    table.AjouterRessource(r, !EstPartieConcernee(ABase.XiRessource()->GenreRessourceNumero(r)));
                    return false;
                },
                nullptr);
    }
    // Covers the case where the cursor could not reach the resource and nothing was walked. If it
    // already has an article, this changes nothing.
    table.AjouterRessource(ARessource, !EstPartieConcernee(ABase.XiRessource()->GenreRessourceNumero(ARessource)));

    // Starts from the analysed course, so the minimum has a value even when no other course is
    // found. AC.Cours must be set.
    AT.DureeMin = AC.Cours->Duree;
    std::set<uint32_t> cours;
    for (const TypeRessourceConcernee& a : table.Contenus(table.FIndexParRessource))
        for (const TypeCardinalDomaine& cd : ABase.RequetesCours()->ListeCoursEtDomaineDeRessourceNumero(a.NumeroRessource)) {
            TypeCours k;
            // Leaves out the analysed course itself, courses already met through another resource,
            // numbers that no longer read, parent courses, courses not placed, and those with no
            // week in AW.
            if (cd.Numero == AC.NumeroCours || cours.count(cd.Numero) != 0 || !ABase.XiCours()->TryGet(cd.Numero, k)
                || k.ParenteCours == TypeParenteCours::CoursPere || !EstPlaceConcerne(k.Etat)
                || (k.DomaineCours & AW).EstVide())
                continue;
            cours.insert(cd.Numero);
            AT.DureeMin = std::min(AT.DureeMin, k.Duree);
        }
    // The set gives increasing numbers. That order decides which course marks a shared day first,
    // and so which article receives the count, hence the same result on each run.
    AT.Cours.assign(cours.begin(), cours.end());
}

// The mother's own unavailabilities: their places count as blocked, once per week, and a day
// where no course of the shortest duration fits beside them counts as a day with a linked
// subject.
void CompterIndisponibilitesMere(TBaseXiOV& ABase, TypeChargesConcernees& AC, uint32_t AMere, const TypeDomaine& AW,
                                 TypeTravailConcernees& AT, TypeRessourceConcernee* AArticleMere)
{
    for (const TypeDisponibiliteRessource& d : IndisponibilitesDeRessource(ABase, AMere)) {
        PourChaqueSemaineDe(d.DomaineDisponibilite & AW, [&](uint32_t i) {
            if (i >= NombreSemainesConcernees)
                return;
            TypeDomaine s;
            s.Ajouter(i);
            // Stops at the end of the grid, so Indisponibles needs at least PPS entries. A place
            // blocked by two overlapping records in the same week adds one to Bloquees, not two.
            for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < AC.PPS; ++p)
                if (!DomaineContient(AC.Indisponibles[p], i)) {
                    AC.Indisponibles[p] = UnionDomaines(AC.Indisponibles[p], s);
                    ++AC.Bloquees[i];
                }
            // The places above count in any case; only the day counts need an article to write to
            // and a day length other than zero to divide by.
            if (AArticleMere == nullptr || AC.PPJ == 0)
                return;
            // The last place within the grid, taking care not to compute 0 - 1 on unsigned values
            // when the grid is empty. A record that starts beyond the grid then fails the first
            // loop test.
            const uint32_t fin = std::min(d.PlaceFin, AC.PPS == 0 ? 0 : AC.PPS - 1);
            for (uint32_t jour = d.PlaceDebut / AC.PPJ; d.PlaceDebut <= fin && jour <= fin / AC.PPJ; ++jour) {
                const uint32_t debutJour = std::max(d.PlaceDebut, jour * AC.PPJ);
                const uint32_t finJour = std::min(fin, (jour + 1) * AC.PPJ - 1);
                const uint32_t couvertes = finJour - debutJour + 1;
                // With 10 places a day, a shortest duration of 2 and a record covering places 6 to
                // 18, the first day has 4 covered and 4 + 2 fits in 10. The second has 9 covered,
                // and 9 + 2 = 11 exceeds 10, so day 2 is marked and counted. The duration test
                // comes first so that a day with room left is not marked.
                if (couvertes + AT.DureeMin > AC.PPJ && MarquerJourConcerne(AT.JoursMarques, i, jour + 1)) {
                    ++AArticleMere->CardinalMatiereFixe;
                    ++AArticleMere->NombreMemeMatiereFixes[i];
                }
            }
        });
    }
}

// The loads of the counted courses, on the article of each concerned resource they have a
// relation with.
void CumulerChargesCours(TBaseXiOV& ABase, const TypeChargesConcernees& AC, const TypeDomaine& AW,
                         TypeTravailConcernees& AT, std::map<uint32_t, TypeRessourceConcernee>& AArticles)
{
    TXiRessourceConcernee& table = *TableRessourcesConcernees();
    const TypeCours& c = *AC.Cours;
    for (uint32_t numero : AT.Cours) {
        const TypeCours k = ABase.XiCours()->Get(numero);
        const bool memeMatiere = k.NumeroMatiere == c.NumeroMatiere;
        const bool liee = MatieresLiees(ABase, c.NumeroMatiere, k.NumeroMatiere);
        // Days count from 1, as MarquerJourConcerne expects. A grid with no day length puts every
        // course on day 1 rather than dividing by zero.
        const uint32_t jour = AC.PPJ == 0 ? 1 : k.Place / AC.PPJ + 1;
        for (const TypeRessourceExDomaine& rd : ABase.RequetesCours()->ListeRessourcesEtDomaineDeCoursNumero(numero)) {
            // A course may also involve resources outside the analysis; they have no article and
            // are ignored. One course can load several articles, one for each concerned resource
            // it is related to.
            const uint32_t n = table.NumeroArticleDeRessource(rd.RessourceEx.Numero);
            if (n == 0)
                continue;
            auto it = AArticles.find(n);
            if (it == AArticles.end())
                continue;
            TypeRessourceConcernee& a = it->second;
            const TypeDomaine rw = rd.Domaine & AW;
            if (k.CoursMobile) {
                // Weeks in which the course could go without touching the examined weeks of this
                // relation. With potential weeks 1 to 10, rw 1 to 7 and 5 weeks needed, 3 can go
                // elsewhere and 2 must fall in rw, so a duration of 2 adds 4 places to
                // ChargeMobile.
                uint32_t km = DifferenceDomaines(k.DomainePotentiel, rw).NombreSemaines();
                // Each outside week then counts once per day: with 5 days, the 3 weeks of that
                // example become 15, more than the 5 needed, and nothing is added.
                if (k.Fractionnement == TypeGenreFractionnement::Superposable)
                    km *= AC.NbJours;
                // Also protects the unsigned subtraction below from wrapping.
                if (km < k.NombreSemaines) {
                    const uint32_t semaines = k.NombreSemaines - km;
                    a.ChargeMobile += k.Duree * semaines;
                    if (memeMatiere)
                        a.ChargeMatiereMobile += k.Duree * semaines;
                    if (liee)
                        a.CardinalMatiereMobile += semaines;
                }
            }
            // Only the weeks the course really occupies count here, unlike the potential weeks
            // used for the mobile need above.
            PourChaqueSemaineDe(rw & k.DomaineCours, [&](uint32_t i) {
                if (i >= NombreSemainesConcernees)
                    return;
                if (k.CoursMobile) {
                    a.CumulCousinsMobiles[i] += k.Duree;
                    if (memeMatiere)
                        a.CumulMemeMatiereMobiles[i] += k.Duree;
                    // The subject test must stay first: MarquerJourConcerne sets the mark as it
                    // answers, so an unrelated course would otherwise use up the day for a linked
                    // one.
                    if (liee && MarquerJourConcerne(AT.JoursMarques, i, jour))
                        ++a.NombreMemeMatiereMobiles[i];
                    // The total need of a mobile course was added before this loop; going on would
                    // count it as a fixed load as well.
                    return;
                }
                a.ChargeFixe += k.Duree;
                a.CumulCousinsFixes[i] += k.Duree;
                if (memeMatiere) {
                    a.ChargeMatiereFixe += k.Duree;
                    a.CumulMemeMatiereFixes[i] += k.Duree;
                }
                if (liee && MarquerJourConcerne(AT.JoursMarques, i, jour)) {
                    ++a.CardinalMatiereFixe;
                    ++a.NombreMemeMatiereFixes[i];
                }
                // Places already blocked by the mother are left out: a course of duration 3 at
                // place 8, with place 9 blocked that week, adds 2.
                for (uint32_t p = k.Place; p < k.Place + k.Duree && p < AC.PPS; ++p)
                    if (!DomaineContient(AC.Indisponibles[p], i))
                        ++a.CumulFixesHorsIndisp[i];
            });
        }
    }
}

} // namespace

// Only the index by number is unique. The load indexes accept equal keys and rely on the resource
// number to break ties.
TXiRessourceConcernee::TXiRessourceConcernee()
    : FIndexParRessource(CreerIndex(true, &ComparerNumerosConcernes)),
      FIndexParChargeFixe(CreerIndex(false, &ComparerRessourcesConcernees<&TRC::ChargeFixe>)),
      FIndexParChargeMatiereFixe(CreerIndex(false, &ComparerRessourcesConcernees<&TRC::ChargeMatiereFixe>)),
      FIndexParCardinalMatiereFixe(CreerIndex(false, &ComparerRessourcesConcernees<&TRC::CardinalMatiereFixe>))
{
}

uint32_t TXiRessourceConcernee::NumeroArticleDeRessource(uint32_t ANumeroRessource)
{
    TRC masque;
    masque.NumeroRessource = ANumeroRessource;
    // The index sorts on EstMere before the number, and the caller does not know which kind the
    // resource is, so both are tried. Zero means no article.
    for (bool mere : {true, false}) {
        masque.EstMere = mere;
        if (const uint32_t n = FIndexParRessource->TrouverNumero(masque))
            return n;
    }
    return 0;
}

uint32_t TXiRessourceConcernee::AjouterRessource(uint32_t ANumeroRessource, bool AEstMere)
{
    // Keeps one article per resource. The unique index would not do it alone, since it would
    // accept the same number once as a mother and once as a part; an existing article keeps its
    // EstMere whatever is passed here.
    if (const uint32_t n = NumeroArticleDeRessource(ANumeroRessource))
        return n;
    TRC a;
    a.EstMere = AEstMere;
    a.NumeroRessource = ANumeroRessource;
    return CreerArticle(a);
}

// Returns copies, so the caller may change or destroy articles while going through the result.
std::vector<TypeRessourceConcernee> TXiRessourceConcernee::Contenus(TIndexComparaison<TypeRessourceConcernee>* AIndex)
{
    std::vector<TRC> r;
    r.reserve(NombreArticles());
    TRC a;
    for (TypeIter<TRC> it = AIndex->FromStart(); it.LireSuivant(a);)
        r.push_back(a);
    return r;
}

TypeRessourceConcernee TXiRessourceConcernee::Premier()
{
    TRC a;
    FIndexParRessource->ArticleDuRang(1, a);
    return a;
}

void CreerTableRessourcesConcernees()
{
    // The previous table is destroyed before the new one is built.
    LibererTableRessourcesConcernees();
    TableConcerneeCourante() = Creer<TXiRessourceConcernee>();
}

void LibererTableRessourcesConcernees()
{
    TableConcerneeCourante().reset();
}

// The pointer does not own the table and is no longer valid once the table is freed or created
// again. Null when none exists.
TXiRessourceConcernee* TableRessourcesConcernees()
{
    return TableConcerneeCourante().get();
}

void CombinerRessourcesConcernees(const TypeOptionsCombinaison& AOptions)
{
    TXiRessourceConcernee* t = TableRessourcesConcernees();
    // A single article is already G and stays as it is.
    if (t == nullptr || t->NombreArticles() <= 1)
        return;
    // G starts from the mother of the analysed resource. A class's walk may also reach rooms
    // linked to it, mothers as well: whichever has the lowest number, G is the class's.
    TRC g = t->Premier();
    if (const uint32_t n = AOptions.Mere != 0 ? t->NumeroArticleDeRessource(AOptions.Mere) : 0)
        g = t->Get(n);
    // The parts already in G: the analysed part, whose public is the one examined.
    std::vector<uint32_t> prises;
    if (AOptions.EstPartie && g.NumeroRessource != AOptions.Ressource) {
        if (const uint32_t n = t->NumeroArticleDeRessource(AOptions.Ressource)) {
            // Copied before its article is destroyed. Taking the article out of the table keeps
            // the passes below from adding the analysed part a second time.
            const TRC q = t->Get(n);
            AjouterSemaines(g.CumulFixesHorsIndisp, q.CumulFixesHorsIndisp);
            if (AOptions.ChargesRessource)
                AjouterChargesRessource(g, q);
            if (AOptions.ChargesMatiere)
                AjouterChargesMatiere(g, q);
            if (AOptions.ComptesMatieresLiees)
                AjouterComptesMatieresLiees(g, q);
            (void)t->DetruireArticle(n);
        }
    }
    // The mother is not among them: every part of a class shares the class's public, and a part
    // of another class reached through a part link counts when related to the parts taken.
    if (AOptions.EstPartie)
        prises.push_back(AOptions.Ressource);
    // When no mother exists, G is itself a part, and the others must be related to it like to any
    // part taken.
    if (!g.EstMere && std::find(prises.begin(), prises.end(), g.NumeroRessource) == prises.end())
        prises.push_back(g.NumeroRessource);
    const uint32_t numeroG = t->NumeroArticleDeRessource(g.NumeroRessource);
    // G lives on in the local copy; leaving its article in the table would let a part's own loads
    // be added to itself.
    if (numeroG != 0)
        (void)t->DetruireArticle(numeroG);
    // What is left: the other resources, G's own first resource taken out.
    if (AOptions.ChargesRessource)
        AjouterPartiesLiees(AOptions, t->Contenus(t->FIndexParChargeFixe), prises, g, &AjouterChargesRessource);
    if (AOptions.ChargesMatiere)
        AjouterPartiesLiees(AOptions, t->Contenus(t->FIndexParChargeMatiereFixe), prises, g, &AjouterChargesMatiere);
    if (AOptions.ComptesMatieresLiees)
        AjouterPartiesLiees(AOptions, t->Contenus(t->FIndexParCardinalMatiereFixe), prises, g,
                            &AjouterComptesMatieresLiees);

    // Per week, the largest place count of a part related to all those taken, again and again.
    const std::vector<TRC> parties = t->Contenus(t->FIndexParRessource);
    // Each week builds its own chain, because the busiest part changes. With counts 6 for A, 4 for
    // B and 3 for C, where A is related to C only, the week adds 6 + 3 = 9; in a week where A has
    // none, B leads instead.
    PourChaqueSemaineDe(AOptions.Semaines, [&](uint32_t i) {
        if (i >= g.CumulFixesHorsIndisp.size())
            return;
        std::vector<uint32_t> prisesSemaine = prises;
        std::vector<bool> restantes(parties.size(), true);
        // Each turn uses up one part, so the loop ends after at most as many turns as there are
        // parts.
        for (;;) {
            size_t meilleure = parties.size();
            for (size_t k = 0; k < parties.size(); ++k) {
                const TRC& a = parties[k];
                if (!restantes[k] || a.EstMere || !LieeATousCombinaison(AOptions, a.NumeroRessource, prisesSemaine))
                    continue;
                // The strict comparison keeps the earlier part on a tie, which is the one with the
                // lower number in this index.
                if (meilleure == parties.size()
                    || a.CumulFixesHorsIndisp[i] > parties[meilleure].CumulFixesHorsIndisp[i])
                    meilleure = k;
            }
            if (meilleure == parties.size())
                break;
            restantes[meilleure] = false;
            g.CumulFixesHorsIndisp[i] += parties[meilleure].CumulFixesHorsIndisp[i];
            prisesSemaine.push_back(parties[meilleure].NumeroRessource);
        }
    });

    // The parts must go before G is stored again, since Premier returns the first article by rank.
    t->Vider();
    (void)t->CreerArticle(g);
}

std::vector<TypeDisponibiliteRessource> IndisponibilitesDeRessource(TBaseXiOV& ABase, uint32_t ARessource)
{
    std::vector<TypeDisponibiliteRessource> l;
    TXiDisponibiliteRessource* t = ABase.XiDisponibiliteRessource();
    // Ranks start at 1. The whole table is read on each call, as records are filtered by resource
    // and genre here rather than through an index.
    for (uint32_t r = 1; r <= t->NombreArticles(); ++r) {
        const TypeDisponibiliteRessource d = t->Get(t->NumeroDuRang(r));
        if (d.NumeroRessource == ARessource && d.Genre == TypeGenreDisponibilite::GRDisponibilite)
            l.push_back(d);
    }
    return l;
}

void ChargerRessourcesConcernees(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AMere, const TypeDomaine& AW,
                                 TypeChargesConcernees& AC)
{
    // Dereferenced without a test, so the table must exist before the call.
    TXiRessourceConcernee& table = *TableRessourcesConcernees();
    TypeTravailConcernees travail;
    RecenserRessourcesConcernees(ABase, AC, ARessource, AW, travail);
    // The loads gather in copies of the articles, written back once.
    std::map<uint32_t, TypeRessourceConcernee> articles;
    for (TypeIter<TypeRessourceConcernee> it = table.FIndexParRessource->FromStart(); it.Avancer();)
        articles.emplace(it.FArticle->FNumero, it.FArticle->Contenu);
    const uint32_t numeroMere = table.NumeroArticleDeRessource(AMere);
    // Must run before the courses are added up, because it fills the blocked places and day marks
    // they consult. The test on 0 matters: operator[] on the map would otherwise create an article
    // 0. The pointer stays valid because map elements do not move.
    CompterIndisponibilitesMere(ABase, AC, AMere, AW, travail, numeroMere != 0 ? &articles[numeroMere] : nullptr);
    CumulerChargesCours(ABase, AC, AW, travail, articles);
    // The loads are index keys, so writing each article once avoids reordering the indexes for
    // every course added.
    for (const auto& [numero, contenu] : articles)
        (void)table.ModifierArticle(numero, contenu);
}

} // namespace orv
