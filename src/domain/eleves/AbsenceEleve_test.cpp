// The absences of the students: one end per student, the period queries (touching ends,
// enclosing periods, the per-student walk), the lookups by end and by template, and the
// references to students and templates.

#include "data/xi/ExceptionsXi.h"
#include "domain/eleves/Module.h"
#include "domain/testing/ElevesEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TTablesElevesEssai;
using Numeros = std::vector<uint32_t>;

// GoogleTest builds a new fixture for each test, so the absences, templates and extra students one
// test creates are not there in the next.
class AbsencesEleves : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The module is initialised before the first article is created; both students then exist
        // before any test body runs.
        InitialiserModule_domain_eleves();
        FLea = T.Eleve(QStringLiteral("Martin"), QStringLiteral("Léa"));
        FTom = T.Eleve(QStringLiteral("Durand"), QStringLiteral("Tom"));
    }

    // Creates a letter template with only its label set and returns its number, which the absences
    // then store in their template fields.
    uint32_t LettreType(const char* ALibelle)
    {
        TypeLettreType l;
        l.Libelle = QString::fromUtf8(ALibelle);
        return T.LettresTypes->CreerCS(l);
    }
    uint32_t SMSType(const char* ALibelle)
    {
        TypeSMSType s;
        s.Libelle = QString::fromUtf8(ALibelle);
        return T.SMSTypes.CreerCS(s);
    }

    TTablesElevesEssai T;
    uint32_t FLea = 0;
    uint32_t FTom = 0;
};

TEST_F(AbsencesEleves, UneSeuleAbsenceParEleveEtFin)
{
    // The arguments are the student, the start week and place, then the end week and place: here
    // week 3, places 10 to 12.
    const uint32_t a = T.Absence(FLea, 3, 10, 3, 12);
    // The start differs (place 11, not 10), so the refusal comes from the unique key made of
    // student, end week and end place. Overlap alone is not refused: the period test below stores
    // overlapping absences for one student.
    EXPECT_THROW(T.Absence(FLea, 3, 11, 3, 12), Exception) << "same student, same end";
    EXPECT_NE(T.Absence(FTom, 3, 11, 3, 12), 0u) << "another student may end there";
    EXPECT_EQ(T.Absences->NumeroArticleDEleveSemaineEtPlaceFin(FLea, 3, 12), a);
    // Place 11 lies inside the absence 10 to 12, but the lookup matches the exact end only.
    EXPECT_EQ(T.Absences->NumeroArticleDEleveSemaineEtPlaceFin(FLea, 3, 11), 0u);
    const uint32_t sansAbsence = T.Eleve(QStringLiteral("Petit"), QStringLiteral("Paul"));
    EXPECT_EQ(T.Absences->NumeroArticleDEleveSemaineEtPlaceFin(sansAbsence, 3, 12), 0u);
}

TEST_F(AbsencesEleves, NumerosParEleveDansLOrdreDeLaFin)
{
    // Created out of order on purpose: the ends are 9/4, 2/40 and 5/1, so a result in creation
    // order would fail the comparison below.
    const uint32_t tard = T.Absence(FLea, 9, 0, 9, 4);
    const uint32_t tot = T.Absence(FLea, 2, 0, 2, 40);
    const uint32_t milieu = T.Absence(FLea, 2, 41, 5, 1);
    // Tom's absence ends at 1/1, before all of Léa's, and would come first if the student were not
    // part of the search.
    T.Absence(FTom, 1, 0, 1, 1);
    EXPECT_EQ(T.Absences->NumerosArticlesDEleveNumero(FLea), Numeros({tot, milieu, tard}));
    EXPECT_TRUE(T.Absences->NumerosArticlesDEleveNumero(999).empty());
}

