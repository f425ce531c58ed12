// The File menu's commands over a spy: the in-place input guard, the open dialog and the idle
// pass, the print that raises, and the web pages with an unreachable destination.

#include "display/menus/commandes/CommandesFichiers.h"
#include "display/menus/commandes/CommandesMenusEssai.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// GoogleTest builds a fresh fixture for every TEST_F, so the spy starts each test with its default
// answers and an empty call list. E is declared after Espion because its initializer calls Espion,
// and members are built in declaration order.
class CommandesFichiersTest : public ::testing::Test
{
protected:
    TEspionCommandesMenus Espion;
    TEnvironnementCommandesMenus E = Espion.Environnement();
};

TEST_F(CommandesFichiersTest, EnregistrerPendantUneSaisieNeFaitQueLaTerminer)
{
    // The spy drops this flag as soon as it is asked, so the first click meets an open input and
    // writes no line, while the second finds none and saves.
    Espion.SaisieOuverte = true;
    CmdEnregistrerClick(E);
    EXPECT_TRUE(Espion.Appels.isEmpty());
    CmdEnregistrerClick(E);
    EXPECT_EQ(Espion.Appels, QStringList{QStringLiteral("Enregistrer")});
}

TEST_F(CommandesFichiersTest, LesCommandesGardeesSArretentSurUneSaisieOuverte)
{
    for (auto commande : {&CmdQuitterClick, &CmdImpressionContexteClick}) {
        Espion.Appels.clear();
        // Raised again on each turn, since the previous command's question to the spy has lowered
        // it.
        Espion.SaisieOuverte = true;
        commande(E);
        EXPECT_TRUE(Espion.Appels.isEmpty()) << Espion.Appels.join(QLatin1Char(';')).toStdString();
    }
}

TEST_F(CommandesFichiersTest, OuvertureAnnuleeLaisseLaBaseEtRendLaPasseDInactivite)
{
    Espion.FichierChoisi = false;
    CmdChargerBaseClick(E);
    // The middle line carries the suspension flag as it stood when the dialog opened, which proves
    // the order and not just the presence of the three calls.
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("Suspendre"), QStringLiteral("ChoisirFichier suspendue=1"),
                                          QStringLiteral("Reprendre")}));
    EXPECT_FALSE(Espion.InactiviteSuspendue);
}

TEST_F(CommandesFichiersTest, OuvertureProposeLaBaseRecenteOuLesExemples)
{
    Espion.FichierChoisi = true;
    CmdChargerBaseClick(E);
    EXPECT_TRUE(Espion.Appels.contains(QStringLiteral("Ouvrir /bases/choisie.orv")));
    EXPECT_EQ(Espion.DerniereDemande.Filtre, QStringLiteral("Bases (*.orv,*.smp)|*.orv;*.smp"));
    // With no recent base, the proposal is the examples folder followed by a wildcard on the
    // default extension.
    EXPECT_EQ(Espion.DerniereDemande.FichierPropose, QStringLiteral("/programme/Exemples/*.orv"));
    EXPECT_EQ(Espion.DerniereDemande.ExtensionDefaut, QStringLiteral("orv"));

    Espion.Recente = QStringLiteral("/home/planif/lycee.orv");
    CmdChargerBaseClick(E);
    EXPECT_EQ(Espion.DerniereDemande.FichierPropose, Espion.Recente);
    EXPECT_EQ(Espion.DerniereDemande.DossierInitial, QStringLiteral("/home/planif"));
}

TEST_F(CommandesFichiersTest, UneOuvertureQuiLeveRendAussiLaPasse)
{
    // Only the opening is overridden. The environment points to this local spy, and virtual
    // dispatch leads the command to the version that throws.
    struct TFichiersQuiLevent : TEspionCommandesMenus
    {
        void OuvrirBaseDansInterface(const QString&) override { throw std::runtime_error("illisible"); }
    } espion;
    espion.FichierChoisi = true;
    TEnvironnementCommandesMenus e = espion.Environnement();
    EXPECT_THROW(CmdChargerBaseClick(e), std::runtime_error);
    // The flag can be down again only if the resume ran while the exception was leaving the
    // command.
    EXPECT_FALSE(espion.InactiviteSuspendue);
}

TEST_F(CommandesFichiersTest, UneImpressionQuiLeveLaisseLaFenetreUtilisable)
{
    Espion.ImpressionLeve = true;
    EXPECT_THROW(CmdImpressionContexteClick(E), std::runtime_error);
    EXPECT_TRUE(Espion.FenetreActive);
    // The spy notes the print before throwing, so the line appears between the two activations.
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("Activer 0"), QStringLiteral("Imprimer"),
                                          QStringLiteral("Activer 1")}));
}

TEST_F(CommandesFichiersTest, PagesWebSansDestinationNOuvrentAucuneFenetre)
{
    Espion.RepertoireOk = false;
    GererlespagesHTMLClick(E);
    // The spy answers the availability question without noting it, so an empty list means that
    // nothing was prepared or opened.
    EXPECT_TRUE(Espion.Appels.isEmpty());
    Espion.RepertoireOk = true;
    GererlespagesHTMLClick(E);
    EXPECT_EQ(Espion.Appels, (QStringList{QStringLiteral("Preparer 0"), QStringLiteral("PagesHTML")}));
}

TEST_F(CommandesFichiersTest, EntreesDuCatalogue)
{
    // Rows are compared as whole ordered lists, so an extra call fails as surely as a lacking one.
    const struct
    {
        void (*Commande)(TEnvironnementCommandesMenus&);
        QStringList Appels;
    } cas[] = {
        {&CmdImprimerFeuillePresenceListeClick, {QStringLiteral("Entree SPECIAL/FEUILLEPRESENCE")}},
        {&CmdImprimerSpClick, {QStringLiteral("Entree SPECIAL/ETATSPARTICULIERS")}},
        {&CmdPublicationHTMLClick, {QStringLiteral("Preparer 1"), QStringLiteral("Entree COURS/GRILLEOZMNG/PUBLIHTML")}},
        {&CmdNouvelleBaseClick, {QStringLiteral("ObjetDomaine"), QStringLiteral("CreerBase")}},
        {&CmdEnregistrerSousClick, {QStringLiteral("EnregistrerSous")}},
        {&CmdCreerCopieBaseClick, {QStringLiteral("CopierBase")}},
        {&CmdQuitterClick, {QStringLiteral("Fermer")}},
        {&CmdImprimerCommandeSMSClick, {QStringLiteral("CommandeSMS")}},
        {&AproposClick, {QStringLiteral("APropos")}},
    };
    for (const auto& c : cas) {
        // One spy serves all the rows; without this the lines of earlier commands would pile up.
        Espion.Appels.clear();
        c.Commande(E);
        EXPECT_EQ(Espion.Appels, c.Appels);
    }
}

} // namespace
} // namespace orv::test
