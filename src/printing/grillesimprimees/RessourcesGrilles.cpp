/*
 * Builds the timetable grids of the resources or students to print and walks them for the print
 * engine. RemplirSourcesGrilles turns the selected rows into entries, AjouterGrillesDeRessource
 * cuts each entry into grids according to the layout, and CalculerOrdre sets the print order. The
 * grids stay in FGrilles in creation order, while FOrdre holds their numbers from 1 in print order
 * and FPosition points into FOrdre. The walk, the creation of the courses and the page lookups
 * rely on these three, so the filling comes first. Page numbers are written during the walk and
 * read back by the page lookups.
 */
#include "printing/grillesimprimees/RessourcesGrilles.h"

#include "printing/grillesimprimees/CalendrierGrilles.h"
#include "printing/grillesimprimees/CoursDansGrilleEmploi.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationCoursRessource.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/aides/RessourcesGrille.h"
#include "printing/communs/IntervallesDomaines.h"
#include "printing/communs/RangsRelationsImp.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TableauIndices.h"
#include "values/temps/Domaine.h"
#include "data/xi/XiCourant.h"

#include "printing/grillesimprimees/CoursDansGrilleOV.h"

#include <algorithm>
#include <map>

namespace orv {

namespace {

// Both bounds are included, and reversed bounds give the empty set.
TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    if (ADebut <= AFin)
        d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TypeDomaine Difference(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// The runs of consecutive weeks of a set, in increasing order.
std::vector<TypeDomaine> Intervalles(const TypeDomaine& ADomaine)
{
    // debut at 0 means that no run is open, which works because weeks count from 1. Weeks 1, 2, 5,
    // 6, 7 give the runs 1-2 and 5-7: the jump from 2 to 5 closes the first, and the test after
    // the loop closes the last, which no later week would do.
    std::vector<TypeDomaine> runs;
    uint32_t debut = 0, precedente = 0;
    for (const uint32_t s : ADomaine.EnTableau()) {
        if (debut != 0 && s != precedente + 1) {
            runs.push_back(Intervalle(debut, precedente));
            debut = 0;
        }
        if (debut == 0)
            debut = s;
        precedente = s;
    }
    if (debut != 0)
        runs.push_back(Intervalle(debut, precedente));
    return runs;
}

void AjouterIntervalles(std::vector<TypeDomaine>& AListe, const TypeDomaine& ADomaine)
{
    for (const TypeDomaine& run : Intervalles(ADomaine))
        AListe.push_back(run);
}

// P refined by the weeks D of one course, A being the weeks analysed.
std::vector<TypeDomaine> Raffiner(const std::vector<TypeDomaine>& AP, const TypeDomaine& AD, const TypeDomaine& AA)
{
    std::vector<TypeDomaine> n;
    uint32_t c = AD.PremiereSemaine();
    for (const TypeDomaine& q : AP) {
        const uint32_t premiere = q.PremiereSemaine(), derniere = q.DerniereSemaine();
        // AP must be in increasing order, since c moves along the weeks with it. For example,
        // periods {3-8} and a course on weeks 1-5: weeks 1-2 come before the period and are added
        // as 1-2, then 3-8 is cut into 3-5 and 6-8.
        if (c < premiere) {
            AjouterIntervalles(n, AD & Intervalle(c, premiere - 1));
            c = premiere;
        }
        const TypeDomaine i = q & AD;
        const TypeDomaine e = Difference(q, AD);
        // A period wholly inside or wholly outside the course's weeks is not cut by it and is kept
        // as it is.
        if (i.EstVide() || e.EstVide()) {
            n.push_back(q);
            c = derniere + 1;
            continue;
        }
        while (c <= derniere) {
            // Takes the side the week c is on, with or without the course, and extends the piece
            // while the next week stays on that side.
            const TypeDomaine& cote = !(i & DomaineDeSemaine(c)).EstVide() ? i : e;
            uint32_t fin = c;
            while (fin + 1 <= derniere && !(cote & DomaineDeSemaine(fin + 1)).EstVide())
                ++fin;
            n.push_back(Intervalle(c, fin));
            c = fin + 1;
        }
    }
    if (AD.DerniereSemaine() >= c)
        AjouterIntervalles(n, AA & Intervalle(c, AD.DerniereSemaine()));
    return n;
}

// The kinds of a course's resources that cut the periods of a resource's grid, by its genre.
std::vector<TypeGenreRessource> GenresDecoupants(TypeGenreRessource AGenre, bool AEstEleve)
{
    using G = TypeGenreRessource;
    // Tested before the genre, because AGenre is then that of one of the student's resources, not
    // of the student, and would select a shorter list.
    if (AEstEleve)
        return {G::Classe, G::TD, G::Option, G::Groupe, G::Professeur, G::Salle};
    switch (AGenre) {
    case G::Professeur: return {G::Classe, G::TD, G::Option, G::Groupe, G::Salle};
    case G::Groupe: return {G::Classe, G::TD, G::Option, G::Professeur, G::Salle};
    case G::Classe:
    case G::TD:
    case G::Option: return {G::TD, G::Option, G::Professeur, G::Salle};
    case G::Salle: return {G::Classe, G::TD, G::Option, G::Groupe, G::Professeur};
    }
    return {};
}

// Week sets compared week by week from 1: the set holding the first week that differs first.
bool DomaineAvant(const TypeDomaine& A, const TypeDomaine& B)
{
    const uint64_t a = A.Masquee(), b = B.Masquee();
    if (a == b)
        return false;
    // The differing weeks are the bits of the exclusive or, and ANDing them with their two's
    // complement keeps the lowest. For {1,3} and {1,2}, weeks 2 and 3 differ; the lowest, 2,
    // belongs to the second set, which therefore sorts first. Equal sets answer false above, as a
    // sort comparison must.
    const uint64_t difference = a ^ b;
    const uint64_t premier = difference & (~difference + 1);
    return (a & premier) != 0;
}

} // namespace

TRessourcesGrilles::TRessourcesGrilles(TContexteGrillesImp& AContexte, TypeGenreRessourceGrilleImp AGenreImp)
    : TSourcesGrillesOV(AContexte.Base()), FContexte(AContexte), FGenreImp(AGenreImp)
{
}

TRessourcesGrilles::~TRessourcesGrilles()
{
    TRessourcesGrilles::Vider();
}

// Prefers the layout of the options received and falls back on the one remembered from the last
// filling when they are not timetable options.
TRessourcesGrilles::TypeGrille TRessourcesGrilles::Layout(const TOptionsImprimableGrille& AOptions) const
{
    const auto* options = dynamic_cast<const TOptionsImprimableEmploi*>(&AOptions);
    return options ? options->GrilleAImprimer : FLayout;
}

void TRessourcesGrilles::Vider()
{
    FGrilles.clear();
    FOrdre.clear();
    FPosition = -1;
    FEstEpuise = true;
}

// Null before the first grid, after the last and when there are none. FOrdre holds numbers from 1,
// hence the - 1 to index FGrilles. The pointer does not outlive a new filling, which clears the
// vector.
const TypeRessourceGrilleImp* TRessourcesGrilles::GrilleCourante() const
{
    if (FPosition < 0 || size_t(FPosition) >= FOrdre.size())
        return nullptr;
    return &FGrilles[size_t(FOrdre[size_t(FPosition)] - 1)];
}

int32_t TRessourcesGrilles::RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptionsGrille)
{
    // Emptied before the checks, so a call that gives up for lack of rows or of timetable options
    // leaves no grids from an earlier filling.
    Vider();
    const auto* options = dynamic_cast<const TOptionsImprimableEmploi*>(&AOptionsGrille);
    const TTableauIndices* infos = InfosRessources();
    if (!infos || !options)
        return 0;
    FLayout = options->GrilleAImprimer;
    TBaseXiOV& base = Base();
    // The loops below move the resource and student cursors; the guard holds them for the whole
    // filling.
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiEleve()->_Courant()};

