// The cursus of the selected courses: the rows (headings, check states, folding, the changes
// gathered) on a base built in the test, and the dialog driven offscreen on its real box with a
// recording course service.

#include "screens/cursus/SelecCursusDuCours.h"

#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/Famille.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cursus/AffichageSelecCursusDuCours.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/internal/FrameDecoSelecCursusDuCours.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace orv {
namespace {

using E = TypeEtatCocheOV;

// Cours holds two courses. A cursus linked to one of them therefore starts mixed, to both checked,
// to neither unchecked. Lignes writes these states as numbers: 0 unchecked, 1 checked, 2 mixed.
class SelecCursusDuCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The operations' keys and the dialog's, as their own texts.
        ASSERT_TRUE(test::ChargerClesCommeTextes(
            M.Traductions, {"SupAffCoursAucunCoursEtreModifie", "SupAffCoursCoursModifies", "SupConstAucun1",
                            "SupConstSans_rubrique2", "SupConstNom", "SupConstCode", "SupConstCursus1"}));
        Cours = {M.Base.MathsA, M.Base.FrancaisB};
    }
    // Creates the cursus first, since each relation needs its number. With no courses given, the
    // cursus exists but starts unchecked for every selection.
    uint32_t Cursus(const QString& ALibelle, const QString& ACode, std::initializer_list<uint32_t> ACours = {})
    {
        TypeCursus c;
        Base().XiCursus()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Code = ACode;
        const uint32_t n = Base().XiCursus()->CreerCS(c);
        for (const uint32_t cours : ACours) {
            TypeRelationCoursCursus r;
            Base().XiRelationCoursCursus()->InitialiserArticle(r);
            r.NumeroCours = cours;
            r.NumeroCursus = n;
            Base().XiRelationCoursCursus()->CreerCS(r);
        }
        return n;
    }
    // A family of cursus with its sub-families; the cursus classified as asked.
    uint32_t Famille(const QString& ANom, std::initializer_list<std::pair<QString, std::vector<uint32_t>>> ASousFamilles)
    {
        const uint32_t famille = test::CreerFamilleEssai(Base(), TypeGenreFamilles::GF_Cursus, ANom);
        for (const auto& [nom, cursus] : ASousFamilles) {
            const uint32_t sf = test::CreerSousFamilleEssai(Base(), famille, nom);
            // The same cursus may be given under several sub-families. It is then classified in
            // each, and has one line under each when the list is sorted by that family.
            for (const uint32_t c : cursus)
                test::ClasserEssai(Base(), TypeGenreFamilles::GF_Cursus, c, sf, famille);
        }
        return famille;
    }
    TBaseXiOV& Base() { return *M.Base.Base; }
    // Each visible line as "heading:" or "  name (state)".
    QStringList Lignes(TAffichageSelecCursusDuCours& T)
    {
        QStringList l;
        // Ranks run from 1 to the count included. The lines of a folded heading are not counted,
        // so they are missing from the result.
        for (uint32_t r = 1; r <= T.NombreArticlesVisibles(); ++r) {
            const TypeAffichageSelecCursusDuCours e = T.GetElementDeRang(r);
            // A heading carries its text in ValeurLigneTri. For a cursus the name is read from the
            // base by its number, which also checks that the line points to the right cursus.
            if (e.NiveauCumul == 1)
                l << e.ValeurLigneTri + QLatin1Char(':');
            else
                l << QStringLiteral("  %1 %2").arg(Base().XiCursus()->Get(e.NumeroCursus).Libelle).arg(int(e.EtatCoche));
        }
        return l;
    }
    // Keeps only the calls that modify cursus, so other calls in the journal do not disturb the
    // counts.
    QStringList AppelsCursus() const
    {
        QStringList l;
        for (const QString& a : M.Services.Cours->Journal)
            if (a.startsWith(QStringLiteral("ModifierCursusTableau")))
                l << a;
        return l;
    }

    test::TMondeOperationsCoursEssai M;
    test::TParametresUtilisateurEssai P;
    // C is built from M and P, so it must stay declared after them: members are initialised in the
    // order of their declaration.
    TContexteCursus C{*M.Base.Base, P, {}};
    std::vector<uint32_t> Cours;
};

