// The users' kind over a users file with the real users service: found by name then login,
// never renamed, the password and the e-mail written only when they differ, a preview that
// changes nothing, a refusal reported with the service's reason; the export in name order
// without passwords.

#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "data/base/NetBase.h"
#include "data/base/NetFichier.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "exchange/genres/utilisateurs/ExportUtilisateurs.h"
#include "exchange/genres/utilisateurs/ImportUtilisateurs.h"
#include "exchange/genres/utilisateurs/ViewImportBaseUtilisateurs.h"
#include "exchange/genres/utilisateurs/ViewImportSimulationUtilisateurs.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/ChampImportExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "core/proprietes/Proprietes.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "runtime/testing/ApplicationEssai.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichier/InstanciateurBaseUTI.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"

#include "platform/rtl/Exception.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// The connected user: the supervisor unless a test says otherwise.
class TSuperviseurEssai : public test::TUtilisateurConnecteEssai
{
public:
    bool EstSuperUtilisateur() override { return Superviseur; }
    // Public so that a test can withdraw the rights once SetUp has created its users.
    bool Superviseur = true;
};

// Builds a real users file in a temporary folder, with the real service in front of it, and two
// users to start from. Dupont has an e-mail address and Martin has none; neither has an LDAP
// identifier. Importer runs a whole import over scripted lines and keeps the importer, so that a
// test can look at the users, the report and the file afterwards.
class GenreUtilisateurs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list comes first: the base is given it below, and the service is created in it. The
        // importer reaches the service through the base, while Creer goes straight to the list.
        FListe = FairePossede<TListeProxiesServicesInvocables>();
        FGestion = CreerPartage<TGestionBaseUtilisateurs>(IPtr<IInstanciateurBase>(FInstanciateur.get()),
                                                          utilisateurs::NomFichierUtilisateurs, FDossier.path());
        FGestion->CreerObjets();
        ASSERT_TRUE(FGestion->OuvrirOuCreerFichier(true));
        B = static_cast<TBaseXiUtilisateursOV*>(FGestion->GetBaseXiUTI());
        B->DefinirListeProxies(FListe.get());
        (void)CreerPartage<TServiceUtilisateur>(FListe.get(), B, &FChangements);
        // Puts the test's own user in place as the connected one, which the service's permission
        // checks depend on. It must come before the first Creer, since that sets passwords and
        // needs the supervisor's rights.
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionUtilisateurConnecte::IID, IPtr<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FConnecte.get())));
        Dupont = Creer(QStringLiteral("Dupont"), QStringLiteral("jdupont"), QStringLiteral("ancien"),
                       QStringLiteral("dupont@lycee.fr"));
        Martin = Creer(QStringLiteral("Martin"), QStringLiteral("amartin"), QStringLiteral("m4rtin"), QString());
    }
    // The extension is global to the process, so it is removed here or the next test would inherit
    // it. B is a plain pointer into what FGestion holds, hence cleared before FGestion is
    // released.
    void TearDown() override
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
        B = nullptr;
        FGestion.reset();
        FListe.reset();
    }

    // Creates a user through the service directly, without the importer, so that the starting
    // state does not depend on the code under test. Inside the fixture this name hides the factory
    // orv::Creer, which is why the tests write the factory's name in full.
    uint32_t Creer(const QString& ANom, const QString& ALogin, const QString& AMotDePasse, const QString& AMail)
    {
        IPtr<IServiceUtilisateur> s = DonnerServiceUtilisateur(FListe.get());
        TypeLoginCrypte login;
        login.Affecter(ALogin);
        uint32_t n = 0;
        s->Creer(ANom, login, TypeGenreUtilisateur::GU_Standard, n);
        TypeMotDePasseCrypte mdp;
        mdp.Affecter(AMotDePasse);
        s->ModifierMotDePasse(n, mdp);
        if (!AMail.isEmpty())
            s->ModifierEmail(n, AMail);
        return n;
    }
    // Reads the user again from the base at each call; a value kept from before an import does not
    // show what the import changed.
    TypeUtilisateur U(uint32_t ANumero) const { return B->FXiUtilisateur->Get(ANumero); }

    // Imports the lines (columns "IDLDAP", "Nom", "Login", "Pwd", "Mail") and answers the report.
    QString Importer(const std::vector<QStringList>& ALignes, bool ASimulation = false,
                     const std::function<void(int32_t)>& ASurTuple = {})
    {
        Possede<TImportUtilisateurs> import = orv::Creer<TImportUtilisateurs>();
        import->SetBaseUtilisateurs(B);
        import->SetEnSimulation(ASimulation);
        const QStringList colonnes{"IDLDAP", "Nom", "Login", "Pwd", "Mail"};
        test::TSourceImportScriptee source(colonnes, ALignes);
        // Called with a line number while the source is read; a test can throw from it to break a
        // run in the middle.
        source.SurTuple = ASurTuple;
        TCorrespondanceImport correspondance(true);
        // Columns and fields bear the same names, so each column feeds the field of that name. All
        // five are always associated: a value a test leaves out arrives as an empty text, not as a
        // missing column.
        for (const QString& c : colonnes)
            correspondance.Associer(c, import->GetChampParPath(c));
        import->LancerImport(source, correspondance, FRapport.Handler());
        // Kept beyond the call because the tests read the counts from its report entity; the next
        // call replaces it. FRapport is not replaced, so refusals add up over several imports of
        // one test.
        Import = std::move(import);
        return Import->RecupererRapportFinal();
    }
    // The whole writings of the users file so far.
    int64_t EcrituresFichier() const { return FGestion->GetNetBaseUTI()->GetNetFichier(0)->NombreVidages(); }
    // Reads the file from the disk and not from the base's memory, to compare what was really
    // written. A file that cannot be opened gives an empty array.
    QByteArray ContenuFichier() const
    {
        QFile f(FGestion->GetNetBaseUTI()->GetNetFichier(0)->GetNomFichier());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int32_t NombreUtilisateurs() const { return static_cast<int32_t>(B->FXiUtilisateur->NumerosArticles().size()); }

    // Declared first, therefore destroyed last: the folder goes away after the objects that use
    // the file in it.
    QTemporaryDir FDossier;
    test::TFauxDialogues FDialogues;
    IPtr<TInstanciateurBaseUTIMono> FInstanciateur = CreerPartage<TInstanciateurBaseUTIMono>();
    IPtr<TGestionBaseUtilisateurs> FGestion;
    Possede<TListeProxiesServicesInvocables> FListe;
    TChangementsBaseUtilisateurs FChangements;
    IPtr<TSuperviseurEssai> FConnecte = CreerPartage<TSuperviseurEssai>();
    TBaseXiUtilisateursOV* B = nullptr;
    uint32_t Dupont = 0, Martin = 0;
    test::TRapportErreursEssai FRapport;
    Possede<TImportUtilisateurs> Import;
};