    if (FGenreImp == TypeGenreRessourceGrilleImp::EleveImp) {
        for (int32_t i = 1; i <= infos->NombreElements(); ++i) {
            const uint32_t eleve = infos->GetIndice(i);
            if (eleve == 0 || !base.XiEleve()->Existe(eleve) || !base.XiEleve()->_Courant()->Acceder(eleve))
                continue;
            // Works on the current student, so the cursor must have reached this one, which the
            // test above makes sure of.
            const std::vector<uint32_t> utiles = RessourcesDeLEleveCourantSurDomaine(base, options->GetDomaineActif());
            AjouterGrillesDeRessource(*options, eleve, TypeGenreRessourceGrilleImp::EleveImp, utiles);
        }
    } else {
        // One entry per row, or per class with the rows of its parts under one grid.
        struct TypeEntree
        {
            uint32_t Principale = 0;
            std::vector<uint32_t> Utiles;
        };
        std::vector<TypeEntree> entrees;
        const bool regrouper = ContientImp(options->FiltreCours, impRegrouperRessourcesMemeClasse);
        for (int32_t i = 1; i <= infos->NombreElements(); ++i) {
            const uint32_t relation = RelationDuRang(base, infos->GetIndice(i));
            TypeRelationRessources r;
            if (relation == 0 || !base.XiRelationRessources()->TryGet(relation, r) ||
                !base.XiRessource()->Existe(r.NumeroRessource2))
                continue;
            TypeRessourcesParGrille grilles;
            DeterminerRessourcesParGrilleDeRessources(base, {r.NumeroRessource2}, options->FiltreCours, false, grilles);
            // Only one resource was asked for, so only the first group is read; an empty answer
            // gives an entry without useful resources, dropped further down.
            std::vector<uint32_t> utiles = grilles.empty() ? std::vector<uint32_t>() : grilles.front().RessourcesUtiles;
            const uint32_t principale = regrouper ? r.NumeroRessource1 : r.NumeroRessource2;
            auto entree = std::find_if(entrees.begin(), entrees.end(),
                                       [&](const TypeEntree& e) { return e.Principale == principale; });
            // With grouping, rows sharing the same first resource of the relation are merged: the
            // rows of two parts of one class become one entry, holding the union of their useful
            // resources in order of arrival, each once. Without grouping nothing is merged, and a
            // resource present in two rows gets two entries.
            if (regrouper && entree != entrees.end()) {
                for (const uint32_t u : utiles)
                    if (std::find(entree->Utiles.begin(), entree->Utiles.end(), u) == entree->Utiles.end())
                        entree->Utiles.push_back(u);
            } else {
                entrees.push_back({principale, std::move(utiles)});
            }
        }
        // The weeks compared with those modified. The month layout is driven by its months and not
        // by the active weeks, so they are first converted to weeks from the base's first date.
        TypeDomaine imprimees = options->GetDomaineActif();
        if (options->GrilleAImprimer == TypeGrille::impUneGrilleParMois)
            imprimees = TypeDomaine::DepuisMois(options->MoisActifs, base.ParametresTemps()->PremiereDate());
        for (const TypeEntree& e : entrees) {
            if (e.Utiles.empty())
                continue;
            TypeRessource r;
            if (!base.XiRessource()->TryGet(e.Principale, r))
                continue;
            // When only modified timetables are wanted, a resource with no change in the printed
            // weeks is left out.
            if (options->GenererEmploisModifies && (r.DomaineModifie & imprimees).EstVide())
                continue;
            AjouterGrillesDeRessource(*options, e.Principale, FGenreImp, e.Utiles);
        }
    }
    CalculerOrdre(*options);
    // Placed before the first grid so that Avancer does the rest: it stands on the first grid, or
    // marks the walk as exhausted if none was made.
    FPosition = -1;
    FEstEpuise = false;
    Avancer();
    return int32_t(FGrilles.size());
}

