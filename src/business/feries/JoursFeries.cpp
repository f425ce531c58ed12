/*
 * Answers questions about holiday periods and works out the edits that merge, cut or trim them,
 * leaving the table itself for the caller to change. Dates are first reduced to whole day numbers,
 * and week w begins at a first date plus 7 × (w − 1). Single-day questions go through one search
 * in the index by start date, while the longer sweeps take a copy of the records in index order.
 * Both the single-day search and the sweep by week examine one candidate period per day, so they
 * rely on holidays that do not overlap.
 */
#include "business/feries/JoursFeries.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesCalendrier.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// A date as a whole day number.
int64_t JourDe(const TDateTime& ADate)
{
    // Floor drops the time of day, so two moments of one date compare equal; a plain cast would
    // round negative values up instead of down.
    return int64_t(std::floor(ADate.Valeur()));
}

TDateTime DateDuJour(int64_t AJour)
{
    return TDateTime(double(AJour));
}

TXiJourFerie* TableFeries(TBaseXiOV& ABase)
{
    return ABase.XiJourFerie();
}

TDateTime PremiereDateGrille(TBaseXiOV& ABase)
{
    return ABase.ParametresTemps()->FPremiereDate;
}

// The holidays in the order of an index, as records with their numbers.
struct TypeFerieNumerote
{
    uint32_t Numero = 0;
    TypeJourFerie Ferie;
};

// The records are copied out, so the caller picks the order, by start or by end, through AIndex. A
// number whose record cannot be read is left out.
std::vector<TypeFerieNumerote> FeriesDansLOrdre(TBaseXiOV& ABase, TIndexComparaison<TypeJourFerie>* AIndex)
{
    std::vector<TypeFerieNumerote> r;
    TXiJourFerie* table = TableFeries(ABase);
    for (uint32_t n : AIndex->NumerosArticles()) {
        TypeFerieNumerote f;
        f.Numero = n;
        if (table->TryGet(n, f.Ferie))
            r.push_back(f);
    }
    return r;
}

// With holidays on 19-24 October and 2-8 November, a search for 24 October lands on the November
// period, which does not start that day. The period before it then decides: it ends on the 24th,
// so the answer is true, and for the 25th it is false.
bool EstJourFerieNumero(TXiJourFerie* ATable, int64_t AJour)
{
    if (ATable->NombreArticles() == 0)
        return false;
    TypeJourFerie masque;
    // The mask stands at midnight, so a holiday starting later on the same day still sorts after
    // it; hence the comparison by day number below.
    masque.DateDebut = DateDuJour(AJour);
    bool trouve = false;
    TIndexComparaison<TypeJourFerie>* index = ATable->FIndexParDateDebut;
    const uint32_t rang = index->ChercherRang(&masque, 0, trouve);
    // The holiday at the lower bound when it starts that day, else the last one starting earlier.
    TypeJourFerie f;
    if (rang >= 1 && ATable->TryGet(index->NumeroDuRang(rang), f) && JourDe(f.DateDebut) == AJour)
        return true;
    // Ranks count from 1, so at rank 1 there is no earlier holiday that could still be running.
    if (rang <= 1 || !ATable->TryGet(index->NumeroDuRang(rang - 1), f))
        return false;
    return AJour <= JourDe(f.DateFin);
}

} // namespace

void AjouterModifJours(TypeListeModifsJours& AModifs, uint32_t ANumero, const TypeJourFerie& AContenu,
                       const TDateTime& ADebut, const TDateTime& AFin)
{
    TypeModifJours m;
    m.Numero = ANumero;
    m.Contenu = AContenu;
    m.Contenu.DateDebut = ADebut;
    m.Contenu.DateFin = AFin;
    AModifs.push_back(m);
}

