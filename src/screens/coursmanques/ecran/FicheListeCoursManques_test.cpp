// The missed-courses screen, offscreen on the real list over a small base: its columns after the
// user's levels, the level buttons and folding, the levels chosen again, the boxes refilled when
// the display weeks change, and what it tells the print through its interface.

#include "screens/coursmanques/ecran/FicheListeCoursManques.h"

#include "controls/listeskinnee/SXSkinListe.h"
#include "core/proprietes/Proprietes.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/appels/testing/BaseAppelsEssai.h"

#include <QPointer>

namespace orv {
namespace {

using CCM = TypeColonneCoursManques;

class FicheListeCoursManques : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        Parametres.Semaines = Semaines(3, 4);
        Martin = Eleve(QStringLiteral("Martin"), QStringLiteral("Paul"), TDateTime(35000), Classe);
        Zola = Eleve(QStringLiteral("Zola"), QStringLiteral("Emile"), TDateTime(35000), Classe);
        Monde.Cumuls = [this] { return Cumuls; };
        Monde.DefinirCumuls = [this](const std::vector<uint8_t>& A) { Cumuls = A; };
        Monde.DefinirSurChangementPeriode = [this](std::function<void()> A) { SurPeriode = std::move(A); };
    }
    void TearDown() override
    {
        Possede<QWidget>{Ecran.data()}.reset();
        BaseAppelsEssai::TearDown();
    }
    TFicheListeCoursManques& Creer()
    {
        Ecran = TImplFrameAffichage::Construire<TFicheListeCoursManques>(nullptr, Monde);
        Ecran->resize(1200, 500);
        Ecran->show();
        QApplication::processEvents();
        return *Ecran;
    }
    int32_t Lignes() const { return Ecran->Liste()->RowCount() - Ecran->Liste()->FixedRows(); }

    TMondeCoursManques Monde{B, Parametres, {}, {}, {}, {}, {}, {}, {}, {}};
    QPointer<TFicheListeCoursManques> Ecran;
    std::vector<uint8_t> Cumuls;
    std::function<void()> SurPeriode;
    // The saved column layout; outlives the screen, which writes it when it goes.
    TProprietes Disposition;
    uint32_t Martin = 0;
    uint32_t Zola = 0;
};

TEST_F(FicheListeCoursManques, ColonnesSelonNiveauxEtCoursObligatoires)
{
    Cours(Prof, Classe, E::Pose, 2, 2, Semaines(3, 4), false);
    {
        TFicheListeCoursManques& e = Creer();
        // No stored level: student, subject, type, teacher; no compulsory course, no "Oblig.".
        EXPECT_EQ(e.GenresColonnes(),
                  (std::vector<CCM>{CCM::ColCoursManquesEtudiant, CCM::ColCoursManquesMatiere, CCM::ColCoursManquesType,
                                    CCM::ColCoursManquesEnseignant, CCM::ColCoursManquesDate, CCM::ColCoursManquesHCours}));
        EXPECT_EQ(e.Liste()->NombreNiveaux(), 5);
        EXPECT_EQ(e.Liste()->NiveauCourant(), 5);
    }
    Possede<QWidget>{Ecran.data()}.reset();
    Cours(Prof, Classe, E::Pose, 22, 2, Semaines(3, 4), true);
    Cumuls = {uint8_t(CCM::ColCoursManquesPromotion)};
    TFicheListeCoursManques& e = Creer();
    EXPECT_EQ(e.GenresColonnes(), (std::vector<CCM>{CCM::ColCoursManquesPromotion, CCM::ColCoursManquesDate,
                                                    CCM::ColCoursManquesHCours, CCM::ColCoursManquesHOblig}));
}