void TRessourcesGrilles::AjouterGrille(uint32_t ARessource, TypeGenreRessourceGrilleImp AGenre,
                                       const std::vector<uint32_t>& AUtiles, const TypeDomaine& ADomaine,
                                       uint8_t AMois)
{
    TypeRessourceGrilleImp g;
    g.NumeroRessourceGrille = ARessource;
    g.GenreRessourceGrille = AGenre;
    g.RessourcesUtiles = AUtiles;
    g.DomaineRessourceGrille = ADomaine;
    g.MoisRessourceGrille = AMois;
    // The number is the index in FGrilles plus one, and other methods get back to the grid with
    // number - 1. The vector must therefore not be sorted or have elements removed; only FOrdre is
    // rearranged.
    g.CleTriRessource = uint32_t(FGrilles.size() + 1);
    FGrilles.push_back(std::move(g));
}

bool TRessourcesGrilles::GrilleSeraitVide(const TOptionsImprimableEmploi& AOptions, uint32_t ARessource,
                                          bool AEstEleve, const std::vector<uint32_t>& AUtiles,
                                          const TypeDomaine& ADomaine, uint8_t AMois) const
{
    // Builds the courses with the same arguments as CreerCoursDansGrilleCourante, so the answer is
    // about the grid that would be printed. It costs a course initialisation for each week or
    // month tried.
    TCoursDansGrilleEmploi cours(FContexte, AEstEleve, AMois, ADomaine,
                                 AOptions.GrilleAImprimer == TypeGrille::impUneLigneParSemaine, AUtiles, ARessource);
    cours.InitialiserCours(AOptions, true);
    return cours.EstVide();
}

