// The screen of calls not made, offscreen on the real list over a small base: the period of its
// boxes over the display weeks, the swap of the grouping, folding by a click on a group line and
// by the list's button, the counts, what it tells the print through its interface, and a change of
// the display weeks followed.

#include "screens/appels/ecran/FicheAppelsNonFaits.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"
#include "screens/appels/testing/BaseAppelsEssai.h"

#include <QImage>
#include <QPointer>

namespace orv {
namespace {

class FicheAppelsNonFaits : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        Parametres.Semaines = Semaines(3, 4);
        Lundi = Cours(Prof, Classe, E::Pose, 2, 2, Semaines(3, 4));
        SansProf = Cours(0, Classe, E::Pose, 22, 2, Semaines(3, 3));
    }
    void TearDown() override
    {
        Possede<QWidget>{Ecran.data()}.reset();
        BaseAppelsEssai::TearDown();
    }
    TFicheAppelsNonFaits& Creer()
    {
        Ecran = TImplFrameAffichage::Construire<TFicheAppelsNonFaits>(nullptr, Monde);
        Ecran->resize(1000, 500);
        Ecran->Actualiser();
        return *Ecran;
    }

    TMondeAppelsNonFaits Monde{B, Parametres, {}, {}, {}};
    QPointer<TFicheAppelsNonFaits> Ecran;
    uint32_t Lundi = 0;
    uint32_t SansProf = 0;
};

// The screen follows the user's display weeks while it lives: a change refills its boxes and its
// rows; once it is gone the handler is taken back.
TEST_F(FicheAppelsNonFaits, SuitLesSemainesAffichees)
{
    std::function<void()> surChangement;
    int32_t remises = 0;
    Monde.DefinirSurChangementPeriode = [&](std::function<void()> AGestionnaire) {
        surChangement = std::move(AGestionnaire);
        ++remises;
    };
    TFicheAppelsNonFaits& e = Creer();
    ASSERT_TRUE(surChangement);
    EXPECT_EQ(e.Table().NombreAppelsNonFaits(), 3);

    Parametres.Semaines = Semaines(3, 3);
    surChangement();
    EXPECT_EQ(e.GetSemaineEtPlaceDebut().Semaine, 3u);
    EXPECT_EQ(e.GetSemaineEtPlaceFin().Semaine, 3u);
    EXPECT_EQ(e.Table().NombreAppelsNonFaits(), 2) << "week 4 left the display weeks";

    Possede<QWidget>{Ecran.data()}.reset();
    EXPECT_FALSE(surChangement);
    EXPECT_EQ(remises, 2);
}

TEST_F(FicheAppelsNonFaits, PeriodeDesBoitesEtComptes)
{
    TFicheAppelsNonFaits& e = Creer();
    // Monday of week 3 to Saturday of week 4: three occurrences under two teachers' groups.
    EXPECT_EQ(e.Table().NombreAppelsNonFaits(), 3);
    EXPECT_EQ(e.Liste()->RowCount() - e.Liste()->FixedRows(), 5);
    EXPECT_EQ(e.TexteExtraction(), QStringLiteral("3"));
    EXPECT_EQ(e.Table().NumeroDuRang(2), SansProf) << "courses without teacher first";

    {
        // What the print asks; the reference goes before the frame does.
        IPtr<IFicheAppelsNonFaits> fiche = Supports<IFicheAppelsNonFaits>(static_cast<TImplFrameAffichage*>(&e));
        ASSERT_TRUE(fiche);
        EXPECT_EQ(fiche->GetSemaineEtPlaceDebut().Semaine, 3u);
        EXPECT_EQ(fiche->GetSemaineEtPlaceDebut().Place, 0u);
        EXPECT_EQ(fiche->GetSemaineEtPlaceFin().Semaine, 4u);
        EXPECT_EQ(fiche->GetSemaineEtPlaceFin().Place, 119u);
        EXPECT_EQ(fiche->GetColonneCumul(), TypeColonCumulAppelsNonFaits::ccEnseignant);
        EXPECT_EQ(fiche->GetComboDateDebut(), e.GetComboDateDebut());
    }

    // Starting on the Tuesday drops the Monday course of week 3 only; the date is kept for the
    // next screen.
    e.GetComboDateDebut()->ChangeIndex(1);
    EXPECT_EQ(e.Table().NombreAppelsNonFaits(), 2);
    EXPECT_EQ(Monde.DerniereDateDebut, EncodeDate(2026, 9, 15));
    Possede<QWidget>{Ecran.data()}.reset();
    TFicheAppelsNonFaits& autre = Creer();
    EXPECT_EQ(autre.GetComboDateDebut()->ItemIndex(), 1);
    EXPECT_EQ(autre.Table().NombreAppelsNonFaits(), 2);
}

