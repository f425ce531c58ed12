// The absence report offscreen on its real lists, over a small base (the per-subject totals) and
// the absence list's recording world holding the same student and absences: entering asks the
// student list to keep one student, the justification menu's states and its change through the
// service, select all updating the detail, empty weeks and a new sort order.

#include "screens/coursmanques/releve/FicheAffichageReleveAbsences.h"
#include "screens/coursmanques/releve/SeparateurReleve.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "core/proprietes/Proprietes.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleveEssai.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>
#include <QWidget>
#include <QPointer>

namespace orv {
namespace {

// Builds one student, Martin Paul, twice: in the small base that the per-subject totals read, and
// in the recording world that the absence rows read. SetUp checks that both sides give the same
// numbers, then fills the callbacks of Monde, which read the fixture's fields at the moment they
// are called. A test sets EleveCourant, Disposition or Absences first, calls Creer to build and
// show the screen, then reads the lists, the menu entries or the recorded calls. TearDown destroys
// the screen before the members it refers to.
class FicheReleveAbsences : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        ReinitialiserInfosListes();
        ASSERT_TRUE(Traductions.Charger({{"SupConstH", "h"}, {"SupConstOui", "Oui"}, {"SupConstNon", "Non"}}));
        Absences.Domaine = Semaines(3, 4);
        // The same student and absences on both sides: Monday and Tuesday of week 3.
        Etudiant = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
        // The screen passes one student number to both sides, so the numbers must be equal. A
        // mismatch stops the test here instead of showing up later as wrong totals.
        ASSERT_EQ(Absences.Etudiants.AjouterEleve(QStringLiteral("Martin"), QStringLiteral("Paul")), Etudiant);
        // A day has 20 places: 0 to 19 is Monday and 20 to 39 Tuesday, both in week 3.
        Lundi = Absence(Etudiant, 3, 0, 3, 19, false);
        ASSERT_EQ(Absences.Etudiants.AjouterAbsence(Etudiant, 3, 0, 19), Lundi);
        Mardi = Absence(Etudiant, 3, 20, 3, 39, false);
        ASSERT_EQ(Absences.Etudiants.AjouterAbsence(Etudiant, 3, 20, 39), Mardi);
        Maths = F.Matiere(QStringLiteral("Maths"));
        // One course on each absent day, at places 2 and 22. Each lasts 4 places, which the totals
        // count as 2h00, and takes place in weeks 3 and 4.
        for (uint32_t place : {2u, 22u}) {
            const uint32_t c = Cours(Prof, Classe, E::Pose, place, 4, Semaines(3, 4));
            // The course is read into a local, given its subject, then written back; without the
            // subject it would not count under Maths.
            TypeCours cours = B.XiCours()->Get(c);
            cours.NumeroMatiere = Maths;
            B.XiCours()->ModifierCS(c, cours);
        }
        Monde.EleveCourant = [this] { return EleveCourant; };
        Monde.GarderPremierEleve = [this] { ++Gardes; };
        Monde.Disposition = [this] { return &Disposition; };
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so Monde would go before Parent while the
        // displayed screen still refers to it; the screen is therefore destroyed here. A test that
        // has already destroyed it leaves the QPointer null, and nothing is deleted twice.
        Possede<QWidget>{Ecran.data()}.reset();
        ReinitialiserInfosListes();
        BaseAppelsEssai::TearDown();
    }
    TFicheAffichageReleveAbsences& Creer()
    {
        Ecran = TImplFrameAffichage::Construire<TFicheAffichageReleveAbsences>(nullptr, Monde);
        Parent.resize(1000, 400);
        // Shown in the display as the engine does: entered first.
        Ecran->AfficherDansParent(&Parent);
        Ecran->resize(1000, 400);
        Ecran->Actualiser();
        return *Ecran;
    }
    // Ranks start at 1, and Maths is the one subject with courses. The result of the read is
    // ignored: if it fails, the line keeps its default texts and the caller's comparison fails.
    TypeAffichageListeAbsenceEleveMatiere LigneMaths() const
    {
        TypeAffichageListeAbsenceEleveMatiere l;
        (void)Ecran->TableDetail().GetElementDeRang(1, l);
        return l;
    }
    // The menu's justify entries: (yes enabled, no enabled).
    std::pair<bool, bool> Justifiables()
    {
        // The justify entry is recognised by its submenu of exactly two entries, yes then no. A
        // menu without such a submenu gives (false, false), the same answer as two disabled
        // entries.
        for (const TypeEntreeMenuAbsences& e : Ecran->EntreesMenu())
            if (e.SousMenu.size() == 2)
                return {e.SousMenu[0].Actif, e.SousMenu[1].Actif};
        return {false, false};
    }