void TRessourcesGrilles::AjouterGrillesDeRessource(const TOptionsImprimableEmploi& AOptions, uint32_t ARessource,
                                                   TypeGenreRessourceGrilleImp AGenre,
                                                   const std::vector<uint32_t>& AUtiles)
{
    const bool eleve = AGenre == TypeGenreRessourceGrilleImp::EleveImp;
    const TypeDomaine actif = AOptions.GetDomaineActif();
    // Consulted only by the layouts with a line per week and a grid per month; the others add
    // their grids without trying them for courses.
    const bool tranchesUtiles = AOptions.RenduGrille.SeulementTranchesUtiles;
    switch (AOptions.GrilleAImprimer) {
    case TypeGrille::impUneGrillePourPeriode:
        if (!actif.EstVide())
            AjouterGrille(ARessource, AGenre, AUtiles, actif, 0);
        break;
    case TypeGrille::impUneGrilleParOZMDifferent:
        for (const TypeDomaine& periode : PeriodesIdentiques(AOptions, eleve, AUtiles))
            AjouterGrille(ARessource, AGenre, AUtiles, periode, 0);
        break;
    case TypeGrille::impUneGrilleParSemaine:
        for (const uint32_t s : actif.EnTableau())
            AjouterGrille(ARessource, AGenre, AUtiles, DomaineDeSemaine(s), 0);
        break;
    case TypeGrille::impUneLigneParSemaine: {
        std::vector<uint32_t> restantes = actif.EnTableau();
        size_t suivante = 0;
        while (suivante < restantes.size()) {
            // With a limit below 1 the inner loop would take no week and the outer one would never
            // end, so the resource gets no grid.
            if (AOptions.NbTranchesParGrille < 1)
                return;
            TypeDomaine morceau;
            while (int32_t(morceau.NombreSemaines()) < AOptions.NbTranchesParGrille && suivante < restantes.size()) {
                const uint32_t s = restantes[suivante++];
                // A week left out does not count towards the limit, so the next ones take its
                // place: weeks 1 to 5, two per grid, with week 2 empty, give {1,3} and {4,5}.
                if (tranchesUtiles && GrilleSeraitVide(AOptions, ARessource, eleve, AUtiles, DomaineDeSemaine(s), 0))
                    continue;
                morceau.Ajouter(s);
            }
            // The last weeks may all have been left out, and a grid without weeks is not added.
            if (!morceau.EstVide())
                AjouterGrille(ARessource, AGenre, AUtiles, morceau, 0);
        }
        break;
    }
    case TypeGrille::impUneGrilleParMois:
        for (uint32_t m = 0; m <= 15; ++m) {
            if (!AOptions.MoisActifs.Contient(m))
                continue;
            if (tranchesUtiles && GrilleSeraitVide(AOptions, ARessource, eleve, AUtiles, DomaineVide, uint8_t(m)))
                continue;
            // A month grid carries its month number and an empty set of weeks, so DomaineCourant
            // gives the empty set for it.
            AjouterGrille(ARessource, AGenre, AUtiles, DomaineVide, uint8_t(m));
        }
        break;
    }
}

