// The program's side of the menu commands: the compacting lock is counted, the commands whose
// work this edition lacks say so, the update flag follows the session setting, and each session
// prints through the catalogue it is handed.

#include "app/gestionmenus/GestionMenusProgramme.h"

#include "app/gestionmenus/OutilsTestsProgramme.h"
#include "app/testing/BarreEnFenetreEssai.h"

#include "business/relations/Compactage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "controls/testing/MessagesEssai.h"
#include "core/fichiers/RegistreApplication.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/Module.h"
#include "display/controles/SXMainMenu.h"
#include "display/menus/gestion/ContexteGestionMenus.h"
#include "display/menus/gestion/GestionMenus.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "printing/listes/DefinitionImpression.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/options/OptionsWrapper.h"

#include <gtest/gtest.h>

#include <QAction>

#include <vector>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orv;

namespace {

class GestionMenusProgramme : public ::testing::Test
{
protected:
    GestionMenusProgramme()
    {
        InitialiserModule_display_menus();
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")), FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        ReinitialiserVerrouillageCompactage();
        TContexteFicheMenus contexte;
        contexte.TerminerSaisie = [] { return false; };
        contexte.MenuSarvexVisible = [] { return true; };
        Menus = FairePossede<TFicheMenus>(contexte);
        Programme = FairePossede<TGestionMenusProgramme>(*Menus, TSessionMenusProgramme{}, [] { return nullptr; });
    }
    ~GestionMenusProgramme() override
    {
        Programme.reset();
        Menus.reset();
        ReinitialiserVerrouillageCompactage();
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }

    // The item of that name chosen as a user does: the menu bar that holds it (the one with a
    // base, else the one without) on show, its title clicked, then the item through its sub-menus.
    void Choisir(const char16_t* ANom)
    {
        test::ChoisirDansUneBarre({Menus->MenuCharge(), Menus->MenuDebut()}, QString::fromUtf16(ANom));
    }

