/*
 * Works out why a course cannot be placed and writes the reason on the course record.
 * AnalyserEchecCours builds one context, first tests the starts against holidays and
 * unavailabilities, then tests the load of the course's resources one after the other. The context
 * and the set of remaining weeks link the two steps: weeks ruled out by the first step or by one
 * resource are no longer examined for the next. The first blocking cause ends the analysis.
 * MatieresLiees stands apart and answers from the subject relation table whether two subjects are
 * linked.
 */
#include "solver/placement/AnalyseEchec.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/RessourcesConcernees.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationMatieres.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace orv {

namespace {

constexpr uint32_t NombreSemainesAnalyse = 53; // indexes 1..52

using TypeParSemaineAnalyse = TypeTableauAnnuelDuree;

// Only these kinds are held to the limits of the subject and to the count of same-subject courses;
// other resources are held to their own hours and to the free places.
bool RessourceCommeClasse(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
        || AGenre == TypeGenreRessource::Option;
}

// The grid and the course under analysis.
struct TypeContexteAnalyse
{
    TBaseXiOV* Base = nullptr;
    uint32_t NumeroCours = 0;
    TypeCours Cours;
    TypeDomaine D;
    uint32_t NbJours = 0;
    uint32_t PPJ = 0;
    uint32_t PPS = 0;
    // Comes from the solver environment and applies to the run, whereas Fractionnable is read from
    // the course itself.
    bool FractionnerFixes = false;
    bool Fractionnable = false;
    // Per start place, the weeks in which the course would meet an unavailability or a holiday.
    std::vector<TypeDomaine> Depart;
    // Per place, the weeks in which the place is counted as unavailable in Bloquees: each
    // unavailable place counts once a week, and a fixed course on it is not counted again.
    // (The start table also holds the starts before an unavailability, which are free places.)
    std::vector<TypeDomaine> Indisponibles;
    // Number of blocked places per week, indexed by week number from 1. Only holidays are counted
    // here; course and resource unavailabilities go into Depart alone.
    TypeParSemaineAnalyse Bloquees{};
};

// Marks the unavailable places and also the earlier starts of the same day from which the course
// would run into them. AFin is inclusive, and places past the end of the week are ignored.
void MarquerDepart(TypeContexteAnalyse& AC, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines)
{
    // Besides saving work on an empty set of weeks, this keeps the modulo below from dividing by
    // zero.
    if (ASemaines.EstVide() || AC.PPJ == 0)
        return;
    // The step back stops at the start of the day, since a course does not begin the day before.
    // With PPJ 8, Duree 4 and ADebut 10, the place is the third of its day, so the step is min(2,
    // 3) = 2 and marking starts at 8. The test on a zero duration avoids an unsigned wrap.
    const uint32_t recul = std::min(ADebut % AC.PPJ, AC.Cours.Duree == 0 ? 0u : AC.Cours.Duree - 1);
    const uint32_t debut = ADebut - recul;
    for (uint32_t p = debut; p <= AFin && p < AC.PPS; ++p)
        AC.Depart[p] = UnionDomaines(AC.Depart[p], ASemaines);
}

// The weeks in which the course cannot start anywhere.
TypeDomaine AnalyserIndisponibilites(TypeContexteAnalyse& AC)
{
    TBaseXiOV& base = *AC.Base;
    if (!DonnerEnvironnementSolveur().PlacementSurJourFerie()) {
        const double premiere = base.ParametresTemps()->PremiereDate().Valeur();
        TXiJourFerie* feries = base.XiJourFerie();
        for (uint32_t r = 1; r <= feries->NombreArticles(); ++r) {
            const TypeJourFerie f = feries->Get(feries->NumeroDuRang(r));
            // Day offset from the first date of the timetable. floor rounds down before that date
            // too, so half a day before gives -1 and not 0; the loop then clips negative days and
            // stops after 52 weeks.
            const int64_t debut = int64_t(std::floor(f.DateDebut.Valeur() - premiere));
            const int64_t fin = int64_t(std::floor(f.DateFin.Valeur() - premiere));
            for (int64_t j = std::max<int64_t>(debut, 0); j <= fin && j < 7 * 52; ++j) {
                // Weeks count from 1 and days from 0: day 9 falls in week 2, day index 2.
                const uint32_t w = uint32_t(j / 7 + 1);
                const uint32_t k = uint32_t(j % 7);
                if (!DomaineContient(AC.D, w) || k >= AC.NbJours)
                    continue;
                TypeDomaine s;
                s.Ajouter(w);
                // The whole day is marked, so every start of that day is covered without the step
                // back that MarquerDepart makes.
                for (uint32_t p = k * AC.PPJ; p < (k + 1) * AC.PPJ && p < AC.PPS; ++p) {
                    AC.Depart[p] = UnionDomaines(AC.Depart[p], s);
                    // Holidays that overlap count their common days once.
                    if (!DomaineContient(AC.Indisponibles[p], w)) {
                        AC.Indisponibles[p] = UnionDomaines(AC.Indisponibles[p], s);
                        ++AC.Bloquees[w];
                    }
                }
            }
        }
    }
    TXiDisponibiliteCours* dispoCours = base.XiDisponibiliteCours();
    for (uint32_t r = 1; r <= dispoCours->NombreArticles(); ++r) {
        const TypeDisponibiliteCours d = dispoCours->Get(dispoCours->NumeroDuRang(r));
        if (d.NumeroCours == AC.NumeroCours && d.Genre == TypeGenreDisponibilite::GRDisponibilite)
            MarquerDepart(AC, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite & AC.D);
    }
    for (const TypeRessourceExDomaine& rd : base.RequetesCours()->ListeRessourcesEtDomaineDeCoursNumero(AC.NumeroCours)) {
        TypeRessource q;
        if (!base.XiRessource()->TryGet(rd.RessourceEx.Numero, q))
            continue;
        // A TD or Option resource takes the unavailabilities of its parent resource.
        const uint32_t mere = (q.Genre == TypeGenreRessource::TD || q.Genre == TypeGenreRessource::Option)
                                ? base.RequetesRessources()->NumeroMere(rd.RessourceEx.Numero)
                                : rd.RessourceEx.Numero;
        for (const TypeDisponibiliteRessource& d : IndisponibilitesDeRessource(base, mere))
            MarquerDepart(AC, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite & AC.D & rd.Domaine);
    }

    // Starts from all the weeks of D as blocked and removes those for which some start is found. A
    // week left at the end has no usable start.
    TypeDomaine r = AC.D;
    // Potential weeks outside D count as already available to a mobile course when fixed courses
    // may be split. With 10 potential weeks of which 6 are in D, 4 are credited.
    const uint32_t nbPotentiellesHors = DifferenceDomaines(AC.Cours.DomainePotentiel, AC.D).NombreSemaines();
    for (uint32_t jour = 0; jour < AC.NbJours && !r.EstVide(); ++jour) {
        // Number of starts that let the course end within the day: PPJ 8 and Duree 3 give 6. A
        // course longer than the day gets 0, so no week is removed and all of D stays blocked.
        const uint32_t departs = AC.PPJ + 1 > AC.Cours.Duree ? AC.PPJ + 1 - AC.Cours.Duree : 0;
        for (uint32_t h = 0; h < departs && !r.EstVide(); ++h) {
            const uint32_t s = jour * AC.PPJ + h;
            // A splittable course may use a different start each week, so a week stays blocked
            // only if it is marked at every start.
            if (AC.Fractionnable) {
                r = r & AC.Depart[s];
                continue;
            }
            // From here the same start must serve the whole course: x holds the weeks free at this
            // start, and they leave r only if the course fits in them, by number of weeks when
            // mobile, by exact set when fixed.
            const TypeDomaine x = DifferenceDomaines(AC.D, AC.Depart[s]);
            bool loge;
            // A fixed course that may be split takes the weeks free at that start.
            if (AC.FractionnerFixes)
                loge = AC.Cours.CoursMobile ? nbPotentiellesHors + x.NombreSemaines() >= AC.Cours.NombreSemaines
                                            : !x.EstVide();
            else
                loge = AC.Cours.CoursMobile ? x.NombreSemaines() >= AC.Cours.NombreSemaines
                                            : x == AC.Cours.DomainePotentiel;
            if (loge)
                r = DifferenceDomaines(r, x);
        }
    }
    return r;
}

// A limit of the resource or of the subject: the daily hours over the week, or the weekly hours
// when they are the stricter.
void LimiteAnalyse(uint32_t AMaxJour, uint32_t AMaxHebdo, uint32_t ANbJours, TypeRaisonEchec ARaisonJour,
                   TypeRaisonEchec ARaisonHebdo, uint32_t& ALimite, TypeRaisonEchec& ARaison)
{
    // A limit of 0 means no limit. With 4 a day over 5 days and 18 a week, the result is 18 with
    // the weekly reason; with 20 a week the tie also goes to the weekly reason; with no weekly
    // value it is 20 with the daily one.
    ALimite = AMaxJour * ANbJours;
    ARaison = ARaisonJour;
    if (AMaxHebdo != 0 && (ALimite == 0 || ALimite >= AMaxHebdo)) {
        ALimite = AMaxHebdo;
        ARaison = ARaisonHebdo;
    }
}

// The analysis of one resource of the course; W is narrowed for the next ones. True when the
// course cannot be placed because of this resource (the reason is then in ARaison).
bool AnalyserChargeRessource(TypeContexteAnalyse& AC, uint32_t ARessource, const TypeDomaine& ARelation,
                             TypeDomaine& AW, TypeRaisonEchec& ARaison)
{
    TBaseXiOV& base = *AC.Base;
    TypeRessource q;
    if (!base.XiRessource()->TryGet(ARessource, q))
        return false;
    // Groups and room entries standing for several rooms are not analysed for load, so they never
    // cause a failure here.
    if (q.Genre == TypeGenreRessource::Groupe || (q.Genre == TypeGenreRessource::Salle && q.NombreSalles > 1))
        return false;
    const TypeCours& c = AC.Cours;
    // Number of weeks the resource must host at the least; it weighs the course in the totals at
    // the end. A splittable course keeps 1.
    uint32_t n = 1;
    if (!AC.Fractionnable) {
        if (c.CoursMobile) {
            // A mobile course first uses the weeks where this resource is not needed. With 10
            // weeks to place, 3 potential weeks outside D leave 7, and 5 weeks of D without the
            // resource leave n = 2. If those weeks suffice, the resource cannot block the course.
            const uint32_t k = DifferenceDomaines(c.DomainePotentiel, AC.D).NombreSemaines();
            n = k < c.NombreSemaines ? c.NombreSemaines - k : 1;
            const uint32_t k2 = DifferenceDomaines(AC.D, ARelation).NombreSemaines();
            if (k2 >= n)
                return false;
            n -= k2;
        } else {
            n = (AC.D & ARelation).NombreSemaines();
        }
    }
    // Keeps the full set, because weeks where the resource is not attached must survive the
    // narrowing even though only w is examined.
    const TypeDomaine w0 = AW;
    const TypeDomaine w = AW & ARelation;

    uint32_t lr = 0, lm = 0;
    TypeRaisonEchec raisonR = TypeRaisonEchec::Indetermine, raisonM = TypeRaisonEchec::Indetermine;
    LimiteAnalyse(q.MaxHeuresJour, q.MaxHeuresHebdo, AC.NbJours, TypeRaisonEchec::DebordementMHJ,
                  TypeRaisonEchec::DebordementMHH, lr, raisonR);
    const bool commeClasse = RessourceCommeClasse(q.Genre);
    TypeMatiere matiere;
    if (commeClasse && base.XiMatiere()->TryGet(c.NumeroMatiere, matiere))
        LimiteAnalyse(matiere.MaxHeuresJour, matiere.MaxHeuresHebdo, AC.NbJours, TypeRaisonEchec::DebordementMMJ,
                      TypeRaisonEchec::DebordementMMH, lm, raisonM);

    // The concerned resources and their loads, combined into G; the table goes in every case.
    TGardeTableRessourcesConcernees gardeTable;
    TypeChargesConcernees charges;
    charges.NumeroCours = AC.NumeroCours;
    charges.Cours = &AC.Cours;
    charges.NbJours = AC.NbJours;
    charges.PPJ = AC.PPJ;
    charges.PPS = AC.PPS;
    charges.Indisponibles = AC.Indisponibles;
    charges.Bloquees = AC.Bloquees;
    const bool partie = q.Genre == TypeGenreRessource::TD || q.Genre == TypeGenreRessource::Option;
    const uint32_t mere = partie ? base.RequetesRessources()->NumeroMere(ARessource) : ARessource;
    ChargerRessourcesConcernees(base, ARessource, mere, w, charges);
    TypeOptionsCombinaison options;
    options.Ressource = ARessource;
    options.EstPartie = partie;
    options.Mere = mere;
    options.ChargesRessource = lr != 0;
    options.ChargesMatiere = lm != 0;
    options.ComptesMatieresLiees = commeClasse;
    options.Semaines = w;
    options.Base = &base;
    CombinerRessourcesConcernees(options);
    // The combined loads are read from the first entry of the table, so this must follow
    // CombinerRessourcesConcernees.
    const TypeRessourceConcernee g = TableRessourcesConcernees()->Premier();
    const TypeTableauAnnuelDuree& bloquees = charges.Bloquees;

    // Week by week.
    std::set<TypeRaisonEchec> raisons;
    TypeDomaine impossibles;
    bool unePossible = false;
    uint64_t totalR = 0, totalM = 0, totalJ = 0;
    uint64_t mobileR = g.ChargeMobile, mobileM = g.ChargeMatiereMobile, mobileJ = g.CardinalMatiereMobile;
    // When the mobile courses do not fit in the week, those that cannot be there leave the load.
    const auto reduire = [](uint64_t& AMobile, uint64_t AFixe, uint64_t AMobiles, uint64_t ALimite) {
        if (ALimite < AFixe + AMobiles)
            AMobile -= std::min({AMobile, AMobiles, AFixe + AMobiles - ALimite});
    };
    PourChaqueSemaineDe(w, [&](uint32_t i) {
        if (i >= NombreSemainesAnalyse)
            return;
        TypeRaisonEchec raison = TypeRaisonEchec::Indetermine;
        // Tests run in this order and the first that fails names the week's reason. With 40
        // places, 30 taken by fixed courses, 8 blocked and a duration of 3, 41 exceeds 40. The
        // 64-bit sums avoid overflow.
        if (uint64_t(AC.PPS) < uint64_t(g.CumulFixesHorsIndisp[i]) + bloquees[i] + c.Duree)
            raison = TypeRaisonEchec::PasAssezPlacesDisponibles;
        else if (lr != 0 && uint64_t(lr) < uint64_t(g.CumulCousinsFixes[i]) + c.Duree)
            raison = raisonR;
        else if (lm != 0 && uint64_t(lm) < uint64_t(g.CumulMemeMatiereFixes[i]) + c.Duree)
            raison = raisonM;
        else if (commeClasse && g.NombreMemeMatiereFixes[i] >= AC.NbJours)
            raison = TypeRaisonEchec::TropDeCoursMemeMatiere;
        // An impossible week adds no room to the totals and does not lighten the mobile load.
        if (raison != TypeRaisonEchec::Indetermine) {
            raisons.insert(raison);
            impossibles.Ajouter(i);
            return;
        }
        unePossible = true;
        if (lr != 0) {
            // Cannot wrap below zero: the tests above have already shown that the limit covers the
            // fixed load plus the course.
            totalR += lr - g.CumulCousinsFixes[i];
            reduire(mobileR, g.CumulCousinsFixes[i], g.CumulCousinsMobiles[i], lr);
        }
        if (lm != 0) {
            totalM += lm - g.CumulMemeMatiereFixes[i];
            reduire(mobileM, g.CumulMemeMatiereFixes[i], g.CumulMemeMatiereMobiles[i], lm);
        }
        if (commeClasse) {
            totalJ += AC.NbJours - g.NombreMemeMatiereFixes[i];
            reduire(mobileJ, g.NombreMemeMatiereFixes[i], g.NombreMemeMatiereMobiles[i], AC.NbJours);
        }
    });
    if (unePossible) {
        // Each week may have room on its own while the total is too small. Rooms of 3 and 2 make
        // 5; with 2 of mobile load and a course of duration 2 over n = 2 weeks, 6 are needed, so
        // the reason is added.
        if (lr != 0 && totalR < mobileR + uint64_t(c.Duree) * n)
            raisons.insert(raisonR);
        if (lm != 0 && totalM < mobileM + uint64_t(c.Duree) * n)
            raisons.insert(raisonM);
        if (commeClasse && totalJ < mobileJ + n)
            raisons.insert(TypeRaisonEchec::TropDeCoursMemeMatiere);
    }
    AW = DifferenceDomaines(w0, impossibles);
    // Blocks when no week remains, when a course that cannot be split meets an impossible week, or
    // when an hours limit is among the reasons, even if other weeks remain.
    const bool irremediable = AW.EstVide() || (!impossibles.EstVide() && !AC.Fractionnable)
                           || (lr != 0 && raisons.count(raisonR) != 0)
                           || (commeClasse && lm != 0 && raisons.count(raisonM) != 0);
    // The set is ordered, so the reason reported is the lowest in the order of TypeRaisonEchec,
    // not the first met; reordering that enumeration changes the result. The set can be empty when
    // there was no week left on entry, hence the test.
    if (irremediable && !raisons.empty())
        ARaison = *raisons.begin();
    return irremediable && !raisons.empty();
}

// Reads the record and writes it back so that its other fields are kept. ARessource is 0 when the
// cause is not tied to one resource.
void EcrireEchec(TBaseXiOV& ABase, uint32_t ACours, TypeRaisonEchec ARaison, uint32_t ARessource)
{
    TypeCours c = ABase.XiCours()->Get(ACours);
    c.RaisonEchec = ARaison;
    c.NumeroRessourceEchec = ARessource;
    ABase.XiCours()->ModifierCS(ACours, c);
}

} // namespace

