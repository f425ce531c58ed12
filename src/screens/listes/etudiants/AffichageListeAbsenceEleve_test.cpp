/*
 * Exercises the list of absences and the list beside the monthly grid against a small in-memory
 * world of students, rubrics, templates and hours. A test alters the world, fills a list with
 * Initialiser or refreshes it with MettreAJourLignes, then compares the visible lines, written as
 * short tags, with the expected order. Changes to the world reach a list through those calls, so
 * the order of world change, refresh and check matters. The selection and the edit mode are
 * followed across such refreshes, since both have to survive a row that moves, appears or goes.
 */
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"

#include "runtime/testing/TraductionsEssai.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using ColA = TypeColonneAbsenceEleve;
using ColG = TypeColonneGrilleAbsenceEleve;
using Impression = TAffichageListeAbsenceEleve::TypeAbsencePourImpression;
using VA = std::vector<uint32_t>;
using VT = std::vector<QString>;

// Adds the weeks one by one to a domain that starts empty. The cases that want no week at all use
// DomaineVide instead.
TypeDomaine SemainesAbsences(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

// Five students, the family of the student lists (Sciences 11, Arts 12), absences over weeks 1
// to 3 with and without templates:
//   A1 Martin (Sciences)       week 1, not justified, letters Convocation / Avis
//   A2 Martin                  week 2, justified
//   A3 Bernard (Sciences, Arts) week 1, justified, SMS Rappel for the student
//   A4 Dupont Zoé (no rubric)   week 3, not justified, SMS Alerte for the parents
//   A5 Petit (not extracted)   week 2, not justified
//   A6 Dupont Anna (Arts), hidden by the user's filtering, week 3, not justified
class ListeAbsencesEssai : public ::testing::Test
{
protected:
    // Sets up the world before a test creates its own list. The absences come after the students
    // because AjouterAbsence takes the student's number, and the A1 to A6 numbers are kept so that
    // the tests can change a given absence later.
    ListeAbsencesEssai()
    {
        Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}});
        Martin = Eleve("Martin", "Léa", {11});
        Bernard = Eleve("Bernard", "Hugo", {11, 12});
        DupontZ = Eleve("Dupont", "Zoé", {});
        Petit = Eleve("Petit", "Marc", {});
        Monde.Eleves[Petit].Eleve.EstExtrait = false;
        DupontA = Eleve("Dupont", "Anna", {12});
        Monde.Eleves[DupontA].FiltrageVisible = false;
        Monde.SousFamilles = {{11, QStringLiteral("Sciences")}, {12, QStringLiteral("Arts")}};
        // All three headings start unfolded, rubric 0 included, so the rows of the rubric mode are
        // visible unless a test folds one.
        Monde.Deployees = {0, 11, 12};
        Monde.Lettres = {{1, QStringLiteral("Convocation")}, {2, QStringLiteral("Avis")}};
        Monde.SMS = {{1, QStringLiteral("Rappel")}, {2, QStringLiteral("Alerte")}};
        A1 = Monde.AjouterAbsence(Martin, 1, 0, 3);
        Monde.Absences[A1].NumeroLettreTypeEleve = 1;
        Monde.Absences[A1].NumeroLettreTypeResponsable = 2;
        A2 = Monde.AjouterAbsence(Martin, 2, 0, 3, true);
        A3 = Monde.AjouterAbsence(Bernard, 1, 4, 6, true);
        // A3 has a template for the student alone and A4 one for the parents alone. Together they
        // check that either recipient is enough for an absence to count as having an SMS.
        Monde.Absences[A3].NumeroSMSTypeEleve = 1;
        A4 = Monde.AjouterAbsence(DupontZ, 3, 0, 1);
        Monde.Absences[A4].NumeroSMSTypeResponsable = 2;
        A5 = Monde.AjouterAbsence(Petit, 2, 0, 1);
        A6 = Monde.AjouterAbsence(DupontA, 3, 2, 5);
    }
    // Adds a student with the given rubrics and returns the number under which the world keeps it.
    // The names go through UTF-8 so that accents such as those of Léa and Zoé are read correctly.
    uint32_t Eleve(const char* ANom, const char* APrenom, std::vector<uint32_t> ASousFamilles)
    {
        const uint32_t e = Monde.AjouterEleve(QString::fromUtf8(ANom), QString::fromUtf8(APrenom));
        Monde.Eleves[e].SousFamilles = std::move(ASousFamilles);
        return e;
    }
    // "#<rubric>" for a heading, "A<absence>" otherwise.
    template <class L>
    static VT Lignes(L& AListe)
    {
        // Ranks start at 1 and cover the visible lines, so a row under a folded heading does not
        // appear in the result. The row type is taken from the list, which lets both kinds of list
        // share this helper.
        VT r;
        for (uint32_t rang = 1; rang <= AListe.NombreArticlesVisibles(); ++rang) {
            typename L::T l;
            AListe.GetElementDeRang(rang, false, l);
            // A student in two rubrics gives the same tag twice: Bernard's absence shows as "A3"
            // under #12 and again under #11.
            r.push_back(l.FNiveauCumul == NiveauEnteteRubrique ? QStringLiteral("#%1").arg(l.FNumeroRubrique)
                                                              : QStringLiteral("A%1").arg(l.Numero));
        }
        return r;
    }
    static VT T_(std::initializer_list<const char*> ATextes)
    {
        VT r;
        for (const char* t : ATextes)
            r.push_back(QString::fromUtf8(t));
        return r;
    }

    // The weeks that hold the six absences; a test that wants fewer builds its own domain.
    const TypeDomaine Semaines = SemainesAbsences({1, 2, 3});
    const TEnsembleColonnesLignes Visibles{ColA::ColAbsenceEleveEtudiant, ColA::ColAbsenceEleveHCours,
                                           ColA::ColAbsenceEleveCourrier, ColA::ColAbsenceEleveSms,
                                           ColA::ColAbsenceEleveJustif};
    test::TTraductionsEssai Traductions;
    test::TMondeListesEtudiantsEssai Monde;
    // 0 serves as "no student" in the calls to Initialiser below, where it lists the absences of
    // all the students instead of those of one.
    uint32_t Martin = 0, Bernard = 0, DupontZ = 0, Petit = 0, DupontA = 0;
    uint32_t A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0, A6 = 0;
};

