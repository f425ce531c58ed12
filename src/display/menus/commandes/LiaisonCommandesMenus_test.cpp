// The commands on the real menu form, offscreen: the items clicked reach the handlers with their
// tags, "Enregistrer" during a cell edit only ends it, and an item of another command set is left
// as it was.

#include "display/menus/commandes/LiaisonCommandesMenus.h"

#include "core/fichiers/RegistreApplication.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/Module.h"
#include "display/menus/commandes/CommandesMenusEssai.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QTemporaryDir>

namespace orv::test {
namespace {

// Member order and teardown matter here: the environment and the spy are declared before the form,
// so they exist whenever a bound handler runs.
class LiaisonCommandesMenusTest : public ::testing::Test
{
protected:
    LiaisonCommandesMenusTest()
    {
        InitialiserModule_display_menus();
        DeclarerResourceStringsMenus();
        // The settings roots move into the temporary folder before the registry is set up, so the
        // test does not work on the machine's own settings.
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")), FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        TContexteFicheMenus contexte;
        contexte.MenuSarvexVisible = [] { return false; };
        contexte.TerminerSaisie = [] { return false; };
        contexte.ActualiserAffichage = [] {};
        Menus = FairePossede<TFicheMenus>(contexte);
        Environnement = Espion.Environnement();
        LierCommandesMenus(*Menus, Environnement);
    }
    ~LiaisonCommandesMenusTest() override
    {
        // The form goes first, while everything its handlers refer to is still alive; the registry
        // and the settings roots follow.
        Menus.reset();
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    // A missing item fails the test, but the assertion returns from this helper alone: the calling
    // test carries on with its next click.
    void Cliquer(const char16_t* ANom)
    {
        QAction* item = Menus->Item(ANom);
        ASSERT_NE(item, nullptr) << QString::fromUtf16(ANom).toStdString();
        item->trigger();
    }

    TTraductionsEssai Traductions;
    QTemporaryDir FDossier;
    TEspionCommandesMenus Espion;
    TEnvironnementCommandesMenus Environnement;
    Possede<TFicheMenus> Menus;
};

TEST_F(LiaisonCommandesMenusTest, ChaqueCommandeEstAppeleeParLeMenuEtLieeUneFois)
{
    const QList<TypeCommandeMenu> appelees = Menus->CommandesAppelees();
    QList<TypeCommandeMenu> liees = CommandesMenusLiees();
    for (const TypeCommandeMenu c : liees) {
        EXPECT_TRUE(appelees.contains(c)) << NomCommandeMenu(c).toStdString();
        EXPECT_TRUE(Menus->GestionnaireRempli(c)) << NomCommandeMenu(c).toStdString();
    }
    // Sorting brings equal commands side by side, which is what adjacent_find needs to see a
    // double.
    std::ranges::sort(liees);
    const auto double_ = std::ranges::adjacent_find(liees);
    // The streamed message is evaluated on failure only, so the iterator is dereferenced just when
    // a double was found and not at end().
    EXPECT_TRUE(double_ == liees.end()) << NomCommandeMenu(*double_).toStdString();
}

TEST_F(LiaisonCommandesMenusTest, EnregistrerPendantUneSaisieParLeMenu)
{
    Espion.SaisieOuverte = true;
    Cliquer(u"CmdEnregistrer");
    EXPECT_TRUE(Espion.Appels.isEmpty());
    // Nothing reopens the input between the clicks, so a recorded call here also shows that the
    // first click closed it.
    Cliquer(u"CmdEnregistrer");
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("Enregistrer")});
}

TEST_F(LiaisonCommandesMenusTest, LesItemsPortentLeurTag)
{
    // With the rooms as current list the extraction resolves to Ressources, value 10 in the
    // enumeration, so the first entry expected is "Extraire 10 4". The comparison covers the order
    // of the calls as well as their arguments.
    Espion.Genre = TypeGenreListe::GL_Salle;
    Cliquer(u"CmdExtraireSallesOccupees");
    Cliquer(u"CmdRendreCoursVariablesMobiles");
    Cliquer(u"CmdRendreCoursFixesMobiles");
    Cliquer(u"CmdNommerFamille3");
    Cliquer(u"CmdChoisirCrsDepositionner");
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("Extraire %1 4").arg(static_cast<int>(TypeCibleExtraction::Ressources)),
                                          QStringLiteral("Focus"), QStringLiteral("Placement [] 1 1"),
                                          QStringLiteral("Placement [] 0 1"), QStringLiteral("NommerFamille 3"),
                                          QStringLiteral("ChoisirFamille 5")}));
}

// Two different items must end in the same operation with the same argument, here "Cours 0" twice.
TEST_F(LiaisonCommandesMenusTest, LItemDeveloppeurCreeUnCoursCommeLeMenuEditer)
{
    Cliquer(u"CmdNouveauCours");
    Cliquer(u"CreerUnCoursVide");
    const QString creation = QStringLiteral("Cours %1").arg(static_cast<int>(TypeOperationCours::CreerAvecRessourcesSelectionnees));
    EXPECT_EQ(Espion.Appels, (QStringList{creation, creation}));
}

TEST_F(LiaisonCommandesMenusTest, OuvertureAnnuleeParLeMenuRendLaPasse)
{
    Cliquer(u"CmdChargerBase");
    // The suspension taken for the opening has to be given back when the user cancels; the flag
    // below checks the resulting state, this line the call itself.
    EXPECT_EQ(Espion.Appels.last(), QStringLiteral("Reprendre"));
    EXPECT_FALSE(Espion.InactiviteSuspendue);
}

} // namespace
} // namespace orv::test