// The numbers are appended to ANumerosAFusionner without clearing it, and only the two dates of
// ANouveau are set.
void FusionnerPeriodeFeriee(TBaseXiOV& ABase, const TDateTime& ADebut, const TDateTime& AFin, TypeJourFerie& ANouveau,
                            std::vector<uint32_t>& ANumerosAFusionner)
{
    ANouveau.DateDebut = ADebut;
    ANouveau.DateFin = AFin;
    const int64_t debut = JourDe(ADebut), fin = JourDe(AFin);
    for (const TypeFerieNumerote& f : FeriesDansLOrdre(ABase, TableFeries(ABase)->FIndexParDateFin)) {
        // The margin of one day is what makes neighbours merge: for a new period of 3-4 May, a
        // holiday starting on the 5th passes (5 is not above 4 + 1), while for 3 May alone it is
        // skipped (5 > 4). The bounds stay those of the requested period even while ANouveau
        // grows.
        if (JourDe(f.Ferie.DateDebut) > fin + 1 || JourDe(f.Ferie.DateFin) + 1 < debut)
            continue;
        ANumerosAFusionner.push_back(f.Numero);
        if (f.Ferie.DateDebut.Valeur() < ANouveau.DateDebut.Valeur())
            ANouveau.DateDebut = f.Ferie.DateDebut;
        if (f.Ferie.DateFin.Valeur() > ANouveau.DateFin.Valeur())
            ANouveau.DateFin = f.Ferie.DateFin;
    }
}

void RetirerPeriodeDesJoursFeries(TBaseXiOV& ABase, const TDateTime& ADebut, const TDateTime& AFin,
                                  std::vector<uint32_t>& ANumerosASupprimer, TypeListeModifsJours& AModifs)
{
    // The change list starts afresh, but the numbers to delete are added to whatever the caller's
    // vector already holds.
    AModifs.clear();
    const int64_t debut = JourDe(ADebut), fin = JourDe(AFin);
    for (const TypeFerieNumerote& f : FeriesDansLOrdre(ABase, TableFeries(ABase)->FIndexParDateDebut)) {
        const int64_t d = JourDe(f.Ferie.DateDebut), e = JourDe(f.Ferie.DateFin);
        if (d > fin || e < debut)
            continue;
        // The order of the cases matters: once full cover and overhang on both sides are ruled
        // out, the period can stick out on one side only, so the last branch needs no test.
        if (d >= debut && e <= fin) {
            ANumerosASupprimer.push_back(f.Numero);
        } else if (d < debut && e > fin) {
            // The holiday keeps its number for the part before the cut, and the part after it
            // becomes a new record. Taking 10-12 March out of 8-15 March gives 8-9 and 13-15.
            AjouterModifJours(AModifs, f.Numero, f.Ferie, f.Ferie.DateDebut, DateDuJour(debut - 1));
            TypeJourFerie nouveau;
            // The second part starts from the table's initial record, not from a copy of the
            // holiday being split.
            TableFeries(ABase)->InitialiserArticle(nouveau);
            AjouterModifJours(AModifs, 0, nouveau, DateDuJour(fin + 1), f.Ferie.DateFin);
        } else if (d < debut) {
            AjouterModifJours(AModifs, f.Numero, f.Ferie, f.Ferie.DateDebut, DateDuJour(debut - 1));
        } else {
            AjouterModifJours(AModifs, f.Numero, f.Ferie, DateDuJour(fin + 1), f.Ferie.DateFin);
        }
    }
}

void RestreindreJoursFeriesADates(TBaseXiOV& ABase, const TDateTime& ADebut, const TDateTime& AFin,
                                  std::vector<uint32_t>& ANumerosASupprimer, TypeListeModifsJours& AModifs)
{
    AModifs.clear();
    const int64_t debut = JourDe(ADebut), fin = JourDe(AFin);
    for (const TypeFerieNumerote& f : FeriesDansLOrdre(ABase, TableFeries(ABase)->FIndexParDateDebut)) {
        const int64_t d = JourDe(f.Ferie.DateDebut), e = JourDe(f.Ferie.DateFin);
        // Both bounds belong to the kept range: with an end of 30 June, a holiday starting on 30
        // June stays and one starting on 1 July is deleted. A holiday wholly inside produces no
        // entry at all.
        if (e < debut || d > fin)
            ANumerosASupprimer.push_back(f.Numero);
        else if (d < debut)
            AjouterModifJours(AModifs, f.Numero, f.Ferie, ADebut, f.Ferie.DateFin);
        else if (e > fin)
            AjouterModifJours(AModifs, f.Numero, f.Ferie, f.Ferie.DateDebut, AFin);
    }
}