std::vector<TypeDomaine> TRessourcesGrilles::PeriodesIdentiques(const TOptionsImprimableEmploi& AOptions,
                                                                bool AEstEleve,
                                                                const std::vector<uint32_t>& AUtiles) const
{
    TBaseXiOV& base = Base();
    const TypeDomaine actif = AOptions.GetDomaineActif();
    std::vector<TypeDomaine> periodes;
    const TRenduGrille& rendu = AOptions.RenduGrille;
    const TParametresTemps& temps = *base.ParametresTemps();
    const uint32_t placesParJour = temps.PlacesParJour();
    // Without active weeks there is nothing to divide up, and the number of places per day is a
    // divisor below, so it must not be 0.
    if (actif.EstVide() || placesParJour == 0)
        return periodes;
    const TJoursOuvres& ouvres = temps.JoursOuvres();
    TypeJourOV premierJour = 1, dernierJour = 7;
    BornesJoursUtiles(base, rendu.JoursUtiles, premierJour, dernierJour);
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiCours()->_Courant(),
                              base.XiRelationCours()->_Courant()};
    for (const uint32_t ressource : AUtiles) {
        TypeRessource r;
        if (!base.XiRessource()->TryGet(ressource, r))
            continue;
        for (const uint32_t numeroCours :
             ListerCoursDeRessourceSurDomaine(base, ressource, false, false, false, 0, false, actif)) {
            TypeCours c;
            // Parent courses are left out, as are courses whose state is neither Impose nor Pose
            // and those without weeks, so that none of them cuts a period.
            if (!base.XiCours()->TryGet(numeroCours, c) || c.DomaineCours.EstVide() ||
                c.ParenteCours == TypeParenteCours::CoursPere ||
                (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose))
                continue;
            // A place counts the slots through the week: the quotient gives the day and the
            // remainder the slot in the day. With 10 places per day, place 23 is slot 3 of the day
            // of index 2, and a duration of 2 makes it cover slots 3 to 4.
            const TypeJourOV jour = ouvres.IJourDansLaGrilleEnIJourOV(int32_t(c.Place / placesParJour));
            if (jour < premierJour || jour > dernierJour || !ouvres.EstUnJourOuvre(jour))
                continue;
            const uint32_t debut = c.Place % placesParJour, fin = debut + c.Duree - 1;
            // Drops only the courses entirely outside the displayed hours; one that overlaps a
            // bound is partly visible and still counts.
            if (fin < rendu.HeureDebut || debut > rendu.HeureFin)
                continue;
            const TypeDomaine d = actif & DomaineRessourceDansCours(base, ressource, numeroCours, true, false, false);
            if (d.EstVide())
                continue;
            // The first course supplies its own runs of weeks as starting periods; Raffiner comes
            // in once there are periods to cut.
            if (periodes.empty())
                periodes = Intervalles(d);
            else
                periodes = Raffiner(periodes, d, actif);
            // The other resources of the course cut the periods too.
            std::vector<std::pair<TypeGenreRessource, uint32_t>> autres;
            if (base.XiCours()->_Courant()->Acceder(numeroCours))
                ParcourirRessourcesDuCoursCourant(
                    base,
                    [&](void*) {
                        const auto* courant = base.XiRessource()->_Courant();
                        autres.emplace_back(courant->Contenu.Genre, courant->Numero());
                        return false;
                    },
                    nullptr, false, d, false);
            // Cuts follow the order of the genres in the list, not that of the course's resources.
            // The resource itself already made its cut above with d.
            for (const TypeGenreRessource genre : GenresDecoupants(r.Genre, AEstEleve))
                for (const auto& [g, autre] : autres)
                    if (g == genre) {
                        // Limited to d, so another resource cuts only in weeks when the analysed
                        // one attends the course as well.
                        const TypeDomaine ds = d & DomaineRessourceDansCours(base, autre, numeroCours, true, false,
                                                                             false);
                        if (!ds.EstVide())
                            periodes = Raffiner(periodes, ds, actif);
                    }
        }
    }
    // The periods so far come from courses alone, and there may be none. They pass through a
    // TArrayOfDomaine, the form the helper below works on, and the list is read back afterwards so
    // that it includes what the helper added.
    TArrayOfDomaine tableau;
    for (const TypeDomaine& p : periodes)
        tableau.AjouterElement(p);
    AjouterIntervallesVidesAuTableauDomaines(tableau, actif);
    periodes.clear();
    for (int32_t i = 0; i < tableau.GetNombreElements(); ++i)
        periodes.push_back(tableau[i]);
    return periodes;
}