// The mixed state is only a starting point: the first click leaves it and later clicks alternate
// between checked and unchecked. The four clicks on Algèbre give 1, 0, 1, 0.
TEST_F(SelecCursusDuCours, MixteCocheUnClicEtRevientAuDeuxieme)
{
    const uint32_t a = Cursus(QStringLiteral("Algèbre"), QStringLiteral("AL"), {M.Base.MathsA});
    TAffichageSelecCursusDuCours t(C);
    t.Initialiser(Cours, TypeColonneCursus::ColCursusLibelle, 0, true, false);
    ASSERT_EQ(Lignes(t), (QStringList{QStringLiteral("A:"), QStringLiteral("  Algèbre 2")}));
    std::vector<uint32_t> plus, moins;

    t.CocherOuDecocherElement(2);
    EXPECT_EQ(t.GetElementDeRang(2).EtatCoche, E::Coche);
    t.CursusModifies(plus, moins);
    EXPECT_EQ(plus, (std::vector<uint32_t>{a}));
    EXPECT_TRUE(moins.empty());

    t.CocherOuDecocherElement(2);
    EXPECT_EQ(t.GetElementDeRang(2).EtatCoche, E::Decoche);
    t.CocherOuDecocherElement(2);
    t.CocherOuDecocherElement(2);
    t.CursusModifies(plus, moins);
    EXPECT_EQ(t.GetElementDeRang(2).EtatCoche, E::Decoche) << "from mixed, two clicks end unchecked";
    // Only one of the two courses had the cursus, yet unchecked differs from the initial mixed
    // state, so it counts as a removal.
    EXPECT_EQ(moins, (std::vector<uint32_t>{a}));

    // A cursus in both courses starts checked; two clicks bring it back and nothing is sent.
    const uint32_t b = Cursus(QStringLiteral("Biologie"), QStringLiteral("BI"), {M.Base.MathsA, M.Base.FrancaisB});
    t.Initialiser(Cours, TypeColonneCursus::ColCursusLibelle, 0, true, false);
    // The lines are "A:", Algèbre, "B:", Biologie. The heading "B:" starts open because the
    // selected courses have Biologie; folded, it would leave no rank 4.
    const uint32_t rangB = 4;
    ASSERT_EQ(t.NumeroDuRang(rangB), b);
    EXPECT_EQ(t.GetElementDeRang(rangB).EtatCoche, E::Coche);
    t.CocherOuDecocherElement(rangB);
    t.CocherOuDecocherElement(rangB);
    // moins still holds Algèbre from the previous call, so the checks below also prove that
    // CursusModifies replaces the content of both lists instead of appending to it.
    t.CursusModifies(plus, moins);
    EXPECT_TRUE(plus.empty());
    EXPECT_TRUE(moins.empty());
}

// The check state counts distinct courses: a course named twice in the selection counts once.
TEST_F(SelecCursusDuCours, EtatInitialCompteChaqueCoursUneFois)
{
    const uint32_t maths = M.Base.MathsA, francais = M.Base.FrancaisB;
    // The first case is the telling one: compared with the raw selection, one link for two entries
    // would read as mixed, while the single distinct course is linked and the cursus must be
    // checked.
    const struct
    {
        const char* Cas;
        std::vector<uint32_t> Selection;
        std::initializer_list<uint32_t> Liens;
        E Attendu;
    } cas[] = {
        {"one course named twice, linked", {maths, maths}, {maths}, E::Coche},
        {"one of two courses named twice", {maths, maths, francais}, {maths}, E::Mixte},
        {"both linked, one named twice", {maths, maths, francais}, {maths, francais}, E::Coche},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t n = Cursus(QString::fromLatin1(c.Cas), QStringLiteral("X"), c.Liens);
        TAffichageSelecCursusDuCours t(C);
        t.Initialiser(c.Selection, TypeColonneCursus::ColCursusLibelle, 0, true, false);
        bool trouve = false;
        // The cursus of earlier cases stay in the base and add their own lines, so the line is
        // looked up by cursus number and not by a fixed rank.
        for (uint32_t r = 1; r <= t.NombreArticlesVisibles(); ++r)
            if (const TypeAffichageSelecCursusDuCours l = t.GetElementDeRang(r); l.NumeroCursus == n) {
                EXPECT_EQ(l.EtatCoche, c.Attendu);
                trouve = true;
            }
        // Without this, a line that is missing or folded away would skip the comparison in the
        // loop and the case would pass.
        EXPECT_TRUE(trouve);
    }
}

