/*
 * Runs the automatic export over a small base and a local emulator of the hosted service, then
 * checks what it leaves behind: files, groups, journal traces, questions, stored settings and
 * requests. The emulator, its certificates and their folder are shared by the suite, while the
 * base, the journal and the settings are new for each test. SetUp wires the callbacks of the
 * context to members of the fixture, so a test changes a setting or a scenario, starts a run, then
 * reads those members. A filled Repertoire leads to the folder run, an empty one to the hosted
 * run.
 */
#include "exchange/lumerel/ExportAutoLumerel.h"

#include "data/basexi/BaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/lumerel/VerificationsReseauLumerel.h"
#include "exchange/testing/ServeurTransfertLumerelEssai.h"
#include "mail/testing/CertificatsEssai.h"
#include "runtime/testing/JournauxEssai.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/tables/RelationRessources.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace orv {
namespace {

using TG = TypeGenreRessource;

// Answers yes to each network check, so the tests do not depend on the real network of the
// machine; the uploads themselves still go to the emulator.
struct TReseauConnecte : IVerificationsReseauLumerel
{
    bool ConnecteAuReseau() override { return true; }
    bool HoteConnu(const QString&) override { return true; }
    bool ConnexionPossible(const QUrl&) override { return true; }
};

// A base with one placed course of two classes (the export makes it a group), the hosted
// service's emulator, and the context of an automatic run over them, recording what it asks,
// shows, stores and journals.
class ExportAutoLumerel : public ::testing::Test
{
protected:
    // The certificates come first because Demarrer is given the server certificate and key, and
    // the || stops at the first step that fails. The reason is kept in Erreur, which SetUp turns
    // into a failure of each test.
    static void SetUpTestSuite()
    {
        Dossier = std::make_unique<QTemporaryDir>();
        Certificats = std::make_unique<test::TCertificatsEssai>();
        Serveur = std::make_unique<test::TServeurTransfertLumerelEssai>();
        QString erreur;
        // A failure without text is stored as a fixed word, since an empty Erreur means that the
        // emulator is running.
        if (!Certificats->Creer(Dossier->path(), &erreur) ||
            !Serveur->Demarrer(Dossier->path(), Certificats->CertificatServeur, Certificats->CleServeur, &erreur))
            Erreur = erreur.isEmpty() ? QStringLiteral("échec") : erreur;
    }
    static void TearDownTestSuite()
    {
        // The reverse of the creation order: the server was started over the folder, and
        // destroying the QTemporaryDir deletes it.
        Serveur.reset();
        Certificats.reset();
        Dossier.reset();
    }

    void SetUp() override
    {
        // A fatal assertion in SetUp keeps gtest from running the test body, so no test calls an
        // emulator that did not start.
        ASSERT_TRUE(Erreur.isEmpty()) << Erreur.toStdString();
        // The emulator outlives each test: a scenario or requests left by the previous one would
        // change the answers and the counts read here.
        Serveur->DefinirScenario({});
        Serveur->Oublier();
        CreerServicesRessources(&E.Liste, nullptr, E.F.Base, IPtr<ISourceDroitsUtilisateur>(E.Droits.get()));
        TSetupBaseXi::SetListeProxies(E.F.Base, &E.Liste);
        const uint32_t professeur = E.F.Ressource(TG::Professeur, QStringLiteral("Durand"));
        const uint32_t a = E.F.Ressource(TG::Classe, QStringLiteral("6A"));
        const uint32_t b = E.F.Ressource(TG::Classe, QStringLiteral("6B"));
        E.F.Relier(a, a);
        E.F.Relier(b, b);
        // Compared later with a sorted list, so the numbers must stay in rising order, a before b.
        Classes = {a, b};
        const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(1, 3);
        const uint32_t c = E.F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 2, semaines);
        E.F.RelationCours(c, professeur, semaines);
        E.F.RelationCours(c, a, semaines);
        E.F.RelationCours(c, b, semaines);