// Starts from the creation order, resource by resource, and sorts only for the week or month
// layout with its matching option. For two resources over weeks 1 and 2, grids 1 and 2 belong to
// the first and 3 and 4 to the second; sorted by weeks, the order becomes 1, 3, 2, 4.
void TRessourcesGrilles::CalculerOrdre(const TOptionsImprimableEmploi& AOptions)
{
    FOrdre.clear();
    for (size_t i = 0; i < FGrilles.size(); ++i)
        FOrdre.push_back(int32_t(i + 1));
    auto grille = [this](int32_t n) -> const TypeRessourceGrilleImp& { return FGrilles[size_t(n - 1)]; };
    if (AOptions.GrilleAImprimer == TypeGrille::impUneGrilleParSemaine && AOptions.OrdonnerParDomaine) {
        std::stable_sort(FOrdre.begin(), FOrdre.end(), [&](int32_t a, int32_t b) {
            const TypeDomaine& da = grille(a).DomaineRessourceGrille;
            const TypeDomaine& db = grille(b).DomaineRessourceGrille;
            if (da != db)
                return DomaineAvant(da, db);
            // Within the same weeks the creation number decides, which keeps the resources in the
            // order of the entries.
            return grille(a).CleTriRessource < grille(b).CleTriRessource;
        });
    } else if (AOptions.GrilleAImprimer == TypeGrille::impUneGrilleParMois && AOptions.OrdonnerParMois) {
        std::stable_sort(FOrdre.begin(), FOrdre.end(), [&](int32_t a, int32_t b) {
            if (grille(a).MoisRessourceGrille != grille(b).MoisRessourceGrille)
                return grille(a).MoisRessourceGrille < grille(b).MoisRessourceGrille;
            return grille(a).CleTriRessource < grille(b).CleTriRessource;
        });
    }
}

Possede<TCoursDansGrille> TRessourcesGrilles::CreerCoursDansGrilleCourante(const TOptionsImprimableGrille& AOptions)
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    if (!g)
        return nullptr;
    return FairePossede<TCoursDansGrilleEmploi>(
        FContexte, g->GenreRessourceGrille == TypeGenreRessourceGrilleImp::EleveImp, g->MoisRessourceGrille,
        g->DomaineRessourceGrille, Layout(AOptions) == TypeGrille::impUneLigneParSemaine, g->RessourcesUtiles,
        g->NumeroRessourceGrille);
}

// The creation number of the grid, not its rank in the print order; 0 when the walk stands on no
// grid. AllerAuNumero takes this same number.
int32_t TRessourcesGrilles::NumeroCourant() const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    return g ? int32_t(g->CleTriRessource) : 0;
}

void TRessourcesGrilles::Avancer()
{
    const TypeRessourceGrilleImp* avant = GrilleCourante();
    // Copied before the move, as they are compared with those of the next grid. For grids of
    // resources A, A, B, FNouvelleRessource is false, false, then true.
    const TypeGenreRessourceGrilleImp genre = avant ? avant->GenreRessourceGrille : TypeGenreRessourceGrilleImp::ProfesseurImp;
    const uint32_t ressource = avant ? avant->NumeroRessourceGrille : 0;
    if (avant) {
        ++FPosition;
        const TypeRessourceGrilleImp* apres = GrilleCourante();
        FNouvelleRessource = apres && (apres->GenreRessourceGrille != genre || apres->NumeroRessourceGrille != ressource);
    } else {
        // With no current grid the walk goes to the first one. This serves the first step after a
        // filling, and also means that advancing once exhausted starts again from the beginning.
        FPosition = 0;
        FNouvelleRessource = false;
    }
    if (GrilleCourante()) {
        FEstEpuise = false;
    } else {
        // Brings the position to the end even when there are no grids, where it was just set to 0.
        FPosition = int32_t(FOrdre.size());
        FEstEpuise = true;
    }
}

// Goes to the place just before the target and lets Avancer take the last step, so
// FNouvelleRessource is worked out as in a normal walk. For the first grid that place is -1, from
// which Avancer reaches 0. An unknown number leaves the walk where it was.
void TRessourcesGrilles::AllerAuNumero(int32_t ANumero)
{
    const auto it = std::find(FOrdre.begin(), FOrdre.end(), ANumero);
    if (it == FOrdre.end())
        return;
    FPosition = int32_t(it - FOrdre.begin()) - 1;
    if (FPosition < 0) {
        Avancer();
        return;
    }
    Avancer();
}