TEST_F(SelecCursusDuCours, UneRubriqueSansCursusDesCoursCommencePliee)
{
    Cursus(QStringLiteral("Algèbre"), QStringLiteral("AL"), {M.Base.MathsA});
    Cursus(QStringLiteral("Analyse"), QStringLiteral("AN"));
    Cursus(QStringLiteral("Biologie"), QStringLiteral("BI"));
    Cursus(QStringLiteral("botanique"), QStringLiteral("BO"));
    TAffichageSelecCursusDuCours t(C);
    t.Initialiser(Cours, TypeColonneCursus::ColCursusLibelle, 0, true, false);
    // "A:" starts open because Algèbre belongs to a selected course, and it then shows Analyse
    // too, which belongs to none. "B:" has no cursus of the courses, so it starts folded and takes
    // one line, at rank 4.
    EXPECT_EQ(Lignes(t), (QStringList{QStringLiteral("A:"), QStringLiteral("  Algèbre 2"), QStringLiteral("  Analyse 0"),
                                      QStringLiteral("B:")}));
    t.PloyerOuDeployerLaRubriqueDeRang(4);
    EXPECT_EQ(Lignes(t).mid(3), (QStringList{QStringLiteral("B:"), QStringLiteral("  Biologie 0"),
                                             QStringLiteral("  botanique 0")}))
        << "a lower-case name under the upper-case heading";
    t.PloyerOuDeployerLaRubriqueDeRang(5); // a cursus line: nothing
    EXPECT_EQ(t.NombreArticlesVisibles(), 6u);
    t.PloyerOuDeployerLaRubriqueDeRang(1);
    // Folding "A:" hides its two cursus, which takes the list from 6 lines to 4. "B:" moves up to
    // rank 2 and stays open.
    EXPECT_EQ(Lignes(t), (QStringList{QStringLiteral("A:"), QStringLiteral("B:"), QStringLiteral("  Biologie 0"),
                                      QStringLiteral("  botanique 0")}));
}

// Sorted by code, the heading is the first letter of the code in upper case: "mat1" goes under
// "M:", after "C:". Zoologie has no code and comes first, under the text for none, although its
// name would put it last.
TEST_F(SelecCursusDuCours, ParCodeLesCursusSansCodeDAbord)
{
    Cursus(QStringLiteral("Zoologie"), QString(), {M.Base.MathsA});
    Cursus(QStringLiteral("Algèbre"), QStringLiteral("mat1"), {M.Base.MathsA});
    Cursus(QStringLiteral("Chimie"), QStringLiteral("CH"), {M.Base.FrancaisB});
    TAffichageSelecCursusDuCours t(C);
    t.Initialiser(Cours, TypeColonneCursus::ColCursusCode, 0, true, false);
    EXPECT_EQ(Lignes(t), (QStringList{QStringLiteral("SupConstAucun1:"), QStringLiteral("  Zoologie 2"),
                                      QStringLiteral("C:"), QStringLiteral("  Chimie 2"), QStringLiteral("M:"),
                                      QStringLiteral("  Algèbre 2")}));
    // Ranks count the headings: the two lines for Zoologie come first, "C:" is rank 3 and Chimie
    // rank 4.
    EXPECT_EQ(t.GetRangPourParseur(QStringLiteral("CH")), 4);
    // Rank 6 is also the last line, Algèbre. OnParseur takes 1 away from a rank, so an unknown
    // text leads the box to item 5, its last one.
    EXPECT_EQ(t.GetRangPourParseur(QStringLiteral("zz")), 6) << "none: the number of lines";
}