// Checks the template names in the cells and the longer hints. With no name for either recipient
// the cell reads "Aucun" and the hint invites a choice; with "A" and "B" the cell joins them as
// "A, B" while the hint says which recipient each is for. The name " A " loses its spaces in both.
TEST_F(ListeAbsencesEssai, TextesDesModelesEtBulles)
{
    const struct
    {
        const char *Eleve, *Parents;
        const char *Cellule, *BulleLettre, *BulleSMS;
    } cas[] = {
        {"", "", "Aucun", "Sélectionner la lettre type à envoyer", "Sélectionner le SMS type à envoyer"},
        {"A", "B", "A, B", "A (modèle Etudiant), B (modèle Parents)", "A (modèle Etudiant), B (modèle Parents)"},
        {"", "B", "B", "B (modèle Parents)", "B (modèle Parents)"},
        {" A ", "", "A", "A (modèle Etudiant)", "A (modèle Etudiant)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cellule);
        // Template 1 is the student's and template 2 the parents'. Letters and SMS share the same
        // names, so one expected cell serves both columns.
        Monde.Lettres = {{1, QString::fromUtf8(c.Eleve)}, {2, QString::fromUtf8(c.Parents)}};
        Monde.SMS = Monde.Lettres;
        for (uint32_t a : {A1, A2, A3, A4}) {
            TypeAbsenceEleve& absence = Monde.Absences[a];
            absence.NumeroLettreTypeEleve = absence.NumeroSMSTypeEleve = 1;
            absence.NumeroLettreTypeResponsable = absence.NumeroSMSTypeResponsable = 2;
        }
        // A new list is made for each case, after the names have changed, so no text computed for
        // the previous case can be found in its rows.
        TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveEtudiant, Visibles);
        liste.Initialiser(Semaines, 0, 19, ColA::ColAbsenceEleveEtudiant, Martin, false, 0, Impression::Indifferent);
        ASSERT_EQ(Lignes(liste), T_({"A1", "A2"}));
        TypeAffichageListeAbsenceEleve l;
        // An assertion that stops the test: without a row, the texts compared next would be those
        // of an empty record.
        ASSERT_TRUE(liste.GetElementDeRang(1, true, l));
        EXPECT_EQ(l.ChaineLettres, QString::fromUtf8(c.Cellule));
        EXPECT_EQ(l.ChaineSMS, QString::fromUtf8(c.Cellule));
        EXPECT_TRUE(liste.AutoriserHint(QStringLiteral("ColAbsenceEleveCourrier"), 1));
        EXPECT_FALSE(liste.AutoriserHint(QStringLiteral("ColAbsenceEleveJustif"), 1));
        EXPECT_EQ(liste.GetHint(QStringLiteral("ColAbsenceEleveCourrier"), 1), QString::fromUtf8(c.BulleLettre));
        EXPECT_EQ(liste.GetHint(QStringLiteral("ColAbsenceEleveSms"), 1), QString::fromUtf8(c.BulleSMS));
        EXPECT_TRUE(liste.GetHint(QStringLiteral("ColAbsenceEleveJustif"), 1).isEmpty());
        // Martin has two lines, so rank 9 is past the end and must give an empty hint.
        EXPECT_TRUE(liste.GetHint(QStringLiteral("ColAbsenceEleveSms"), 9).isEmpty());

        // The grid's list says the same.
        TAffichageListeGrilleAbsenceEleve grille(Monde, ColG::ColGrilleAbsenceEleveDateHeur,
                                                 {ColG::ColGrilleAbsenceEleveCourrier});
        grille.Initialiser({Martin}, 1, 0, 3, 19);
        // The SMS hint is asked for although the set given to the constructor names the letter
        // column alone: the hint does not depend on the column being in that set.
        EXPECT_EQ(grille.GetHint(QStringLiteral("ColGrilleAbsenceEleveSms"), 1), QString::fromUtf8(c.BulleSMS));
        TypeAffichageListeGrilleAbsenceEleve g;
        ASSERT_TRUE(grille.GetElementDeRang(1, true, g));
        EXPECT_EQ(g.ChaineLettres, QString::fromUtf8(c.Cellule));
    }
}

