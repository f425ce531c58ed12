/*
 * Checks the holiday computations on small bases filled by each test, with a grid whose week 1
 * starts on Monday 31 August 2026. The merge, removal and trimming tests look at the returned
 * numbers and contents, since those operations leave the table as it was. The remaining tests
 * cover day and week questions, the count of working days, and the walk with its cursor.
 */
#include "business/feries/JoursFeries.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TDateTime JourFeries(int AAnnee, int AMois, int AJour)
{
    return EncodeDate(AAnnee, AMois, AJour);
}

// The framework builds a new fixture object for each test, so the holidays added by one test do
// not reach the next.
class JoursFeries : public ::testing::Test
{
protected:
    test::TBaseEssaiVide F;

    uint32_t Ferie(int AMois1, int AJour1, int AMois2, int AJour2)
    {
        // Months 8 to 12 fall in 2026 and months 1 to 7 in 2027. Each end picks its year
        // separately, so a period may run across the new year.
        const int annee1 = AMois1 >= 8 ? 2026 : 2027, annee2 = AMois2 >= 8 ? 2026 : 2027;
        return F.Ferie(JourFeries(annee1, AMois1, AJour1), JourFeries(annee2, AMois2, AJour2));
    }
    TDateTime PremiereDate() const { return F.Base->ParametresTemps()->FPremiereDate; }
};

TEST_F(JoursFeries, UnePeriodeQuiToucheSeFusionneUneAutreNon)
{
    const uint32_t mai = Ferie(5, 5, 5, 6);
    struct Cas
    {
        const char* Nom;
        TDateTime Debut, Fin;
        std::vector<uint32_t> Fusionnes;
        TDateTime DebutAttendu, FinAttendue;
    };
    const Cas cas[] = {
        {"3-4 mai touche 5-6 mai", JourFeries(2027, 5, 3), JourFeries(2027, 5, 4), {mai}, JourFeries(2027, 5, 3),
         JourFeries(2027, 5, 6)},
        {"3 mai laisse un jour entre", JourFeries(2027, 5, 3), JourFeries(2027, 5, 3), {}, JourFeries(2027, 5, 3),
         JourFeries(2027, 5, 3)},
        {"7 mai touche par la fin", JourFeries(2027, 5, 7), JourFeries(2027, 5, 8), {mai}, JourFeries(2027, 5, 5),
         JourFeries(2027, 5, 8)},
        {"recouvre", JourFeries(2027, 5, 1), JourFeries(2027, 5, 31), {mai}, JourFeries(2027, 5, 1),
         JourFeries(2027, 5, 31)},
    };
    // One holiday serves all the cases because merging only computes. The vector is declared
    // inside the loop since the function appends to it.
    for (const Cas& c : cas) {
        TypeJourFerie nouveau;
        std::vector<uint32_t> fusionnes;
        FusionnerPeriodeFeriee(*F.Base, c.Debut, c.Fin, nouveau, fusionnes);
        EXPECT_EQ(fusionnes, c.Fusionnes) << c.Nom;
        // For 7-8 May the existing 5-6 May touches by its end (6 + 1 is not below 7), so the start
        // moves back to the 5th while the end stays on the 8th.
        EXPECT_EQ(nouveau.DateDebut.Valeur(), c.DebutAttendu.Valeur()) << c.Nom;
        EXPECT_EQ(nouveau.DateFin.Valeur(), c.FinAttendue.Valeur()) << c.Nom;
    }
}

TEST_F(JoursFeries, RetirerUnePeriodeCoupeLesJoursFeries)
{
    const uint32_t coupe = Ferie(3, 8, 3, 15);
    std::vector<uint32_t> supprimes;
    // The list begins with a leftover entry, so the expected size of 2 also proves that the
    // function clears it.
    TypeListeModifsJours modifs{TypeModifJours{}};
    // 10-12 March taken out of 8-15 March: 8-9 kept, 13-15 new.
    Ferie(2, 1, 2, 2);
    // The February holiday ends before the period and must appear in neither result.
    RetirerPeriodeDesJoursFeries(*F.Base, JourFeries(2027, 3, 10), JourFeries(2027, 3, 12), supprimes, modifs);
    EXPECT_EQ(supprimes, std::vector<uint32_t>{});
    ASSERT_EQ(modifs.size(), 2u);
    EXPECT_EQ(modifs[0].Numero, coupe);
    EXPECT_EQ(modifs[0].Contenu.DateDebut.Valeur(), JourFeries(2027, 3, 8).Valeur());
    EXPECT_EQ(modifs[0].Contenu.DateFin.Valeur(), JourFeries(2027, 3, 9).Valeur());
    EXPECT_EQ(modifs[1].Numero, 0u);
    EXPECT_EQ(modifs[1].Contenu.DateDebut.Valeur(), JourFeries(2027, 3, 13).Valeur());
    EXPECT_EQ(modifs[1].Contenu.DateFin.Valeur(), JourFeries(2027, 3, 15).Valeur());
}

