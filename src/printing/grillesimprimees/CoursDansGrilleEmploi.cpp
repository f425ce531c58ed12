/*
 * Collects the courses of one printed timetable grid and places each by slot and hour. The
 * constructor settles the weeks and the matching coordinates; InitialiserCours then recreates the
 * course table, walks the resources, filters their courses and adds those kept. The layout is read
 * from the options at each call and decides what a slot number means. DomaineCoursCourant reads
 * that number back to find the weeks of the current course, so its cases must stay in step with
 * the AjouterCours calls.
 */
#include "printing/grillesimprimees/CoursDansGrilleEmploi.h"

#include "printing/grillesimprimees/CalendrierGrilles.h"
#include "printing/grillesimprimees/CoordsUtilesGrilleOV.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "values/temps/MethodesDomaine.h"
#include "data/xi/XiCourant.h"

namespace orv {

namespace {

using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

// Options of another class count as a period grid, which takes the default path: a single walk
// over all the weeks, with grid days as slots.
TypeGrille LayoutDe(const TOptionsImprimableGrille& AOptions)
{
    const auto* options = dynamic_cast<const TOptionsImprimableEmploi*>(&AOptions);
    return options ? options->GrilleAImprimer : TypeGrille::impUneGrillePourPeriode;
}

} // namespace

TCoursDansGrilleEmploi::TCoursDansGrilleEmploi(TContexteGrillesImp& AContexte, bool AEstEleve, uint8_t AMois,
                                               const TypeDomaine& ADomaine, bool ALigneParSemaine,
                                               std::vector<uint32_t> ARessources, uint32_t ANumeroRessource)
    : TCoursDansGrilleOV(AContexte, ADomaine), FNumeroRessource(ANumeroRessource),
      FRessourcesDansGrille(std::move(ARessources))
{
    FEstEleve = AEstEleve;
    TBaseXiOV& base = AContexte.Base();
    // An empty domain announces a month table: the weeks are then derived from AMois, which is
    // otherwise ignored.
    if (ADomaine.EstVide()) {
        FMoisActif = AMois;
        FDomaine = TMethodesDomaine::SemainesDuMois(AMois, base.ParametresTemps()->PremiereDate());
    }
    // Week per line runs the hours over the week; the other layouts over one day.
    const TypeGrille grille = ALigneParSemaine ? TypeGrille::impUneLigneParSemaine
                              : FMoisActif != 0 ? TypeGrille::impUneGrilleParMois
                                                : TypeGrille::impUneGrilleParSemaine;
    // Outside the week-per-line layout the coordinates get an empty domain, hence an hour axis of
    // one day, while FDomaine keeps the real weeks for the course walk.
    SetCoordsUtiles(FairePossede<TCoordsUtilesEmploi>(base, ALigneParSemaine ? FDomaine : DomaineVide,
                                                      ALigneParSemaine ? uint8_t(0) : FMoisActif, grille));
}

void TCoursDansGrilleEmploi::InitialiserCours(const TOptionsImprimableGrille& AOptions, bool ASeulementPremierCours)
{
    TBaseXiOV& base = Base();
    // Built from the current resource and student before the walk, the guard lives until the
    // method returns, early returns included.
    const TGardeCurseur garde{base.XiRessource()->_Courant(), base.XiEleve()->_Courant()};
    // Done before the month test, so a refused month leaves the recreated table with no course
    // added.
    RecreerTableCours();
    FParcoursPourTestExistance = ASeulementPremierCours;
    const TypeGrille layout = LayoutDe(AOptions);
    const uint32_t placesParJour = base.ParametresTemps()->PlacesParJour();
    TDateTime premierDuMois, dernierDuMois;
    const bool mois = layout == TypeGrille::impUneGrilleParMois;
    if (mois && !BornesDuMois(base, FMoisActif, premierDuMois, dernierDuMois))
        return;

    // One walk of the useful resources over a week set; answers true once the filling stops.
    auto parcourir = [&](const TypeDomaine& ADomaine, uint32_t ASemaine) {
        for (const uint32_t ressource : FRessourcesDansGrille) {
            if (!base.XiRessource()->Existe(ressource))
                continue;
            for (const uint32_t cours :
                 ListerCoursDeRessourceSurDomaine(base, ressource, false, false, false, 0, false, ADomaine)) {
                TypePlaceAcceptee p;
                // Besides filtering, this call fills p, whose day and hour place the course below.
                if (!AccepterCours(AOptions, ressource, cours, FNumeroRessource, ADomaine, p))
                    continue;
                TypeCours c;
                base.XiCours()->TryGet(cours, c);
                // Week 0 stands for a walk over the whole domain and skips this test. Otherwise a
                // course held in weeks 3 and 5 is passed over during the walk of week 4.
                if (ASemaine != 0 && (c.DomaineCours & DomaineDeSemaine(ASemaine)).EstVide())
                    continue;
                // For a student, FNumeroRessource is the student and ressource the group whose
                // courses are walked. The course is kept only if the student belongs to that group
                // on the course's day, in the weeks common to the course and the walk.
                if (FEstEleve && !base.RequetesEleves()->LEleveEstPresentDansLaPromoDansLeDomaine(
                                     FNumeroRessource, ressource, c.DomaineCours & ADomaine, p.Jour, p.Jour))
                    continue;
                bool arret = false;
                if (layout == TypeGrille::impUneLigneParSemaine) {
                    // The hour axis covers the week, so the day is folded into the place: with 10
                    // places per day, day 2 and hour 3 give place 23.
                    arret = AjouterCours(cours, TypeTrancheImp(ASemaine), p.Jour * placesParJour + p.Heure, p);
                } else if (mois) {
                    const TDateTime date = DateDuJourGrille(base, int32_t(p.Jour), int32_t(ASemaine));
                    // A week at the edge of the month also has days of the neighbouring one: if
                    // the month starts on a Wednesday, the Monday of that week is dropped here.
                    // Without this test its day number would land on a slot of the wrong month.
                    if (date.Valeur() < premierDuMois.Valeur() || date.Valeur() > dernierDuMois.Valeur())
                        continue;
                    int a = 0, m = 0, j = 0;
                    DecodeDate(date, a, m, j);
                    arret = AjouterCours(cours, TypeTrancheImp(j), p.Heure, p);
                } else {
                    arret = AjouterCours(cours, TypeTrancheImp(p.Jour), p.Heure, p);
                }
                // Leaves both loops at once, and the true result also ends the loop over the
                // weeks.
                if (arret)
                    return true;
            }
        }
        return false;
    };

    // These two layouts need the week to compute the slot, so the walk is repeated week by week: a
    // course held in weeks 3 to 5 can be added three times, on three different slots.
    if (layout == TypeGrille::impUneLigneParSemaine || mois) {
        for (const uint32_t semaine : FDomaine.EnTableau())
            if (parcourir(DomaineDeSemaine(semaine), semaine))
                return;
    } else {
        // One walk for all the weeks: the slot is the grid day, so a course accepted for a
        // resource is added once however many weeks it covers.
        parcourir(FDomaine, 0);
    }
}

TypeDomaine TCoursDansGrilleEmploi::DomaineCoursCourant(const TOptionsImprimableGrille& AOptions) const
{
    switch (LayoutDe(AOptions)) {
    case TypeGrille::impUneLigneParSemaine: return DomaineDeSemaine(uint32_t(TrancheCoursCourant()));
    case TypeGrille::impUneGrilleParMois: {
        TDateTime date;
        // Reverses the placement of the month table: the slot is a day number, turned into a date
        // and then into its school week. A day the month does not have, or a week below 1, gives
        // the empty domain.
        if (!DateDuJourDuMois(Base(), FMoisActif, TrancheCoursCourant(), date))
            return DomaineVide;
        const int32_t semaine = SemaineScolaire(Base(), date);
        return semaine > 0 ? DomaineDeSemaine(uint32_t(semaine)) : DomaineVide;
    }
    // A slot that is a grid day says nothing of the week, so all the weeks of the grid are
    // answered.
    default: return FDomaine;
    }
}

} // namespace orv