// Checks how durations are written. 1.5 hours gives "01h30", and 27 hours gives "27h00" rather
// than starting again from zero after a day. No hours at all shows as a dash in the list but as
// "00h00" in the grid's list.
TEST_F(ListeAbsencesEssai, HeuresManquees)
{
    const struct
    {
        double Heures;
        const char *Liste, *Grille;
    } cas[] = {
        {0, "    -", "00h00"},
        {1.5, "01h30", "01h30"},
        {27, "27h00", "27h00"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Liste);
        // A TDateTime counts in days, hence the division by 24: 27 hours are stored as 1.125. The
        // first value is for the hours of courses, the second for the other hours column, and both
        // get the same one here.
        Monde.Heures[A1] = {TDateTime(c.Heures / 24.0), TDateTime(c.Heures / 24.0)};
        TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveHCours, Visibles);
        liste.Initialiser(Semaines, 0, 19, ColA::ColAbsenceEleveDateEtHeure, Martin, false, 0, Impression::Indifferent);
        TypeAffichageListeAbsenceEleve l;
        // The rank is looked up from the absence number, so the check does not depend on where the
        // sort puts A1.
        ASSERT_TRUE(liste.GetElementDeRang(liste.RangDuNumero(A1), true, l));
        EXPECT_EQ(l.StrHCours, QString::fromUtf8(c.Liste));
        EXPECT_EQ(l.StrHOblig, QString::fromUtf8(c.Liste));
        TAffichageListeGrilleAbsenceEleve grille(Monde, ColG::ColGrilleAbsenceEleveHOblig, {});
        grille.Initialiser({Martin}, 1, 0, 3, 19);
        TypeAffichageListeGrilleAbsenceEleve g;
        ASSERT_TRUE(grille.GetElementDeRang(grille.RangDuNumero(A1), false, g));
        EXPECT_EQ(g.StrHCours, QString::fromUtf8(c.Grille));
    }
    // The hours are asked once per row.
    Monde.HeuresDemandees = 0;
    TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveHCours, Visibles);
    liste.Initialiser(Semaines, 0, 19, ColA::ColAbsenceEleveHCours, Martin, false, 0, Impression::Indifferent);
    TypeAffichageListeAbsenceEleve l;
    // Sorting by hours needs the value of both rows, which accounts for the two requests. Reading
    // the first row twice must add none.
    liste.GetElementDeRang(1, true, l);
    liste.GetElementDeRang(1, true, l);
    EXPECT_EQ(Monde.HeuresDemandees, 2u) << "one per absence of Martin";
}

