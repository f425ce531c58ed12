// The pickers of a course property: the lines they offer and the value the chosen line gives
// (a weighting, a course type, a site or none, a course grouping or none), nothing when the
// dialog is left.

#include "screens/selection/ChoixProprietesCours.h"

#include "controls/listes/OzMStringList.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "data/selection/ListeSelection.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <QWidget>

using namespace orv;

namespace {

class ChoixProprietesCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialogue.DefinirSource(&Base);
        Dialogue.DefinirEntreeFiche(&Sheet);
    }
    // Inside the dialog's loop: records the number of lines, selects the line the function gives
    // (-1: none, the dialog is left) and validates.
    void Choisir(std::function<int32_t()> ALigne)
    {
        QTimer::singleShot(0, [this, l = std::move(ALigne)] {
            TFicheSelection& f = Dialogue;
            Offertes = f.ListeSelection()->NombreLignes();
            const int32_t ligne = l();
            if (ligne >= 0) {
                // The dialog is left below even when the click fails, so its loop ends.
                if (auto* grille = dynamic_cast<TOzMStringList*>(f.ListeSelection()->Controle()))
                    test::CliquerLigneGrille(*grille, uint32_t(ligne) + 1);
                else
                    ADD_FAILURE() << "the selection list is not a grid";
                test::CliquerBouton(*f.BoutonValider());
            }
            if (f.Fenetre()->isVisible())
                test::CliquerBouton(*f.BoutonAnnuler());
        });
    }
    void Choisir(int32_t ALigne)
    {
        Choisir([ALigne] { return ALigne; });
    }

    static TCatalogueChoixCours Catalogue(std::vector<uint32_t> ANumeros)
    {
        return {[n = std::move(ANumeros)] { return n; },
                [](uint32_t ANumero) { return QStringLiteral("valeur %1").arg(ANumero); }};
    }

    test::TSourceSelectionEssai Base;
    test::TFicheSelectionEssai Sheet;
    test::TEnregistreurMessages Messages;
    // The test's own dialog over its own state.
    TEtatSelection Etat;
    TFicheSelection Dialogue{Etat};
    int32_t Offertes = -1;
};

} // namespace

TEST_F(ChoixProprietesCours, PonderationDeLaLigneChoisie)
{
    const TCatalogueChoixCours catalogue = Catalogue({7, 3, 9});
    uint32_t ponderation = 0;
    Choisir(1);
    EXPECT_TRUE(ChoisirPonderationDansFicheSelection(Dialogue, QStringLiteral("Pondérations"), ponderation, catalogue));
    EXPECT_EQ(Offertes, 3);
    EXPECT_EQ(ponderation, 3u);
    EXPECT_EQ(Dialogue.Caption(), QStringLiteral("Pondérations"));

    // Left without a choice: the value stays.
    Choisir(-1);
    EXPECT_FALSE(ChoisirPonderationDansFicheSelection(Dialogue, QStringLiteral("Pondérations"), ponderation, catalogue));
    EXPECT_EQ(ponderation, 3u);
}

TEST_F(ChoixProprietesCours, SiteOuAucun)
{
    const TCatalogueChoixCours catalogue = Catalogue({5, 8});
    struct
    {
        bool AvecAucun;
        int32_t Ligne;
        int32_t Offertes;
        uint32_t Site;
    } cas[] = {
        {true, 0, 3, 0},  // the "none" line: no site
        {true, 2, 3, 8},  // the lines of the sites come after it
        {false, 0, 2, 5}, // without it the first line is the first site
    };
    for (const auto& c : cas) {
        uint32_t site = 99;
        Choisir(c.Ligne);
        EXPECT_TRUE(ChoisirSiteDansFicheSelection(Dialogue, c.AvecAucun, site, catalogue)) << c.Ligne;
        EXPECT_EQ(Offertes, c.Offertes) << c.Ligne;
        EXPECT_EQ(site, c.Site) << c.Ligne;
    }
    uint32_t site = 99;
    Choisir(-1);
    EXPECT_FALSE(ChoisirSiteDansFicheSelection(Dialogue, true, site, catalogue));
    EXPECT_EQ(site, 99u);
}

TEST_F(ChoixProprietesCours, RegroupementOuAucun)
{
    const TCatalogueChoixCours catalogue = Catalogue({4, 2});
    struct
    {
        int32_t Ligne;
        uint32_t Regroupement;
    } cas[] = {
        {0, 0}, // "aucune": no grouping
        {1, 4}, // then the groupings in the catalogue's order
        {2, 2},
    };
    for (const auto& c : cas) {
        uint32_t regroupement = 99;
        Choisir(c.Ligne);
        EXPECT_TRUE(ChoisirRegroupementCoursDansFicheSelection(Dialogue, regroupement, QRect(), catalogue)) << c.Ligne;
        EXPECT_EQ(Offertes, 3) << c.Ligne;
        EXPECT_EQ(regroupement, c.Regroupement) << c.Ligne;
        EXPECT_EQ(Dialogue.GenreEdition, TypeGenreEdition::EditionRegroupement);
    }
    uint32_t regroupement = 99;
    Choisir(-1);
    EXPECT_FALSE(ChoisirRegroupementCoursDansFicheSelection(Dialogue, regroupement, QRect(), catalogue));
    EXPECT_EQ(regroupement, 99u);
}

TEST_F(ChoixProprietesCours, TypologieDesLignesDeLaSelection)
{
    // The types the selection offers; the test picks the line of type 41 whatever its rank.
    Base.Types = {40, 41, 42};
    const TCatalogueChoixCours catalogue = Catalogue({});
    const auto ligneDuType = [this](uint32_t AType) {
        TXiSelection& t = Etat.Table();
        for (uint32_t rang = 1; rang <= t.NombreLignesAffichees(); ++rang) {
            const TypeSelection l = t.LigneDeRang(rang);
            if (!l.EstInfo && l.NumeroPointeur == AType)
                return int32_t(rang) - 1;
        }
        return -1;
    };
    uint32_t typologie = 0;
    Choisir([&] { return ligneDuType(41); });
    EXPECT_TRUE(ChoisirTypologieDansFicheSelection(Dialogue, typologie, catalogue));
    EXPECT_GE(Offertes, 3);
    EXPECT_EQ(typologie, 41u);

    typologie = 0;
    Choisir(-1);
    EXPECT_FALSE(ChoisirTypologieDansFicheSelection(Dialogue, typologie, catalogue));
    EXPECT_EQ(typologie, 0u);
}