// Sorted by family, the headings are the sub-families. Algèbre is classified in two of them and
// has two lines, each with its own state; Chimie is classified in none and goes under the heading
// for that case, which comes first.
TEST_F(SelecCursusDuCours, UnCursusSousDeuxRubriquesSeCocheParLigne)
{
    const uint32_t a = Cursus(QStringLiteral("Algèbre"), QStringLiteral("AL"), {M.Base.MathsA, M.Base.FrancaisB});
    const uint32_t b = Cursus(QStringLiteral("Biologie"), QStringLiteral("BI"), {M.Base.MathsA});
    const uint32_t sans = Cursus(QStringLiteral("Chimie"), QStringLiteral("CH"), {M.Base.MathsA});
    const uint32_t famille = Famille(QStringLiteral("Niveaux"), {{QStringLiteral("Licence"), {a, b}},
                                                                 {QStringLiteral("Master"), {a}}});
    TAffichageSelecCursusDuCours t(C);
    t.Initialiser(Cours, TypeColonneCursus::ColCursusFamille, famille, true, false);
    ASSERT_EQ(Lignes(t), (QStringList{QStringLiteral("SupConstSans_rubrique2:"), QStringLiteral("  Chimie 2"),
                                      QStringLiteral("Licence:"), QStringLiteral("  Algèbre 1"),
                                      QStringLiteral("  Biologie 2"), QStringLiteral("Master:"),
                                      QStringLiteral("  Algèbre 1")}));
    (void)sans;
    t.CocherOuDecocherElement(4); // Algèbre under Licence: unchecked
    t.CocherOuDecocherElement(5); // Biologie: checked for both courses
    std::vector<uint32_t> plus, moins;
    t.CursusModifies(plus, moins);
    // The two lines of Algèbre now disagree: unchecked at rank 4, still checked at rank 7. The
    // line that differs from its initial state decides, so the cursus is removed.
    EXPECT_EQ(plus, (std::vector<uint32_t>{b}));
    EXPECT_EQ(moins, (std::vector<uint32_t>{a}));
    t.CocherOuDecocherElement(7); // Algèbre under Master: unchecked too
    t.CocherOuDecocherElement(7); // and checked again
    // Rank 7 went from checked to unchecked and back, so it is again as it started and rank 4
    // alone still asks for the removal.
    t.CursusModifies(plus, moins);
    EXPECT_EQ(plus, (std::vector<uint32_t>{b}));
    EXPECT_EQ(moins, (std::vector<uint32_t>{a})) << "each line toggles alone";
    // The roles are now swapped: rank 4 returns to checked, and three clicks leave rank 7
    // unchecked. The result must be the same whichever of the two lines carries the change.
    t.CocherOuDecocherElement(4);
    t.CocherOuDecocherElement(7);
    t.CocherOuDecocherElement(7);
    t.CocherOuDecocherElement(7);
    t.CursusModifies(plus, moins);
    EXPECT_EQ(plus, (std::vector<uint32_t>{b}));
    EXPECT_EQ(moins, (std::vector<uint32_t>{a}));
}

// The box open offscreen: the action runs once it waits and must end it.
void PendantLaBoite(std::function<void(TSXSelec*, TFrameDecoSelecCursusDuCours*)> AAction)
{
    // The dialog blocks its caller until it is closed, so the action has to be queued before the
    // call. The timer fires once the box's event loop runs. The action is captured by copy because
    // this function has returned by then.
    QTimer::singleShot(0, [AAction] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* boite = dynamic_cast<TSXSelec*>(w); boite && boite->isVisible()) {
                // The parallel control of the box is the frame passed to ExecuterDeco. Through it
                // a test reaches the check boxes and the table of lines.
                auto* frame = dynamic_cast<TFrameDecoSelecCursusDuCours*>(boite->ControleParallele());
                ASSERT_NE(frame, nullptr);
                AAction(boite, frame);
                return;
            }
        ADD_FAILURE() << "no box open";
    });
}