// Checks which absences are listed and in what order. In plain mode, asking for the absences not
// justified leaves A4, A1 and A5: A2 and A3 are justified and A6 is filtered out. In rubric mode
// Arts (12) comes before Sciences (11) because headings follow their labels, and A3 stands under
// both since Bernard belongs to both. Without weeks there are no headings either.
TEST_F(ListeAbsencesEssai, ChoixDesAbsences)
{
    const struct
    {
        bool ParCumul;
        Impression Type;
        TypeDomaine Semaines;
        VT Attendu;
    } cas[] = {
        // Plain mode: by student name; Dupont Anna filtered out; Petit listed (extraction not tested).
        {false, Impression::Indifferent, SemainesAbsences({1, 2, 3}), T_({"A3", "A4", "A1", "A2", "A5"})},
        {false, Impression::NonJustifiee, SemainesAbsences({1, 2, 3}), T_({"A4", "A1", "A5"})},
        {false, Impression::Justifiee, SemainesAbsences({1, 2, 3}), T_({"A3", "A2"})},
        {false, Impression::Indifferent, SemainesAbsences({3}), T_({"A4"})},
        {false, Impression::Indifferent, DomaineVide, T_({})},
        // Rubric mode: every absence of an extracted, visualisable student, whatever the
        // justification and the filtering; rubric 0 last.
        {true, Impression::NonJustifiee, SemainesAbsences({1, 2, 3}),
         T_({"#12", "A3", "A6", "#11", "A3", "A1", "A2", "#0", "A4"})},
        {true, Impression::Indifferent, DomaineVide, T_({})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Attendu.size());
        TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveBidon, Visibles);
        // The sort column given here is the one that counts: the constructor received another, and
        // the lines still come by student name.
        liste.Initialiser(c.Semaines, 0, 19, ColA::ColAbsenceEleveEtudiant, 0, c.ParCumul, 77, c.Type);
        EXPECT_EQ(Lignes(liste), c.Attendu);
        EXPECT_EQ(liste.AffichageParCumul(), c.ParCumul);
    }
}

