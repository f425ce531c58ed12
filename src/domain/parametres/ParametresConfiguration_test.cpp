/*
 * Checks the configuration block and the file name classes against a fake persistence, which
 * records commands and backups, and a subscriber, which records published keys. The fixture gives
 * each test a block already set to the defaults of a base named "/Bases/Ecole 2024.orv". The tests
 * then follow a change through its whole path: setter, command, replay on a second block,
 * publication, and rollback of a transaction. The last ones check the exported SQL description and
 * the cutting of file names, the latter without the fixture.
 */
#include "domain/parametres/ParametresConfiguration.h"

#include "core/fichiers/CheminsFichiers.h"
#include "core/serialisation/NetException.h"
#include "domain/testing/ParametresEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;
using namespace orv::test;

namespace {

class ParametresConfiguration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FBloc = Creer<TParametresConfiguration>();
        FPersistance = LierPersistanceFactice(*FBloc);
        // The name has to be set before Initialiser, which derives the HTML root file from it.
        FPersistance->NomFichier = QStringLiteral("/Bases/Ecole 2024.orv");
        FBloc->Initialiser();
        FBloc->SetPublisher(&FPublisher);
        FPublisher.AbonnerATout(FAbonne.Callback());
    }
    void TearDown() override
    {
        // The subscriptions are emptied and the persistence is unbound here, while the fixture's
        // members still exist; the members are destroyed only after TearDown, in reverse order of
        // declaration.
        FPublisher.ViderAbonnes();
        FBloc->SetPersistanceParametresBase(nullptr);
    }

    // The block under test; FPersistance is the fake bound to it, kept as a plain pointer so that
    // tests can set its switches and read its records.
    Possede<TParametresConfiguration> FBloc;
    TPersistanceParametresFactice* FPersistance = nullptr;
    TPublisherParametresBase FPublisher;
    TAbonneParametresBase FAbonne;
};

} // namespace

TEST_F(ParametresConfiguration, ValeursDUneNouvelleBase)
{
    const TParametresConfiguration& b = *FBloc;
    EXPECT_FALSE(b.FLienSelonAutresClasses);
    EXPECT_FALSE(b.FModulesEtCursusActives);
    EXPECT_FALSE(b.FSuiviModificationPageHTML);
    EXPECT_FALSE(b.FActivationCFA);
    EXPECT_TRUE(b.FNomEtablissementZIR.isEmpty());
    // The folder "/Bases/" and the extension ".orv" are gone, while the space inside the name
    // stays.
    EXPECT_EQ(b.FNomFichierCompletHTML->FNomComplet,
              RepertoireApplication() + QStringLiteral("Dossier_HTML/Ecole 2024/index.htm"));
    EXPECT_FALSE(b.FConserverTrace);
    EXPECT_EQ(b.FJoursConservationJournaux, 5u);
    EXPECT_TRUE(b.FOldEffectifDesCoursCalcule);
    EXPECT_TRUE(b.FGestionParEleves);
    EXPECT_FALSE(b.FGestionEffectifSaisi);
    // Kept without its "+", as every setter stores it.
    EXPECT_EQ(b.FIndicatifSMSDefaut, QStringLiteral("33"));
    EXPECT_FALSE(b.FBaseConsultable);
}