    QTemporaryDir FDossier;
    test::TEnregistreurMessages Boite;
    Possede<TFicheMenus> Menus;
    Possede<TGestionMenusProgramme> Programme;
};

TEST_F(GestionMenusProgramme, DeuxVerrouillagesEtUnDeverrouillageLaissentLeCompactageVerrouille)
{
    QAction* item = Menus->Item(u"CmdDbgVerrouillerCompactage");
    ASSERT_NE(item, nullptr);
    // Run in code: the item is in the developer's Debug menu, which the menus keep hidden.
    item->trigger();
    EXPECT_TRUE(CompactageVerrouille());
    VerrouillerCompactage(); // an operation holds it too
    item->trigger();         // unlocks once
    EXPECT_TRUE(CompactageVerrouille());
    item->trigger();
    EXPECT_FALSE(CompactageVerrouille());
    ASSERT_EQ(Boite.Messages.size(), 3);
    EXPECT_EQ(Boite.Messages[0].Message, QStringLiteral("compactage verrouillé"));
    EXPECT_EQ(Boite.Messages[1].Message, QStringLiteral("compactage déverrouillé"));
}

TEST_F(GestionMenusProgramme, LesCommandesSansMoteurIciLeDisent)
{
    for (const char16_t* n : {u"CmdImportLDAP", u"CmdImportSQL", u"cmdExportAutoLumerelHeberge", u"CmdExporterAutoVersLumerel",
                              u"cmdExportManuelLumerelHeberge"}) {
        Boite.Messages.clear();
        Choisir(n);
        ASSERT_EQ(Boite.Messages.size(), 1) << QString::fromUtf16(n).toStdString();
        EXPECT_EQ(Boite.Messages[0].Message, QStringLiteral("Cette commande n'est pas disponible sur ce système."));
    }
    // Without an open base there is no service list to trace: nothing is written, and the user
    // is told which file was not.
    Boite.Messages.clear();
    const QString trace = QDir::current().filePath(QStringLiteral("TraceInvocationServices.xml"));
    QFile::remove(trace);
    Choisir(u"CmdInfoInvocationServices");
    ASSERT_EQ(Boite.Messages.size(), 1);
    EXPECT_TRUE(Boite.Messages[0].Message.contains(QStringLiteral("TraceInvocationServices.xml")));
    EXPECT_FALSE(QFile::exists(trace));
}

TEST_F(GestionMenusProgramme, LaMiseAJourAutomatiqueSuitLaValeurDeSession)
{
    TEchangesMenus& e = Programme->Gestion().Contexte().Echanges;
    EXPECT_TRUE(e.MAJAutomatiqueActive()); // on unless "0"
    e.DefinirMAJAutomatique(false);
    EXPECT_EQ(LireValeurSession(QStringLiteral("MAJ Automatique")), QStringLiteral("0"));
    EXPECT_FALSE(e.MAJAutomatiqueActive());
    e.DefinirMAJAutomatique(true);
    EXPECT_TRUE(e.MAJAutomatiqueActive());
}

// A catalogue that notes the key of each dialog it is asked to open instead of opening it.
class TCatalogueNotant : public TDefinitionImpression
{
public:
    QStringList Ouvertes;

protected:
    bool OuvrirFicheImpression(const QString& ACle, TObject*) override
    {
        Ouvertes << ACle;
        return true;
    }
};

// Two catalogues in one process serve two sessions apart: the iCalendar export's dialog
// registered in one is opened through it alone, the other says the command is not available
// until it registers its own, and a session without a catalogue says so too.
TEST_F(GestionMenusProgramme, DeuxCataloguesServentChacunSaSession)
{
    const QStringList chemin{QStringLiteral("SALLES"), QStringLiteral("EXPORTICAL")};
    const QString cle = QStringLiteral("SALLES.EXPORTICAL");
    const QString indisponible = QStringLiteral("Cette commande n'est pas disponible sur ce système.");
    IPtr<TCatalogueNotant> premier = CreerPartage<TCatalogueNotant>();
    IPtr<TCatalogueNotant> second = CreerPartage<TCatalogueNotant>();
    premier->AjouterImpression(QStringLiteral("TFicheExportIcalEssai"), chemin, QString::fromUtf16(CleAucunePropriete));
    TSessionMenusProgramme sessionPremier, sessionSecond, sessionSans;
    sessionPremier.Catalogue = premier;
    sessionSecond.Catalogue = second;
    const auto sansFiche = [] { return nullptr; };
    const TContexteGestionMenus avecPremier = ContexteGestionMenusProgramme(*Menus, sessionPremier, sansFiche);
    const TContexteGestionMenus avecSecond = ContexteGestionMenusProgramme(*Menus, sessionSecond, sansFiche);
    const TContexteGestionMenus sans = ContexteGestionMenusProgramme(*Menus, sessionSans, sansFiche);
    Boite.Messages.clear();

    avecPremier.Echanges.OuvrirImpression(cle);
    EXPECT_EQ(premier->Ouvertes, QStringList{cle});
    EXPECT_TRUE(Boite.Messages.empty());

    avecSecond.Echanges.OuvrirImpression(cle);
    EXPECT_TRUE(second->Ouvertes.isEmpty()) << "the first catalogue's entry is not seen by the second";
    EXPECT_EQ(premier->Ouvertes.size(), 1);
    ASSERT_EQ(Boite.Messages.size(), 1);
    EXPECT_EQ(Boite.Messages[0].Message, indisponible);

    second->AjouterImpression(QStringLiteral("TFicheExportIcalEssai"), chemin, QString::fromUtf16(CleAucunePropriete));
    avecSecond.Echanges.OuvrirImpression(cle);
    EXPECT_EQ(second->Ouvertes, QStringList{cle});
    EXPECT_EQ(premier->Ouvertes.size(), 1) << "the second session does not reach the first catalogue";

    sans.Echanges.OuvrirImpression(cle);
    ASSERT_EQ(Boite.Messages.size(), 2);
    EXPECT_EQ(Boite.Messages[1].Message, indisponible);
}

// An unattended test run adds its errors and failures to the exit code the application object
// answers, capped at 255.
TEST_F(GestionMenusProgramme, LesTestsSansUtilisateurAjoutentAuCodeDeSortieDeLApplication)
{
    const TVerificationMenus& v = Programme->Gestion().Contexte().Verification;
    ASSERT_TRUE(v.AjouterCodeSortie);
    TApplicationSarvex::LibererInstance();
    v.AjouterCodeSortie(5); // no application object: nothing to add to
    Possede<TApplicationSarvex> possede = Creer<TApplicationSarvex>();
    TApplicationSarvex* application = possede.get();
    ASSERT_TRUE(TApplicationSarvex::Enregistrer(std::move(possede)));
    v.AjouterCodeSortie(3 + 2);
    EXPECT_EQ(application->CodeSortie(), 5);
    v.AjouterCodeSortie(300);
    EXPECT_EQ(application->CodeSortie(), 255);
    TApplicationSarvex::LibererInstance();
}

// The self-test floor as the program reaches it: what it is asked.
class TOutilsTestsEssai : public TObjetInterfacable, public virtual IOutilsTestsProgramme
{
public:
    ORV_INTERFACES(TObjetInterfacable, IOutilsTestsProgramme)
    void OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers) override
    {
        for (const auto& w : AWrappers)
            Options << w->NomOptions();
    }
    void VerifierIdentiteSerialiserDeserialiser(TNetBase&) override { ++Verifications; }
    void OuvrirComparaisonBases() override { ++Comparaisons; }
    void InitialiserTestsLigneDeCommande() override { Tests << QStringLiteral("ligne de commande"); }
    void InitialiserTestsSansUtilisateur() override { Tests << QStringLiteral("sans utilisateur"); }
    void LancerTestsServicesGraphiques() override { Tests << QStringLiteral("graphiques"); }
    void LancerTestsCalcul() override { Tests << QStringLiteral("calcul"); }
    void LancerTestsParametres() override { Tests << QStringLiteral("paramètres"); }
    void LancerTestsServicesBaseUtilisateurs() override { Tests << QStringLiteral("utilisateurs"); }
    TBilanTests LancerTestsServicesXML(const QString& AFichier) override
    {
        Tests << AFichier;
        return {1, 2, false};
    }
    void OuvrirTestsCharge() override { ++TestsCharge; }
    void OuvrirTestsCalculateur(bool ABaseOuverte) override { TestsCalculateur.push_back(ABaseOuverte); }
    QStringList Options;
    std::vector<bool> TestsCalculateur;
    QStringList Tests;
    int Verifications = 0;
    int Comparaisons = 0;
    int TestsCharge = 0;
};