        // The starting point of the tests: active, due at moment 1, groups removed after the
        // export, files sent to the temporary folder. A test then changes just the fields it
        // studies.
        Parametres.Actif = true;
        Parametres.Frequence = TypeFrequenceImportExport::FE_Enregistrement;
        Parametres.GestionGroupe = TypeGestionGroupeExportVersLumerel::GGEP_Suppression;
        Parametres.Repertoire = Sortie.path() + QLatin1Char('/');

        C.Base = &E.B;
        C.NomCompletBase = QStringLiteral("/donnees/lycée.orv");
        C.Aujourdhui = E.B.ParametresTemps()->PremiereDate();
        C.Journaux = Journaux.get();
        // Records the question, then reads Reponse at the time of the call, so a test can choose
        // its answer after SetUp. The default answer is No.
        C.Confirmer = [this](const QString&, const QString& AQuestion) {
            Questions << AQuestion;
            return Reponse;
        };
        // Keeps a copy of the settings the run wants stored; this callback leaves Parametres as it
        // is.
        C.EnregistrerParametres = [this](const TParametresExportAutoLumerel& AParametres) { Enregistres.push_back(AParametres); };
        C.NumeroHebergement = QStringLiteral("h42");
        // Sits in the folder of this one test, so a base remembered by a hosted run is not found
        // by the next test.
        C.FichierIni = QDir(Sortie.path()).filePath(QStringLiteral("BaseOV.ini"));
        C.Transfert.Adresse = Serveur->Adresse();
        // The emulator's certificate is signed by a test authority; without this file the client
        // would refuse the connection.
        C.Transfert.FichierAutorites = Certificats->Autorite;
        C.Transfert.DelaiMs = 20000;
        C.Reseau = &Reseau;
        C.NumeroClient = QStringLiteral("1234");
        C.IdentificationMachine = QStringLiteral("5678$9012");
    }
    // SetUp gave the base the address of E.Liste; null takes it back before the members of the
    // fixture are destroyed.
    void TearDown() override { TSetupBaseXi::SetListeProxies(E.F.Base, nullptr); }

    std::vector<uint32_t> Groupes() { return E.B.XiRessource()->NumerosArticlesDeGenre(TG::Groupe, true, false); }
    // Failures and successes are told apart by one word of the trace, matched with its case and
    // accents, so a new wording of the journal must be carried over here.
    QStringList Echecs() const { return Journaux->Traces.filter(QString::fromUtf8("Échec")); }
    QStringList Succes() const { return Journaux->Traces.filter(QString::fromUtf8("réussie")); }

    static inline std::unique_ptr<QTemporaryDir> Dossier;
    static inline std::unique_ptr<test::TCertificatsEssai> Certificats;
    static inline std::unique_ptr<test::TServeurTransfertLumerelEssai> Serveur;
    static inline QString Erreur;
    test::TEnvironnementServiceCoursEssai E;
    QTemporaryDir Sortie;
    IPtr<test::TJournauxEssai> Journaux = CreerPartage<test::TJournauxEssai>();
    TReseauConnecte Reseau;
    TParametresExportAutoLumerel Parametres;
    // Points to E.B, Journaux and Reseau without owning them. Declared after them, it is destroyed
    // before them.
    TContexteExportAutoLumerel C;
    std::vector<uint32_t> Classes;
    QStringList Questions;
    bool Reponse = false;
    std::vector<TParametresExportAutoLumerel> Enregistres;
};