TEST_F(GenreUtilisateurs, TrouveParNomPuisParLoginSansJamaisRenommer)
{
    Importer({
        // Dupont's name with another login: Dupont updated, his login kept.
        {"uid=dupont", "Dupont", "autre", "", "jean.dupont@lycee.fr"},
        // No user of that name, Martin's login: Martin updated, his name kept.
        {"uid=martin", "Anne Martin", "amartin", "", ""},
    });
    EXPECT_TRUE(FRapport.Reports.empty());
    // The name is tried first, so "autre" is never looked up as a login, and it does not replace
    // the stored one either.
    const TypeUtilisateur d = U(Dupont);
    EXPECT_EQ(d.NomUtilisateur, "Dupont");
    // The scrambled form gives the login back in capitals: "jdupont" is read as "JDUPONT".
    EXPECT_EQ(d.LoginUtilisateur.EnChaine(), "JDUPONT");
    EXPECT_EQ(d.IdentifiantLDAP, "uid=dupont");
    EXPECT_EQ(d.Email, "jean.dupont@lycee.fr");
    const TypeUtilisateur m = U(Martin);
    EXPECT_EQ(m.NomUtilisateur, "Martin");
    EXPECT_EQ(m.IdentifiantLDAP, "uid=martin");
    // Both lines found their user, so the count is still the two of SetUp.
    EXPECT_EQ(NombreUtilisateurs(), 2);
    // One per line, not one per field: Dupont's line changes the LDAP identifier and the address,
    // Martin's the identifier alone, which makes 2.
    EXPECT_EQ(Import->EntiteRapport(QStringLiteral("Utilisateurs"))->NbModification(), 2);
}

