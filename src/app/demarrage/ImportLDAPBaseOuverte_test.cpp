// The directory imports in the program, on a copy of the reference base, against a slapd the
// test starts on the loopback: "Import LDAP" imports two teachers into the base, and the users
// list's import (the extension its "Import LDAP" button calls) creates a user in the users file.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/administration/Actualisable.h"
#include "app/administration/ImportsUtilisateurs.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/ldap/FicheImportLDAPOV.h"
#include "exchange/dialogues/ldap/FicheImportUtilisateurOV.h"
#include "exchange/genres/utilisateurs/ImportUtilisateurs.h"
#include "exchange/ldap/SourceImportLDAP.h"
#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/testing/ServeurLDAPEssai.h"
#include "exchange/vues/ViewImportBase.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using test::TServeurLDAPEssai;

// Each blank line ends an entry, and the ou=profs entry stands before the two people because an
// entry's parent has to exist first. The values are what the tests look for later: sn and
// givenName give the teachers' names, cn the user's name.
const QByteArray KLdifEnseignants = R"(dn: ou=profs,dc=essai,dc=org
objectClass: organizationalUnit
ou: profs

dn: uid=zephyrin,ou=profs,dc=essai,dc=org
objectClass: inetOrgPerson
uid: zephyrin
cn: Anne Zephyrin
sn: Zephyrin
givenName: Anne
mail: anne.zephyrin@essai.org

dn: uid=xavier,ou=profs,dc=essai,dc=org
objectClass: inetOrgPerson
uid: xavier
cn: Paul Xavier
sn: Xavier
givenName: Paul
mail: paul.xavier@essai.org
)";

// GoogleTest builds a new fixture for each test, so each one gets its own settings folders and its
// own server, and no import leaves anything in the directory or the settings for the next.
class ImportLDAPBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done before a test opens the program, so that the settings it reads and writes stay in
        // the temporary folder.
        TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user"));
        QString erreur;
        // A fatal failure here skips the test body, so no test runs without its server; TearDown
        // still runs.
        ASSERT_TRUE(FServeur.Demarrer(FDossierServeur.path(), KLdifEnseignants, {}, &erreur)) << erreur.toStdString();
    }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The dialog's server fields typed, the connection and the class inetOrgPerson clicked.
    void Connecter(TFicheImportLDAP& AFiche)
    {
        test::TaperDansLaZone(*AFiche.EditURL, FServeur.URL());
        test::TaperDansLaZone(*AFiche.EditRacine, QStringLiteral("ou=profs,dc=essai,dc=org"));
        test::CocherCase(*AFiche.CBAnonyme, false);
        test::TaperDansLaZone(*AFiche.EditLogin, TServeurLDAPEssai::Administrateur());
        test::TaperDansLaZone(*AFiche.EditPwd, TServeurLDAPEssai::MotDePasse());
        test::CliquerBouton(*AFiche.BtnConnexion);
        // Without a source the connection failed and there is no class to choose. Nothing is
        // reported here: the callers test Source() again and close the dialog themselves.
        if (!AFiche.Source())
            return;
        test::ChoisirDansLaListe(*AFiche.CBObjectClass, AFiche.CBObjectClass->findText(QStringLiteral("inetOrgPerson")));
    }
    // Position of the first field of the current table whose path is ANom or ends with "~" and
    // ANom. The separator matters: for "NOM", a path ending in "~NOM" matches but "PRENOM" does
    // not, though it ends with the same letters.
    static int32_t Champ(const TFicheImportLDAP& AFiche, const QString& ANom)
    {
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
            const QString chemin = table.GetNomChampParPosition(i);
            if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                return i;
        }
        return -1;
    }
    // Needs a connected dialog, since Source() is dereferenced. An attribute the source does not
    // list gives -1.
    static int32_t Colonne(const TFicheImportLDAP& AFiche, const QString& AAttribut)
    {
        return static_cast<int32_t>(AFiche.Source()->GetListeChamps().indexOf(AAttribut));
    }
    // Scans the resources for a teacher with exactly this name and first name; the kind is
    // compared too, so another resource of the same name does not count. 0 means not found, which
    // the test relies on.
    static uint32_t Professeur(TBaseXiOV& ABase, const QString& ANom, const QString& APrenom)
    {
        for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
            const TypeRessource r = ABase.XiRessource()->Get(n);
            if (r.Genre == TypeGenreRessource::Professeur && r.Nom == ANom && r.Prenom == APrenom)
                return n;
        }
        return 0;
    }

    QTemporaryDir FReglages;
    QTemporaryDir FDossierServeur;
    // Declared after its folder, so destroyed before it: the server object is gone when the folder
    // is removed.
    TServeurLDAPEssai FServeur;
};