TEST_F(SelecCursusDuCours, ValiderEnvoieLesCursusChangesPourTousLesCours)
{
    const uint32_t a = Cursus(QStringLiteral("Algèbre"), QStringLiteral("AL"), {M.Base.MathsA});
    Cursus(QStringLiteral("Biologie"), QStringLiteral("BI"), {M.Base.MathsA, M.Base.FrancaisB});
    PendantLaBoite([](TSXSelec* B, TFrameDecoSelecCursusDuCours*) {
        // Four items: "A:", Algèbre, "B:", Biologie, numbered from 0 in the box. Item 1 is
        // therefore the line of rank 2 in the table.
        ASSERT_EQ(B->NbChoix(), 4);
        EXPECT_EQ(B->EtatCoche(1), TypeEtatCoche::cEtatMixte);
        test::CliquerItem(B, 1);
        EXPECT_EQ(B->EtatCoche(1), TypeEtatCoche::cEtatCoche);
        test::CliquerItem(B, 0); // the heading folds: no check of its own
        // The fold hides Algèbre after its state was changed. The call expected below still names
        // it, so changes on folded lines must be sent as well.
        EXPECT_EQ(B->NbChoix(), 3);
        test::CliquerBouton(*B->BoutonValider());
    });
    ModifierCursusAssociesAuxCours(M.Ops.Contexte, C, Cours);
    ASSERT_EQ(AppelsCursus().size(), 1);
    EXPECT_TRUE(AppelsCursus().front().contains(QStringLiteral("[%1]").arg(a))) << AppelsCursus().front().toStdString();
    // The arguments are the courses, the cursus added and the cursus removed. The last list is
    // empty because Biologie was not touched, although both courses have it.
    EXPECT_TRUE(AppelsCursus().front().startsWith(
        QStringLiteral("ModifierCursusTableau([%1,%2],[%3],[]").arg(M.Base.MathsA).arg(M.Base.FrancaisB).arg(a)))
        << AppelsCursus().front().toStdString();
    EXPECT_TRUE(M.Ops.Dialogues.Textes.isEmpty()) << "every course modified: nothing to say";
}

TEST_F(SelecCursusDuCours, SansChangementRienNEstAppeleNiMontre)
{
    // Checked in both courses: two clicks bring it back.
    Cursus(QStringLiteral("Algèbre"), QStringLiteral("AL"), {M.Base.MathsA, M.Base.FrancaisB});
    PendantLaBoite([](TSXSelec* B, TFrameDecoSelecCursusDuCours*) {
        test::CliquerItem(B, 1);
        test::CliquerItem(B, 1);
        test::CliquerBouton(*B->BoutonValider());
    });
    ModifierCursusAssociesAuxCours(M.Ops.Contexte, C, Cours);
    // With both change lists empty, ValiderSelection returns before the service call and before
    // the summary, hence nothing in either record.
    EXPECT_TRUE(AppelsCursus().isEmpty());
    EXPECT_TRUE(M.Ops.Dialogues.Textes.isEmpty());
}

TEST_F(SelecCursusDuCours, UnRefusDuServiceDitCombienDeCoursOntChange)
{
    Cursus(QStringLiteral("Algèbre"), QStringLiteral("AL"), {M.Base.MathsA});
    // The service now throws when called. ValiderSelection catches the exception and reports 0
    // modified courses out of 2, so the dialog still ends normally.
    M.Services.Cours->Levee = test::TypeLevee::Exception;
    PendantLaBoite([](TSXSelec* B, TFrameDecoSelecCursusDuCours*) {
        test::CliquerItem(B, 1);
        test::CliquerBouton(*B->BoutonValider());
    });
    ModifierCursusAssociesAuxCours(M.Ops.Contexte, C, Cours);
    // The journal holds the call even though it threw, which shows that the message comes from a
    // refusal and not from a call never made.
    EXPECT_EQ(AppelsCursus().size(), 1);
    ASSERT_EQ(M.Ops.Dialogues.Textes.size(), 1);
    EXPECT_TRUE(M.Ops.Dialogues.Textes.front().contains(QStringLiteral("SupAffCoursAucunCoursEtreModifie")))
        << M.Ops.Dialogues.Textes.front().toStdString();
}