TEST(JoursFeriesRetrait, UnJourFerieDansLaPeriodeEstSupprime)
{
    test::TBaseEssaiVide f;
    const uint32_t dedans = f.Ferie(JourFeries(2027, 3, 11), JourFeries(2027, 3, 11));
    // This holiday and the next each share a single day with the removed period, the 12th and the
    // 10th, which checks that both bounds are included.
    const uint32_t debut = f.Ferie(JourFeries(2027, 3, 12), JourFeries(2027, 3, 20));
    const uint32_t fin = f.Ferie(JourFeries(2027, 3, 1), JourFeries(2027, 3, 10));
    std::vector<uint32_t> supprimes;
    TypeListeModifsJours modifs;
    RetirerPeriodeDesJoursFeries(*f.Base, JourFeries(2027, 3, 10), JourFeries(2027, 3, 12), supprimes, modifs);
    EXPECT_EQ(supprimes, std::vector<uint32_t>{dedans});
    ASSERT_EQ(modifs.size(), 2u);
    // Changes follow the start dates, not the order of creation: the holiday of 1 March comes
    // before that of 12 March, although it was added last.
    EXPECT_EQ(modifs[0].Numero, fin);
    EXPECT_EQ(modifs[0].Contenu.DateFin.Valeur(), JourFeries(2027, 3, 9).Valeur());
    EXPECT_EQ(modifs[1].Numero, debut);
    EXPECT_EQ(modifs[1].Contenu.DateDebut.Valeur(), JourFeries(2027, 3, 13).Valeur());
}

TEST_F(JoursFeries, GarderSeulementLesDates)
{
    // The holidays around the end of June overlap on purpose of the data: trimming judges each
    // record alone, so this does not affect the result.
    const uint32_t aCheval = Ferie(6, 28, 7, 5);
    const uint32_t apres = Ferie(7, 1, 7, 3);
    const uint32_t dernierJour = F.Ferie(JourFeries(2027, 6, 30), JourFeries(2027, 7, 2));
    const uint32_t avant = F.Ferie(JourFeries(2026, 8, 25), JourFeries(2026, 9, 2));
    std::vector<uint32_t> supprimes;
    TypeListeModifsJours modifs;
    RestreindreJoursFeriesADates(*F.Base, JourFeries(2026, 9, 1), JourFeries(2027, 6, 30), supprimes, modifs);
    // The holiday of 1-3 July starts one day after the last date kept, so it is the only one
    // deleted.
    EXPECT_EQ(supprimes, std::vector<uint32_t>{apres});
    ASSERT_EQ(modifs.size(), 3u);
    EXPECT_EQ(modifs[0].Numero, avant);
    EXPECT_EQ(modifs[0].Contenu.DateDebut.Valeur(), JourFeries(2026, 9, 1).Valeur());
    EXPECT_EQ(modifs[1].Numero, aCheval);
    EXPECT_EQ(modifs[1].Contenu.DateFin.Valeur(), JourFeries(2027, 6, 30).Valeur());
    EXPECT_EQ(modifs[2].Numero, dernierJour);
    // Of 30 June to 2 July only the last date kept remains, giving a period of a single day.
    EXPECT_EQ(modifs[2].Contenu.DateDebut.Valeur(), JourFeries(2027, 6, 30).Valeur());
    EXPECT_EQ(modifs[2].Contenu.DateFin.Valeur(), JourFeries(2027, 6, 30).Valeur());
}