// Follows one absence through a change of rubric, a deletion and a creation, in rubric mode with
// one heading folded from the start.
TEST_F(ListeAbsencesEssai, UnEleveQuiChangeDeRubriqueGardeSonAbsenceSelectionnee)
{
    // Set before the list is filled, because headings take their folded state from the world when
    // they are made.
    Monde.Deployees = {0, 11};
    TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveDateEtHeure, Visibles);
    liste.Initialiser(Semaines, 0, 19, ColA::ColAbsenceEleveDateEtHeure, 0, true, 77, Impression::Indifferent);
    // Arts folded; Sciences: Bernard's A3 and Martin's A1 (week 1), A2 (week 2).
    EXPECT_EQ(Lignes(liste), T_({"#12", "#11", "A1", "A3", "A2", "#0", "A4"}));
    liste.SetSelectionSelonAbsenceEleves({A4});
    // Dupont Zoé moves to Arts: her row follows, rubric 0 loses its heading, Arts unfolds.
    Monde.Eleves[DupontZ].SousFamilles = {12};
    // The refresh is given the absence, not the student. From it the list must find the rubrics
    // again, add the row under Arts, and drop the one under rubric 0 together with its heading,
    // which has no other row.
    liste.MettreAJourLignes({A4});
    EXPECT_EQ(Lignes(liste), T_({"#12", "A3", "A4", "A6", "#11", "A1", "A3", "A2"}));
    EXPECT_EQ(liste.GetAbsenceElevesSelectionnees(), (VA{A4}));
    // A4 is now the third visible line, after the heading #12 and A3. Arts had to unfold,
    // otherwise the selected row would be hidden.
    EXPECT_EQ(liste.GetSelection(), (VA{3}));
    EXPECT_TRUE(Monde.Deployees.count(12));
    EXPECT_FALSE(Monde.Deployees.count(0)) << "the heading removed leaves the unfolded set";

    // An absence deleted loses its rows and leaves the selection.
    Monde.Absences.erase(A4);
    // A number the world no longer knows is a valid argument: it is how a deletion is announced to
    // the list.
    liste.MettreAJourLignes({A4});
    EXPECT_EQ(Lignes(liste), T_({"#12", "A3", "A6", "#11", "A1", "A3", "A2"}));
    EXPECT_EQ(liste.NombreAbsenceElevesSelectionnees(), 0u);
    // 0 means that no absence is selected.
    EXPECT_EQ(liste.NumeroPremiereAbsenceEleveSelectionnee(), 0u);
    // A new absence gets its rows.
    const uint32_t a7 = Monde.AjouterAbsence(Martin, 3, 0, 1);
    liste.MettreAJourLignes({a7});
    // Martin belongs to Sciences alone, so the new absence gets a single row, last there because
    // it falls in week 3.
    EXPECT_EQ(Lignes(liste), T_({"#12", "A3", "A6", "#11", "A1", "A3", "A2", "A7"}));
}

// Checks that rows keep their places while the user edits the very column they are sorted by, and
// take their new ones when the mode is left.
TEST_F(ListeAbsencesEssai, LeModeEditionFigeLOrdre)
{
    TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveJustif, Visibles);
    liste.Initialiser(Semaines, 0, 19, ColA::ColAbsenceEleveJustif, 0, false, 0, Impression::Indifferent);
    // "Non" before "Oui", then by student.
    EXPECT_EQ(Lignes(liste), T_({"A4", "A1", "A5", "A3", "A2"}));
    liste.SetModeEdition(true);
    Monde.Absences[A4].Reglee = true;
    // A4 is now justified and would belong between A3 and A2, the names being Bernard, Dupont,
    // Martin. The edit mode holds it at the top.
    liste.MettreAJourLignes({A4});
    EXPECT_EQ(Lignes(liste), T_({"A4", "A1", "A5", "A3", "A2"}));
    // Leaving the mode sorts again by itself; no other refresh is asked for.
    liste.SetModeEdition(false);
    EXPECT_EQ(Lignes(liste), T_({"A1", "A5", "A3", "A4", "A2"}));
    // The absences come back in the order they were created, not in display order, and A6 is
    // missing because the filtering hides it.
    EXPECT_EQ(liste.GetAbsencesAffichees(), (VA{A1, A2, A3, A4, A5}));
}