// Looks for the pair in the order given. A subject paired with itself counts as linked only if it
// has no daily maximum: the pair (5, 5) with a maximum of 2 gives false, as does a subject that
// cannot be read.
bool MatieresLiees(TBaseXiOV& ABase, uint32_t AMatiere1, uint32_t AMatiere2)
{
    TBaseXiOV& base = ABase;
    TXiRelationMatieres* t = base.XiRelationMatieres();
    bool trouve = false;
    for (uint32_t r = 1; r <= t->NombreArticles() && !trouve; ++r) {
        const TypeRelationMatieres m = t->Get(t->NumeroDuRang(r));
        trouve = m.NumeroMatiere1 == AMatiere1 && m.NumeroMatiere2 == AMatiere2;
    }
    if (!trouve || AMatiere1 != AMatiere2)
        return trouve;
    TypeMatiere m;
    return base.XiMatiere()->TryGet(AMatiere1, m) && m.MaxHeuresJour == 0;
}

// Returns true only when a reason has been written. False means that no cause was found, or that
// the course does not exist or has no week to process; it does not prove that the course can be
// placed.
bool AnalyserEchecCours(TBaseXiOV& ABase, uint32_t ACours)
{
    TBaseXiOV& base = ABase;
    TGardeCurseur garde(base.XiCours()->_Courant());
    TypeContexteAnalyse ac;
    ac.Base = &base;
    ac.NumeroCours = ACours;
    if (!base.XiCours()->TryGet(ACours, ac.Cours))
        return false;
    base.XiCours()->_Courant()->Acceder(ACours);
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    ac.D = ac.Cours.DomainePotentiel & env.DomaineTraitement();
    // Nothing to analyse: the search decides.
    if (ac.D.EstVide())
        return false;
    TParametresTemps* temps = base.ParametresTemps();
    ac.NbJours = uint32_t(temps->JoursOuvres().Count());
    ac.PPJ = temps->PlacesParJour();
    ac.PPS = temps->PlacesParSemaine();
    ac.FractionnerFixes = env.FractionnerCoursFixes();
    ac.Fractionnable = ac.Cours.Fractionnement != TypeGenreFractionnement::NonFractionnable;
    // Both tables need one entry per place of the week before the analysis, which indexes them by
    // place.
    ac.Depart.assign(ac.PPS, DomaineVide);
    ac.Indisponibles.assign(ac.PPS, DomaineVide);

    const TypeDomaine r = AnalyserIndisponibilites(ac);
    const bool souple = ac.Fractionnable || ac.Cours.CoursMobile || ac.FractionnerFixes;
    // A rigid course needs all its weeks, so one blocked week is enough to fail. A flexible one
    // fails only when every week of D is blocked.
    if ((!souple && !r.EstVide()) || (souple && r == ac.D)) {
        EcrireEchec(base, ACours, TypeRaisonEchec::TropDIndisponibilites, 0);
        return true;
    }
    TypeDomaine w = DifferenceDomaines(ac.D, r);
    for (const TypeRessourceExDomaine& rd : base.RequetesCours()->ListeRessourcesEtDomaineDeCoursNumero(ACours)) {
        TypeRaisonEchec raison = TypeRaisonEchec::Indetermine;
        // w is passed by reference and shrinks at each call, so the order of the resources affects
        // which one is reported.
        if (AnalyserChargeRessource(ac, rd.RessourceEx.Numero, rd.Domaine & env.DomaineTraitement(), w, raison)) {
            EcrireEchec(base, ACours, raison, rd.RessourceEx.Numero);
            return true;
        }
    }
    return false;
}

} // namespace orv