// Moment 1 goes with FE_Enregistrement and moment 0 with FE_Fermeture. The closing frequency at
// moment 1 writes nothing, nor does an inactive setting at its own moment, nor the two timed
// frequencies at moments 2 and 3.
TEST_F(ExportAutoLumerel, OnlyTheMomentOfTheSettingsRunsTheExport)
{
    struct Cas
    {
        TypeFrequenceImportExport Frequence;
        bool Actif;
        int32_t Moment;
        bool Ecrit;
    };
    const Cas cas[] = {
        {TypeFrequenceImportExport::FE_Enregistrement, true, 1, true},
        {TypeFrequenceImportExport::FE_Fermeture, true, 0, true},
        {TypeFrequenceImportExport::FE_Fermeture, true, 1, false},
        {TypeFrequenceImportExport::FE_Enregistrement, false, 1, false},
        {TypeFrequenceImportExport::FE_HeureFixe, true, 2, false},
        {TypeFrequenceImportExport::FE_IntervalleRegulier, true, 3, false},
    };
    for (const Cas& c : cas) {
        // Removes the folder whole, then makes it again: a file left by the previous case would
        // pass for a new export, and a missing folder would make the trigger skip the run.
        QDir(Sortie.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Sortie.path()));
        Journaux->Traces.clear();
        Parametres.Frequence = c.Frequence;
        Parametres.Actif = c.Actif;
        // True for each case, because a run that is not due is no failure; the file and the
        // journal tell the cases apart.
        EXPECT_TRUE(DeclencherExportAutoLumerel(Parametres, c.Moment, C));
        EXPECT_EQ(QFile::exists(QDir(Sortie.path()).filePath(QStringLiteral("OZM_COURS.dbf"))), c.Ecrit) << int(c.Frequence);
        EXPECT_EQ(Succes().size(), c.Ecrit ? 1 : 0);
    }
}

// The run that removes its groups comes first, so that avant is still the right reference for the
// run that keeps them.
TEST_F(ExportAutoLumerel, TheGroupsOfTheExportAreKeptOnlyWhenTheSettingsSaySo)
{
    const size_t avant = Groupes().size();
    ASSERT_TRUE(DeclencherExportAutoLumerel(Parametres, 1, C));
    EXPECT_EQ(Groupes().size(), avant);

    Parametres.GestionGroupe = TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe;
    ASSERT_TRUE(DeclencherExportAutoLumerel(Parametres, 1, C));
    const std::vector<uint32_t> apres = Groupes();
    ASSERT_EQ(apres.size(), avant + 1);
    // The new group is expected at the end of the list; the check of its name confirms that the
    // right one was taken.
    const uint32_t groupe = apres.back();
    EXPECT_EQ(E.B.XiRessource()->Get(groupe).Nom, QStringLiteral("_GR_00001"));
    std::vector<uint32_t> composants;
    for (const uint32_t r : E.B.XiRelationRessources()->NumerosArticles()) {
        const auto& rel = E.B.XiRelationRessources()->Get(r);
        // A group's relations have it as NumeroRessource1 and a component as NumeroRessource2. A
        // relation of the group to itself names no component and is left out.
        if (rel.NumeroRessource1 == groupe && rel.NumeroRessource2 != groupe)
            composants.push_back(rel.NumeroRessource2);
    }
    std::sort(composants.begin(), composants.end());
    EXPECT_EQ(composants, Classes);
}

TEST_F(ExportAutoLumerel, AFolderRunThatCannotWriteIsJournalledAsAFailure)
{
    // The files cannot be written into a folder that is not there (the trigger skips such a
    // folder; the run itself must tell).
    Parametres.Repertoire = QDir(Sortie.path()).filePath(QStringLiteral("absent/"));
    // Called directly, past the trigger's check of the folder. The failure must come back as a
    // false status and as a single trace that holds the status's message.
    const TStatut s = ExporterAutoVersRepertoire(Parametres, C);
    EXPECT_FALSE(s);
    ASSERT_EQ(Echecs().size(), 1) << Journaux->Traces.join(u'\n').toStdString();
    EXPECT_TRUE(Echecs()[0].contains(s.Message()));
    EXPECT_TRUE(Succes().isEmpty());

    // Through the trigger, a missing folder is passed over silently.
    Journaux->Traces.clear();
    EXPECT_TRUE(DeclencherExportAutoLumerel(Parametres, 1, C));
    EXPECT_TRUE(Journaux->Traces.isEmpty());
}