TEST_F(JoursFeries, JoursEtSemainesFeries)
{
    // Week 8 is Monday 19 to Sunday 25 October 2026.
    Ferie(10, 19, 10, 24);
    // This fills week 10 from Monday to Sunday, the one full holiday week of the test.
    Ferie(11, 2, 11, 8);
    // No holiday starts on the 24th, so the answer comes from the period before the search
    // position, which ends that day.
    EXPECT_TRUE(EstJourFerie(*F.Base, JourFeries(2026, 10, 24)));
    EXPECT_FALSE(EstJourFerie(*F.Base, JourFeries(2026, 10, 25)));
    EXPECT_TRUE(EstJourFerie(*F.Base, JourFeries(2026, 10, 19)));
    // The 18th comes before the first holiday, so the search has no earlier period to fall back
    // on.
    EXPECT_FALSE(EstJourFerie(*F.Base, JourFeries(2026, 10, 18)));
    // Six holidays and one ordinary day: not a holiday week.
    EXPECT_FALSE(SemaineFeriee(*F.Base, 8));
    EXPECT_TRUE(SemaineFeriee(*F.Base, 10));
    const TypeDomaine toutes = test::TBaseEssaiVide::Semaines(1, 52);
    EXPECT_EQ(SemainesFerieesDuDomaine(*F.Base, toutes), test::TBaseEssaiVide::Semaines(10, 10));
    // The offset counts from the week's first day: 0 is Monday 19 October, a holiday, and 6 is
    // Sunday the 25th, an ordinary day.
    EXPECT_TRUE(JourFerieDansDomaine(*F.Base, 0, test::TBaseEssaiVide::Semaines(8, 8)));
    EXPECT_FALSE(JourFerieDansDomaine(*F.Base, 6, test::TBaseEssaiVide::Semaines(8, 8)));
    // Monday is a holiday in weeks 8 and 10, but Sunday only in week 10, as the October period
    // stops on Saturday.
    EXPECT_EQ(DomaineFerieDuJour(*F.Base, JourLundi, toutes, PremiereDate()),
              test::TBaseEssaiVide::SemainesDe({8, 10}));
    EXPECT_EQ(DomaineFerieDuJour(*F.Base, JourDimanche, toutes, PremiereDate()),
              test::TBaseEssaiVide::SemainesDe({10}));
    EXPECT_EQ(DomaineFerieDuJour(*F.Base, JourLundi, DomaineVide, PremiereDate()), DomaineVide);

    // A day outside the set of days: 0 even when it is a holiday.
    EXPECT_EQ(NombreSemainesOuJourEstFerie(*F.Base, JourLundi, toutes, JoursLundiAVendredi, PremiereDate()), 2u);
    // Sunday 8 November is a holiday, yet Sunday is missing from the Monday to Saturday set, so
    // nothing is counted.
    EXPECT_EQ(NombreSemainesOuJourEstFerie(*F.Base, JourDimanche, toutes, JoursLundiASamedi, PremiereDate()), 0u);
    TypeDomaine semaines = toutes;
    // Weeks 8 and 10 leave the set, which takes it from 52 weeks to 50.
    EXPECT_EQ(RetirerSemainesOuJourEstFerie(*F.Base, JourLundi, semaines, JoursLundiAVendredi, PremiereDate()), 2u);
    EXPECT_EQ(semaines.NombreSemaines(), 50u);
}

TEST_F(JoursFeries, UneSemaineAuMilieuDUnLongCongeCompteTousSesJoursOuvres)
{
    // Weeks 10 to 12 on holiday (Monday 2 to Sunday 22 November 2026), six working days a week.
    Ferie(11, 2, 11, 22);
    // These are the Monday and Tuesday of week 17, which begins 112 days after 31 August.
    Ferie(12, 21, 12, 22);
    // This end date lies after both holidays, so in the table of cases only the set of weeks
    // limits the count.
    const TDateTime fin = JourFeries(2027, 7, 1);
    struct Cas
    {
        TypeDomaine Semaines;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {test::TBaseEssaiVide::Semaines(10, 10), 6},
        // A holiday under way when the set begins still counts, week after week.
        {test::TBaseEssaiVide::Semaines(11, 11), 6},
        {test::TBaseEssaiVide::Semaines(12, 12), 6},
        {test::TBaseEssaiVide::Semaines(11, 17), 14},
        {test::TBaseEssaiVide::Semaines(13, 15), 0},
        {DomaineVide, 0},
    };
    // Weeks 11 to 17 give 14: six days in each of weeks 11 and 12, plus 21 and 22 December. With
    // the earlier end date used after the loop, the December holiday drops out and the three
    // November weeks give 18.
    for (const Cas& c : cas)
        EXPECT_EQ(NombreJoursOuvresFeriesSurDomaine(*F.Base, c.Semaines, fin, PremiereDate()), c.Attendu)
            << c.Semaines.EnChaine().toStdString();
    // The holidays starting after the end date are left out.
    EXPECT_EQ(NombreJoursOuvresFeriesSurDomaine(*F.Base, test::TBaseEssaiVide::Semaines(10, 17),
                                                JourFeries(2026, 12, 1), PremiereDate()),
              18u);
}

TEST_F(JoursFeries, LeParcoursDesJoursFeriesRemetLeCurseur)
{
    // The later holiday is created first, so a walk in order of creation would give a different
    // sequence from the date order expected below.
    const uint32_t a = Ferie(12, 21, 12, 31);
    const uint32_t b = Ferie(10, 19, 10, 30);
    TGestionCourant_* curseur = F.Base->XiJourFerie()->_Courant();
    curseur->Acceder(a);
    std::vector<uint32_t> vus;
    // Answering false each time lets the walk reach the end, and it then returns false itself.
    EXPECT_FALSE(ParcourirJoursFeriesPourMethode(*F.Base, nullptr, [&](void*) {
        vus.push_back(curseur->Numero());
        return false;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{b, a}));
    int n = 0;
    EXPECT_TRUE(ParcourirJoursFeries(
        *F.Base,
        [](void* p) {
            // The counter arrives through the untyped pointer, as the lambda captures nothing;
            // answering true stops the walk at the first holiday, so n ends at 1.
            ++*static_cast<int*>(p);
            return true;
        },
        &n));
    EXPECT_EQ(n, 1);
    // The second walk stopped on b, so finding a here shows that the cursor was put back after an
    // early stop as well.
    EXPECT_EQ(curseur->Numero(), a);
}

} // namespace
} // namespace orv