    test::TTraductionsEssai Traductions;
    QWidget Parent;
    test::TMondeListeAbsenceEleveEssai Absences;
    // The values follow the order of the structure's fields. The three callbacks start empty and
    // SetUp assigns them, so no screen may be built before that.
    TMondeReleveAbsences Monde{Absences, B, Parametres, {}, {}, {}, {}, {}};
    QPointer<TFicheAffichageReleveAbsences> Ecran;
    uint32_t Etudiant = 0, Lundi = 0, Mardi = 0, Maths = 0;
    uint32_t EleveCourant = 0;
    int Gardes = 0;
    // Belongs to the fixture and not to the screen, so a second screen built in the same test
    // finds what the first one saved.
    TProprietes Disposition;
};

TEST_F(FicheReleveAbsences, SansEtudiantPuisSelectionnerTout)
{
    TFicheAffichageReleveAbsences& e = Creer();
    EXPECT_EQ(Gardes, 1) << "entering keeps one student in the student list";
    EXPECT_TRUE(e.PanelContent()->isHidden());
    EXPECT_EQ(e.PanelNoSelec()->text(), QStringLiteral("Sélectionnez un étudiant pour afficher son relevé d'absences"));

    EleveCourant = Etudiant;
    e.Actualiser();
    EXPECT_FALSE(e.PanelContent()->isHidden());
    // Both absences are listed but none is selected yet.
    EXPECT_EQ(e.TableAbsences().NombreArticlesVisibles(), 2u);
    // No absence selected: the selected totals read "    -", the period's the whole.
    ASSERT_EQ(e.TableDetail().NombreArticlesVisibles(), 1u);
    EXPECT_EQ(LigneMaths().StrHCours, "    -");
    // The absences touch both courses in week 3 only: 2 x 2h00 = 4h00 missed. The planned time
    // counts weeks 3 and 4: 2 courses x 2 weeks x 2h00 = 8h00.
    EXPECT_EQ(LigneMaths().StrHCoursPeriode, " 4h00");
    EXPECT_EQ(LigneMaths().StrHPrevuePeriode, " 8h00");

    // Select all updates the detail as a row click does.
    e.SelectionnerToutesLesAbsences();
    EXPECT_EQ(e.ListeAbsences()->NombreLignesSelectionnees(), 2);
    EXPECT_EQ(LigneMaths().StrHCours, " 4h00");
    Parent.show();
    // Clicking one row replaces the full selection. Either absence covers one course, so 2h00 is
    // right whichever day the row shows.
    test::CliquerLignes(*e.ListeAbsences(), {1});
    EXPECT_EQ(LigneMaths().StrHCours, " 2h00");
}

TEST_F(FicheReleveAbsences, JustificationDepuisLeMenu)
{
    EleveCourant = Etudiant;
    TFicheAffichageReleveAbsences& e = Creer();
    e.SelectionnerToutesLesAbsences();
    EXPECT_EQ(Justifiables(), std::make_pair(true, false)) << "none justified: only yes";
    e.JustifierSelection(true);
    ASSERT_EQ(Absences.ReglementsTableau.size(), 1u);
    // Both absences go to the service in a single call, recorded as one entry of two.
    EXPECT_EQ(Absences.ReglementsTableau[0].size(), 2u);
    EXPECT_EQ(Justifiables(), std::make_pair(false, true)) << "all justified: only no";
    Absences.EnConsultation = true;
    EXPECT_EQ(Justifiables(), std::make_pair(false, false));
    // Called directly, without going through the disabled menu entry, so the refusal has to come
    // from the method or the service; the count stays at 1.
    e.JustifierSelection(false);
    EXPECT_EQ(Absences.ReglementsTableau.size(), 1u) << "consultation changes nothing";
}