TEST_F(GenreUtilisateurs, CreeUnUtilisateurStandardQuiNAdministreRien)
{
    // Neither the name nor the login is known, so the line goes through the creation and then
    // through all three field updates.
    const QString rapport = Importer({{"uid=durand", "Durand", "pdurand", "s3cret", "durand@lycee.fr"}});
    EXPECT_TRUE(FRapport.Reports.empty());
    ASSERT_EQ(NombreUtilisateurs(), 3);
    const uint32_t n = B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Durand"));
    ASSERT_NE(n, 0u);
    const TypeUtilisateur u = U(n);
    EXPECT_EQ(u.GenreUtilisateur, TypeGenreUtilisateur::GU_Standard);
    // The importer withdraws this right explicitly with a second call after the creation.
    EXPECT_FALSE(u.AdminPotentiel);
    EXPECT_EQ(u.LoginUtilisateur.EnChaine(), "PDURAND");
    EXPECT_EQ(u.MotDePasse.EnChaine(), "S3CRET");
    EXPECT_EQ(u.Email, "durand@lycee.fr");
    EXPECT_EQ(u.IdentifiantLDAP, "uid=durand");
    // Created, not also modified.
    const TEntitePourRapport* e = Import->EntiteRapport(QStringLiteral("Utilisateurs"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->NbCreation(), 1);
    // The identifier, the password and the address were each written after the creation, and still
    // none counts as a modification, because the user is new.
    EXPECT_EQ(e->NbModification(), 0);
    EXPECT_TRUE(rapport.contains(QStringLiteral("Un utilisateur a été ajouté"))) << rapport.toStdString();
}

TEST_F(GenreUtilisateurs, MotDePasseVideOuIdentiqueNeCompteRien)
{
    // The cases run in turn on the same Dupont, so their order matters: "nouveau" really changes
    // the password and has to stay last, or the other two would no longer find "ANCIEN".
    const struct
    {
        const char* Cas;
        QStringList Ligne;
        const char* MotDePasse;
        int32_t Modifications;
    } cas[] = {
        {"vide", {"", "Dupont", "jdupont", "", ""}, "ANCIEN", 0},
        // As stored (the scrambled form keeps it in capitals).
        {"le même", {"", "Dupont", "jdupont", "Ancien", "dupont@lycee.fr"}, "ANCIEN", 0},
        {"nouveau", {"", "Dupont", "jdupont", "nouveau", ""}, "NOUVEAU", 1},
    };
    for (const auto& c : cas) {
        // Each pass makes a new importer, so its counts start from zero and concern this one line.
        Importer({c.Ligne});
        EXPECT_EQ(U(Dupont).MotDePasse.EnChaine(), QString::fromLatin1(c.MotDePasse)) << c.Cas;
        const TEntitePourRapport* e = Import->EntiteRapport(QStringLiteral("Utilisateurs"));
        // The report may hold no entity when nothing was counted; that is taken as 0.
        EXPECT_EQ(e ? e->NbModification() : 0, c.Modifications) << c.Cas;
    }
}

TEST_F(GenreUtilisateurs, UnApercuNeChangeRien)
{
    const TypeUtilisateur avant = U(Dupont);
    // One line would update Dupont in three fields and the other would create a user, so both
    // paths of the importer are covered by the preview flag.
    Importer({{"uid=dupont", "Dupont", "jdupont", "nouveau", "autre@lycee.fr"}, {"", "Nouveau", "nouveau", "x", ""}}, true);
    // Still the two users of SetUp: "Nouveau" was not created.
    EXPECT_EQ(NombreUtilisateurs(), 2);
    const TypeUtilisateur apres = U(Dupont);
    EXPECT_EQ(apres.MotDePasse.EnChaine(), avant.MotDePasse.EnChaine());
    EXPECT_EQ(apres.Email, avant.Email);
    EXPECT_EQ(apres.IdentifiantLDAP, avant.IdentifiantLDAP);
}

// Three lines: one that is accepted, one refused halfway, one accepted after the refusal. The test
// shows that a refusal stops its own line and leaves the lines around it applied.
TEST_F(GenreUtilisateurs, UnRefusDuServiceRapporteLaLigneAvecSaRaison)
{
    // Only the supervisor changes another user's password: the service refuses Martin's.
    FConnecte->Superviseur = false;
    Importer({
        {"uid=dupont", "Dupont", "jdupont", "", "d2@lycee.fr"},
        {"", "Martin", "amartin", "nouveau", "martin@lycee.fr"},
        {"", "Durand", "pdurand", "", ""},
    });
    // Changing the address and the identifier of another user is accepted without the supervisor's
    // rights; the password is what the service refuses here.
    EXPECT_EQ(U(Dupont).Email, "d2@lycee.fr");
    EXPECT_EQ(U(Dupont).IdentifiantLDAP, "uid=dupont");
    // The password of SetUp, "m4rtin", as it is read back in capitals.
    EXPECT_EQ(U(Martin).MotDePasse.EnChaine(), "M4RTIN");
    // What came before the refusal on that line stays, what came after is not tried.
    EXPECT_TRUE(U(Martin).Email.isEmpty());
    // Durand comes after the refused line and is created all the same, so the run went on.
    EXPECT_NE(B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Durand")), 0u);
    bool rapporte = false;
    // Other codes may be in the list, so only the reports with this one are checked; the flag
    // makes the test fail if there is none.
    for (const auto& r : FRapport.Reports)
        if (r.Code == CodeImportUtilisateurRefuse) {
            rapporte = true;
            // Lines are numbered from 1 and Martin's is the second.
            EXPECT_EQ(r.NumeroTuple, 2);
            EXPECT_TRUE(r.Message.contains(QStringLiteral("Martin"))) << r.Message.toStdString();
            // The sentence has two places: the name of the user goes into the first, the service's
            // own message into the second.
            EXPECT_TRUE(r.Message.contains(QStringLiteral("Autorisation de modification du mot de passe refusée")))
                << r.Message.toStdString();
        }
    EXPECT_TRUE(rapporte);
}

TEST_F(GenreUtilisateurs, ExportParOrdreDeNomSansMotDePasse)
{
    // Created last but first by name: an export in the order of creation would put Albert third,
    // so the expected order proves the sort by name.
    Creer(QStringLiteral("Albert"), QStringLiteral("aalbert"), QStringLiteral("pw"), QString());
    Possede<TExportUtilisateurs> exp = orv::Creer<TExportUtilisateurs>();
    exp->SetBaseUtilisateurs(B);
    exp->SetNombreTuple(-1);
    TCorrespondanceExport correspondance(QStringLiteral("Utilisateurs"));
    // The lines and the headers below come out in the order in which the fields are added here.
    for (const char* c : {"IDLDAP", "Nom", "Login", "Mail"})
        correspondance.AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(c)));
    // The exporter declares no such field, so a correspondence cannot ask it for the password.
    EXPECT_EQ(exp->GetChampParPath(QStringLiteral("Pwd")), nullptr);
    test::TCibleExportEnregistreuse cible;
    // Answers the number of lines exported: Albert, Dupont and Martin. The last argument is the
    // progress object; none is accepted.
    EXPECT_EQ(exp->LancerExport(cible, correspondance, FRapport.Handler(), nullptr), 3);
    ASSERT_EQ(cible.Lignes.size(), 3u);
    // Albert was given neither an LDAP identifier nor an address; both come out as empty texts, so
    // the columns stay aligned.
    EXPECT_EQ(cible.Lignes[0], (QStringList{"", "Albert", "AALBERT", ""}));
    EXPECT_EQ(cible.Lignes[1], (QStringList{"", "Dupont", "JDUPONT", "dupont@lycee.fr"}));
    EXPECT_EQ(cible.Lignes[2], (QStringList{"", "Martin", "AMARTIN", ""}));
    // The headers are the resource texts given to each field, not the reference names used to find
    // the fields above.
    EXPECT_EQ(cible.Titres, (QStringList{"ID_LDAP", "NOMUSER", "LOGIN", "EMAIL"}));
}

