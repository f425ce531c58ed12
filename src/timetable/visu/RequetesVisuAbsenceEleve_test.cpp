/*
 * Checks the absence lists, the hours and the missed subjects on a small timetable with one
 * student, one class and two weekly courses. The fixture builds the data again for each test, and
 * the helpers create subjects, courses and absences in it. Dates and hours in the expected texts
 * follow from the grid: week 2 starts on 7 September, and place 4 of a day is 10h00.
 */
#include "timetable/visu/RequetesVisuAbsenceEleve.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/eleves/Module.h"
#include "domain/matieres/Matiere.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/testing/RequetesEssai.h"
#include "timetable/visu/RequetesVisuMatiere.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using B = TBaseRequetesEssai;

// Léa in 6A all year; weeks 1-20: Maths on Mondays 8h-10h (places 0-3), English on Tuesdays
// 8h-9h (places 20-21). The grid starts on Monday 31 August 2026, 2 places an hour from 8h00.
class VisuAbsences : public ::testing::Test
{
protected:
    // The translations must load before any text is asked for; ASSERT_TRUE stops the set-up if
    // they do not. The class and the student come before the courses, which are linked to the
    // class.
    void SetUp() override
    {
        InitialiserModule_domain_eleves();
        ASSERT_TRUE(Traductions.Charger(TraductionsJours()));
        Classe = b.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        Lea = b.Eleve(QStringLiteral("Martin"));
        b.Sejour(Lea, Classe);
        Maths = Matiere(QStringLiteral("Maths"));
        Anglais = Matiere(QStringLiteral("Anglais"));
        CoursDe(Maths, Lundi, 4);
        CoursDe(Anglais, Mardi, 2);
    }
    uint32_t Matiere(const QString& ALibelle)
    {
        TypeMatiere m;
        b.C.Matieres->InitialiserArticle(m);
        m.Libelle = ALibelle;
        return b.C.Matieres->CreerCS(m);
    }
    // Places the course first, then reads its record back to set the subject, and last links it to
    // the class for the same weeks 1 to 20. The student is never linked directly: the stay in the
    // class leads to the courses.
    uint32_t CoursDe(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree)
    {
        const uint32_t c = b.CoursPlace(APlace, ADuree, B::Semaines(1, 20));
        TypeCours cours = b.C.Cours->Get(c);
        cours.NumeroMatiere = AMatiere;
        b.C.Cours->ModifierCS(c, cours);
        b.Lier(c, Classe, B::Semaines(1, 20));
        return c;
    }
    // APlaceFin is the last place covered, not the one after it: Monday to Lundi + 3 is four
    // places, shown as 8h00 to 10h00.
    uint32_t Absence(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin,
                     bool AReglee = false)
    {
        const uint32_t a = b.E.Absence(Lea, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
        TypeAbsenceEleve absence = b.E.Absences->Get(a);
        absence.Reglee = AReglee;
        b.E.Absences->ModifierCS(a, absence);
        return a;
    }
    QString Liste(const std::vector<uint32_t>& AAbsences, TypeListingAbsence AListing = TypeListingAbsence::LA_Toutes)
    {
        // The old text must not survive the call, which shows that the result is replaced and not
        // appended to.
        QString texte = QStringLiteral("ancien");
        Visu.ListerAbsencesNumeros(AAbsences, AListing, texte);
        return texte;
    }
    QString Matieres(uint32_t AAbsence)
    {
        QString texte = QStringLiteral("ancien");
        Visu.ListerMatieresAbsenceNumero(AAbsence, texte);
        return texte;
    }

    TTraductionsEssai Traductions;
    // Declared before the two members below, which are built from its tables; members are
    // initialised in the order of declaration.
    B b;
    TRequetesVisuMatiere VisuMatiere{b.C.Matieres.get()};
    TRequetesVisuAbsenceEleve Visu{b.E.Absences.get(),      b.C.Cours.get(), b.RequetesElevesCours.get(),
                                   b.RequetesSeance.get(), &VisuMatiere,    b.C.Temps.get()};
    uint32_t Classe = 0, Lea = 0, Maths = 0, Anglais = 0;
};

} // namespace

