// The marking of the call sheet over the real absence and call services: row boxes, drags across
// places, the brush, the call-done box, the count of absent students, and refusals (a locked
// week silently, a service with its reason).

#include "screens/appels/tables/ModeleFeuilleAppel.h"

#include "platform/rtl/Possede.h"
#include "screens/appels/testing/BaseAppelsEssai.h"

namespace orv {
namespace {

using Abs = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool>;

// Tuesday 15 September 2026, week 3: places 20 to 39; the course takes places 22 to 25,
// columns 3 to 6 of the list.
class ModeleFeuilleAppel : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        // Place 22 with a length of 4 covers places 22 to 25. Column c shows place 20 + c - 1,
        // which is how columns 3 to 6 are reached.
        CoursMardi = Cours(Prof, Classe, E::Pose, 22, 4, Semaines(3, 3));
        Paul = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), EncodeDate(2010, 1, 1), Classe);
        Monde = FairePossede<TMondeFeuilleAppel>(MondeFeuilleAppel());
        M = FairePossede<TModeleFeuilleAppel>(*Monde);
        // The date goes first because choosing one clears the selected course; in the other order
        // the list would be left empty.
        M->ChoisirDate(EncodeDate(2026, 9, 15));
        M->SelectionnerCours(CoursMardi);
    }

    uint32_t CoursMardi = 0;
    uint32_t Paul = 0;
    // The model keeps a reference to this world, so it is declared before M: members are destroyed
    // in reverse order, and M goes first.
    Possede<TMondeFeuilleAppel> Monde;
    Possede<TModeleFeuilleAppel> M;
};

TEST_F(ModeleFeuilleAppel, JourEtSemaineDeLaDate)
{
    // The year starts on Monday 31 August, 15 days earlier: 15 / 7 gives 2 whole weeks, plus one
    // is week 3. One working day of 20 places precedes Tuesday, hence first place 20.
    EXPECT_EQ(M->Domaine(), Semaines(3, 3));
    EXPECT_EQ(M->JourOV(), 2);
    EXPECT_EQ(M->PremierePlaceDuJour(), 20u);
    EXPECT_EQ(M->Table().Count(), 1);
    // Another week shows that week; a date past week 55 gives no week and no list.
    M->ChoisirDate(EncodeDate(2026, 10, 3));
    // 3 October is 33 days after the start: 4 whole weeks plus one is week 5, and the 5 days left
    // over lead to Saturday, whose first place is 5 * 20 = 100.
    EXPECT_EQ(M->Domaine(), Semaines(5, 5));
    EXPECT_EQ(M->JourOV(), 6);
    EXPECT_EQ(M->PremierePlaceDuJour(), 100u);
    EXPECT_EQ(M->CoursSelectionne(), 0u);
    // 385 days after the start is 55 whole weeks, plus one is 56, just above the limit.
    M->ChoisirDate(EncodeDate(2027, 9, 20));
    EXPECT_TRUE(M->Domaine().EstVide());
    M->SelectionnerCours(CoursMardi);
    EXPECT_EQ(M->Table().Count(), 0);
}

