// The hour labels page over a world of spies: the panels and boxes from the stored labels, the
// first place's boxes fixed, an invalid time refused with its message, a typed label passed on
// or not, the reset, nothing editable for a user who does not administer the profile, and the
// writes made when the page is left: only what changed, and a refused write told naming the
// labels it did not save.

#include "screens/parametres/temps/FicheParametreEtablissementHoraires.h"

#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/temps/testing/MondeParametresTempsEssai.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace orv {
namespace {

// The page on show, its boxes clicked where they stand.
Possede<TFicheParametreEtablissementHoraires> CreerPageHoraires(test::TMondeParametresTempsEssai& AMonde)
{
    Possede<TFicheParametreEtablissementHoraires> page(
        TImplFrameAffichage::Construire<TFicheParametreEtablissementHoraires>(nullptr, AMonde));
    page->resize(900, 700);
    page->show();
    return page;
}

TEST(PageHoraires, LaPageMontreLesLibellesEtFigeLaPremierePlage)
{
    test::TMondeParametresTempsEssai monde;
    auto page = CreerPageHoraires(monde);
    ASSERT_EQ(page->NombrePlages(), 20);
    EXPECT_EQ(page->Plage(0).Debut->text(), monde.Libelles.GetLibelleHeure(TypePositionPlage::H_Debut, 0));
    EXPECT_FALSE(page->Plage(0).EcranDebut->isEnabled());
    EXPECT_FALSE(page->Plage(0).ImpressionDebut->isEnabled());
    EXPECT_TRUE(page->Plage(1).EcranDebut->isEnabled());
    EXPECT_FALSE(page->Plage(1).EcranFin->isVisibleTo(page.get()));
    EXPECT_TRUE(page->Plage(19).EcranFin->isVisibleTo(page.get()));
    EXPECT_FALSE(page->Plage(19).EcranFin->isEnabled());
    // One sample row a place (20 at most), and one more for the last end.
    EXPECT_EQ(page->GrilleExemple()->rowCount(), 21);
}

TEST(PageHoraires, UneSaisieInvalideEstRefusee)
{
    test::TMondeParametresTempsEssai monde;
    auto page = CreerPageHoraires(monde);
    const QString avant = page->Plage(3).Debut->text();
    EXPECT_FALSE(page->AppliquerSaisie(3, false, "25h00"));
    EXPECT_EQ(monde.Messages, QStringList({"Horaire non valide"}));
    EXPECT_EQ(page->Plage(3).Debut->text(), avant);
}

TEST(PageHoraires, ReporterOuRepartirPuisEcrireEnPartant)
{
    struct Cas
    {
        const char* Nom;
        bool Repartir;
        QString Place4;
    };
    for (const Cas& c : {Cas{"report", false, "10h15"}, Cas{"répartition", true, "10h00"}}) {
        test::TMondeParametresTempsEssai monde;
        auto page = CreerPageHoraires(monde);
        page->Reinitialiser();
        test::CocherCase(*page->CheckRepartir(), c.Repartir);
        ASSERT_EQ(page->Plage(3).Debut->text(), "09h30");
        EXPECT_TRUE(page->AppliquerSaisie(3, false, "09h45"));
        EXPECT_EQ(page->Plage(3).Debut->text(), "09h45") << c.Nom;
        EXPECT_EQ(page->Plage(4).Debut->text(), c.Place4) << c.Nom;
        // Nothing is written before the page is left.
        EXPECT_TRUE(monde.Journal.Appels.isEmpty()) << c.Nom;
        page.reset();
        EXPECT_EQ(monde.Libelles.GetLibelleHeure(TypePositionPlage::H_Debut, 3), "09h45") << c.Nom;
        EXPECT_EQ(monde.Libelles.GetLibelleHeure(TypePositionPlage::H_Debut, 4), c.Place4) << c.Nom;
        EXPECT_EQ(monde.Rafraichissements, 1) << c.Nom;
    }
}

TEST(PageHoraires, SeulCeQuiChangeEstEcrit)
{
    test::TMondeParametresTempsEssai monde;
    {
        auto page = CreerPageHoraires(monde);
    }
    EXPECT_TRUE(monde.Journal.Appels.isEmpty());
    {
        auto page = CreerPageHoraires(monde);
        test::CliquerCase(*page->Plage(2).EcranDebut);
        EXPECT_EQ(page->GrilleExemple()->verticalHeaderItem(2)->text().isEmpty(),
                  !page->Plage(2).EcranDebut->isChecked());
    }
    EXPECT_EQ(monde.Journal.Appels, QStringList({"ModifierTableauVisibleEcran 1"}));
}

TEST(PageHoraires, UneEcritureRefuseeNommeLesHorairesPerdus)
{
    test::TMondeParametresTempsEssai monde;
    monde.Journal.Refuser = {"ModifierTableauHoraire"};
    {
        auto page = CreerPageHoraires(monde);
        test::CocherCase(*page->CheckRepartir(), true);
        ASSERT_TRUE(page->AppliquerSaisie(5, false, "10h40"));
    }
    ASSERT_EQ(monde.Messages.size(), 1);
    EXPECT_TRUE(monde.Messages.first().contains("plage 6 : 10h40")) << monde.Messages.first().toStdString();
    EXPECT_TRUE(monde.Messages.first().contains("Refusé par le serveur"));
}

TEST(PageHoraires, RienNEstModifiableSansLesDroits)
{
    for (const auto& [administrateur, modification] : {std::pair{false, true}, std::pair{true, false}}) {
        test::TMondeParametresTempsEssai monde;
        monde.Administrateur = administrateur;
        monde.AccesSession = modification ? TypeAcces::Modification : TypeAcces::Consultation;
        {
            auto page = CreerPageHoraires(monde);
            EXPECT_FALSE(page->CheckRepartir()->isEnabled());
            EXPECT_FALSE(page->BtnReinitaliserLibellesHoraires()->isEnabled());
            EXPECT_FALSE(page->Plage(3).EcranDebut->isEnabled());
            EXPECT_FALSE(page->Plage(3).ImpressionDebut->isEnabled());
        }
        EXPECT_TRUE(monde.Journal.Appels.isEmpty());
    }
}

} // namespace
} // namespace orv