// Checks the questions put to the selection before sending anything. With A4 and A2 selected, A4
// supplies the absence not justified and the SMS, A2 the justified one, and neither has a letter.
TEST_F(ListeAbsencesEssai, QuestionsAvantLesCourriersEtSMS)
{
    const struct
    {
        VA Selection;
        bool Justifie, NonJustifie, Lettre, SMS;
    } cas[] = {
        {{}, false, false, false, false},
        {{A1}, false, true, true, false},
        {{A2}, true, false, false, false},
        {{A3}, true, false, false, true},
        {{A4, A2}, true, true, false, true},
        {{A1, A3}, true, true, true, true},
    };
    TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveEtudiant, Visibles);
    liste.Initialiser(Semaines, 0, 19, ColA::ColAbsenceEleveEtudiant, 0, false, 0, Impression::Indifferent);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Selection.size());
        // Each call replaces the previous selection: after A1, selecting A2 must no longer report
        // an absence that is not justified.
        liste.SetSelectionSelonAbsenceEleves(c.Selection);
        EXPECT_EQ(liste.AuMoinsUnEltSelectionneEstJustifie(), c.Justifie);
        EXPECT_EQ(liste.AuMoinsUnEltSelectionneNEstPasJustifie(), c.NonJustifie);
        EXPECT_EQ(liste.AuMoinsUnEltSelectionneAUnModeleMedia(TypeMediaMessage::MM_Lettre), c.Lettre);
        EXPECT_EQ(liste.AuMoinsUnEltSelectionneAUnModeleMedia(TypeMediaMessage::MM_SMS), c.SMS);
    }
    // This question covers the whole list, whatever is selected.
    EXPECT_TRUE(liste.AuMoinsUnEltAUnModeleMedia(TypeMediaMessage::MM_Lettre));
    // Only week 2 shown: no template there.
    liste.Initialiser(SemainesAbsences({2}), 0, 19, ColA::ColAbsenceEleveEtudiant, 0, false, 0, Impression::Indifferent);
    // Week 2 holds A2 and A5. The same list is filled again, so the templates of the rows that
    // left must no longer count.
    EXPECT_FALSE(liste.AuMoinsUnEltAUnModeleMedia(TypeMediaMessage::MM_Lettre));
    EXPECT_FALSE(liste.AuMoinsUnEltAUnModeleMedia(TypeMediaMessage::MM_SMS));
}

// Checks the rank found when the user types. A lower-case "m" finds "Martin" at rank 3, the first
// of his two lines, and a text that matches nothing gives -1.
TEST_F(ListeAbsencesEssai, RechercheAuClavierDesAbsences)
{
    TAffichageListeAbsenceEleve liste(Monde, ColA::ColAbsenceEleveEtudiant, Visibles);
    liste.Initialiser(Semaines, 0, 19, ColA::ColAbsenceEleveEtudiant, 0, false, 0, Impression::Indifferent);
    // Bernard A3, Dupont A4, Martin A1 A2, Petit A5.
    EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("m")), 3);
    EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("zz")), -1);
    liste.SetColTri(ColA::ColAbsenceEleveDateEtHeure);
    EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("12")), 1) << "a date column stops at the first line";
    liste.SetColTri(ColA::ColAbsenceEleveBidon);
    // This column offers nothing to search in, so even a plain letter gives -1.
    EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("a")), -1);
}

// ---- The list beside the monthly grid