TEST_F(ExportAutoLumerel, TheHostedRunUploadsTheZipAndRemembersTheBase)
{
    Parametres.Repertoire.clear();
    ASSERT_TRUE(DeclencherExportAutoLumerel(Parametres, 1, C));
    QStringList operations;
    // Stays empty when no upload was made, which the ASSERT below catches before it is read.
    std::optional<test::TRequeteTransfertEssai> envoi;
    for (const test::TRequeteTransfertEssai& q : Serveur->Requetes()) {
        operations << q.Operation;
        if (q.Operation == QLatin1String("Upload"))
            envoi = q;
    }
    // Is it up, which base did it receive last, the upload, then whether it still answers.
    EXPECT_EQ(operations, (QStringList{QStringLiteral("Echo"),
                                       QStringLiteral("WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent"),
                                       QStringLiteral("Upload"), QStringLiteral("Echo")}));
    ASSERT_TRUE(envoi);
    // The archive takes its name from NumeroClient: "1234" gives "1234.zip".
    EXPECT_EQ(envoi->Membres.value(QStringLiteral("NomFichierZip")).toString(), QStringLiteral("1234.zip"));
    EXPECT_EQ(envoi->Membres.value(QStringLiteral("NbFichiersDsZip")).toString(), QStringLiteral("25"));
    EXPECT_EQ(envoi->Membres.value(QStringLiteral("HashMD5")).toString(), envoi->MD5Recu);
    // The user name is the client number, "$" and the hosting number, the password is
    // IdentificationMachine. The pair is upper-cased before the Base64, so "h42" travels as "H42".
    EXPECT_EQ(envoi->Autorisation, QByteArray("Basic ") + QByteArray("1234$H42:5678$9012").toBase64());
    // A later run compares this entry with the open base and asks before it replaces another one.
    EXPECT_EQ(QSettings(C.FichierIni, QSettings::IniFormat).value(QStringLiteral("SectionLUMEREL/NomCompletBase")).toString(),
              C.NomCompletBase);
    EXPECT_EQ(Succes().size(), 1);
    EXPECT_TRUE(Questions.isEmpty());
}

// The service took the zip, then stops answering its echo: the export was sent, and says so.
TEST_F(ExportAutoLumerel, AnUploadTheServiceTookIsASuccessEvenIfItThenStopsAnswering)
{
    Parametres.Repertoire.clear();
    // With apresEnvoi the wrong echo waits until the upload is in, so the first Echo of the run
    // still succeeds.
    Serveur->DefinirScenario(R"({"Echo": {"echo": "absent", "apresEnvoi": true}})");
    QStringList montres;
    // Holds a reference to a local while C outlives the test body, so nothing may call it once the
    // body has ended.
    C.Afficher = [&](const QString& AMessage) { montres << AMessage; };
    const TStatutOu<bool> envoi = ExporterVersServeurHeberge(Parametres, C.NumeroHebergement, true, C);
    ASSERT_TRUE(envoi) << envoi.Message().toStdString();
    // The test of the TStatutOu alone says that the call did not fail; the value it carries must
    // be true as well.
    EXPECT_TRUE(envoi.Valeur());
    int envois = 0;
    for (const test::TRequeteTransfertEssai& q : Serveur->Requetes())
        envois += q.Operation == QLatin1String("Upload") ? 1 : 0;
    EXPECT_EQ(envois, 1);
    ASSERT_EQ(montres.size(), 1);
    // ConstruitMessageIntelligible without a failure would ask the echo again and build a failure
    // text here, so this text cannot come from that path.
    EXPECT_TRUE(montres[0].startsWith(QString::fromUtf8("Export réussi"))) << montres[0].toStdString();
    EXPECT_EQ(Succes().size(), 1);
    EXPECT_TRUE(Echecs().isEmpty());
}