TEST_F(AbsencesEleves, AbsencesDUnEleveSurUnePeriode)
{
    // The period queried: week 4 place 10 to week 4 place 20.
    struct Cas
    {
        const char* nom;
        uint32_t semaineDebut, placeDebut, semaineFin, placeFin;
        bool rendue;
    };
    // An absence is returned when it starts at or before 4/20 and ends at or after 4/10, the week
    // being compared before the place. So 3/60 is before 4/10 although 60 exceeds 10, and 5/1 is
    // after 4/20 although 1 is below 20. All the ends differ, as the unique key requires for a
    // single student.
    const Cas cas[] = {
        {"finit sur la première place", 4, 2, 4, 10, true},
        {"finit une place avant", 4, 1, 4, 9, false},
        {"commence sur la dernière place", 4, 20, 4, 30, true},
        {"commence une place après", 4, 21, 4, 31, false},
        {"englobe la période", 3, 0, 5, 0, true},
        {"à l'intérieur", 4, 12, 4, 13, true},
        {"semaine précédente, place plus haute", 3, 50, 3, 60, false},
        {"semaine suivante, place plus basse", 5, 1, 5, 2, false},
    };
    // Filled in table order: 0 ends at 4/10, 1 at 4/30, 2 at 5/0 and 3 at 4/13, hence the order 0,
    // 3, 1, 2 expected below.
    std::vector<uint32_t> attendues;
    for (const Cas& c : cas) {
        const uint32_t a = T.Absence(FLea, c.semaineDebut, c.placeDebut, c.semaineFin, c.placeFin);
        if (c.rendue)
            attendues.push_back(a);
    }
    // Tom's absences overlap the period too, and come after Léa's in the walk.
    const uint32_t tomDedans = T.Absence(FTom, 4, 15, 4, 16);
    const uint32_t tomEnglobe = T.Absence(FTom, 1, 0, 9, 0);

    // In the order of their ends: 4/10, 4/13, 4/30, 5/0.
    const Numeros deLea = T.Absences->NumerosAbsenceEleveParEleveEtPeriode(FLea, 4, 10, 4, 20);
    EXPECT_EQ(deLea, Numeros({attendues[0], attendues[3], attendues[1], attendues[2]}));

    EXPECT_EQ(T.Absences->NumerosAbsenceEleveParEleveEtPeriode(FTom, 4, 10, 4, 20), Numeros({tomDedans, tomEnglobe}));

    // Every student's, by end then number.
    const Numeros tous = T.Absences->NumerosAbsenceEleveSurPeriode(4, 10, 4, 20);
    // Tom's end at 4/16 falls between Léa's 4/13 and 4/30, and his 9/0 closes the list: the
    // students are interleaved by end, not grouped.
    EXPECT_EQ(tous, Numeros({attendues[0], attendues[3], tomDedans, attendues[1], attendues[2], tomEnglobe}));

    // An unknown student gives an empty list, not an exception.
    EXPECT_TRUE(T.Absences->NumerosAbsenceEleveParEleveEtPeriode(999, 4, 10, 4, 20).empty());
}

// With the period 5/10 to 4/20, an absence must start by 4/20 and end no earlier than 5/10. Only
// 4/0 to 6/0 does both: 4/0 to 4/5 ends too early, and 5/1 to 5/2 fails on both sides.
TEST_F(AbsencesEleves, PeriodeInverseeNonRejetee)
{
    // Start after end: those starting at or before the end and finishing at or after the start.
    const uint32_t couvre = T.Absence(FLea, 4, 0, 6, 0);
    T.Absence(FLea, 4, 0, 4, 5);
    T.Absence(FLea, 5, 1, 5, 2);
    EXPECT_EQ(T.Absences->NumerosAbsenceEleveParEleveEtPeriode(FLea, 5, 10, 4, 20), Numeros({couvre}));
    EXPECT_EQ(T.Absences->NumerosAbsenceEleveSurPeriode(5, 10, 4, 20), Numeros({couvre}));
}