// Each setter sends its identifier with one unnamed parameter of its kind, and the command
// replayed on another block sets the same value.
TEST_F(ParametresConfiguration, ChaqueModificationEnvoyeeEtRejouee)
{
    using B = TParametresConfiguration;
    // One setter call, the number its command must carry, and a check that holds only once the new
    // value is stored.
    struct Cas
    {
        int32_t Identifiant;
        std::function<void(B&)> Modifier;
        std::function<bool(const B&)> Verifier;
    };
    // The numbers are written out instead of using the enum's names, so renumbering the enum makes
    // the test fail. Each value differs from the default, otherwise ModifierChamp would send
    // nothing: this is why case 6 passes false, its field being true in a new base.
    const Cas cas[] = {
        {0, [](B& b) { b.SetLienSelonAutresClasses(true); }, [](const B& b) { return b.FLienSelonAutresClasses; }},
        {1, [](B& b) { b.SetModulesEtCursusActives(true); }, [](const B& b) { return b.FModulesEtCursusActives; }},
        {2, [](B& b) { b.SetSuiviModificationPageHTML(true); },
         [](const B& b) { return b.FSuiviModificationPageHTML; }},
        {3, [](B& b) { b.SetCFAActive(true); }, [](const B& b) { return b.FActivationCFA; }},
        {4, [](B& b) { b.SetNomEtablissementZIR(QStringLiteral("Lycée Nord")); },
         [](const B& b) { return b.FNomEtablissementZIR == QStringLiteral("Lycée Nord"); }},
        {5, [](B& b) { b.SetFichierRacineHTML(QStringLiteral("/web/racine.htm")); },
         [](const B& b) { return b.FNomFichierCompletHTML->FNomComplet == QStringLiteral("/web/racine.htm"); }},
        {6, [](B& b) { b.SetGestionParEleves(false); }, [](const B& b) { return !b.FGestionParEleves; }},
        {7, [](B& b) { b.SetGestionEffectif(true); }, [](const B& b) { return b.FGestionEffectifSaisi; }},
        {8, [](B& b) { b.SetConserverTrace(true); }, [](const B& b) { return b.FConserverTrace; }},
        {9, [](B& b) { b.SetJoursConservationJournaux(30); },
         [](const B& b) { return b.FJoursConservationJournaux == 30; }},
        {10, [](B& b) { b.SetIndicatifSMSDefaut(QStringLiteral("+41")); },
         [](const B& b) { return b.FIndicatifSMSDefaut == QStringLiteral("41"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Identifiant);
        // The same block serves all the cases, so the commands of the previous one must go before
        // the count of 1 is checked.
        FPersistance->Commandes.clear();
        c.Modifier(*FBloc);
        EXPECT_TRUE(c.Verifier(*FBloc));
        ASSERT_EQ(FPersistance->Commandes.size(), 1);
        const auto& commande = FPersistance->Commandes.at(0);
        EXPECT_EQ(commande.Identifiant, c.Identifiant);
        // The setters leave AForcerEcriture at its default, so no command asks for an immediate
        // write.
        EXPECT_FALSE(commande.Force);
        ASSERT_EQ(commande.Parametres.size(), 1);
        EXPECT_TRUE(commande.Parametres.at(0)->GetNom().isEmpty());

        // A new block at its defaults fails every Verifier, so the last check can succeed only
        // through the replay.
        Possede<B> autre(Creer<B>());
        autre->Initialiser();
        EXPECT_TRUE(autre->TraiterCommandeModification(commande.Identifiant,
                                                       TPersistanceParametresFactice::Dictionnaire(commande)));
        EXPECT_TRUE(c.Verifier(*autre));
    }
}

TEST_F(ParametresConfiguration, IndicatifSMSCompareSansSonPlus)
{
    // "+33" while "33" is stored is no change: no backup, no command.
    FPersistance->EnTransaction = true;
    // The "+" is removed first, then "33" equals the stored "33": ModifierChamp returns before
    // CheckInitTransaction, which leaves the backup count at 0.
    FBloc->SetIndicatifSMSDefaut(QStringLiteral("+33"));
    EXPECT_EQ(FBloc->FIndicatifSMSDefaut, QStringLiteral("33"));
    EXPECT_EQ(FPersistance->NombreAppelsCheckInit, 0);
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
    FBloc->SetIndicatifSMSDefaut(QStringLiteral("33"));
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());

    // A new code is kept and sent without its "+".
    FBloc->SetIndicatifSMSDefaut(QStringLiteral("+41"));
    EXPECT_EQ(FBloc->FIndicatifSMSDefaut, QStringLiteral("41"));
    ASSERT_EQ(FPersistance->Commandes.size(), 1);
    EXPECT_EQ(TPersistanceParametresFactice::Dictionnaire(FPersistance->Commandes.at(0)).GetChaine(QString()),
              QStringLiteral("41"));
    // The stored "41" equals the shortened new value, so the count of commands stays at 1.
    FBloc->SetIndicatifSMSDefaut(QStringLiteral("+41"));
    EXPECT_EQ(FPersistance->Commandes.size(), 1);

    // Only one leading "+" goes.
    FBloc->SetIndicatifSMSDefaut(QStringLiteral("++1"));
    EXPECT_EQ(FBloc->FIndicatifSMSDefaut, QStringLiteral("+1"));
}

TEST_F(ParametresConfiguration, RegleDeComparaisonPropreAChaqueSetter)
{
    // SetCFAActive compares nothing: the current value is backed up, sent and published again.
    FBloc->SetCFAActive(false);
    EXPECT_EQ(FPersistance->NombreAppelsCheckInit, 1);
    ASSERT_EQ(FPersistance->Commandes.size(), 1);
    EXPECT_EQ(FPersistance->Commandes.at(0).Identifiant, TParametresConfiguration::cModifCFAActive);
    EXPECT_EQ(FAbonne.Cles, QStringList{QStringLiteral("ACTCFA")});

    // SetGestionEffectif publishes on every call, but only a new value is stored and sent.
    FPersistance->Commandes.clear();
    FAbonne.Cles.clear();
    FBloc->SetGestionEffectif(false);
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
    EXPECT_EQ(FAbonne.Cles, QStringList{QStringLiteral("GESTEFFECTIF")});
    // The key of the previous call is still in the list, so this second publication brings it to
    // 2, while the one command comes from this call alone.
    FBloc->SetGestionEffectif(true);
    EXPECT_EQ(FPersistance->Commandes.size(), 1);
    EXPECT_EQ(FAbonne.Cles.size(), 2);

    // SetGestionParEleves does nothing at all for the held value; a change is published.
    FPersistance->Commandes.clear();
    FAbonne.Cles.clear();
    // True is the default, so ModifierChamp answers false and the publication is skipped along
    // with the command.
    FBloc->SetGestionParEleves(true);
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
    EXPECT_TRUE(FAbonne.Cles.isEmpty());
    FBloc->SetGestionParEleves(false);
    EXPECT_EQ(FPersistance->Commandes.size(), 1);
    EXPECT_EQ(FAbonne.Cles, QStringList{QStringLiteral("GESTELEVES")});

    // The other setters publish nothing; texts compare with case.
    FAbonne.Cles.clear();
    FPersistance->Commandes.clear();
    // Three calls give two commands: the empty name becomes "lycée", the repeat is equal and sends
    // nothing, then the capital letter makes a new value.
    FBloc->SetNomEtablissementZIR(QStringLiteral("lycée"));
    FBloc->SetNomEtablissementZIR(QStringLiteral("lycée"));
    FBloc->SetNomEtablissementZIR(QStringLiteral("Lycée"));
    EXPECT_EQ(FPersistance->Commandes.size(), 2);
    EXPECT_TRUE(FAbonne.Cles.isEmpty());
}

TEST_F(ParametresConfiguration, GestionLocaleEtRetourArriere)
{
    // Handled locally: stored, backed up, no command.
    FPersistance->Locale = true;
    FPersistance->EnTransaction = true;
    FBloc->SetConserverTrace(true);
    FBloc->SetJoursConservationJournaux(12);
    FBloc->SetFichierRacineHTML(QStringLiteral("/web/index.htm"));
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
    EXPECT_TRUE(FBloc->FConserverTrace);

    // The rollback copy holds the block as it was before the first change.
    FPersistance->AnnulerTransaction();
    EXPECT_FALSE(FBloc->FConserverTrace);
    EXPECT_EQ(FBloc->FJoursConservationJournaux, 5u);
    EXPECT_EQ(FBloc->FNomFichierCompletHTML->FNomComplet,
              RepertoireApplication() + QStringLiteral("Dossier_HTML/Ecole 2024/index.htm"));
}

TEST_F(ParametresConfiguration, CommandeRejoueeIncompleteOuInconnue)
{
    TDictionnaireParametres vide;
    // With no parameter in the dictionary, GetBoolean throws while the setter's argument is being
    // built, so SetConserverTrace is never entered and the field stays false.
    EXPECT_THROW((void)FBloc->TraiterCommandeModification(TParametresConfiguration::cModifConserverTrace, vide),
                 EExceptionLectureFichier);
    EXPECT_FALSE(FBloc->FConserverTrace);
    TDictionnaireParametres d;
    // The dictionary holds a valid boolean, so the two refusals below can come only from the
    // number: 11 is one past the last identifier, and -1 is the value of cSansCommande.
    d.AjouterParametres({TParametresBase::MakeBoolean(true, QString())});
    EXPECT_FALSE(FBloc->TraiterCommandeModification(11, d));
    EXPECT_FALSE(FBloc->TraiterCommandeModification(-1, d));
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
}

TEST_F(ParametresConfiguration, StructureSQL)
{
    // The apostrophe is there to check the quoting of texts in the export, and 8 differs from the
    // default of 5 so that the exported number must come from the field.
    FBloc->SetNomEtablissementZIR(QStringLiteral("L'Ecole"));
    FBloc->SetJoursConservationJournaux(8);
    const TDescriptionSQL d = DecrireEnSQL(*FBloc);
    EXPECT_EQ(d.Table, QStringLiteral("ORV_PARAM_BASES_CONFIG"));
    // The whole list is compared, so a column added, moved, renamed or resized in
    // GetInfosStructure must be changed here too. Booleans are declared as texts of 3 characters,
    // enough for "oui" and "non".
    EXPECT_EQ(d.Colonnes, (QStringList{
                              QStringLiteral("LIENSELONAUTRESCLASSES VARCHAR (3)"),
                              QStringLiteral("MODULESETCURSUSACTIVES VARCHAR (3)"),
                              QStringLiteral("SUIVIMODIFICATIONPAGEHTML VARCHAR (3)"),
                              QStringLiteral("ACTIVATIONCFA VARCHAR (3)"),
                              QStringLiteral("NOMETABLISSEMENTSPR VARCHAR (255)"),
                              QStringLiteral("NOMFICHIERCOMPLETHTML VARCHAR (255)"),
                              QStringLiteral("CONSERVERTRACE VARCHAR (3)"),
                              QStringLiteral("JOURSCONSERVATIONJOURNAUX INTEGER"),
                              QStringLiteral("OLDEFFECTIFDESCOURSCALCULE VARCHAR (3)"),
                              QStringLiteral("GESTIONPARELEVES VARCHAR (3)"),
                              QStringLiteral("GESTIONEFFECTIFSAISI VARCHAR (3)"),
                              QStringLiteral("INDICATIFSMSDEFAUT VARCHAR (50)"),
                              QStringLiteral("BASECONSULTABLE VARCHAR (3)"),
                          }));
    // One value for each of the 13 columns; the indexes below follow the column order, for
    // instance 4 for the establishment's name.
    ASSERT_EQ(d.Valeurs.size(), 13);
    EXPECT_EQ(d.Valeurs.at(0), QStringLiteral("LIENSELONAUTRESCLASSES='non'"));
    // The apostrophe is doubled inside the quotes, whereas the number below is written without
    // quotes.
    EXPECT_EQ(d.Valeurs.at(4), QStringLiteral("NOMETABLISSEMENTSPR='L''Ecole'"));
    EXPECT_EQ(d.Valeurs.at(7), QStringLiteral("JOURSCONSERVATIONJOURNAUX=8"));
    EXPECT_EQ(d.Valeurs.at(9), QStringLiteral("GESTIONPARELEVES='oui'"));
    EXPECT_EQ(d.Valeurs.at(11), QStringLiteral("INDICATIFSMSDEFAUT='33'"));
    // The block does not override this method: the 1 comes from TParametresBaseOV.
    EXPECT_EQ(FBloc->NombreEnregistrements(), 1);
}

TEST(NomFichierComplet, ExtensionEtRepertoire)
{
    struct Cas
    {
        const char* Nom;
        const char* Extension;
        const char* Repertoire;
    };
    // The less obvious cases: "/a.d/b" has its only dot in the folder, so no extension;
    // "/a/b.tar.gz" is cut at its last dot; in "/a/.cache" the dot directly follows the separator,
    // so the whole name counts as extension; "/b.htm" keeps "/" as its folder, while "b.htm" has
    // none.
    const Cas cas[] = {
        {"/a/b.htm", ".htm", "/a"},      {"/a/b", "", "/a"},         {"/b.htm", ".htm", "/"},
        {"b.htm", ".htm", ""},           {"/a.d/b", "", "/a.d"},     {"/a/b.tar.gz", ".gz", "/a"},
        {"", "", ""},                    {"/a/.cache", ".cache", "/a"},
    };
    for (const Cas& c : cas) {
        TNomFichierComplet n;
        n.FNomComplet = QString::fromUtf8(c.Nom);
        // An absent extension is a null QString and the expected one an empty string; Qt compares
        // the two as equal.
        EXPECT_EQ(n.GetExtension(), QString::fromUtf8(c.Extension)) << c.Nom;
        EXPECT_EQ(n.RepertoireDuFichier(), QString::fromUtf8(c.Repertoire)) << c.Nom;
    }
}

TEST(NomFichierComplet, PublicationParDefautDUneBase)
{
    const QString racine = RepertoireApplication() + QStringLiteral("Dossier_HTML/");
    EXPECT_EQ(TNomFichierCompletHTML::FichierCompletParDefaut(QStringLiteral("/Bases/Ecole 2024.orv")),
              racine + QStringLiteral("Ecole 2024/index.htm"));
    // Blanks and control characters at the end of the name go; those at its start stay.
    EXPECT_EQ(TNomFichierCompletHTML::FichierCompletParDefaut(QStringLiteral("/Bases/ Cours \t.orv")),
              racine + QStringLiteral(" Cours/index.htm"));
    // The dot of "v1.2" does not cut the name, because the folder is removed before the extension
    // is looked for.
    EXPECT_EQ(TNomFichierCompletHTML::FichierCompletParDefaut(QStringLiteral("/v1.2/Cours")),
              racine + QStringLiteral("Cours/index.htm"));
}
