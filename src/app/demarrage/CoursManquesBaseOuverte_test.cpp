// The missed courses on a base the program opened: the program started on a copy of the
// reference base with the guest connected, the frame made through the class the program
// registered. The base's absence (a student of a class, week 3) gets a child course of that class
// under it, the student kept in his class over the year; over that week the missed courses list
// the lesson with its missed part, and the absence report of that student shows the subject's
// missed time and justifies the absence in the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/coursmanques/EcransCoursManques.h"
#include "app/demarrage/testing/AbsenceCoursManquesEssai.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"
#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"
#include "screens/coursmanques/releve/FicheAffichageReleveAbsences.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "users/parametres/InfosListes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

TEST(CoursManquesBaseOuverte, CoursFilsManqueSurLaSemaineDeLAbsence)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // A failed ASSERT inside the callback returns from the callback alone and the test body goes
    // on. This flag is set on the callback's last line, so the check at the end shows that every
    // step ran.
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ASSERT_NE(programme.Application->EcransCoursManques(), nullptr);
        const test::TypeAbsenceEssai essai = test::PreparerAbsence(ANet, ABase);
        ASSERT_NE(essai.Fils, 0u) << "the reference base holds an absence of a student of a class";
        const uint32_t absence = essai.Absence;
        const TypeAbsenceEleve& a = essai.Contenu;
        const uint32_t fils = essai.Fils;

        // The displayed weeks are narrowed to the absence's own before the frame is made, so the
        // list is computed over the period being tested.
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine semaines;
        semaines.AjouterIntervalle(a.SemaineDebut, a.SemaineFin);
        parametres->SetDomaineAffichage(semaines);

        QWidget ecran;
        ecran.resize(1200, 700);
        // The frame comes from the program's registry by class name, as the display does it. It is
        // declared after its parent ecran, so it is released first, while the parent still exists.
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheListeCoursManques::NomClasse), &ecran));
        // The registry returns a plain widget. The cast succeeds if the program registered the
        // real screen under this name, which is what the test needs before going further.
        auto* fiche = dynamic_cast<TFicheListeCoursManques*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "the display still shows the placeholder";
        fiche->resize(1100, 650);
        ecran.show();
        fiche->show();
        // Every day of the weeks.
        test::ChoisirTouteLaPeriode(*fiche->GetComboDateDebut(), *fiche->GetComboDateFin());
        // The refresh comes after both date boxes are set, so the rows read below belong to the
        // whole period.
        fiche->Rafraichir();
        TAffichageListeCoursManques& table = fiche->Table();
        bool trouve = false;
        // Ranks start at 1 and the last one is included.
        for (uint32_t r = 1; r <= table.NombreArticlesVisibles(); ++r) {
            const TypeAffichageListeCoursManques l = table.GetElementDeRang(r, true);
            // Cumulative rows and rows of other courses are passed over, so the expectations below
            // apply to the prepared child course.
            if (TAffichageListeCoursManques::EstLigneDeCumul(l) || l.NumeroCours != fils)
                continue;
            trouve = true;
            EXPECT_EQ(l.NumeroAbsenceEleve, absence);
            EXPECT_EQ(l.IntervalAbsence.Du.Place, a.PlaceDebut);
            // The missed part ends with the absence or three places after its start, whichever
            // comes first. An absence from place 10 to 20 gives 13, and one from 10 to 11 gives
            // 11.
            EXPECT_EQ(l.IntervalAbsence.Au.Place, std::min(a.PlaceFin, a.PlaceDebut + 3));
            EXPECT_FALSE(l.StrHCours.isEmpty());
            // The line above rules out an empty text, so this equality cannot pass on two blanks.
            EXPECT_EQ(l.StrHOblig, l.StrHCours);
        }
        // Without this flag a list that lacks the course would pass, since the checks in the loop
        // would not run.
        EXPECT_TRUE(trouve) << "the child course the absence covers is listed";
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