// Ticking a box rebuilds the lines: the states set before are lost.
TEST_F(SelecCursusDuCours, LesCasesRestreignentLaListe)
{
    const uint32_t extrait = Cursus(QStringLiteral("Algèbre"), QStringLiteral("AL"));
    const uint32_t public6A = Cursus(QStringLiteral("Biologie"), QStringLiteral("BI"));
    Cursus(QStringLiteral("Chimie"), QStringLiteral("CH"));
    // Each filter has one cursus of its own: Algèbre is extracted, Biologie is followed by the
    // class 6A, and Chimie is neither, so it must vanish under both filters.
    P.MarquerExtrait(TypeEnsembleExtraits::Cursus, extrait, true);
    TypeRessourceCursus suivi;
    Base().XiRessourceCursus()->InitialiserArticle(suivi);
    suivi.NumeroRessource = M.Base.Classe6A;
    suivi.NumeroCursus = public6A;
    ASSERT_NE(Base().XiRessourceCursus()->CreerCS(suivi), 0u);
    QStringList extraits, duPublic;
    PendantLaBoite([&](TSXSelec* B, TFrameDecoSelecCursusDuCours* F) {
        // The cursus the rows hold, folded or not.
        const auto visibles = [&] {
            // None of these cursus is linked to a course, so the headings start folded. Reading
            // the visible ranks would miss the cursus; the table of lines holds them all.
            Table<TypeAffichageSelecCursusDuCours>& lignes = F->TableAffichage().Lignes();
            QStringList noms;
            for (const uint32_t n : lignes.NumerosArticles()) {
                TypeAffichageSelecCursusDuCours l;
                // Headings are rows of the same table with a cursus number of 0, and are left out.
                if (lignes.TryGet(n, l) && l.NumeroCursus != 0)
                    noms << Base().XiCursus()->Get(l.NumeroCursus).Libelle;
            }
            noms.sort();
            return noms;
        };
        test::CliquerItem(B, 0); // unfolds "A"
        test::CliquerItem(B, 1); // checks Algèbre
        // Makes sure the check was really set. Without it, the absence of a service call at the
        // end would not prove that the rebuild dropped the state.
        EXPECT_EQ(B->EtatCoche(1), TypeEtatCoche::cEtatCoche);
        test::CocherCase(*F->CBUniquementExtraits(), true);
        extraits = visibles();
        // The first filter is removed before the second is set, so that the second list shows the
        // effect of the public alone. With both set, Algèbre and Biologie would each fail one
        // filter.
        test::CocherCase(*F->CBUniquementExtraits(), false);
        test::CocherCase(*F->CBCursusDuPublic(), true);
        duPublic = visibles();
        test::CliquerBouton(*B->BoutonValider());
    });
    ModifierCursusAssociesAuxCours(M.Ops.Contexte, C, {M.Base.MathsA});
    EXPECT_EQ(extraits, QStringList{QStringLiteral("Algèbre")});
    EXPECT_EQ(duPublic, QStringList{QStringLiteral("Biologie")});
    EXPECT_TRUE(AppelsCursus().isEmpty()) << "the state set before the rebuild is gone";
}

TEST_F(SelecCursusDuCours, ChangerDeTriReconstruitLesLignes)
{
    // The code starts with another letter than the name, so the first heading tells the sorts
    // apart: "A" by name, "Z" by code.
    Cursus(QStringLiteral("Algèbre"), QStringLiteral("ZA"), {M.Base.MathsA});
    // A family without sub-families is enough to add a third sort option. No cursus is classified
    // in it, so Algèbre goes under the heading for cursus without one.
    Famille(QStringLiteral("Niveaux"), {});
    QStringList rubriques;
    PendantLaBoite([&](TSXSelec* B, TFrameDecoSelecCursusDuCours* F) {
        const QList<QAction*> tris = B->PopupTri()->actions();
        ASSERT_EQ(tris.size(), 3) << "name, code and the family";
        // Each criterion chosen as the user does: the sort button opens the menu, a click on it.
        const auto choisir = [B](QAction& ATri) {
            test::CliquerBouton(*B->BoutonPopupTri());
            ASSERT_TRUE(QTest::qWaitFor([B] { return B->PopupTri()->isVisible(); }, 2000)) << "the sort menu did not open";
            test::CliquerItemDuMenu(*B->PopupTri(), ATri);
        };
        choisir(*tris[1]);
        // The heading is read after each choice, before the next sort rebuilds the lines.
        rubriques << F->TableAffichage().GetElementDeRang(1).ValeurLigneTri;
        choisir(*tris[2]);
        rubriques << F->TableAffichage().GetElementDeRang(1).ValeurLigneTri;
        // The menu only gives the label of the family. A number other than 0 shows that
        // OnChangeTri found the family again from that text.
        EXPECT_NE(F->TableAffichage().NumeroFamilleTri(), 0u);
        // Cancelling ends the modal box, which would otherwise keep the test waiting, and
        // validates nothing.
        B->Annuler();
    });
    ModifierCursusAssociesAuxCours(M.Ops.Contexte, C, Cours);
    EXPECT_EQ(rubriques, (QStringList{QStringLiteral("Z"), QStringLiteral("SupConstSans_rubrique2")}));
}

} // namespace
} // namespace orv