// An empty hosting number means that there is nothing to do: the trigger returns true, sends no
// request and writes no trace.
TEST_F(ExportAutoLumerel, WithoutHostingNumberTheHostedRunDoesNothing)
{
    Parametres.Repertoire.clear();
    C.NumeroHebergement.clear();
    EXPECT_TRUE(DeclencherExportAutoLumerel(Parametres, 1, C));
    EXPECT_TRUE(Serveur->Requetes().isEmpty());
    EXPECT_TRUE(Journaux->Traces.isEmpty());
}

// The ini file names another base than the open one, so the question must name both. On No the
// settings are stored with Actif false and the same Frequence, and the trigger returns true
// because a refusal is no failure.
TEST_F(ExportAutoLumerel, AnotherBaseIsAskedAndNoTurnsTheAutomaticExportOff)
{
    Parametres.Repertoire.clear();
    {
        // The inner scope destroys this QSettings before the run, which makes it write the value
        // to the file.
        QSettings ini(C.FichierIni, QSettings::IniFormat);
        ini.setValue(QStringLiteral("SectionLUMEREL/NomCompletBase"), QStringLiteral("/donnees/autre.orv"));
    }
    Reponse = false;
    EXPECT_TRUE(DeclencherExportAutoLumerel(Parametres, 1, C));
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].contains(QStringLiteral("/donnees/autre.orv")));
    EXPECT_TRUE(Questions[0].contains(C.NomCompletBase));
    ASSERT_EQ(Enregistres.size(), 1u);
    EXPECT_FALSE(Enregistres[0].Actif);
    EXPECT_EQ(Enregistres[0].Frequence, Parametres.Frequence);
    // The run may ask the service other things before the refusal; an upload alone is ruled out.
    for (const test::TRequeteTransfertEssai& q : Serveur->Requetes())
        EXPECT_NE(q.Operation, QStringLiteral("Upload"));
    // No answer at all counts as No.
    Questions.clear();
    Enregistres.clear();
    C.Confirmer = nullptr;
    // Starts from the same point as the first run: the refusal went to Enregistres, Parametres is
    // still active and the ini file still names the other base.
    EXPECT_TRUE(DeclencherExportAutoLumerel(Parametres, 1, C));
    ASSERT_EQ(Enregistres.size(), 1u);
    EXPECT_FALSE(Enregistres[0].Actif);
}

// Without Afficher a failure goes to the journal alone. With it, the same failure is also shown,
// in the very words of the returned status.
TEST_F(ExportAutoLumerel, AHostedFailureIsJournalledWithItsMessageAndShownOnlyFromADialog)
{
    Parametres.Repertoire.clear();
    Serveur->DefinirScenario(R"({"Upload": {"faute": "FileHashMd5FaultException", "message": "md5"}})");
    QStringList montres;
    EXPECT_FALSE(DeclencherExportAutoLumerel(Parametres, 1, C));
    ASSERT_EQ(Echecs().size(), 1);
    EXPECT_TRUE(Echecs()[0].contains(QStringLiteral("La signature MD5 des fichiers est incorrecte")));
    EXPECT_TRUE(montres.isEmpty());

    C.Afficher = [&](const QString& AMessage) { montres << AMessage; };
    const TStatutOu<bool> envoi = ExporterVersServeurHeberge(Parametres, C.NumeroHebergement, false, C);
    EXPECT_FALSE(envoi);
    ASSERT_EQ(montres.size(), 1);
    EXPECT_EQ(montres[0], envoi.Message());
    // The traces add up within the test: one from the trigger, a second from this run, a third
    // from the refusal below.
    EXPECT_EQ(Echecs().size(), 2);

    // The service now refuses at the question about the last base, before any upload, and the 401
    // still gives the authentication text.
    Serveur->DefinirScenario(R"({"WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent": {"statut": 401}})");
    const TStatutOu<bool> refus = ExporterVersServeurHeberge(Parametres, C.NumeroHebergement, false, C);
    EXPECT_FALSE(refus);
    EXPECT_TRUE(refus.Message().contains(QString::fromUtf8("L'authentification au service d'export vers LUMEREL a échoué.")));
    EXPECT_EQ(Echecs().size(), 3);
}

} // namespace
} // namespace orv