TEST_F(ListeAbsencesEssai, ListeDeLaGrilleMensuelle)
{
    // Goes through the grid's list on one object, each step starting from the state the previous
    // one left: the empty period, the orders, the search, the edit mode and a deletion.
    TAffichageListeGrilleAbsenceEleve grille(Monde, ColG::ColGrilleAbsenceEleveDateHeur, {});
    // A period without absences.
    grille.Initialiser({Martin, Bernard}, 10, 0, 12, 19);
    EXPECT_EQ(grille.NombreArticlesVisibles(), 0u);
    EXPECT_EQ(grille.GetRangPourParseur(QStringLiteral("a")), -1);
    // By student name, then by start; no filter (Petit, Dupont Anna are listed).
    grille.Initialiser({Petit, Martin, DupontA, Bernard}, 1, 0, 3, 19);
    // The students were given in another order, which has no effect on the lines.
    EXPECT_EQ(Lignes(grille), T_({"A3", "A6", "A1", "A2", "A5"}));
    EXPECT_EQ(grille.NumeroEleve(), DupontA);
    grille.SetColTri(ColG::ColGrilleAbsenceEleveEtudiant);
    // The same letter finds Martin in the other list; sorted by student, this one does not search.
    EXPECT_EQ(grille.GetRangPourParseur(QStringLiteral("m")), -1);

    // Hours of courses: typing 2 looks for two days.
    Monde.Heures[A1] = {TDateTime(1.5), TDateTime()};
    Monde.Heures[A2] = {TDateTime(2.5), TDateTime()};
    Monde.Heures[A6] = {TDateTime(3.0), TDateTime()};
    grille.SetColTri(ColG::ColGrilleAbsenceEleveHCours);
    // A3 and A5 have no hours and come first, by student name; then come 1.5, 2.5 and 3 days.
    EXPECT_EQ(Lignes(grille), T_({"A3", "A5", "A1", "A2", "A6"}));
    // A2, with 2.5 days, is at rank 4. No absence reaches 9 days, hence -1 below, while a text
    // that is not a number stops at the first line.
    EXPECT_EQ(grille.GetRangPourParseur(QStringLiteral("2")), 4);
    EXPECT_EQ(grille.GetRangPourParseur(QStringLiteral("9")), -1);
    EXPECT_EQ(grille.GetRangPourParseur(QStringLiteral("x")), 1);

    // Equal keys and the same student keep the article order.
    grille.SetColTri(ColG::ColGrilleAbsenceEleveJustif);
    const uint32_t a7 = Monde.AjouterAbsence(Martin, 3, 5, 6, true);
    const uint32_t a8 = Monde.AjouterAbsence(Martin, 1, 5, 6, true);
    // Both absences are Martin's and justified. A7 falls in week 3 and A8 in week 1, yet A7 stays
    // first: the start of the absence does not settle a tie in this column.
    grille.MettreAJourLignes({a7, a8});
    // "Non": Dupont Anna, Martin A1, Petit; "Oui": Bernard, Martin A2, A7, A8.
    EXPECT_EQ(Lignes(grille), T_({"A6", "A1", "A5", "A3", "A2", "A7", "A8"}));
    // Edit mode: no search, the order frozen.
    grille.SetSelectionSelonAbsenceEleves({a8});
    grille.SetModeEdition(true);
    EXPECT_EQ(grille.GetRangPourParseur(QStringLiteral("o")), -1);
    Monde.Absences[a8].Reglee = false;
    grille.MettreAJourLignes({a8});
    EXPECT_EQ(Lignes(grille), T_({"A6", "A1", "A5", "A3", "A2", "A7", "A8"}));
    grille.SetModeEdition(false);
    // A8 joins the lines not justified, after Martin's A1 and before Petit's A5.
    EXPECT_EQ(Lignes(grille), T_({"A6", "A1", "A8", "A5", "A3", "A2", "A7"}));
    // A8 is the selected absence and has just changed place, so this also shows that the selection
    // followed it.
    EXPECT_TRUE(grille.AuMoinsUnEltSelectionneNEstPasJustifie());
    // A deleted absence loses its row and leaves the selection.
    Monde.Absences.erase(a8);
    grille.MettreAJourLignes({a8});
    EXPECT_EQ(grille.NombreAbsenceElevesSelectionnees(), 0u);
    EXPECT_EQ(grille.NombreArticlesVisibles(), 6u);
}

} // namespace
} // namespace orv