TEST_F(VisuAbsences, LignesDAbsences)
{
    // Monday of week 2, 8h-10h: the Maths course.
    const uint32_t lundi = Absence(2, Lundi, 2, Lundi + 3);
    // Saturday of week 3 (justified): no course.
    const uint32_t samedi = Absence(3, Samedi, 3, Samedi + 1, true);
    // Mondays and Tuesdays of weeks 5 to 14: 10 x 2h + 10 x 1h.
    const uint32_t longue = Absence(5, Lundi, 14, Mardi + 19);
    // The line ends with a stop because it has course time; the Saturday line below has none and
    // ends at its interval.
    const QString ligneLundi = QStringLiteral("\r\n - le 07/09 de 8h00 à 10h00, soit 2h00 de cours.");
    const QString ligneSamedi = QStringLiteral("\r\n - le 19/09 de 8h00 à 9h00");
    // Ten Mondays of 2h and ten Tuesdays of 1h make 30h. Week 14 starts on 30 November, so its
    // Tuesday is 1 December.
    const QString ligneLongue = QStringLiteral("\r\n - du 28/09 à 8h00 au 01/12 à 18h00, soit 30h00 de cours.");
    const QString aucune = QStringLiteral("\r\nAucune absence");
    struct Cas
    {
        const char* Quoi;
        std::vector<uint32_t> Absences;
        TypeListingAbsence Listing;
        QString Attendu;
    };
    // 999 matches no absence and is skipped without disturbing the others. The "Aucune absence"
    // text is expected for an empty table, for unknown numbers and when the filter keeps nothing.
    const Cas cas[] = {
        {"given out of order, listed by start", {longue, 999, samedi, lundi}, TypeListingAbsence::LA_Toutes,
         ligneLundi + ligneSamedi + ligneLongue},
        {"justified only", {longue, samedi, lundi}, TypeListingAbsence::LA_Justifiees, ligneSamedi},
        {"unjustified only", {samedi, lundi, longue}, TypeListingAbsence::LA_Injustifiees, ligneLundi + ligneLongue},
        {"no justified among them", {lundi, longue}, TypeListingAbsence::LA_Justifiees, aucune},
        {"nothing given", {}, TypeListingAbsence::LA_Toutes, aucune},
        {"unknown numbers", {999}, TypeListingAbsence::LA_Toutes, aucune},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Liste(c.Absences, c.Listing), c.Attendu) << c.Quoi;

    EXPECT_EQ(Visu.StrHeuresAbsence(longue), QStringLiteral("soit 30h00 de cours")) << "no reduction to a day";
    EXPECT_EQ(Visu.StrHeuresAbsence(samedi), QString());
    // Unlike the list, which skips an unknown number, asking for its hours directly throws.
    EXPECT_THROW((void)Visu.StrHeuresAbsence(999), EExceptionArticleInexistant);
}

TEST_F(VisuAbsences, HeuresEnMinutes)
{
    // Half an hour of the Maths course (9h30-10h00), and 1h30 of Maths with the English hour.
    EXPECT_EQ(Visu.StrHeuresAbsence(Absence(2, Lundi + 3, 2, Lundi + 10)), QStringLiteral("soit 0h30 de cours"));
    // Monday places 1 to 3 are 1h30 of Maths, and Tuesday's two places add 1h.
    EXPECT_EQ(Visu.StrHeuresAbsence(Absence(3, Lundi + 1, 3, Mardi + 5)), QStringLiteral("soit 2h30 de cours"));
}

TEST_F(VisuAbsences, MatieresManquees)
{
    // A second Maths course on Wednesdays, 8h-9h.
    CoursDe(Maths, Mercredi, 2);
    struct Cas
    {
        const char* Quoi;
        uint32_t Absence;
        const char* Attendu;
    };
    // The rows sit on the edges of the overlap test. Lundi + 4 is the first place after Monday's
    // course, so Maths is not met, whereas ending on Mardi itself meets the English course that
    // starts there. Over two weeks, Wednesday of week 5 and Monday of week 6 give Maths once each.
    // An end before the start must give no subject.
    const Cas cas[] = {
        {"Monday to Wednesday: Maths twice", Absence(2, Lundi + 2, 2, Mercredi + 1), "Anglais, Maths, Maths"},
        {"from the end of Monday's course: not met", Absence(3, Lundi + 4, 3, Mardi), "Anglais"},
        {"to the first place of Tuesday's course", Absence(4, Lundi + 19, 4, Mardi), "Anglais"},
        {"over two weeks", Absence(5, Mercredi, 6, Lundi + 1), "Maths, Maths"},
        {"a Saturday", Absence(7, Samedi, 7, Samedi + 19), ""},
        {"end before start", Absence(9, Lundi, 8, Mardi), ""},
        {"unknown absence", 999, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Matieres(c.Absence), QString::fromUtf8(c.Attendu)) << c.Quoi;
}