TEST_F(GenreUtilisateurs, VuesDeLaBaseDesUtilisateurs)
{
    Possede<TViewImportBaseUtilisateurs> vue = orv::Creer<TViewImportBaseUtilisateurs>(B);
    ASSERT_EQ(vue->GetNombreTables(), 1);
    // The table is chosen before its name and its importer are asked for, as both concern the
    // current table.
    vue->SetTableActive(0);
    EXPECT_EQ(vue->GetNomRefTableCourante(), "Users");
    // The view must hand out the importer of this kind; the cast gives null for an importer of
    // another class.
    ASSERT_NE(dynamic_cast<TImportUtilisateurs*>(vue->GetTable()), nullptr);

    TViewImportSimulationUtilisateurs simulation;
    EXPECT_EQ(simulation.TypeSource(), TypeSourceImport::tsiTexteAvecSeparateur);
    // The option goes from one view to the properties, and from there to a second view that was
    // never given it directly.
    simulation.OptionsFormatOV().SetDetruireAffectationEtudiant(true);
    TProprietes general;
    simulation.EcrireOptions(general);
    TViewImportSimulationUtilisateurs relue;
    relue.LireOptions(general);
    EXPECT_TRUE(relue.OptionsFormatOV().DetruireAffectationEtudiant());
}

