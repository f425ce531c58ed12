// The directory import dialogs headless, against a slapd the test starts on the loopback: the
// users' variant connects, chooses a class and a filter, pairs and imports into a users file;
// formats saved under their own name or another; a password not remembered is used but not
// saved; the open base's variant saves nothing on closing with confirmations off; a failed
// connection leaves the import disabled.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/proprietes/Proprietes.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/ldap/FicheImportLDAPOV.h"
#include "exchange/dialogues/ldap/FicheImportUtilisateurOV.h"
#include "exchange/dialogues/ldap/MondeImportLDAP.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/genres/utilisateurs/ImportUtilisateurs.h"
#include "exchange/ldap/SourceImportLDAP.h"
#include "exchange/ldap/ViewImportSimulationLDAP.h"
#include "exchange/ldap/ViewSourceImportLDAP.h"
#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/testing/ServeurLDAPEssai.h"
#include "exchange/vues/ViewImportBase.h"
#include "runtime/testing/ApplicationEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichier/InstanciateurBaseUTI.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace orv {
namespace {

using test::TServeurLDAPEssai;

// The dialogs' world under test: it answers from queues and fields that a test fills beforehand,
// and records what it was asked for the checks afterwards. Work handed to it runs at once, on the
// calling thread.
class TMondeImportLDAPEssai : public test::THoteEcranEssai<IMondeImportLDAP>
{
public:
    // A test that expects a question queues its own answer in Reponses rather than relying on this
    // value.
    TMondeImportLDAPEssai() { ReponseConfirmation = false; }
    TContexteTypesOV Contexte() const override { return {}; }
    QString IdOnglet() const override { return {}; }
    QString IdAffichage() const override { return {}; }
    bool ChoisirFichierSource(QString&, const QString&, const QString&, const QString&) override { return false; }
    void PreparerImport(TImport&) override {}
    void AvecProgression(const std::function<void(IProgression*)>& ATravail) override
    {
        // The work receives a null progression, so whatever runs through here has to do without a
        // progress object.
        ++Progressions;
        ATravail(nullptr);
    }
    bool ChoisirFichierFormat(QString& AChemin, const QString&, bool AEnregistrer) override
    {
        // The proposed path is recorded before the queue is looked at, so even a cancelled choice
        // leaves a trace: a path P becomes "P|enregistrer" when saving and "P|charger" when
        // loading. An empty list therefore proves that no file was asked for.
        FormatsProposes << AChemin + (AEnregistrer ? QStringLiteral("|enregistrer") : QStringLiteral("|charger"));
        if (FichiersFormat.empty())
            return false;
        // AChemin comes in as the dialog's proposal and goes out as the test's choice. With an
        // empty queue this point is not reached: the caller gets false, as for a cancelled choice,
        // and its path unchanged.
        AChemin = FichiersFormat.front();
        FichiersFormat.pop_front();
        return true;
    }
    QString FormatMemorise() const override { return {}; }
    void MemoriserFormat(const QString&) override {}
    QString DossierBase() const override { return Dossier; }
    bool ConfirmerMessages() const override { return Confirmations; }
    bool RestaurerPlacement(QWidget&) override { return false; }
    void SauverPlacement(const QWidget&) override {}
    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) override
    {
        // The action has finished when this returns, so a test can check the result of a
        // connection right after the click, without waiting.
        Patiences << ATexte;
        AAction();
    }
    QStringList ChoisirClasses(const QString&, const QStringList&, const QStringList&) override { return Classes; }
    // An unknown key gives an empty string, and the dialog then falls back on its default file.
    // The map lasts as long as the fixture, so a second dialog in the same test finds the path the
    // first one stored.
    QString FormatMemoriseSous(const QString& ACle) const override { return Formats.value(ACle); }
    void MemoriserFormatSous(const QString& ACle, const QString& AChemin) override { Formats[ACle] = AChemin; }

    int Progressions = 0;
    std::deque<QString> FichiersFormat;
    QStringList FormatsProposes;
    QStringList Patiences;
    QStringList Classes;
    QMap<QString, QString> Formats;
    QString Dossier;
    bool Confirmations = true;
};

// The organizational unit comes first because an entry can be added only under an existing parent.
// Of the three people only sansmail has no mail attribute, so the filter mail=* keeps two of them
// and drops the unit as well.
const QByteArray KLdifProfs = R"(dn: ou=profs,dc=essai,dc=org
objectClass: organizationalUnit
ou: profs