TEST_F(AbsencesEleves, UsageDesModelesParLEleveEtLesResponsables)
{
    const uint32_t lettreEleve = LettreType("Absence élève");
    const uint32_t lettreParents = LettreType("Absence parents");
    const uint32_t lettreLibre = LettreType("Inutilisée");
    const uint32_t smsEleve = SMSType("SMS élève");
    const uint32_t smsParents = SMSType("SMS parents");
    const uint32_t smsLibre = SMSType("SMS inutilisé");

    // Each absence names templates for one recipient only and leaves the other two fields at 0, so
    // a usage check that looked at a single field would miss one of them.
    TypeAbsenceEleve a;
    a.NumeroEleve = FLea;
    a.SemaineDebut = a.SemaineFin = 2;
    a.NumeroLettreTypeEleve = lettreEleve;
    a.NumeroSMSTypeEleve = smsEleve;
    const uint32_t premiere = T.Absences->CreerCS(a);
    // Weeks and places stay at 0; the end 0/0 is accepted, and the key differs from the first
    // absence's by its student.
    TypeAbsenceEleve b;
    b.NumeroEleve = FTom;
    b.NumeroLettreTypeResponsable = lettreParents;
    b.NumeroSMSTypeResponsable = smsParents;
    const uint32_t seconde = T.Absences->CreerCS(b);

    struct Cas
    {
        const char* nom;
        bool obtenu;
        bool attendu;
    };
    const Cas cas[] = {
        {"lettre pour l'élève", T.Absences->AuMoinsUneAbsenceRefereLaLettreTypeNumero(lettreEleve), true},
        {"lettre pour les seuls responsables", T.Absences->AuMoinsUneAbsenceRefereLaLettreTypeNumero(lettreParents),
         true},
        {"lettre inutilisée", T.Absences->AuMoinsUneAbsenceRefereLaLettreTypeNumero(lettreLibre), false},
        {"SMS pour l'élève", T.Absences->AuMoinsUneAbsenceRefereLeSMSTypeNumero(smsEleve), true},
        {"SMS pour les seuls responsables", T.Absences->AuMoinsUneAbsenceRefereLeSMSTypeNumero(smsParents), true},
        {"SMS inutilisé", T.Absences->AuMoinsUneAbsenceRefereLeSMSTypeNumero(smsLibre), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.obtenu, c.attendu) << c.nom;

    EXPECT_EQ(T.Absences->NumerosArticlesDeLettreTypeEleveNumero(lettreEleve), Numeros({premiere}));
    EXPECT_EQ(T.Absences->NumerosArticlesDeLettreTypeResponsableNumero(lettreParents), Numeros({seconde}));
    EXPECT_EQ(T.Absences->NumerosArticlesDeSMSTypeEleveNumero(smsEleve), Numeros({premiere}));
    EXPECT_EQ(T.Absences->NumerosArticlesDeSMSTypeResponsableNumero(smsParents), Numeros({seconde}));

    // A template still named cannot go; a free one can.
    EXPECT_THROW(T.LettresTypes->DetruireCS(lettreParents), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(T.SMSTypes.DetruireCS(smsEleve), EExceptionReferencementArticleSurSuppression);
    // No exception is expected here, so one would fail the test.
    T.LettresTypes->DetruireCS(lettreLibre);
}

TEST_F(AbsencesEleves, ReferencesVerifiees)
{
    EXPECT_THROW(T.Absence(0, 1, 0, 1, 1), EExceptionReferencementInvalide) << "an absence needs a student";
    EXPECT_THROW(T.Absence(999, 1, 0, 1, 1), EExceptionReferencementInvalide);
    // The student is valid, which leaves template 42 as the only reason for a refusal.
    TypeAbsenceEleve a;
    a.NumeroEleve = FLea;
    a.NumeroSMSTypeResponsable = 42;
    EXPECT_THROW(T.Absences->CreerCS(a), EExceptionReferencementInvalide);
    // The three refused creations must leave no article behind.
    EXPECT_EQ(T.Absences->NombreArticles(), 0u);

    T.Absence(FLea, 1, 0, 1, 1);
    EXPECT_THROW(T.Eleves->DetruireCS(FLea), EExceptionReferencementArticleSurSuppression)
        << "a student with absences stays";
    // Tom has no absence, so nothing holds him back.
    T.Eleves->DetruireCS(FTom);
}

} // namespace
} // namespace orv