// The import is one change of the users base: its file is written once for every user created
// or changed (each change wrote it whole before), and a run that fails in the middle leaves the
// base and its file as they were.
TEST_F(GenreUtilisateurs, UnImportEcritLeFichierUneFoisOuPasDuTout)
{
    std::vector<QStringList> lignes;
    // Each line creates a user with two service calls, the creation and the withdrawal of the
    // administrator right; with Dupont's address that makes 61 calls for the 31 lines.
    for (int i = 1; i <= 30; ++i)
        lignes.push_back({"", QStringLiteral("Nouveau%1").arg(i), QStringLiteral("nouveau%1").arg(i), "", ""});
    lignes.push_back({"", "Dupont", "jdupont", "", "d3@lycee.fr"});
    const int32_t avant = NombreUtilisateurs();
    const int64_t ecritures = EcrituresFichier();
    (void)Importer(lignes);
    EXPECT_EQ(NombreUtilisateurs(), avant + 30);
    EXPECT_EQ(U(Dupont).Email, "d3@lycee.fr");
    // One writing for all those calls, because they belong to one transaction.
    EXPECT_EQ(EcrituresFichier(), ecritures + 1);

    // Taken after the successful import: the failing run is compared with this state, not with
    // that of SetUp.
    const QByteArray fichier = ContenuFichier();
    const int64_t ecrituresAvantEchec = EcrituresFichier();
    // The suffix makes every name and login unknown again. With the old ones the lines would find
    // their users and change nothing, and there would be nothing to undo.
    for (auto& l : lignes) {
        l[1] += QStringLiteral("b");
        l[2] += QStringLiteral("b");
    }
    EXPECT_THROW((void)Importer(lignes, false,
                                [](int32_t ALigne) {
                                    if (ALigne == 20)
                                        throw Exception(QStringLiteral("Lecture interrompue"));
                                }),
                 Exception);
    EXPECT_EQ(NombreUtilisateurs(), avant + 30);
    // The first line of the broken run, well before the break: its user must be gone again.
    EXPECT_EQ(B->FXiUtilisateur->NumeroDeNom(QStringLiteral("Nouveau1b")), 0u);
    // The failed run wrote nothing at all, not even to restore the file; the next check compares
    // the bytes themselves.
    EXPECT_EQ(EcrituresFichier(), ecrituresAvantEchec);
    EXPECT_EQ(ContenuFichier(), fichier);
}

} // namespace
} // namespace orv