TEST_F(ImportLDAPBaseOuverte, ImportLDAPImporteDeuxEnseignants)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool connecte = false;
    uint32_t zephyrin = 0, xavier = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // A fatal assertion inside the lambda leaves only the lambda; the checks after Executer
        // still run, and fail on the values left at their start.
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        // Queued before the command is run, because the dialog is handled while that command is
        // still executing.
        pilote.Puis([&](QWidget& ABoite) {
            // Another box is left alone; connecte then stays false and the test fails.
            auto* fiche = dynamic_cast<TFicheImportLDAPOV*>(&ABoite);
            if (!fiche)
                return;
            // The table comes first: Champ searches the fields of the table the view currently
            // shows.
            fiche->ChoisirTable(fiche->ViewBase().GetPositionParNomRefTable(QStringLiteral("Enseignant")));
            Connecter(*fiche);
            connecte = fiche->Source() != nullptr;
            if (!connecte)
                return fiche->FermerFenetre();
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            frame.Associer(Colonne(*fiche, QStringLiteral("sn")), Champ(*fiche, QStringLiteral("NOM")));
            frame.Associer(Colonne(*fiche, QStringLiteral("givenName")), Champ(*fiche, QStringLiteral("PRENOM")));
            // Closed by the import itself (its box checked).
            test::CliquerBouton(*fiche->BtnImporter);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportLDAPClick, app->FicheMenus()->Item(u"CmdImportLDAP"));
        // Read once the command has returned and while the base is still open; ABase is not used
        // after the lambda.
        zephyrin = Professeur(ABase, QStringLiteral("Zephyrin"), QStringLiteral("Anne"));
        xavier = Professeur(ABase, QStringLiteral("Xavier"), QStringLiteral("Paul"));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(connecte) << messages;
    EXPECT_NE(zephyrin, 0u) << messages;
    EXPECT_NE(xavier, 0u) << messages;
}

// Stands in for the users list and counts the refreshes it is asked for.
class TListeRafraichie : public IActualisable
{
public:
    void Actualiser() override { ++Fois; }
    int Fois = 0;
};

TEST_F(ImportLDAPBaseOuverte, LImportLDAPDesUtilisateursCreeUnUtilisateur)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool enregistre = false;
    uint32_t cree = 0;
    TListeRafraichie liste;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        const IPtr<IImportsUtilisateurs> imports = DonnerImportsUtilisateurs();
        // Kept apart from the result, so that a missing extension is told from an import that
        // created nobody.
        enregistre = bool(imports);
        if (!imports)
            return;
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheImportUtilisateurOV*>(&ABoite);
            if (!fiche)
                return;
            Connecter(*fiche);
            if (!fiche->Source())
                return fiche->FermerFenetre();
            // Of the two people in the directory, this filter keeps only Anne Zephyrin.
            test::TaperDansLaZone(*fiche->EditFiltre, QStringLiteral("uid=zephyrin"));
            test::CliquerBouton(*fiche->BtnApply);
            TFrameImportSelectionChamps& frame = fiche->FrameChoixChamps();
            frame.Associer(Colonne(*fiche, QStringLiteral("uid")), Champ(*fiche, QStringLiteral("Login")));
            // The user's name comes from cn, not sn, hence the search for "Anne Zephyrin" below.
            frame.Associer(Colonne(*fiche, QStringLiteral("cn")), Champ(*fiche, QStringLiteral("Nom")));
            frame.Associer(Colonne(*fiche, QStringLiteral("mail")), Champ(*fiche, QStringLiteral("Mail")));
            test::CliquerBouton(*fiche->BtnImporter);
        });
        imports->AfficherImportLDAP(&liste);
        // Without a users table cree stays 0, and the check below fails instead of a null pointer
        // being followed.
        if (TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs())
            cree = utilisateurs->NumeroDeNom(QStringLiteral("Anne Zephyrin"));
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(enregistre);
    EXPECT_NE(cree, 0u) << messages;
    // Exactly one refresh: 0 would leave the list showing its old content, 2 would mean it was
    // refreshed twice for one import.
    EXPECT_EQ(liste.Fois, 1);
}

} // namespace