void TRessourcesGrilles::AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage)
{
    // GrilleCourante gives a const pointer, so the write goes through FGrilles with the grid's
    // number.
    if (const TypeRessourceGrilleImp* g = GrilleCourante())
        FGrilles[g->CleTriRessource - 1].NumeroPageImprimee = ANumeroPage;
}

TypeDomaine TRessourcesGrilles::DomaineCourant() const
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    return g ? g->DomaineRessourceGrille : DomaineVide;
}

// Moves the resource cursor and leaves it on the grid's resource for the caller, with no guard to
// put it back. False when no grid is current or the record does not exist.
bool TRessourcesGrilles::AccederRessourceDeSourceGrilleCourante()
{
    const TypeRessourceGrilleImp* g = GrilleCourante();
    return g && Base().XiRessource()->Existe(g->NumeroRessourceGrille) &&
           Base().XiRessource()->_Courant()->Acceder(g->NumeroRessourceGrille);
}

// Sorted by resource number; grids of the same resource stay in creation order, as the sort is
// stable. The three methods that follow read this list, so their elements at the same index
// describe the same grid, and a resource with two grids on the page appears twice.
std::vector<int32_t> TRessourcesGrilles::GetNumerosSourceGrillesSurPageImprimeeNumero(int32_t ANumeroPage) const
{
    std::vector<int32_t> numeros;
    for (const TypeRessourceGrilleImp& g : FGrilles)
        if (g.NumeroPageImprimee == ANumeroPage)
            numeros.push_back(int32_t(g.CleTriRessource));
    std::stable_sort(numeros.begin(), numeros.end(), [this](int32_t a, int32_t b) {
        return FGrilles[size_t(a - 1)].NumeroRessourceGrille < FGrilles[size_t(b - 1)].NumeroRessourceGrille;
    });
    return numeros;
}

std::vector<uint32_t> TRessourcesGrilles::GetNumerosRessourcesSurPageImprimeeNumero(int32_t ANumeroPage) const
{
    std::vector<uint32_t> ressources;
    for (const int32_t n : GetNumerosSourceGrillesSurPageImprimeeNumero(ANumeroPage))
        ressources.push_back(FGrilles[size_t(n - 1)].NumeroRessourceGrille);
    return ressources;
}

std::vector<TypeDomaine> TRessourcesGrilles::GetSemainesRessourcesSurPageImprimeeNumero(int32_t ANumeroPage) const
{
    std::vector<TypeDomaine> semaines;
    for (const int32_t n : GetNumerosSourceGrillesSurPageImprimeeNumero(ANumeroPage))
        semaines.push_back(FGrilles[size_t(n - 1)].DomaineRessourceGrille);
    return semaines;
}

std::vector<uint8_t> TRessourcesGrilles::GetMoisRessourcesSurPageImprimeeNumero(int32_t ANumeroPage) const
{
    std::vector<uint8_t> mois;
    for (const int32_t n : GetNumerosSourceGrillesSurPageImprimeeNumero(ANumeroPage))
        mois.push_back(FGrilles[size_t(n - 1)].MoisRessourceGrille);
    return mois;
}

std::vector<int32_t> TRessourcesGrilles::GetSourceGrillesDeRessourceNumero(uint32_t ANumeroRessource) const
{
    std::vector<int32_t> numeros;
    // Goes through FOrdre, so the numbers come out in print order and not in creation order.
    for (const int32_t n : FOrdre)
        if (FGrilles[size_t(n - 1)].NumeroRessourceGrille == ANumeroRessource)
            numeros.push_back(n);
    return numeros;
}

uint32_t TRessourcesGrilles::GetRessourcesPrincipalPageNumero(int32_t ANumeroPage) const
{
    // Goes back page by page until one has a grid recorded on it: if a grid is recorded on page 2
    // and none on page 3, page 3 answers with the resource of page 2. When a page has several, the
    // first in print order wins; 0 means none was found down to page 1.
    for (int32_t p = ANumeroPage; p >= 1; --p)
        for (const int32_t n : FOrdre)
            if (FGrilles[size_t(n - 1)].NumeroPageImprimee == p)
                return FGrilles[size_t(n - 1)].NumeroRessourceGrille;
    return 0;
}

} // namespace orv