TEST_F(FicheReleveAbsences, SemainesViderEtTri)
{
    EleveCourant = Etudiant;
    TFicheAffichageReleveAbsences& e = Creer();
    // Checked with ASSERT because the callback is called by hand further down.
    ASSERT_TRUE(Absences.SurChangement);
    const uint32_t requetes = Absences.Etudiants.Requetes;
    // A new sort order reads everything again.
    e.ListeDetail()->SurTrierColonnes(e.ListeDetail(), 1);
    // The sort is asked of the detail list, yet the counter watched is that of the absence source:
    // both tables are read again.
    EXPECT_GT(Absences.Etudiants.Requetes, requetes);

    Absences.Domaine = TypeDomaine();
    // Assigning Domaine directly notifies nobody, so the test raises the change itself.
    Absences.SurChangement();
    EXPECT_TRUE(e.PanelContent()->isHidden());
    EXPECT_EQ(e.PanelNoSelec()->text(),
              QStringLiteral("Ajoutez au moins une semaine à la période active pour afficher le relevé d'absences"));
    EXPECT_EQ(e.GetComboDateDebut()->count(), 0);
    Possede<QWidget>{Ecran.data()}.reset();
    EXPECT_FALSE(Absences.SurChangement) << "the report unsubscribes when it goes";
}

TEST_F(FicheReleveAbsences, ImageDeReference)
{
    EleveCourant = Etudiant;
    TFicheAffichageReleveAbsences& e = Creer();
    // The size is fixed because the capture is compared with a stored image; one row is then
    // selected so that the image shows a filled detail too.
    Parent.resize(900, 200);
    e.resize(900, 200);
    Parent.show();
    test::CliquerLignes(*e.ListeAbsences(), {1});
    EXPECT_TRUE(test::ComparerAvecReference(e.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("releve_absences")));
}

TEST_F(FicheReleveAbsences, LargeursGardees)
{
    EleveCourant = Etudiant;
    {
        TFicheAffichageReleveAbsences& e = Creer();
        e.ListeAbsences()->ModifierLargeurColonne(1, 260);
        e.ListeDetail()->ModifierLargeurColonne(1, 190);
        // Destroying the screen must leave its widths in Disposition, where the next Creer finds
        // them.
        Possede<QWidget>{Ecran.data()}.reset();
    }
    TFicheAffichageReleveAbsences& e = Creer();
    EXPECT_EQ(e.ListeAbsences()->LargeurColonne(1), 260);
    EXPECT_EQ(e.ListeDetail()->LargeurColonne(1), 190);
    // A column that was not resized comes back at 55, so the saved widths are not shifted onto
    // their neighbours.
    EXPECT_EQ(e.ListeDetail()->LargeurColonne(2), 55);
}

TEST_F(FicheReleveAbsences, LeSeparateurEstGardeDansLaDisposition)
{
    EleveCourant = Etudiant;
    Disposition.Affecter(QStringLiteral("Splitter"), TypeValeurProp::DepuisInteger(120));
    {
        TFicheAffichageReleveAbsences& e = Creer();
        // The panel is never wider than its list, so the 160 pixels expected below need a list
        // wider than that.
        ASSERT_GT(e.ListeAbsences()->LargeurTotale(), 160);
        EXPECT_EQ(e.ListeAbsences()->width(), 120) << "the saved position narrows the absence panel";
        EXPECT_EQ(e.Separateur()->x(), 120);
        // Dragged 40 pixels right, then far left: never under the panel's minimum.
        e.DeplacerSeparateur(40);
        EXPECT_EQ(e.ListeAbsences()->width(), 160);
        // The detail list starts after the bar, which is 7 pixels wide: 160 + 7 = 167.
        EXPECT_EQ(e.ListeDetail()->x(), 160 + 7);
        e.DeplacerSeparateur(-1000);
        EXPECT_EQ(e.ListeAbsences()->width(), 30);
        // The position itself was held at 30, so 30 + 130 gives 160. Had it kept 160 - 1000 =
        // -840, this move would end at -710 and the panel would stay at its minimum.
        e.DeplacerSeparateur(130);
        Possede<QWidget>{Ecran.data()}.reset();
    }
    EXPECT_EQ(Disposition.Get(QStringLiteral("Splitter"), 0), 160);
    // A position past the list's width shows the whole list.
    Disposition.Affecter(QStringLiteral("Splitter"), TypeValeurProp::DepuisInteger(5000));
    TFicheAffichageReleveAbsences& e = Creer();
    EXPECT_EQ(e.ListeAbsences()->width(), e.ListeAbsences()->LargeurTotale());
}

} // namespace
} // namespace orv