TEST_F(FicheAppelsNonFaits, PermuterDeuxFoisRendLeRegroupementParEnseignant)
{
    TFicheAppelsNonFaits& e = Creer();
    const auto nomColonne = [&](int32_t ANumero) {
        return e.Liste()->Liste()->Colonne(ANumero) ? e.Liste()->Liste()->Colonne(ANumero)->Nom : QString();
    };
    EXPECT_EQ(nomColonne(1), QStringLiteral("ColAppelsNonFaitsEnseignant"));
    e.InverserRegroupement();
    EXPECT_EQ(e.GetColonneCumul(), TypeColonCumulAppelsNonFaits::ccJour);
    EXPECT_EQ(nomColonne(1), QStringLiteral("ColAppelsNonFaitsJour"));
    EXPECT_EQ(e.Table().NombreAppelsNonFaits(), 3);
    e.InverserRegroupement();
    EXPECT_EQ(e.GetColonneCumul(), TypeColonCumulAppelsNonFaits::ccEnseignant);
    EXPECT_EQ(nomColonne(1), QStringLiteral("ColAppelsNonFaitsEnseignant"));
    EXPECT_TRUE(e.BoutonInverser()->isVisibleTo(&e));
}

TEST_F(FicheAppelsNonFaits, PlierParUnClicEtParLeBouton)
{
    TFicheAppelsNonFaits& e = Creer();
    const int32_t fixes = e.Liste()->FixedRows();
    e.CliquerLigne(fixes); // the first group line: "Sans enseignant"
    EXPECT_EQ(e.Liste()->RowCount() - fixes, 4);
    EXPECT_EQ(e.TexteExtraction(), QStringLiteral("3"));
    e.CliquerLigne(fixes + 1); // the next group line: its rows fold
    EXPECT_EQ(e.Liste()->RowCount() - fixes, 2);
    e.DeployerTous(true);
    EXPECT_EQ(e.Liste()->RowCount() - fixes, 5);
    e.DeployerTous(false);
    EXPECT_EQ(e.Liste()->RowCount() - fixes, 2);
    EXPECT_EQ(e.TexteSelection(), QStringLiteral("0"));
}

TEST_F(FicheAppelsNonFaits, SansSemaineAfficheeBoitesVidesEtListeVide)
{
    Parametres.Semaines = TypeDomaine{};
    TFicheAppelsNonFaits& e = Creer();
    EXPECT_EQ(e.GetComboDateDebut()->count(), 0);
    EXPECT_EQ(e.GetComboDateFin()->count(), 0);
    EXPECT_EQ(e.Table().NombreArticlesVisibles(), 0);
    EXPECT_EQ(e.TexteExtraction(), QStringLiteral("0"));
}

TEST_F(FicheAppelsNonFaits, LaListeSePeintSansErreur)
{
    TFicheAppelsNonFaits& e = Creer();
    QImage image(e.size(), QImage::Format_RGB32);
    e.render(&image);
    e.InverserRegroupement();
    e.render(&image);
    SUCCEED();
}

} // namespace
} // namespace orv