TEST_F(GestionMenusProgramme, LesOutilsDAutotestPassentParLeurInterfaceOuSontIndisponibles)
{
    Choisir(u"CmdOptionsDebug");
    ASSERT_EQ(Boite.Messages.size(), 1);
    EXPECT_EQ(Boite.Messages[0].Message, QStringLiteral("Cette commande n'est pas disponible sur ce système."));

    IPtr<TOutilsTestsEssai> outils = CreerPartage<TOutilsTestsEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IOutilsTestsProgramme::IID, IPtr<IInterface>(outils.get()));
    Boite.Messages.clear();
    Choisir(u"CmdOptionsDebug");
    // Without a loaded base there is nothing to check.
    Choisir(u"CmdtestIdentiteSerialiserDeserialiser");
    Choisir(u"CmdTestsCharge");
    // Without an open base there is nothing to offer to save: the calculation tests run.
    Choisir(u"CmdTestsCalcul");
    // The users-base tests need no timetable base.
    QStringList attendus{"calcul"};
    if (Menus->Item(u"CmdTestServicesBaseUtilisateurs")) {
        Choisir(u"CmdTestServicesBaseUtilisateurs");
        attendus << QStringLiteral("utilisateurs");
    }
    for (const char16_t* item : {u"TestUnitDumpXML1", u"TestUnitDumpXML2"})
        if (Menus->Item(item))
            Choisir(item);
    EXPECT_TRUE(Boite.Messages.isEmpty());
    // The parameter tests need an open base: without one they say so and do not run.
    int parametres = 0;
    for (const char16_t* item : {u"CmdTestParametreBase", u"CmdTestsParametres"})
        if (Menus->Item(item)) {
            Choisir(item);
            ++parametres;
        }
    ASSERT_GE(parametres, 1);
    ASSERT_EQ(Boite.Messages.size(), parametres);
    EXPECT_EQ(Boite.Messages[0].Message, QStringLiteral("Les tests des paramètres demandent une base ouverte."));
    Boite.Messages.clear();
    TSingletonDictionnaireExtensions::SupprimerExtension(IOutilsTestsProgramme::IID);
    EXPECT_TRUE(Boite.Messages.isEmpty());
    EXPECT_EQ(outils->TestsCharge, 1);
    EXPECT_EQ(outils->Tests, attendus);
    EXPECT_EQ(outils->TestsCalculateur, (std::vector<bool>{true, false}));
    EXPECT_EQ(outils->Options, (QStringList{"Options Librairies", "Options CommunProduits", "Options OV Debug",
                                            "Options Grille OV Debug"}));
    EXPECT_EQ(outils->Verifications, 0);
}

// "Comparer 2 Bases" opens the floor's dialog when the program registered it; the exchange
// dialogs this edition lacks say that they are not available, with the floor or without.
TEST_F(GestionMenusProgramme, LaComparaisonDeDeuxBasesPasseParLesOutilsDAutotest)
{
    const TEchangesMenus& e = Programme->Gestion().Contexte().Echanges;
    ASSERT_TRUE(e.OuvrirDialogue);
    Choisir(u"CmdComparer2Bases");
    ASSERT_EQ(Boite.Messages.size(), 1);
    EXPECT_EQ(Boite.Messages[0].Message, QStringLiteral("Cette commande n'est pas disponible sur ce système."));

    IPtr<TOutilsTestsEssai> outils = CreerPartage<TOutilsTestsEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IOutilsTestsProgramme::IID, IPtr<IInterface>(outils.get()));
    Boite.Messages.clear();
    Choisir(u"CmdComparer2Bases");
    EXPECT_TRUE(Boite.Messages.isEmpty());
    EXPECT_EQ(outils->Comparaisons, 1);
    e.OuvrirDialogue(TypeDialogueEchange::ConvertirBase);
    TSingletonDictionnaireExtensions::SupprimerExtension(IOutilsTestsProgramme::IID);
    EXPECT_EQ(outils->Comparaisons, 1);
    ASSERT_EQ(Boite.Messages.size(), 1);
    EXPECT_EQ(Boite.Messages[0].Message, QStringLiteral("Cette commande n'est pas disponible sur ce système."));
}

} // namespace