bool EstJourFerie(TBaseXiOV& ABase, const TDateTime& ADate)
{
    return EstJourFerieNumero(TableFeries(ABase), JourDe(ADate));
}

bool SemaineFeriee(TBaseXiOV& ABase, uint32_t ASemaine)
{
    TXiJourFerie* table = TableFeries(ABase);
    // The week number is widened to a signed type before 1 is subtracted, so the subtraction
    // cannot wrap. Week 10 starts 63 days after the grid's first date.
    const int64_t premier = JourDe(PremiereDateGrille(ABase)) + 7 * (int64_t(ASemaine) - 1);
    for (int64_t j = premier; j < premier + 7; ++j)
        if (!EstJourFerieNumero(table, j))
            return false;
    return true;
}

// A week counts here only when all seven days are holidays, unlike the overload in
// CoursSurJoursFeries.h, for which one day is enough.
TypeDomaine SemainesFerieesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    TypeDomaine r;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t ASemaine) {
        if (SemaineFeriee(ABase, ASemaine))
            r.Ajouter(ASemaine);
    });
    return r;
}

bool JourFerieDansDomaine(TBaseXiOV& ABase, int32_t ADecalage, const TypeDomaine& ADomaine)
{
    TXiJourFerie* table = TableFeries(ABase);
    const int64_t premier = JourDe(PremiereDateGrille(ABase)) + ADecalage;
    bool trouve = false;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t ASemaine) {
        // The walk goes on after a hit, so the flag is tested first to spare the remaining
        // searches.
        if (!trouve && EstJourFerieNumero(table, premier + 7 * (int64_t(ASemaine) - 1)))
            trouve = true;
    });
    return trouve;
}

// Holidays sorted by end date and weeks are swept together, and the index i only moves forward, so
// the weeks must come in ascending order.
TypeDomaine DomaineFerieDuJour(TBaseXiOV& ABase, TypeJourOV AJour, const TypeDomaine& ADomaine,
                               const TDateTime& APremiereDate)
{
    TypeDomaine r;
    if (ADomaine.EstVide())
        return r;
    const std::vector<TypeFerieNumerote> feries = FeriesDansLOrdre(ABase, TableFeries(ABase)->FIndexParDateFin);
    size_t i = 0;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t ASemaine) {
        const int64_t jour = JourDe(TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(ASemaine), APremiereDate));
        while (i < feries.size() && JourDe(feries[i].Ferie.DateFin) < jour)
            ++i;
        // The current holiday is the first one ending on or after the day, so it covers the day
        // exactly when it has begun by then.
        if (i < feries.size() && jour >= JourDe(feries[i].Ferie.DateDebut))
            r.Ajouter(ASemaine);
    });
    return r;
}

namespace {

TypeDomaine SemainesOuJourEstFerie(TBaseXiOV& ABase, TypeJourOV AJour, const TypeDomaine& ADomaine,
                                   TypeEnsembleJoursOV AJours, const TDateTime& ADateSemaine1)
{
    TypeDomaine r;
    // A day outside AJours gives an empty set, hence a count of 0 and nothing removed in the two
    // functions below.
    if (!AJours.Contient(AJour))
        return r;
    TXiJourFerie* table = TableFeries(ABase);
    const int64_t jour = JourDe(TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(AJour, ADateSemaine1));
    PourChaqueSemaineDe(ADomaine, [&](uint32_t ASemaine) {
        if (EstJourFerieNumero(table, jour + 7 * (int64_t(ASemaine) - 1)))
            r.Ajouter(ASemaine);
    });
    return r;
}

} // namespace