TEST_F(FicheListeCoursManques, NiveauxPliageEtReglages)
{
    Cours(Prof, Classe, E::Pose, 2, 2, Semaines(3, 4));
    Absence(Martin, 3, 0, 3, 119, false);
    Absence(Zola, 4, 0, 4, 119, false);
    Cumuls = {uint8_t(CCM::ColCoursManquesEtudiant), uint8_t(CCM::ColCoursManquesEnseignant)};
    TFicheListeCoursManques& e = Creer();
    // Every row: two students, each a teacher and a lesson.
    EXPECT_EQ(Lignes(), 6);

    test::CliquerNiveau(*e.Liste(), 1);
    EXPECT_EQ(e.Liste()->NiveauCourant(), 1);
    EXPECT_EQ(Lignes(), 2);
    e.CliquerLigne(e.Liste()->FixedRows());
    EXPECT_EQ(Lignes(), 3) << "the first student unfolded shows his teacher";
    // A level button rebuilds at the level: the unfolded group folds back.
    test::CliquerNiveau(*e.Liste(), 1);
    EXPECT_EQ(Lignes(), 2);

    {
        IPtr<IFicheListeCoursManques> fiche = Supports<IFicheListeCoursManques>(static_cast<TImplFrameAffichage*>(&e));
        ASSERT_TRUE(fiche);
        EXPECT_EQ(fiche->GetNiveauCumul(), 1);
        EXPECT_EQ(fiche->GetColonnesCumul().size(), 2u);
        EXPECT_EQ(fiche->GetComboDateDebut(), e.GetComboDateDebut());
    }

    // New levels: the columns follow their order, every row shown.
    Monde.ChoisirCumuls = [](TColonnesCumulCoursManques& A) {
        A = {CCM::ColCoursManquesEnseignant, CCM::ColCoursManquesMatiere, CCM::ColCoursManquesEtudiant};
        return true;
    };
    test::CliquerCle(*e.Liste());
    EXPECT_EQ(Cumuls, (std::vector<uint8_t>{4, 2, 1}));
    EXPECT_EQ(e.GenresColonnes().front(), CCM::ColCoursManquesEnseignant);
    EXPECT_EQ(e.Liste()->NiveauCourant(), 4);
    EXPECT_EQ(Lignes(), 1 + 1 + 2 * 2);
    // Cancelled: nothing changes.
    Monde.ChoisirCumuls = [](TColonnesCumulCoursManques& A) {
        A.clear();
        return false;
    };
    test::CliquerCle(*e.Liste());
    EXPECT_EQ(Cumuls, (std::vector<uint8_t>{4, 2, 1}));
}

TEST_F(FicheListeCoursManques, ChangementDesSemaines)
{
    Cours(Prof, Classe, E::Pose, 2, 2, Semaines(3, 6));
    Absence(Martin, 5, 0, 5, 119, false);
    TFicheListeCoursManques& e = Creer();
    ASSERT_TRUE(SurPeriode);
    EXPECT_EQ(Lignes(), 0);
    // Tuesday to Thursday chosen; the weeks move on and keep those days.
    test::ChoisirDansLaListe(*e.GetComboDateDebut(), 1);
    test::ChoisirDansLaListe(*e.GetComboDateFin(), 3);
    ASSERT_EQ(e.GetComboDateDebut()->ItemIndex(), 1);
    ASSERT_EQ(e.GetComboDateFin()->ItemIndex(), 3);
    e.Rafraichir();
    const QString debut = e.GetComboDateDebut()->itemText(1).section(u' ', 0, 0);
    Parametres.Semaines = Semaines(5, 6);
    SurPeriode();
    EXPECT_EQ(e.GetComboDateDebut()->ItemIndex(), 1);
    EXPECT_EQ(e.GetComboDateFin()->ItemIndex(), 3);
    EXPECT_EQ(e.GetComboDateDebut()->itemText(1).section(u' ', 0, 0), debut);
    // The Monday lesson of week 5 is before Tuesday: not counted; from Monday it is.
    EXPECT_EQ(Lignes(), 0);
    test::ChoisirDansLaListe(*e.GetComboDateDebut(), 0);
    ASSERT_EQ(e.GetComboDateDebut()->ItemIndex(), 0);
    e.Rafraichir();
    EXPECT_EQ(e.Table().NombreArticles(), 1u + 4u);
    // Empty weeks: both boxes empty, the table too.
    Parametres.Semaines = TypeDomaine();
    SurPeriode();
    EXPECT_EQ(e.GetComboDateDebut()->count(), 0);
    EXPECT_EQ(Lignes(), 0);
    Possede<QWidget>{Ecran.data()}.reset();
    EXPECT_FALSE(SurPeriode) << "the screen unsubscribes when it goes";
}

TEST_F(FicheListeCoursManques, LargeursGardees)
{
    Monde.Disposition = [this] { return &Disposition; };
    {
        TFicheListeCoursManques& e = Creer();
        e.Liste()->ModifierLargeurColonne(e.Liste()->NumeroColonneParNom(QStringLiteral("ColCoursManqDate")), 250);
        Possede<QWidget>{Ecran.data()}.reset();
    }
    // Another level order: the date column keeps its width by name.
    Cumuls = {uint8_t(CCM::ColCoursManquesEnseignant)};
    TFicheListeCoursManques& e = Creer();
    EXPECT_EQ(e.Liste()->LargeurColonne(e.Liste()->NumeroColonneParNom(QStringLiteral("ColCoursManqDate"))), 250);
    EXPECT_EQ(e.Liste()->LargeurColonne(e.Liste()->NumeroColonneParNom(QStringLiteral("ColCoursManqEnseignant"))), 180);
}

} // namespace
} // namespace orv