dn: uid=dupont,ou=profs,dc=essai,dc=org
objectClass: inetOrgPerson
uid: dupont
cn: Jean Dupont
sn: Dupont
mail: jean.dupont@essai.org

dn: uid=martin,ou=profs,dc=essai,dc=org
objectClass: inetOrgPerson
uid: martin
cn: Anne Martin
sn: Martin
mail: anne.martin@essai.org

dn: uid=sansmail,ou=profs,dc=essai,dc=org
objectClass: inetOrgPerson
uid: sansmail
cn: Paul Sansmail
sn: Sansmail
)";

// SetUp registers it as the connected user, so code that asks about rights through that interface
// is told it has a super user.
class TSuperviseurLDAPEssai : public test::TUtilisateurConnecteEssai
{
public:
    bool EstSuperUtilisateur() override { return true; }
};

// Each test gets its own directory server, its own users base in a temporary folder, and a world
// whose base folder is that same one. Default format files therefore land beside the base, and
// nothing saved by one test is found by the next.
class FicheImportLDAP : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString erreur;
        // A server that does not start is a fatal failure: GoogleTest then skips the test body but
        // still runs TearDown, which has to cope with pointers left empty.
        ASSERT_TRUE(FServeur.Demarrer(FDossierServeur.path(), KLdifProfs, {}, &erreur)) << erreur.toStdString();
        FListe = FairePossede<TListeProxiesServicesInvocables>();
        FGestion = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()),
                                                          utilisateurs::NomFichierUtilisateurs, FDossierBase.path());
        FGestion->CreerObjets();
        ASSERT_TRUE(FGestion->OuvrirOuCreerFichier(true));
        // B is a plain pointer to the base reached through FGestion, fetched only once the file is
        // open. The static cast is unchecked: it relies on FInstanciateur making a base of this
        // class.
        B = static_cast<TBaseXiUtilisateursOV*>(FGestion->GetBaseXiUTI());
        B->DefinirListeProxies(FListe.get());
        (void)CreerPartage<TServiceUtilisateur>(FListe.get(), B, &FChangements);
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionUtilisateurConnecte::IID, IPtr<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FConnecte.get())));
        // The default format path is built from this folder, so it must be set before a dialog is
        // initialised.
        Monde.Dossier = FDossierBase.path();
    }
    void TearDown() override
    {
        // The dictionary is shared by the whole process: an extension left in it would still
        // present this test's user to the next one.
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        B = nullptr;
        // The base was given a plain pointer to FListe, so it is let go before the list is.
        FGestion.reset();
        FListe.reset();
    }

    // Opens the users' variant, owned by the caller. It refers to Monde and its callback captures
    // the fixture, so it must not outlive either. The format is read during Initialiser, which is
    // why a test that calls this twice sees in the second dialog what the first one saved. Pending
    // events are processed so that the window is ready for clicks.
    Possede<TFicheImportUtilisateurOV> Fiche()
    {
        auto fiche = FairePossede<TFicheImportUtilisateurOV>(Monde, B, [this] { ++Actualisations; });
        fiche->Initialiser();
        fiche->show();
        QApplication::processEvents();
        return fiche;
    }
    // The server's fields typed and the anonymous box unticked by a click, as a user fills them;
    // the address typed without its scheme: the dialog writes it whole.
    void Renseigner(TFicheImportLDAP& AFiche, const QString& AMotDePasse = TServeurLDAPEssai::MotDePasse())
    {
        test::TaperDansLaZone(*AFiche.EditURL, FServeur.URL().mid(7));
        test::TaperDansLaZone(*AFiche.EditRacine, QStringLiteral("ou=profs,dc=essai,dc=org"));
        test::CocherCase(*AFiche.CBAnonyme, false);
        test::TaperDansLaZone(*AFiche.EditLogin, TServeurLDAPEssai::Administrateur());
        test::TaperDansLaZone(*AFiche.EditPwd, AMotDePasse);
    }
    // Connected, the class inetOrgPerson chosen, the filter applied (each by a click) and uid, cn and mail paired
    // with the login, the name and the e-mail.
    void Preparer(TFicheImportLDAP& AFiche, const QString& AFiltre)
    {
        Renseigner(AFiche);
        test::CliquerBouton(*AFiche.BtnConnexion);
        // A fatal assertion leaves only this helper, not the test that called it. The dialog's
        // messages are joined to the failure text because they tell why the connection was
        // refused.
        ASSERT_NE(AFiche.Source(), nullptr) << Monde.Messages.join(u'\n').toStdString();
        const int index = AFiche.CBObjectClass->findText(QStringLiteral("inetOrgPerson"));
        // Strictly above 0: findText gives -1 for a class the server did not offer, and position 0
        // is the multiple selection entry, not a class.
        ASSERT_GT(index, 0);
        test::ChoisirDansLaListe(*AFiche.CBObjectClass, index);
        test::TaperDansLaZone(*AFiche.EditFiltre, AFiltre);
        test::CliquerBouton(*AFiche.BtnApply);
        // Read after the class and the filter are applied, so that the pairs go into the
        // correspondence the import will use.
        TCorrespondanceImport* c = AFiche.FrameChoixChamps().GetCorrespondance();
        ASSERT_NE(c, nullptr);
        // Only the users' variant has this kind of table, so although the parameter is the common
        // base class, the helper fails here for a dialog of the open base.
        auto* import = dynamic_cast<TImportUtilisateurs*>(AFiche.ViewBase().GetTable());
        ASSERT_NE(import, nullptr);
        c->Associer(QStringLiteral("uid"), import->GetChampParPath(QStringLiteral("Login")));
        c->Associer(QStringLiteral("cn"), import->GetChampParPath(QStringLiteral("Nom")));
        c->Associer(QStringLiteral("mail"), import->GetChampParPath(QStringLiteral("Mail")));
    }
    QString Chemin(const char* ANom) const { return QDir(FDossierBase.path()).filePath(QString::fromLatin1(ANom)); }
    // Reads a saved format back and returns its GENERAL section, or null when there is none. The
    // section belongs to AFormat, so the caller supplies that object and keeps it alive while
    // using the result.
    TProprietes* LireGeneral(const QString& AChemin, TImportExportSauvegardeFormat& AFormat)
    {
        QFile f(AChemin);
        // An EXPECT, because GoogleTest's fatal assertions need a function returning void. A
        // missing file is noted and the reading still goes on.
        EXPECT_TRUE(f.exists()) << AChemin.toStdString();
        Possede<TViewImportBase> vue;
        AFormat.LireLesParametresDImport(AChemin, nullptr, true, nullptr, nullptr);
        // The cast null picks the overload that returns a section, since the same method also
        // reads strings, and it is the value returned when the section is absent.
        return AFormat.Proprietes().Get(QStringLiteral("GENERAL"), static_cast<TProprietes*>(nullptr));
    }

    // Members are destroyed in reverse order, so the server goes before the folder it runs in is
    // removed.
    QTemporaryDir FDossierServeur;
    QTemporaryDir FDossierBase;
    TServeurLDAPEssai FServeur;
    test::TFauxDialogues FDialogues;
    IPtr<TInstanciateurBaseUTIMono> FInstanciateur = CreerPartage<TInstanciateurBaseUTIMono>();
    IPtr<TGestionBaseUtilisateurs> FGestion;
    Possede<TListeProxiesServicesInvocables> FListe;
    TChangementsBaseUtilisateurs FChangements;
    IPtr<TSuperviseurLDAPEssai> FConnecte = CreerPartage<TSuperviseurLDAPEssai>();
    TBaseXiUtilisateursOV* B = nullptr;
    TMondeImportLDAPEssai Monde;
    // Raised by the callback that Fiche passes to the dialog, once for each refresh asked for.
    int Actualisations = 0;
};