TEST(CoursManquesBaseOuverte, ReleveDAbsencesEtJustification)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const test::TypeAbsenceEssai essai = test::PreparerAbsence(ANet, ABase);
        ASSERT_NE(essai.Fils, 0u);
        // Starting from an unjustified absence gives the last check its meaning: the true read
        // there comes from the report's command.
        ASSERT_FALSE(essai.Contenu.Reglee) << "the base's absence starts unjustified";
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TypeDomaine semaines;
        semaines.AjouterIntervalle(essai.Contenu.SemaineDebut, essai.Contenu.SemaineFin);
        parametres->SetDomaineAffichage(semaines);
        // Two students selected, the absent one first: the report keeps him alone.
        uint32_t autre = 0;
        // Takes the first student met whose number is greater than the absent one's: with 5, 12
        // and 17 met in that order and 12 absent, it keeps 17. The greater number also leaves the
        // absent student first if the selection sorts its numbers. When none is found, autre stays
        // 0 and one student is selected.
        for (auto it = ABase.XiEleve()->Articles(); it.Avancer() && it.FArticle;)
            if (it.FSearch.FNumero > essai.Contenu.NumeroEleve) {
                autre = it.FSearch.FNumero;
                break;
            }
        TypeInfosListe& eleves = InfosListes()[size_t(TypeGenreListe::GL_Eleve)];
        eleves.Selection.AffecterValeurs(autre != 0 ? std::vector<uint32_t>{essai.Contenu.NumeroEleve, autre}
                                                    : std::vector<uint32_t>{essai.Contenu.NumeroEleve});
        // Position 0 is the absent student, put first in the selection above.
        eleves.NoElementSelectionne = 0;

        QWidget ecran;
        ecran.resize(1200, 700);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageReleveAbsences::NomClasse), &ecran));
        auto* releve = dynamic_cast<TFicheAffichageReleveAbsences*>(cadre.get());
        ASSERT_NE(releve, nullptr) << "the display still shows the placeholder";
        // Showing the report changes the selection shared with the students list, so the next line
        // reads that list rather than the report.
        releve->AfficherDansParent(&ecran);
        EXPECT_EQ(eleves.Selection.CopierVersTableau(), std::vector<uint32_t>{essai.Contenu.NumeroEleve});
        releve->resize(1100, 650);
        ecran.show();
        test::ChoisirTouteLaPeriode(*releve->GetComboDateDebut(), *releve->GetComboDateFin());
        // Both tables are read after this update, which has to follow the choice of dates.
        releve->Actualiser();
        EXPECT_FALSE(releve->PanelContent()->isHidden());
        // Fatal because the justification below needs at least one absence row to act on.
        ASSERT_GE(releve->TableAbsences().NombreArticlesVisibles(), 1u);
        // The subject of the child course: its missed time over the period.
        const TypeCours fils = ABase.XiCours()->Get(essai.Fils);
        bool matiere = false;
        for (uint32_t r = 1; r <= releve->TableDetail().NombreArticlesVisibles(); ++r) {
            const TypeAffichageListeAbsenceEleveMatiere l = releve->TableDetail().GetElementDeRang(r);
            // The detail table is by subject, so the row is found through the subject of the child
            // course and not through the course number.
            if (l.NumeroMatiere == fils.NumeroMatiere) {
                matiere = true;
                EXPECT_GT(l.DureeAbsenceCoursPeriode, 0u);
                // The text is checked apart from the number: a positive duration displayed as a
                // dash would fail here.
                EXPECT_NE(l.StrHCoursPeriode, QStringLiteral("    -"));
            }
        }
        EXPECT_TRUE(matiere);
        // Justified from the report's menu: the base holds it.
        releve->SelectionnerToutesLesAbsences();
        // Works on the rows selected just before. The result is then read from the base's own
        // record, so a change made in the report's table alone would not be enough.
        releve->JustifierSelection(true);
        EXPECT_TRUE(ABase.XiAbsenceEleve()->Get(essai.Absence).Reglee);
        // The lists' information is shared by the whole program, so the selection made here is
        // emptied before leaving.
        eleves.Selection.AffecterValeurs(std::vector<uint32_t>{});
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
