// The program's menu commands on the real menu form, offscreen, without a base: a print whose
// work is not in this version says so and leaves the main window enabled, the print commands go
// to the catalogue handed in (none registered process-wide), the web pages open no window,
// quitting closes the main window.

#include "app/commandesmenus/ProgrammeCommandesMenus.h"
#include "app/commandesmenus/CommandesMenusProgramme.h"
#include "app/testing/BarreEnFenetreEssai.h"

#include "core/fichiers/RegistreApplication.h"
#include "display/menus/EcrMenus.h"
#include "display/controles/SXMainMenu.h"
#include "display/menus/Module.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "printing/listes/DefinitionImpression.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

namespace orv::test {
namespace {

// A print catalogue that notes what the commands ask of it and opens every dialog.
class TCatalogueNotant : public TDefinitionImpression
{
public:
    bool ImprimerAffichageCourant() override
    {
        Demandes << QStringLiteral("affichage courant");
        return true;
    }
    bool Imprimer(const QStringList& AIdentifiants, TObject*) override
    {
        Demandes << AIdentifiants.join(u'/');
        return true;
    }
    QStringList Demandes;
};

class ProgrammeCommandesMenusTest : public ::testing::Test
{
protected:
    explicit ProgrammeCommandesMenusTest(IPtr<IDefinitionImpression> ACatalogue = {})
    {
        InitialiserModule_display_menus();
        DeclarerResourceStringsMenus();
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")), FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        TContexteFicheMenus contexte;
        contexte.MenuSarvexVisible = [] { return false; };
        contexte.ActualiserAffichage = [] {};
        Menus = FairePossede<TFicheMenus>(contexte);
        TContexteProgrammeCommandesMenus c;
        c.Quitter = [this] { ++Fermetures; };
        c.ActiverFenetre = [this](bool AActif) { Activations << AActif; };
        c.Catalogue = std::move(ACatalogue);
        Commandes = FairePossede<TProgrammeCommandesMenus>(*Menus, std::move(c));
    }
    ~ProgrammeCommandesMenusTest() override
    {
        Commandes.reset();
        Menus.reset();
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    // The item of that name chosen as a user does, through the bar that holds it.
    void Cliquer(const char16_t* ANom)
    {
        ChoisirDansUneBarre({Menus->MenuCharge(), Menus->MenuDebut()}, QString::fromUtf16(ANom));
    }

    TTraductionsEssai Traductions;
    TFauxDialogues Dialogues;
    QTemporaryDir FDossier;
    Possede<TFicheMenus> Menus;
    Possede<TProgrammeCommandesMenus> Commandes;
    int Fermetures = 0;
    QList<bool> Activations;
};

TEST_F(ProgrammeCommandesMenusTest, ImpressionIndisponibleLaisseLaFenetreActive)
{
    Cliquer(u"CmdImprimer1");
    EXPECT_EQ(Activations, (QList<bool>{false, true}));
    ASSERT_EQ(Dialogues.Messages.size(), 1);
    EXPECT_EQ(Dialogues.Messages.first().Message,
              QStringLiteral("La commande « Imprimer » n'est pas encore disponible dans cette version d'Orvanel."));
    EXPECT_EQ(Dialogues.Messages.first().Titre, QStringLiteral("Commande indisponible"));
}

// The catalogue is made before the commands it is handed to.
struct TAvecCatalogueNotant
{
    IPtr<TCatalogueNotant> Catalogue = CreerPartage<TCatalogueNotant>();
};

class CatalogueCommandesMenusTest : protected TAvecCatalogueNotant, public ProgrammeCommandesMenusTest
{
protected:
    CatalogueCommandesMenusTest() : ProgrammeCommandesMenusTest(Catalogue) {}
};

TEST_F(CatalogueCommandesMenusTest, LesImpressionsVontAuCatalogueRemis)
{
    // No catalogue is registered process-wide: the commands reach the one handed in.
    Cliquer(u"CmdImprimer1");
    Cliquer(u"cmdImprimerFeuillePresenceListe");
    EXPECT_EQ(Catalogue->Demandes, (QStringList{QStringLiteral("affichage courant"), QStringLiteral("SPECIAL/FEUILLEPRESENCE")}));
    EXPECT_TRUE(Dialogues.Messages.isEmpty());
}

TEST_F(ProgrammeCommandesMenusTest, PagesWebSansDestinationUnSeulMessage)
{
    // Run in code: without a base the menus keep its "Publication HTML" sub-menu hidden.
    Menus->Item(u"CmdGestionHTML2")->trigger();
    EXPECT_EQ(Dialogues.Messages.size(), 1);
}

TEST_F(ProgrammeCommandesMenusTest, QuitterFermeLaFenetrePrincipale)
{
    Cliquer(u"CmdQuitter");
    EXPECT_EQ(Fermetures, 1);
    EXPECT_TRUE(Dialogues.Messages.isEmpty());
}

TEST_F(ProgrammeCommandesMenusTest, SansBaseLesCommandesDeCoursNeFontRien)
{
    // No open base: no course sheet, so deleting or duplicating reaches no operation.
    Cliquer(u"CmdSupprimerCours");
    Cliquer(u"CmdDupliquerCours");
    Cliquer(u"CmdRendreCoursFixes");
    EXPECT_TRUE(Dialogues.Messages.isEmpty());
}

// Each kind the contribution commands ask opens the dialog on its own quota; the creation kind
// and no kind at all (another list than the teachers') open it on the annual contribution.
TEST(GenreSaisieApportProgramme, ChaqueGenreDemandeOuvreSonApport)
{
    using A = TypeSaisieApport;
    using G = TypeGenreSaisie;
    const struct
    {
        std::optional<A> Demande;
        G Attendu;
    } cas[] = {
        {std::nullopt, G::GS_QuotiteProfesseur},
        {A::Creation, G::GS_QuotiteProfesseur},
        {A::QuotiteProfesseur, G::GS_QuotiteProfesseur},
        {A::QuotiteT1Professeur, G::GS_QuotiteT1Professeur},
        {A::QuotiteT3Professeur, G::GS_QuotiteT3Professeur},
        {A::T1MaxHebdoProfesseur, G::GS_T1MaxHebdoProfesseur},
        {A::T1MaxCycleProfesseur, G::GS_T1MaxCycleProfesseur},
        {A::NbMoisProfesseur, G::GS_NbMoisProfesseur},
        {A::QuotiteMensuelProfesseur, G::GS_QuotiteMensuelProfesseur},
    };
    for (const auto& c : cas)
        EXPECT_EQ(GenreSaisieApport(c.Demande), c.Attendu) << (c.Demande ? int(*c.Demande) : -1);
}

} // namespace
} // namespace orv::test