TEST_F(ModeleFeuilleAppel, CaseCocheeEtDecochee)
{
    EXPECT_FALSE(M->CaseCochee(0));
    EXPECT_TRUE(M->CliquerCase(0, true));
    // The tuple reads start week, start place, end week, end place, justified. One click covers
    // the whole course as a single absence, not one per place.
    EXPECT_EQ(AbsencesDe(Paul), (std::vector<Abs>{{3, 22, 3, 25, false}}));
    EXPECT_TRUE(M->CaseCochee(0));
    // The justified brush does not see an unjustified absence; switching back checks the box.
    M->ChoisirPinceau(true);
    EXPECT_FALSE(M->CaseCochee(0));
    M->ChoisirPinceau(false);
    EXPECT_TRUE(M->CaseCochee(0));
    EXPECT_TRUE(M->CliquerCase(0, false));
    EXPECT_TRUE(AbsencesDe(Paul).empty());
    EXPECT_FALSE(M->CaseCochee(0));
    M->ChoisirPinceau(true);
    EXPECT_TRUE(M->CliquerCase(0, true));
    EXPECT_EQ(AbsencesDe(Paul), (std::vector<Abs>{{3, 22, 3, 25, true}}));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(ModeleFeuilleAppel, GlissementsEtLeursSens)
{
    struct Cas
    {
        const char* Nom;
        std::vector<Abs> Avant;
        bool PinceauJustifie;
        int32_t Appui;
        std::vector<int32_t> Passages;
        std::vector<Abs> Apres;
    };
    // Each press and passage is a column. In the first case columns 2 to 4 become places 21 to 23.
    // Only the span between the press and the last valid column counts, so going out to 5 and back
    // to 2 from a press on 3 leaves places 21 and 22. The press on column 7 writes place 26, past
    // the course's end: a drag is not confined to the course.
    const std::vector<Cas> cas = {
        {"gauche à droite", {}, false, 2, {3, 4}, {{3, 21, 3, 23, false}}},
        {"droite à gauche", {}, false, 4, {3, 2}, {{3, 21, 3, 23, false}}},
        {"aller puis retour en deçà", {}, false, 3, {4, 5, 4, 3, 2}, {{3, 21, 3, 22, false}}},
        {"appui sur une absence du pinceau efface", {{3, 20, 3, 29, false}}, false, 3, {4, 5},
         {{3, 20, 3, 21, false}, {3, 25, 3, 29, false}}},
        {"appui sur une absence de l'autre genre repeint", {{3, 20, 3, 29, true}}, false, 3, {4},
         {{3, 20, 3, 21, true}, {3, 22, 3, 23, false}, {3, 24, 3, 29, true}}},
        {"une seule cellule", {}, true, 7, {}, {{3, 26, 3, 26, true}}},
        {"colonne étudiant ignorée pendant le glissement", {}, false, 2, {0, 3}, {{3, 21, 3, 22, false}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases share one student and one model, so absences left by the previous case must go
        // first.
        B.XiAbsenceEleve()->Vider();
        for (const Abs& a : c.Avant)
            Absence(Paul, std::get<0>(a), std::get<1>(a), std::get<2>(a), std::get<3>(a), std::get<4>(a));
        // The absences above were written straight to the base, without the model, so its list is
        // stale until rebuilt.
        M->AfficherFeuilleAppel();
        M->ChoisirPinceau(c.PinceauJustifie);
        M->Appuyer({c.Appui, 1});
        for (int32_t col : c.Passages)
            M->Deplacer(col);
        M->Relacher();
        EXPECT_EQ(AbsencesDe(Paul), c.Apres);
        // A default cell is (-1, -1): the release must leave no drag behind for the next case.
        EXPECT_EQ(M->DebutGlissement(), TCelluleFeuilleAppel{});
    }
}

TEST_F(ModeleFeuilleAppel, AppuisQuiNeCommencentRien)
{
    // The counter also rises for refused changes, so an equal count shows that the services were
    // not even asked.
    const int avant = Services->Appels;
    // In turn: the student column, the title row, no cell at all, and row 2, which lies past the
    // only student.
    for (TCelluleFeuilleAppel cellule : {TCelluleFeuilleAppel{0, 1}, TCelluleFeuilleAppel{3, 0},
                                         TCelluleFeuilleAppel{-1, -1}, TCelluleFeuilleAppel{3, 2}}) {
        M->Appuyer(cellule);
        M->Deplacer(5);
        M->Relacher();
    }
    // A release with no press writes nothing either.
    M->Relacher();
    M->Quitter();
    EXPECT_EQ(Services->Appels, avant);
    EXPECT_TRUE(AbsencesDe(Paul).empty());
}

TEST_F(ModeleFeuilleAppel, QuitterLaListeValideLeGlissement)
{
    M->Appuyer({3, 1});
    M->Deplacer(4);
    EXPECT_TRUE(M->DansGlissement(4, 1));
    EXPECT_FALSE(M->DansGlissement(4, 2));
    M->Quitter();
    EXPECT_EQ(AbsencesDe(Paul), (std::vector<Abs>{{3, 22, 3, 23, false}}));
    // The first exit ended the drag, so a second one has nothing left to commit.
    M->Quitter();
    EXPECT_EQ(AbsencesDe(Paul).size(), 1u);
}

TEST_F(ModeleFeuilleAppel, ConsultationEtSemaineVerrouillee)
{
    struct Cas
    {
        const char* Nom;
        bool Consultation;
        bool Verrou;
    };
    for (const Cas& c : {Cas{"consultation", true, false}, Cas{"semaine verrouillée", false, true}}) {
        SCOPED_TRACE(c.Nom);
        // The world's function reads this flag at each call, so the existing model sees the change
        // without being rebuilt.
        Consultation = c.Consultation;
        Verrouiller(c.Verrou ? Semaines(3, 3) : TypeDomaine{});
        EXPECT_FALSE(M->CliquerCase(0, true));
        M->Appuyer({3, 1});
        M->Deplacer(5);
        M->Relacher();
        EXPECT_TRUE(AbsencesDe(Paul).empty());
        // Only the lock changes the cursor; a connection that merely consults keeps the one of the
        // brush.
        EXPECT_EQ(M->Curseur(), c.Verrou ? TModeleFeuilleAppel::CurseurSemaineVerrouillee
                                         : TModeleFeuilleAppel::CurseurPinceauInjustifie);
    }
    EXPECT_TRUE(Messages.isEmpty()) << "a locked week refuses silently";
    Consultation = false;
    Verrouiller({});
    M->ChoisirPinceau(true);
    EXPECT_EQ(M->Curseur(), TModeleFeuilleAppel::CurseurPinceauJustifie);
}

TEST_F(ModeleFeuilleAppel, AppelTermine)
{
    EXPECT_FALSE(M->AppelFait());
    EXPECT_TRUE(M->CocherAppelTermine(true));
    EXPECT_EQ(B.XiAppel()->NumerosArticlesDeCoursNumero(CoursMardi).size(), 1u);
    // Checking again writes nothing: never two calls for a course and a week.
    EXPECT_TRUE(M->CocherAppelTermine(true));
    EXPECT_EQ(B.XiAppel()->NumerosArticlesDeCoursNumero(CoursMardi).size(), 1u);
    EXPECT_EQ(B.XiAppel()->NumeroArticleDeCoursEtSemaine(CoursMardi, 3), B.XiAppel()->NumerosArticlesDeCoursNumero(CoursMardi)[0]);
    EXPECT_FALSE(M->CocherAppelTermine(false));
    EXPECT_TRUE(B.XiAppel()->NumerosArticlesDeCoursNumero(CoursMardi).empty());
    // A locked week: the box goes back and nothing is written.
    Verrouiller(Semaines(3, 3));
    const int avant = Services->Appels;
    // False is the box's previous state, the call having been removed above.
    EXPECT_FALSE(M->CocherAppelTermine(true));
    EXPECT_EQ(Services->Appels, avant);
    EXPECT_TRUE(B.XiAppel()->NumerosArticlesDeCoursNumero(CoursMardi).empty());
}

TEST_F(ModeleFeuilleAppel, RefusDuServiceMontreEtListeRelue)
{
    Services->Refus = QStringLiteral("Absence refusée par le serveur");
    // True although the service refuses: the result tells that the click was passed on, not that
    // the absence was written. The next line checks the outcome.
    EXPECT_TRUE(M->CliquerCase(0, true));
    EXPECT_FALSE(M->CaseCochee(0));
    M->Appuyer({3, 1});
    M->Relacher();
    EXPECT_FALSE(M->CocherAppelTermine(true));
    EXPECT_TRUE(AbsencesDe(Paul).empty());
    // One message for each refused change: the row box, the one-cell drag and the call.
    EXPECT_EQ(Messages, QStringList(3, QStringLiteral("Absence refusée par le serveur")));
    // A refused removal of the call keeps the box checked: the base still holds the call.
    Services->Refus.clear();
    // The call must really exist before its removal can be refused.
    EXPECT_TRUE(M->CocherAppelTermine(true));
    Services->Refus = QStringLiteral("non");
    EXPECT_TRUE(M->CocherAppelTermine(false));
}

TEST_F(ModeleFeuilleAppel, TexteDesAbsents)
{
    struct Cas
    {
        size_t Injustifies, JustifiesSeulement;
        const char* Texte;
    };
    // The total is the sum of both counts, as 2 + 3 = 5, while the bracket counts the unjustified
    // alone and takes its plural from 2.
    const Cas cas[] = {
        {0, 0, "Aucun étudiant absent"},
        {1, 0, "1 étudiant absent (1 injustifié)"},
        {0, 1, "1 étudiant absent (aucun injustifié)"},
        {1, 1, "2 étudiants absents (1 injustifié)"},
        {3, 0, "3 étudiants absents (3 injustifiées)"},
        {2, 3, "5 étudiants absents (2 injustifiées)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TModeleFeuilleAppel::TexteEtudiantsAbsents(c.Injustifies, c.JustifiesSeulement),
                  QString::fromUtf8(c.Texte));

    // One student absent both ways and one justified only: two absent, one unjustified.
    const uint32_t zoe = Eleve(QStringLiteral("Abel"), QStringLiteral("Zoé"), EncodeDate(2010, 1, 1), Classe);
    Absence(Paul, 3, 22, 3, 22, false);
    Absence(Paul, 3, 23, 3, 25, true);
    Absence(zoe, 3, 20, 3, 39, true);
    // Paul counts once, as unjustified, and Zoé as justified only, which gives the counts (1, 1).
    M->AfficherFeuilleAppel();
    EXPECT_EQ(M->TexteEtudiantsAbsents(), QStringLiteral("2 étudiants absents (1 injustifié)"));
}

TEST_F(ModeleFeuilleAppel, CoursSansEtudiant)
{
    // With 0 as class the course is linked to the teacher alone, so it brings no student to the
    // list.
    const uint32_t vide = Cours(Prof, 0, E::Pose, 30, 2, Semaines(3, 3));
    M->SelectionnerCours(vide);
    EXPECT_EQ(M->Table().Count(), 0);
    EXPECT_EQ(M->TexteEtudiantsAbsents(), QStringLiteral("Aucun étudiant absent"));
    // Row 0 does not exist here, and the click is turned down though the week is open.
    EXPECT_FALSE(M->CliquerCase(0, true));
}

TEST_F(ModeleFeuilleAppel, OptionDesClasses)
{
    // Ligne counts students from 1, whereas CliquerCase and CaseCochee count from 0: Ligne(1) is
    // the student of box 0.
    EXPECT_FALSE(M->Table().Ligne(1)->Etudiant.contains(QStringLiteral(" - ")));
    M->SetAvecNomsDesClasses(true);
    EXPECT_TRUE(M->Table().Ligne(1)->Etudiant.endsWith(QStringLiteral(" - 6A")));
}

} // namespace
} // namespace orv