TEST_F(FicheImportLDAP, ConnecteChoisitFiltreAppareilleEtImporte)
{
    auto fiche = Fiche();
    EXPECT_FALSE(fiche->BtnImporter->isEnabled());
    // Nothing is remembered under the dialog's key yet, so the name is the default one, completed
    // with its extension.
    EXPECT_EQ(fiche->NomFichierFormat(), Chemin("Defaut_ImportUser.xml"));
    Preparer(*fiche, QStringLiteral("mail=*"));
    EXPECT_EQ(fiche->EditURL->text(), FServeur.URL());
    EXPECT_TRUE(fiche->BtnImporter->isEnabled());
    EXPECT_EQ(fiche->ClassesChoisies(), QStringList{"inetOrgPerson"});
    // The filter was typed as mail=* without parentheses. The dialog adds them and joins it by &
    // to the object class condition, so an entry must meet both.
    EXPECT_EQ(fiche->Source()->Filtre(), "(&(objectclass=*)(mail=*))");
    EXPECT_TRUE(fiche->Source()->GetListeChamps().contains(QStringLiteral("mail")));
    test::CocherCase(*fiche->CheckBoxFermerImport, false);
    test::CliquerBouton(*fiche->BtnImporter);
    EXPECT_EQ(Actualisations, 1);
    ASSERT_FALSE(Monde.TitresMessages.isEmpty());
    EXPECT_EQ(Monde.TitresMessages.last(), "Rapport d'import");
    // Dupont and Martin: the root holds three people, and the one without an e-mail is filtered
    // out.
    EXPECT_TRUE(Monde.Messages.last().contains(QStringLiteral("2 utilisateurs ont été ajoutés"))) << Monde.Messages.last().toStdString();
    // The name was paired with cn, so users are found by "Jean Dupont" and not by the sn "Dupont".
    // The number 0 means that no user has that name.
    const uint32_t dupont = B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Jean Dupont"));
    ASSERT_NE(dupont, 0u);
    EXPECT_EQ(B->FXiUtilisateur->Get(dupont).Email, "jean.dupont@essai.org");
    EXPECT_NE(B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Anne Martin")), 0u);
    // Without an e-mail address, not under the filter.
    EXPECT_EQ(B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Paul Sansmail")), 0u);
}

TEST_F(FicheImportLDAP, ConnexionEchoueeLaisseLImportInactif)
{
    auto fiche = Fiche();
    // Everything but the password is right, so the failure comes from the server's refusal and not
    // from the address or the root.
    Renseigner(*fiche, QStringLiteral("mauvais"));
    test::CliquerBouton(*fiche->BtnConnexion);
    EXPECT_EQ(fiche->Source(), nullptr);
    EXPECT_FALSE(fiche->BtnImporter->isEnabled());
    ASSERT_FALSE(Monde.Messages.isEmpty());
    EXPECT_EQ(Monde.Messages.last(), "Connexion impossible, vérifier les informations saisies.");
    EXPECT_TRUE(Monde.Patiences.contains(QStringLiteral("Connexion au LDAP...")));
}

TEST_F(FicheImportLDAP, EnregistrerSousSonNomOuUnAutre)
{
    auto fiche = Fiche();
    Preparer(*fiche, QStringLiteral("mail=*"));
    // Under its own name: nothing asked.
    Monde.FichiersFormat.push_back(Chemin("Defaut_ImportUser.xml"));
    fiche->EnregistrerFormat();
    EXPECT_TRUE(Monde.Questions.isEmpty());
    EXPECT_TRUE(QFile::exists(Chemin("Defaut_ImportUser.xml")));
    EXPECT_EQ(Monde.Formats.value(QStringLiteral("Format Import Utilisateur")), Chemin("Defaut_ImportUser.xml"));
    // Under another name that exists: asked, and No leaves that file alone.
    {
        // The inner scope closes the file, which writes its content out before the dialog comes to
        // look at it.
        QFile autre(Chemin("Autre.xml"));
        ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
        autre.write("<IMPORT/>");
    }
    Monde.FichiersFormat.push_back(Chemin("Autre.xml"));
    Monde.Reponses.push_back(false);
    fiche->EnregistrerFormat();
    // Questions accumulate over the test, so a count of one means that this second save asked
    // exactly once.
    ASSERT_EQ(Monde.Questions.size(), 1);
    EXPECT_EQ(Monde.Questions.first(), "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");
    QFile autre(Chemin("Autre.xml"));
    ASSERT_TRUE(autre.open(QIODevice::ReadOnly));
    EXPECT_EQ(autre.readAll(), "<IMPORT/>");
    // A refused replacement leaves the current format name as it was, not only the other file.
    EXPECT_EQ(fiche->NomFichierFormat(), Chemin("Defaut_ImportUser.xml"));
}

TEST_F(FicheImportLDAP, MotDePasseNonMemoriseUtiliseMaisPasEnregistre)
{
    {
        // The first dialog is destroyed at the end of this scope, so the one opened below can have
        // its settings only from the file.
        auto fiche = Fiche();
        test::CocherCase(*fiche->CBMemoriserMdp, false);
        // Preparer requires a source after the click, which proves that the typed password served
        // for the connection although the box is unticked.
        Preparer(*fiche, QString());
        Monde.FichiersFormat.push_back(Chemin("Defaut_ImportUser.xml"));
        fiche->EnregistrerFormat();
    }
    TImportExportSauvegardeFormat format;
    TProprietes* general = LireGeneral(Chemin("Defaut_ImportUser.xml"), format);
    ASSERT_NE(general, nullptr);
    // The property must be absent altogether; an empty PWD would fail here too.
    EXPECT_FALSE(general->ProprieteExiste(QStringLiteral("PWD")));
    EXPECT_EQ(general->Get(QStringLiteral("LOGIN"), QString()), TServeurLDAPEssai::Administrateur());
    EXPECT_EQ(general->Get(QStringLiteral("URL"), QString()), FServeur.URL());
    // The dialog opened again: the settings back, the password to type, the classes kept.
    auto fiche = Fiche();
    EXPECT_EQ(fiche->EditURL->text(), FServeur.URL());
    EXPECT_EQ(fiche->EditLogin->text(), TServeurLDAPEssai::Administrateur());
    EXPECT_TRUE(fiche->EditPwd->text().isEmpty());
    EXPECT_FALSE(fiche->CBAnonyme->Checked());
    EXPECT_EQ(fiche->ClassesChoisies(), QStringList{"inetOrgPerson"});
    // The classes above come from the format alone: reading the settings back does not open a
    // connection.
    EXPECT_EQ(fiche->Source(), nullptr);
}

TEST_F(FicheImportLDAP, MotDePasseMemoriseRelu)
{
    {
        auto fiche = Fiche();
        Preparer(*fiche, QString());
        // Ticked only after the connection: what counts is the state of the box at the moment of
        // saving.
        test::CocherCase(*fiche->CBMemoriserMdp, true);
        Monde.FichiersFormat.push_back(Chemin("Defaut_ImportUser.xml"));
        fiche->EnregistrerFormat();
    }
    auto fiche = Fiche();
    // This holds only while the test server's password fits the twelve characters that can be
    // remembered.
    EXPECT_EQ(fiche->EditPwd->text(), TServeurLDAPEssai::MotDePasse());
    EXPECT_TRUE(fiche->CBMemoriserMdp->Checked());
}

TEST_F(FicheImportLDAP, SansConfirmationsUnFormatModifieNEstPasEnregistreALaFermeture)
{
    Monde.Confirmations = false;
    TFicheImportLDAPOV fiche(Monde);
    fiche.Initialiser();
    fiche.show();
    // The starting state is noted rather than assumed, since the test only needs the click to
    // change it and so mark the settings as modified.
    const bool anonyme = fiche.CBAnonyme->Checked();
    test::CliquerCase(*fiche.CBAnonyme);
    ASSERT_NE(fiche.CBAnonyme->Checked(), anonyme);
    ASSERT_TRUE(fiche.ParametresModifies());
    // Queued although it must stay unused: if closing did ask for a file it would get one, and the
    // checks on the proposals and on the file would both fail.
    Monde.FichiersFormat.push_back(Chemin("Defaut_ImportLDAP.xml"));
    fiche.Fermer();
    EXPECT_TRUE(Monde.FormatsProposes.isEmpty());
    EXPECT_TRUE(Monde.Questions.isEmpty());
    EXPECT_FALSE(QFile::exists(Chemin("Defaut_ImportLDAP.xml")));
    EXPECT_EQ(fiche.NomFichierFormat(), Chemin("Defaut_ImportLDAP.xml"));
}

TEST_F(FicheImportLDAP, AvecConfirmationsLeFormatModifieEstProposeALaFermeture)
{
    Monde.Confirmations = true;
    // This yes answers the offer to save; the path queued below answers the file choice that
    // follows it.
    Monde.Reponses.push_back(true);
    TFicheImportLDAPOV fiche(Monde);
    fiche.Initialiser();
    fiche.show();
    const bool anonyme = fiche.CBAnonyme->Checked();
    test::CliquerCase(*fiche.CBAnonyme);
    ASSERT_NE(fiche.CBAnonyme->Checked(), anonyme);
    Monde.FichiersFormat.push_back(Chemin("Defaut_ImportLDAP.xml"));
    fiche.Fermer();
    // One question only, the offer itself: saving under the dialog's own name adds no question
    // about replacing a file.
    EXPECT_EQ(Monde.Questions.size(), 1);
    EXPECT_TRUE(QFile::exists(Chemin("Defaut_ImportLDAP.xml")));
    // The open base's dialog remembers its format under a key of its own, so it does not disturb
    // the users' one.
    EXPECT_EQ(Monde.Formats.value(QStringLiteral("Format Import LDAP")), Chemin("Defaut_ImportLDAP.xml"));
}

} // namespace
} // namespace orv