uint32_t NombreSemainesOuJourEstFerie(TBaseXiOV& ABase, TypeJourOV AJour, const TypeDomaine& ADomaine,
                                      TypeEnsembleJoursOV AJours, const TDateTime& ADateSemaine1)
{
    return SemainesOuJourEstFerie(ABase, AJour, ADomaine, AJours, ADateSemaine1).NombreSemaines();
}

uint32_t RetirerSemainesOuJourEstFerie(TBaseXiOV& ABase, TypeJourOV AJour, TypeDomaine& ADomaine,
                                       TypeEnsembleJoursOV AJours, const TDateTime& ADateSemaine1)
{
    // The holiday weeks are computed before ADomaine is overwritten. They all come from that set,
    // so their count is also the number of weeks removed.
    const TypeDomaine feriees = SemainesOuJourEstFerie(ABase, AJour, ADomaine, AJours, ADateSemaine1);
    ADomaine = DifferenceDomaines(ADomaine, feriees);
    return feriees.NombreSemaines();
}

uint32_t NombreJoursOuvresFeriesSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TDateTime& ADateFin,
                                           const TDateTime& APremiereDate)
{
    TXiJourFerie* table = TableFeries(ABase);
    if (ADomaine.EstVide() || table->NombreArticles() == 0)
        return 0;
    const TJoursOuvres& joursOuvres = ABase.ParametresTemps()->JoursOuvres();
    const int64_t premierJour = JourDe(APremiereDate) + 7 * (int64_t(ADomaine.PremiereSemaine()) - 1);
    const int64_t fin = JourDe(ADateFin);
    uint64_t n = 0;
    for (const TypeFerieNumerote& f : FeriesDansLOrdre(ABase, table->FIndexParDateDebut)) {
        // A holiday under way at the set's first day counts from there: the holidays are taken
        // from the first one that ends on or after that day.
        if (JourDe(f.Ferie.DateFin) < premierJour)
            continue;
        // The list is sorted by start date, so no later holiday can qualify. A holiday starting by
        // ADateFin is still counted to its own last day.
        if (JourDe(f.Ferie.DateDebut) > fin)
            break;
        for (int64_t j = std::max(JourDe(f.Ferie.DateDebut), premierJour); j <= JourDe(f.Ferie.DateFin); ++j) {
            const int32_t semaine = TMethodesCalendrier::NumeroSemaine(DateDuJour(j), APremiereDate, false);
            // The test for week 1 comes before the conversion to unsigned, which would turn a
            // negative week into a huge one.
            if (semaine >= 1 && DomaineContient(ADomaine, uint32_t(semaine)) && joursOuvres.EstUnJourOuvre(DateDuJour(j)))
                ++n;
        }
    }
    // Days are counted per holiday, so a day covered by two of them counts twice; the cap keeps
    // the total within the working days of the set. Seven weeks of six days allow at most 42.
    const uint64_t plafond = uint64_t(ADomaine.NombreSemaines()) * uint64_t(std::max(joursOuvres.Count(), 0));
    return uint32_t(std::min(n, plafond));
}

bool ParcourirJoursFeriesPourMethode(TBaseXiOV& ABase, void* AArgument, const TMethodeParcours& AMethode)
{
    TXiJourFerie* table = TableFeries(ABase);
    TGestionCourant_* curseur = table->_Courant();
    // The guard is set up before the first move, so the caller's position is restored both when
    // the callback stops the walk and when the list runs out.
    TGardeCurseur garde{curseur};
    for (uint32_t n : table->FIndexParDateDebut->NumerosArticles()) {
        curseur->Acceder(n);
        if (AppelerParcours(AMethode, AArgument))
            return true;
    }
    return false;
}

bool ParcourirJoursFeries(TBaseXiOV& ABase, TProcedureParcours APredicat, void* ADonnees)
{
    return ParcourirJoursFeriesPourMethode(ABase, ADonnees, ProcedureEnMethode(APredicat));
}

} // namespace orv
