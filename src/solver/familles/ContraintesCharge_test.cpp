/*
 * Checks the limits on places per day and per week, on days per year, and on days and half-days
 * per week. Most tests build a small base, set a limit on a resource, place courses and compare
 * the exact diagnosis (symptom, weeks, resource, blocking courses) at chosen places. The
 * parameterised test at the end works differently: it evaluates generated courses twice, with the
 * real family and with a variant that counts place by place, and requires identical text from
 * both. Limits have to be written to the base before the evaluation that is meant to see them,
 * which is why tests evaluate again after changing one.
 */
#include "solver/familles/ContraintesCharge.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "solver/familles/ContraintesOccupation.h"
#include "solver/familles/Cumuls.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

namespace orv {
namespace {

using S = TypeSymptome;
using test::TBaseEssaiVide;
using test::TypeElementVu;
using Vus = std::vector<TypeElementVu>;

// Both bounds are included: SemCharge(1, 5) and SemCharge(3, 8) share weeks 3, 4 and 5, which the
// weekly test relies on.
TypeDomaine SemCharge(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

// Each list holds a single family, so a diagnosis in these tests can come from no other rule, such
// as the overlap of two courses.
class ChargeHoraireEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Jour{&TMetaContrainteMaxHoraireJourRessource::Classe()};
    TMetaContrainteClassDynArray Semaine{&TMetaContrainteMaxHoraireSemaineRessource::Classe()};
};

// The rule under test is count > limit - duration, the same as count + duration > limit, so
// filling the day exactly to its limit is allowed.
TEST_F(ChargeHoraireEssai, UnProfesseurASixPlacesSurHuitPrendDeuxPlacesPasTrois)
{
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.MaxHeuresJour = 8; });
    // Places 0 to 3 and 10 to 11 of day 1 give 4 + 2 = 6 places in weeks 1 to 10. The gap between
    // them shows that the count covers the day, not a run of consecutive places.
    const uint32_t a = F.CoursPose(F.Place(1, 0), 4, SemCharge(1, 10), {F.Prof});
    const uint32_t b = F.CoursPose(F.Place(1, 10), 2, SemCharge(1, 10), {F.Prof});
    const uint32_t deux = F.CoursAPoser(2, SemCharge(1, 10), {F.Prof});
    const uint32_t trois = F.CoursAPoser(3, SemCharge(1, 10), {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(deux, Jour);
    // Count equal to the threshold (6 = 8 - 2): nothing, on any start place of the day.
    EXPECT_TRUE(F.Diagnostic(*e, 1, 5).empty());
    e = F.Evaluer(trois, Jour);
    // One more than the threshold (6 > 8 - 3): reported with both cousins.
    const Vus attendu{{S::DMaxHeureJourRessource, SemCharge(1, 10), F.Prof, {a, b}}};
    // Places 5 and 17 give the same answer because the blockers are counted over the day, wherever
    // the evaluated course starts in it.
    EXPECT_EQ(F.Diagnostic(*e, 1, 5), attendu);
    EXPECT_EQ(F.Diagnostic(*e, 1, 17), attendu);
    // Day 2 carries no course of the teacher, so its count is 0 and 0 > 5 is false.
    EXPECT_TRUE(F.Diagnostic(*e, 2, 5).empty());
    // The same place asked for weeks 11 to 52 is silent, since both placed courses stop at week
    // 10.
    EXPECT_TRUE(F.Diagnostic(*e, 1, 5, SemCharge(11, 52)).empty());
}

// The link counts in one direction: a course of the part does not load the class, but a course of
// the class does load the part.
TEST_F(ChargeHoraireEssai, UneClasseIgnoreSesPartiesUnePartieCompteSaClasse)
{
    // Class and part get the same limit of 4, so the two different results below come from which
    // courses are counted and not from the limits.
    for (uint32_t r : {F.Classe, F.TD1})
        F.ModifierRessource(r, [](TypeRessource& R) { R.MaxHeuresJour = 4; });
    const uint32_t classe = F.CoursPose(F.Place(0, 0), 2, DomainePlein, {F.Classe});
    const uint32_t partie = F.CoursPose(F.Place(0, 4), 2, DomainePlein, {F.TD1});
    const uint32_t pourClasse = F.CoursAPoser(1, DomainePlein, {F.Classe});
    const uint32_t pourPartie = F.CoursAPoser(1, DomainePlein, {F.TD1});
    // The class: 2 places counted (its own course), below 4 - 1.
    Possede<TEvaluation> e = F.Evaluer(pourClasse, Jour);
    // With 2 places counted, 2 > 3 is false. Had the part's course been counted too, 4 > 3 would
    // have been reported; its number is printed on failure to help spot that.
    EXPECT_TRUE(F.Diagnostic(*e, 0, 10).empty()) << partie;
    // The part: 4 places counted, above 4 - 1.
    e = F.Evaluer(pourPartie, Jour);
    // 2 places of the class plus 2 of the part make 4 > 3, and the resource reported is the part,
    // even though one of the blockers belongs to the class.
    EXPECT_EQ(F.Diagnostic(*e, 0, 10), (Vus{{S::DMaxHeureJourRessource, DomainePlein, F.TD1, {classe, partie}}}));
}

// Neither placed course passes the weekly threshold alone, so a report can come only from the
// weeks in which both take place.
TEST_F(ChargeHoraireEssai, UneLimiteHebdomadaireSignaleATouteLaSemaine)
{
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.MaxHeuresHebdo = 5; });
    // Weeks 1 to 2 hold 2 places, weeks 3 to 5 hold 2 + 2 = 4, weeks 6 to 8 hold 2 again. The
    // threshold is 5 - 2 = 3, so only the middle range is reported.
    const uint32_t lundi = F.CoursPose(F.Place(0, 0), 2, SemCharge(1, 5), {F.Prof});
    const uint32_t mardi = F.CoursPose(F.Place(1, 0), 2, SemCharge(3, 8), {F.Prof});
    const uint32_t evalue = F.CoursAPoser(2, DomainePlein, {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(evalue, Semaine);
    // Weeks 3-5: 4 places > 5 - 2, at every place of the week.
    for (const auto& [j, h] : {std::pair{0, 0}, {3, 9}, {5, 18}})
        EXPECT_EQ(F.Diagnostic(*e, j, h), (Vus{{S::DMaxHeureHebdoRessource, SemCharge(3, 5), F.Prof, {lundi, mardi}}}));
    // Without a limit, no constraint.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.MaxHeuresHebdo = 0; });
    // A new evaluation is needed here, because e was built while the limit was still 5.
    EXPECT_EQ(F.Evaluer(evalue, Semaine)->NombreContraintes(), 0);
}

// As above, one family per list. Annuelle counts days over the year, DJT counts days and half-days
// within a week.
class PresenceEssai : public ::testing::Test
{
protected:
    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Annuelle{&TMetaContrainteMaxPresenceAnnuelle::Classe()};
    TMetaContrainteClassDynArray DJT{&TMetaContrainteDJT::Classe()};
};

TEST_F(PresenceEssai, LimiteAnnuelleAtteinteInterditUnNouveauJour)
{
    // Mondays of weeks 1-3 and Tuesdays of weeks 1-2 already worked: 5 days; limit 5.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.JoursParAnMaximum = 5; });
    F.CoursPose(F.Place(0, 0), 1, SemCharge(1, 3), {F.Prof});
    F.CoursPose(F.Place(1, 0), 1, SemCharge(1, 2), {F.Prof});
    // The course may run in weeks 1 to 4, one week more than the Mondays already worked, so each
    // weekday has at least one week that would add a day.
    const uint32_t evalue = F.CoursAPoser(1, SemCharge(1, 4), {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(evalue, Annuelle, SemCharge(1, 4));
    // The family has to declare itself as linking weeks, because whether one week is acceptable
    // depends on how many others are chosen with it.
    EXPECT_TRUE(e->AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine));
    // Monday: a new day only in week 4.
    EXPECT_EQ(F.Diagnostic(*e, 0, 5), (Vus{{S::DMaxJoursAnnuelsRessource, SemCharge(4, 4), F.Prof, {}}}));
    // Tuesday: weeks 3 and 4 would add a day.
    EXPECT_EQ(F.Diagnostic(*e, 1, 5), (Vus{{S::DMaxJoursAnnuelsRessource, SemCharge(3, 4), F.Prof, {}}}));

    // Below the limit, the week evaluator still refuses weeks that together would pass it.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.JoursParAnMaximum = 6; });
    e = F.Evaluer(evalue, Annuelle, SemCharge(1, 4));
    // With 5 days used out of 6, any single Wednesday fits, so the diagnosis of the place reports
    // nothing. The conflict appears only when weeks are combined.
    EXPECT_TRUE(F.Diagnostic(*e, 2, 5).empty());
    TypeDomaine impossibles;
    // Choosing Wednesdays in weeks 1 and 2 would make 5 + 2 = 7 days, above 6, so the choice must
    // stop after the first week.
    const TypeDomaine choisies = e->MeilleurDomaine(TypeCoordGrille::Creer(2, 5), SemCharge(1, 4), true, impossibles);
    EXPECT_EQ(choisies, SemCharge(1, 1)); // one new Wednesday only
    // The temporary evaluation lives until the end of the full expression, so MeilleurDomaine
    // still runs on a live object.
    EXPECT_EQ(F.Evaluer(evalue, Annuelle, SemCharge(1, 4))
                  ->MeilleurDomaine(TypeCoordGrille::Creer(0, 5), SemCharge(1, 4), true, impossibles),
              SemCharge(1, 4)); // Mondays 1-3 add nothing, week 4 is the sixth day
}

TEST_F(PresenceEssai, DemiJourneesEtJoursParSemaine)
{
    // The midday window decides what counts as morning or afternoon, so it is set before any
    // evaluation is made.
    TParametresDemiPension* dp = F.Base->DemiPension();
    dp->FActivation = true;
    dp->FDebut = 8;
    dp->FFin = 9; // lunch at places 8-9: mornings start by 8, afternoons end after 10
    // The four courses below, at places 1 to 2 of days 0 to 3, use up exactly these 4 half-days in
    // weeks 1 and 2. Week 3 stays empty and must not appear in the reports.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.DemiJoursParSemaineMaximum = 4; });
    for (int32_t j = 0; j < 4; ++j)
        F.CoursPose(F.Place(j, 1), 2, SemCharge(1, 2), {F.Prof});
    const uint32_t apresMidi = F.CoursAPoser(2, SemCharge(1, 3), {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(apresMidi, DJT);
    // An ASSERT and not an EXPECT, because the next line reads constraint 0. The cast there is
    // valid since the DJT list contains that one family.
    ASSERT_EQ(e->NombreContraintes(), 1);
    const auto& djt = static_cast<const TContrainteDJT&>(e->Contrainte(0));
    // An afternoon course on a fifth day, or on a day already worked in the morning.
    EXPECT_EQ(F.Diagnostic(*e, 4, 12), (Vus{{S::DMaxDemiJoursTravailles, SemCharge(1, 2), F.Prof, {}}}));
    // Day 0 is already worked, so no day is added, but its afternoon is a fifth half-day: 5 > 4.
    EXPECT_EQ(F.Diagnostic(*e, 0, 12), (Vus{{S::DMaxDemiJoursTravailles, SemCharge(1, 2), F.Prof, {}}}));
    // A morning on a day already worked adds nothing.
    EXPECT_TRUE(F.Diagnostic(*e, 2, 4).empty());
    // A course wholly inside the midday window counts one half-day for a free day.
    int32_t jours = 0, demiJours = 0;
    // Place 9 alone lies within the window 8 to 9, so it is neither a clear morning nor a clear
    // afternoon, yet the day must not count as zero half-days.
    djt.CompterJoursEtDemiJours(djt.MasqueDemiJournees(TypeCoordGrille::Creer(4, 9), 1), jours, demiJours);
    EXPECT_EQ(jours, 1);
    EXPECT_EQ(demiJours, 1);
    // Places 7 to 11 start before the window and end after it, which gives a morning and an
    // afternoon. The result is 2 and not 1 + 2, so the call overwrites its output arguments.
    djt.CompterJoursEtDemiJours(djt.MasqueDemiJournees(TypeCoordGrille::Creer(4, 7), 5), jours, demiJours);
    EXPECT_EQ(demiJours, 2);

    // A limit of days: a fifth day is refused, not a day already worked.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) {
        // The half-day limit goes back to 0, meaning no limit, so that only the limit on days can
        // report.
        R.DemiJoursParSemaineMaximum = 0;
        R.JoursParSemaineMaximum = 4;
    });
    e = F.Evaluer(apresMidi, DJT);
    EXPECT_EQ(F.Diagnostic(*e, 4, 12), (Vus{{S::DMaxJoursTravailles, SemCharge(1, 2), F.Prof, {}}}));
    // An afternoon on day 0 leaves the week at 4 worked days, which equals the limit, so the
    // report seen earlier for half-days disappears.
    EXPECT_TRUE(F.Diagnostic(*e, 0, 12).empty());
    // Both limits 0: no constraint.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.JoursParSemaineMaximum = 0; });
    EXPECT_EQ(F.Evaluer(apresMidi, DJT)->NombreContraintes(), 0);
}


// Feeds hand-made masks to the counting function, so its bit layout is checked apart from the
// placing of courses.
TEST_F(PresenceEssai, JoursEtDemiJoursDUnMasque)
{
    // A non-zero limit is required for the family to produce the constraint whose method is called
    // below; with both limits at 0 it produces none.
    F.ModifierRessource(F.Prof, [](TypeRessource& R) { R.JoursParSemaineMaximum = 3; });
    const uint32_t c = F.CoursAPoser(1, DomainePlein, {F.Prof});
    F.CoursPose(F.Place(0, 0), 1, DomainePlein, {F.Prof});
    Possede<TEvaluation> e = F.Evaluer(c, DJT);
    ASSERT_EQ(e->NombreContraintes(), 1);
    // The last case sets the bits of day 9 (9 * 3 = 27), which must lie outside the grid for the
    // expected zero to hold.
    ASSERT_LT(e->Contexte().GrilleMaster().FNbJours, 10);
    const auto& djt = static_cast<const TContrainteDJT&>(e->Contrainte(0));
    // Per day: bit 2 the day, bit 1 the morning, bit 0 the afternoon.
    struct TypeCas
    {
        int32_t Masque, Jours, DemiJours;
    };
    // The day count follows bit 2 alone: mask 3 gives two half-days and no day. Mask 4, a day
    // without a half-day bit, still counts one half-day.
    const TypeCas cas[] = {
        {0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 2}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 1, 2},
        {4 | 4 << 12, 2, 2},        // days 0 and 4, no half-day: one each
        {7 << 3 | 6 << 9, 2, 3},    // days 1 and 3
        {7 << 27, 0, 0},            // day 9 is beyond the week
    };
    for (const TypeCas& k : cas) {
        // Starting from -1 shows that both outputs are set even for the empty mask, where the
        // expected values are 0.
        int32_t jours = -1, demiJours = -1;
        djt.CompterJoursEtDemiJours(k.Masque, jours, demiJours);
        // Comparing pairs shows both counts in one failure message, with the mask that caused it.
        EXPECT_EQ(std::pair(jours, demiJours), std::pair(k.Jours, k.DemiJours)) << k.Masque;
    }
}

// ---- The totals kept once per evaluation against a count kept at every place

// The same families counting at every place, as the threshold base and per-place counters do.
class TSemaineParPlaceEssai : public TContrainteMaxHoraireSemaineRessource
{
public:
    using TContrainteMaxHoraireSemaineRessource::TContrainteMaxHoraireSemaineRessource;
    // The qualified calls skip the family's own versions and run those of the threshold base.
    // Contribution, finalising and diagnosis are redirected together, so that all three work on
    // the same kind of count.
    void ContribuerCousinageFixe(TCousinage& ACousinage) override { TContrainteSeuilStd::ContribuerCousinageFixe(ACousinage); }
    bool Finaliser() override { return TContrainteSeuilStd::Finaliser(); }
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override
    {
        TContrainteSeuilStd::CalculerDiagnostic(ACoord, ADiag);
    }
};

// Same redirection as the weekly variant, applied to the daily limit; the constructor and whatever
// is not overridden stay those of the real family.
class TJourParPlaceEssai : public TContrainteMaxHoraireJourRessource
{
public:
    using TContrainteMaxHoraireJourRessource::TContrainteMaxHoraireJourRessource;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override { TContrainteSeuilStd::ContribuerCousinageFixe(ACousinage); }
    bool Finaliser() override { return TContrainteSeuilStd::Finaliser(); }
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override
    {
        TContrainteSeuilStd::CalculerDiagnostic(ACoord, ADiag);
    }
};

// Recomputes the presence rule from masks stored at each place. It shares MasqueDemiJournees and
// CompterJoursEtDemiJours with the real family, so the comparison tests how counts are kept and
// not how a mask is read.
class TDJTParPlaceEssai : public TContrainteDJT
{
public:
    TDJTParPlaceEssai(TContexteEval& AContexte, TRessourceEvaluee* ARessource, int32_t AJours, int32_t ADemiJours)
        : TContrainteDJT(AContexte, ARessource, AJours, ADemiJours), FJours(AJours), FDemiJours(ADemiJours)
    {
    }
    void ContribuerCousinageFixe(TCousinage& ACousinage) override
    {
        // Created at the first cousin; if none comes it stays null, and the diagnosis then reports
        // nothing.
        if (!FParPlace)
            FParPlace = TCumulParPlace::CreateSansDetails(FContexte->FGrilleEval, FRessource);
        // The mask depends only on where the cousin sits, so it is computed once before the walk
        // over the start places.
        const int32_t m = MasqueDemiJournees(ACousinage.CoordCousin, ACousinage.DureeCousin);
        TypeIterateurGrille it;
        it.Init(FContexte->FGrilleEval);
        while (it.MoveNext()) {
            TypeDomaine d;
            // Fills d with the weeks in which this cousin counts against a start at the current
            // place; an empty d leaves the place untouched.
            AjouterGenantCousinage(it.Courant, ACousinage, d);
            if (!d.EstVide())
                FParPlace->DisjonctionCumul(it.Courant, ACousinage, d, m);
        }
    }
    // Nothing is left to total, since each cousin was merged into its places as it arrived.
    bool Finaliser() override { return true; }
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override
    {
        const TCumul* cumul = FParPlace ? FParPlace->GetCumul(ACoord) : nullptr;
        if (!cumul)
            return;
        // The half-days the evaluated course would occupy if it started here; they are merged into
        // each week's mask below.
        const int32_t m = MasqueDemiJournees(ACoord, FContexte->FDureeEvaluee);
        TypeDomaine jours, demiJours;
        PourChaqueSemaineDe(ADiag.DomaineDiag(), [&](uint32_t w) {
            int32_t d0 = 0, h0 = 0, d1 = 0, h1 = 0;
            CompterJoursEtDemiJours(cumul->Semaine(w), d0, h0);
            // Merging with OR instead of adding keeps a half-day worked twice as one: a morning
            // course on a morning already worked leaves the counts unchanged.
            CompterJoursEtDemiJours(cumul->Semaine(w) | m, d1, h1);
            // A week is reported only if the course makes it worse. With a limit of 3 and 4 days
            // already worked, a course on one of those days gives d0 = d1 = 4 and is not reported.
            // A limit of 0 switches the test off.
            if (FJours > 0 && d1 > FJours && d1 > d0)
                jours.Ajouter(w);
            if (FDemiJours > 0 && h1 > FDemiJours && h1 > h0)
                demiJours.Ajouter(w);
        });
        // Days are added before half-days; DiagnosticComplet writes elements by index, so their
        // order can show in the compared text.
        for (const auto& [s, d] : {std::pair{S::DMaxJoursTravailles, jours}, {S::DMaxDemiJoursTravailles, demiJours}})
            if (!d.EstVide()) {
                TypeElementDiagnostic e;
                e.Ressource = FRessource;
                e.Symptome = s;
                e.Domaine = d;
                ADiag.Ajouter(e);
            }
    }

private:
    // The limits received by the constructor, kept for this class's own diagnosis.
    int32_t FJours, FDemiJours;
    Possede<TCumulParPlace> FParPlace;
};

// A family making, for the resources the real family chooses, the per-place variant.
template <class TFamille, class TParPlace>
class TMetaParPlaceEssai : public TMetaContrainte
{
public:
    // One instance per pair of template arguments, alive until the program ends, so the family
    // lists can hold its address.
    static const TMetaParPlaceEssai& Classe()
    {
        static const TMetaParPlaceEssai classe;
        return classe;
    }
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override
    {
        TypeListeContraintes l;
        // The real family decides which resources get a constraint; its constraints are used only
        // to read the resource and are destroyed when the loop ends.
        for (const Possede<TContrainte>& c : TFamille::Classe().GenererContraintes(AContexte)) {
            auto* r = static_cast<const TContrainteRessource&>(*c).RessourceOV();
            // The branch not taken is not instantiated, which matters because the constructors
            // differ: the presence variant takes the two limits as well.
            if constexpr (std::is_same_v<TParPlace, TDJTParPlaceEssai>)
                AjouterContrainteAListe(FairePossede<TParPlace>(AContexte, r, r->FContenu.JoursParSemaineMaximum,
                                                                r->FContenu.DemiJoursParSemaineMaximum),
                                        l);
            else
                AjouterContrainteAListe(FairePossede<TParPlace>(AContexte, r), l);
        }
        return l;
    }
};

// Everything a diagnosis says, blockers with their weeks and contributions (weeks as bit sets).
std::string DiagnosticComplet(TContrainte& AContrainte, const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine)
{
    // A new diagnosis for each call, limited to the weeks asked, so nothing carries over from the
    // previous place.
    TDiagnosticPlaceCours d(ADomaine);
    AContrainte.CalculerDiagnostic(ACoord, d);
    std::string s;
    for (int32_t i = 0; i < d.NbElements(); ++i) {
        const TypeElementDiagnostic& e = d.Element(i);
        // Requires each element to name a resource, as it is dereferenced without a test. A family
        // that reports without one could not be compared this way.
        s += std::to_string(int(e.Symptome)) + " r" + std::to_string(static_cast<const TRessourceEvalueeOV*>(e.Ressource)->FNumero)
             + " " + std::to_string(e.Domaine.Masquee()) + " [";
        for (const TypeNumeroEtDomaine& g : d.GetGenants(e))
            s += std::to_string(g.Numero) + ":" + std::to_string(g.Domaine.Masquee()) + "x" + std::to_string(g.NbOccurrences) + " ";
        s += "] ";
    }
    // An empty string means nothing was reported; the caller uses this to count the places that do
    // report.
    return s;
}

struct TypeCasTotaux
{
    // Becomes part of the test's name, so it must be unique and limited to letters, digits and
    // underscores.
    const char* Nom;
    uint32_t Graine;
    TypeDomaine Evaluees;
    bool SuperpositionAvant; // the direct blockers known when the family is applied
    int32_t PlaceUnique;     // -1: every start place
};

class TotauxChargeEssai : public ::testing::TestWithParam<TypeCasTotaux>
{
};

// Any difference in symptom, weeks, blockers or number of occurrences fails, at any start place of
// the sampled courses.
TEST_P(TotauxChargeEssai, LesTotauxDisentCeQueDitUnCompteParPlace)
{
    const TypeCasTotaux& cas = GetParam();
    test::TBaseEssaiGeneree g({.Graine = cas.Graine, .NombreRelationsVisees = 300});
    // Tight limits so that the counts pass them.
    for (uint32_t r : g.Ressources) {
        TypeRessource x = g.Base->XiRessource()->Get(r);
        // The limits vary with the resource number. Number 7 gets 4 places a day, 6 a week, 3 days
        // and 5 half-days; an even number gets no limit of days but keeps one of half-days.
        x.MaxHeuresJour = 3 + r % 3;
        x.MaxHeuresHebdo = 6 + r % 7;
        x.JoursParSemaineMaximum = r % 2 ? 3 : 0;
        x.DemiJoursParSemaineMaximum = 2 + r % 4;
        g.Base->XiRessource()->ModifierCS(r, x);
    }
    const TMetaContrainte* superposition = &TMetaContrainteSuperposition::Classe();
    const std::pair<const TMetaContrainte*, const TMetaContrainte*> familles[] = {
        {&TMetaContrainteMaxHoraireSemaineRessource::Classe(),
         &TMetaParPlaceEssai<TMetaContrainteMaxHoraireSemaineRessource, TSemaineParPlaceEssai>::Classe()},
        {&TMetaContrainteMaxHoraireJourRessource::Classe(),
         &TMetaParPlaceEssai<TMetaContrainteMaxHoraireJourRessource, TJourParPlaceEssai>::Classe()},
        {&TMetaContrainteDJT::Classe(), &TMetaParPlaceEssai<TMetaContrainteDJT, TDJTParPlaceEssai>::Classe()},
    };
    // Builds a new context for each call, so the two evaluations being compared share the base but
    // no counts.
    const auto evaluer = [&](uint32_t ACours, const TMetaContrainte* AFamille) {
        TMetaContrainteClassDynArray liste{superposition, AFamille};
        // Places the family before the overlap rule, so it is applied when the direct blockers are
        // not yet known.
        if (!cas.SuperpositionAvant)
            std::swap(liste[0], liste[1]);
        test::TEvaluateurEssai ev(liste);
        Possede<TContexteMaster> master = test::MasterDeLaBase(*g.Base, cas.Evaluees);
        // The test on the sign keeps -1 from being converted into a huge unsigned place number.
        if (cas.PlaceUnique >= 0)
            master->SetGrillePlaceUnique(uint32_t(cas.PlaceUnique));
        return ev.CreerEvaluation(ACours, std::move(master), int32_t(g.Base->XiCours()->Get(ACours).Duree));
    };
    int32_t signales = 0;
    // Samples courses 0, 17, 34 and so on.
    for (size_t k = 0; k < g.Cours.size(); k += 17) {
        const uint32_t cours = g.Cours[k];
        for (const auto& [totaux, parPlace] : familles) {
            Possede<TEvaluation> a = evaluer(cours, totaux);
            Possede<TEvaluation> b = evaluer(cours, parPlace);
            // Stops here on a mismatch, because the loop below reads both evaluations with the
            // same index.
            ASSERT_EQ(a->NombreContraintes(), b->NombreContraintes()) << "course " << cours;
            for (int32_t i = 0; i < a->NombreContraintes(); ++i) {
                TypeIterateurGrille it;
                it.Init(a->Contexte().FGrilleEval);
                // Each place is asked twice, for the full year and for the evaluated weeks among 1
                // to 20, so totals that ignore the weeks asked are caught too.
                while (it.MoveNext())
                    for (const TypeDomaine& d : {DomainePlein, cas.Evaluees & TBaseEssaiVide::Semaines(1, 20)}) {
                        const std::string attendu = DiagnosticComplet(b->Contrainte(i), it.Courant, d);
                        ASSERT_EQ(DiagnosticComplet(a->Contrainte(i), it.Courant, d), attendu)
                            << "course " << cours << " constraint " << i << " at " << it.Courant.EnChaine().toStdString();
                        // Counting the reference text is enough, as the assertion just before has
                        // shown the other one equal.
                        signales += attendu.empty() ? 0 : 1;
                    }
            }
        }
    }
    // The case is not vacuous: some places report.
    EXPECT_GT(signales, 0);
}

// "annee" and "superpositionApres" share seed and weeks and differ only in the order of the
// families, so a failure of just one of them points to that order.
INSTANTIATE_TEST_SUITE_P(
    Cas, TotauxChargeEssai,
    ::testing::Values(TypeCasTotaux{"annee", 3, DomainePlein, true, -1},
                      TypeCasTotaux{"semestre", 5, TBaseEssaiVide::Semaines(1, 26), true, -1},
                      TypeCasTotaux{"quinzaine", 8, TBaseEssaiVide::UneSemaineSurDeux(2, 52), true, -1},
                      TypeCasTotaux{"superpositionApres", 3, DomainePlein, false, -1},
                      TypeCasTotaux{"placeUnique", 11, DomainePlein, true, 23}),
    [](const ::testing::TestParamInfo<TypeCasTotaux>& AInfo) { return std::string(AInfo.param.Nom); });

} // namespace
} // namespace orv
