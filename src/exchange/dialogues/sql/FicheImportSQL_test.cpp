// The SQL import dialog headless over an SQLite file of the temporary folder, the course kind
// registered alone: a saved format whose database went away tells it once and the dialog stays
// usable; an empty string or query gives no source and no message; a query that does not only
// read is refused and the database's table stays as it was; "Visualiser toutes les données"
// re-reads the same source; "Assistant" builds the string, its cancelling leaves the string as it
// was; a user without password gets it asked once, used but never saved; changing the kind shows
// and runs that kind's own query.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/sql/FicheConnexionSQL.h"
#include "exchange/dialogues/sql/FicheImportSQLOV.h"
#include "exchange/dialogues/sql/Module.h"
#include "exchange/dialogues/sql/MondeImportSQL.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/genres/enseignants/Module.h"
#include "exchange/genres/salles/Module.h"
#include "exchange/vues/ViewImportBase.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/sql/ChaineConnexionSQL.h"
#include "exchange/sql/Messages.h"
#include "exchange/sql/SourceImportSQL.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace orv {
namespace {

// Answers the dialog's questions from queues that the tests fill beforehand, and records whose
// password was asked. An empty queue answers as a user who cancels. The formats remembered stay in
// the object, so a second dialog opened in the same test finds what the first one saved.
class TMondeImportSQLEssai : public test::THoteEcranEssai<IMondeImportSQL>
{
public:
    TMondeImportSQLEssai() { ReponseConfirmation = false; }
    TContexteTypesOV Contexte() const override { return ContexteTypes; }
    QString IdOnglet() const override { return {}; }
    QString IdAffichage() const override { return {}; }
    bool ChoisirFichierSource(QString&, const QString&, const QString&, const QString&) override { return false; }
    void PreparerImport(TImport&) override {}
    // The work runs at once, inside the call and with a null progression, so it is finished when
    // this returns.
    void AvecProgression(const std::function<void(IProgression*)>& ATravail) override { ATravail(nullptr); }
    bool ChoisirFichierFormat(QString& AChemin, const QString&, bool) override
    {
        // A cancelled choice leaves AChemin as it was. Each accepted choice uses up one path, so a
        // test queues one path per save, before the click that asks for it.
        if (FichiersFormat.empty())
            return false;
        AChemin = FichiersFormat.front();
        FichiersFormat.pop_front();
        return true;
    }
    QString FormatMemorise() const override { return {}; }
    void MemoriserFormat(const QString&) override {}
    QString DossierBase() const override { return Dossier; }
    // With false, ConfirmerSauvegardeFormat of the dialog stops before its question, so the tests
    // never have to answer it.
    bool ConfirmerMessages() const override { return false; }
    bool RestaurerPlacement(QWidget&) override { return false; }
    void SauverPlacement(const QWidget&) override {}
    // A key never stored gives a null string, the state of a first opening.
    QString FormatMemoriseSous(const QString& ACle) const override { return Formats.value(ACle); }
    void MemoriserFormatSous(const QString& ACle, const QString& AChemin) override { Formats[ACle] = AChemin; }
    bool DemanderMotDePasse(const QString& AUtilisateur, QString& AMotDePasse) override
    {
        // Noted before the answer is looked up, so that a cancelled question counts too: one
        // cancelled and one answered make two entries.
        UtilisateursDemandes << AUtilisateur;
        if (MotsDePasse.empty())
            return false;
        AMotDePasse = MotsDePasse.front();
        MotsDePasse.pop_front();
        return true;
    }

    TContexteTypesOV ContexteTypes;
    std::deque<QString> FichiersFormat;
    QMap<QString, QString> Formats;
    QString Dossier;
    // The passwords answered in turn (none left: the question is cancelled), the users asked.
    std::deque<QString> MotsDePasse;
    QStringList UtilisateursDemandes;
};

// Run once the next modal window shows: the connection dialog open at that moment.
void SurDialogueConnexion(const std::function<void(TFicheConnexionSQL&)>& AAction)
{
    // Queued before the click that opens the connection dialog, because that click does not return
    // until the dialog closes. The timer fires inside the modal event loop. The action is captured
    // by copy, as the parameter is gone by then.
    QTimer::singleShot(0, [AAction] {
        // The import dialog is a top-level window as well, hence the cast to pick out the visible
        // connection dialog.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheConnexionSQL*>(w); f && f->isVisible()) {
                // Up in front, as the user finds it, before its fields are clicked.
                EXPECT_TRUE(QTest::qWaitForWindowActive(f)) << "the connection dialog does not come up";
                AAction(*f);
                return;
            }
        ADD_FAILURE() << "the connection dialog is not shown";
    });
}

// Gives each test its own temporary folder, a database file of three rows and a world with nothing
// remembered yet. Dialogs opened one after the other in a test share that world, which is how a
// saved format passes from one to the next.
class FicheImportSQL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_cours();
        InitialiserModule_exchange_dialogues_sql();
        // The registry of kinds is the process's: only the course kind, whatever ran before.
        OublierTypesOV();
        EnregistrerTypesCours();
        // Set before any dialog is opened: CreerViewBase hands this context to the view it
        // creates.
        Monde.ContexteTypes.Base = B.Base;
        Monde.Dossier = Dossier.path();
        Fichier = Dossier.filePath(QStringLiteral("profs.db"));
        Executer({QStringLiteral("CREATE TABLE profs (nom VARCHAR(40), prenom VARCHAR(40))"),
                  QStringLiteral("INSERT INTO profs VALUES ('Dupont', 'Jean')"),
                  QStringLiteral("INSERT INTO profs VALUES ('Martin', 'Anne')"),
                  QStringLiteral("INSERT INTO profs VALUES ('Durand', 'Paul')")});
    }
    // The registry outlives the fixture, so the kinds that a test adds on top of the course one
    // must go as well.
    void TearDown() override { OublierTypesOV(); }

    // The statements run on the file by a connection of the test's own.
    void Executer(const QStringList& AInstructions) const
    {
        // A connection name of its own keeps this access apart from Qt's default connection and
        // from the one the dialog opens.
        const QString nom = QStringLiteral("essai_fiche_sql");
        {
            // The inner scope destroys the query and the database handle before removeDatabase
            // below. Qt requires that no handle or query still uses a connection when it is
            // removed.
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
            base.setDatabaseName(Fichier);
            // Opening creates the SQLite file when it is missing. The test of the vanished
            // database relies on this to bring back the file it removed.
            ASSERT_TRUE(base.open());
            for (const QString& i : AInstructions) {
                QSqlQuery q(base);
                ASSERT_TRUE(q.exec(i)) << i.toStdString();
            }
        }
        QSqlDatabase::removeDatabase(nom);
    }
    // Counts the rows through a connection separate from the dialog's, so it sees what the file
    // really holds. The result stays at -1 when the file does not open or the query fails: an
    // emptied table gives 0 and a dropped one -1, both different from the 3 rows inserted.
    int LignesProfs() const
    {
        const QString nom = QStringLiteral("essai_fiche_sql_lecture");
        int lignes = -1;
        {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
            base.setDatabaseName(Fichier);
            if (base.open()) {
                QSqlQuery q(base);
                if (q.exec(QStringLiteral("SELECT COUNT(*) FROM profs")) && q.next())
                    lignes = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(nom);
        return lignes;
    }
    // Ends without a semicolon, so the tests append ";UID=..." directly.
    QString Chaine() const { return QStringLiteral("Pilote=QSQLITE;Database=") + Fichier; }
    Possede<TFicheImportSQLOV> Fiche()
    {
        // Initialiser already tries the connection and query of a remembered format. When Fiche
        // returns, the messages and password questions of that attempt are therefore already
        // recorded in Monde, and a test must queue its passwords before calling it.
        auto fiche = FairePossede<TFicheImportSQLOV>(Monde);
        fiche->Initialiser();
        fiche->show();
        // Lets the pending show and layout events through, so that the controls are in place
        // before a test clicks them.
        QApplication::processEvents();
        return fiche;
    }
    // The string and the query typed, as a user fills them.
    static void Renseigner(TFicheImportSQL& AFiche, const QString& AChaine, const QString& ARequete)
    {
        test::TaperDansLaZone(*AFiche.EditConnectionString, AChaine);
        test::TaperDansLeMemo(*AFiche.EditRequeteSQL, ARequete);
    }
    static QString TitreConnexion() { return QStringLiteral("Connexion à la base de données"); }

    // Declared before Monde, whose context receives its Base, and therefore destroyed after it.
    test::TBaseImportOVEssai B;
    TMondeImportSQLEssai Monde;
    // Deleted with the fixture, together with the database and the formats written in it. It also
    // serves as the base's folder, where the dialog looks for its default format.
    QTemporaryDir Dossier;
    QString Fichier;
};

TEST_F(FicheImportSQL, UnFormatDontLaBaseADisparuLeDitUneFoisEtLaFicheResteUtilisable)
{
    const QString format = Dossier.filePath(QStringLiteral("profs.xml"));
    {
        // This dialog lives in a block of its own: its source has to be gone before the file is
        // removed below, as Windows refuses to delete a file that is still open. The next dialog
        // learns of the connection through the remembered format alone.
        auto fiche = Fiche();
        ASSERT_EQ(fiche->Source(), nullptr);
        Renseigner(*fiche, Chaine(), QStringLiteral("SELECT nom, prenom FROM profs"));
        test::CliquerBouton(*fiche->BtnConnexion);
        ASSERT_NE(fiche->Source(), nullptr);
        Monde.FichiersFormat.push_back(format);
        test::CliquerBouton(*fiche->BtnSaveFormat);
        ASSERT_TRUE(QFile::exists(format));
    }
    ASSERT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
    ASSERT_TRUE(QFile::remove(Fichier));

    auto fiche = Fiche();
    EXPECT_EQ(fiche->EditConnectionString->text(), Chaine());
    EXPECT_EQ(fiche->EditRequeteSQL->toPlainText(), "SELECT nom, prenom FROM profs");
    // The single message comes from the attempt made by Initialiser, since nothing has been
    // clicked yet in this dialog. The string and the query are filled in all the same, so the user
    // can correct them or try again.
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_EQ(Monde.Messages.first(), LoadResString(ImportSQL_RS_ErreurConnexion));
    EXPECT_EQ(Monde.TitresMessages.first(), TitreConnexion());
    EXPECT_EQ(fiche->Source(), nullptr);
    EXPECT_FALSE(fiche->BtnImporter->isEnabled());
    EXPECT_FALSE(fiche->VisuActive());

    // The file back: the same dialog connects and previews, without a new message.
    Executer({QStringLiteral("CREATE TABLE profs (nom VARCHAR(40), prenom VARCHAR(40))"),
              QStringLiteral("INSERT INTO profs VALUES ('Dupont', 'Jean')")});
    test::CliquerBouton(*fiche->BtnConnexion);
    ASSERT_NE(fiche->Source(), nullptr);
    EXPECT_TRUE(fiche->BtnImporter->isEnabled());
    EXPECT_TRUE(fiche->VisuActive());
    // Still the message of the first attempt: a connection that succeeds adds none.
    EXPECT_EQ(Monde.Messages.size(), 1);
}

TEST_F(FicheImportSQL, UneChaineOuUneRequeteVideNeDonneNiSourceNiMessage)
{
    // Each row empties one control and keeps the other valid, so the missing part alone explains
    // the lost source. The last query has characters but only spaces and a line break, so
    // comparing its length with zero would not be enough to catch it.
    const struct
    {
        const char* Cas;
        bool AvecChaine;
        const char* Requete;
    } cas[] = {
        {"chaîne vide", false, "SELECT nom FROM profs"},
        {"requête vide", true, ""},
        {"requête d'espaces", true, "   \n  "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Monde.Messages.clear();
        auto fiche = Fiche();
        // A source first, so that emptying a control is seen to drop it.
        Renseigner(*fiche, Chaine(), QStringLiteral("SELECT nom FROM profs"));
        test::CliquerBouton(*fiche->BtnConnexion);
        ASSERT_NE(fiche->Source(), nullptr);
        // The first row types an empty string with a valid query; the other two keep the string
        // and type an empty or blank query.
        Renseigner(*fiche, c.AvecChaine ? Chaine() : QString(), QString::fromUtf8(c.Requete));
        test::CliquerBouton(*fiche->BtnConnexion);
        EXPECT_EQ(fiche->Source(), nullptr);
        EXPECT_FALSE(fiche->BtnImporter->isEnabled());
        EXPECT_FALSE(fiche->VisuActive());
        EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
    }
}

TEST_F(FicheImportSQL, UneRequeteQuiNeFaitPasQueLireEstRefuseeEtLaTableResteIntacte)
{
    // The second query starts with a valid SELECT, so looking at the first word alone would let
    // its DROP through.
    const char* requetes[] = {"DELETE FROM profs", "SELECT nom FROM profs; DROP TABLE profs",
                              "UPDATE profs SET nom = 'x'"};
    for (const char* requete : requetes) {
        SCOPED_TRACE(requete);
        Monde.Messages.clear();
        Monde.TitresMessages.clear();
        auto fiche = Fiche();
        Renseigner(*fiche, Chaine(), QString::fromUtf8(requete));
        test::CliquerBouton(*fiche->BtnConnexion);
        EXPECT_EQ(fiche->Source(), nullptr);
        EXPECT_FALSE(fiche->BtnImporter->isEnabled());
        ASSERT_EQ(Monde.Messages.size(), 1);
        EXPECT_EQ(Monde.TitresMessages.first(), TitreConnexion());
        // Read from the file itself: a DELETE that ran would give 0 here, and a DROP would give
        // -1.
        EXPECT_EQ(LignesProfs(), 3);
    }
}

TEST_F(FicheImportSQL, ToutVisualiserRelitLaMemeSource)
{
    auto fiche = Fiche();
    Renseigner(*fiche, Chaine(), QStringLiteral("SELECT nom, prenom FROM profs"));
    test::CliquerBouton(*fiche->BtnConnexion);
    // Borrowed from the dialog, which owns the source. The pointer is kept to check that ticking
    // the box does not replace the object.
    TSourceImportSQL* source = fiche->Source();
    ASSERT_NE(source, nullptr);
    // The table has three rows, so this 10 is not the number of rows read but the bound set on the
    // reading. Ticking the box turns it into -1, which stands for no bound.
    EXPECT_EQ(source->NombreLignes(), 10);
    test::CocherCase(*fiche->CBToutVisualiser, true);
    EXPECT_EQ(fiche->Source(), source);
    EXPECT_EQ(source->NombreLignes(), -1);
    EXPECT_TRUE(fiche->ParametresModifies());
    EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
}

TEST_F(FicheImportSQL, LAssistantComposeLaChaineEtSonAnnulationLaLaisse)
{
    // An ODBC string, which the assistant cannot take apart into its fields. It must come back
    // unchanged unless the user validates.
    const QString avant = QStringLiteral("DSN=Scolarite;UID=lecteur");
    const struct
    {
        const char* Cas;
        std::function<void(TFicheConnexionSQL&)> Fermer;
        const char* Attendue;
        bool Modifie;
    } cas[] = {
        {"Valider",
         [](TFicheConnexionSQL& F) {
             // FindItem gives a negative position for a driver that is not offered, so this is
             // checked before the position is used. No server is typed, and the string expected
             // below accordingly has no Server part.
             ASSERT_GE(F.ComboPilote->FindItem(QStringLiteral("QSQLITE")), 0);
             test::ChoisirDansLaListe(*F.ComboPilote, F.ComboPilote->FindItem(QStringLiteral("QSQLITE")));
             test::TaperDansLaZone(*F.EditBase, QStringLiteral("/srv/scol.db"));
             test::TaperDansLaZone(*F.EditUtilisateur, QStringLiteral("lecteur"));
             test::CliquerBouton(*F.BtnValider);
         },
         "Pilote=QSQLITE;Database=/srv/scol.db;UID=lecteur", true},
        {"Annuler",
         [](TFicheConnexionSQL& F) {
             // Something is typed before cancelling, so that a value leaking into the string would
             // show.
             test::TaperDansLaZone(*F.EditBase, QStringLiteral("/srv/autre.db"));
             test::CliquerBouton(*F.BtnAnnuler);
         },
         "DSN=Scolarite;UID=lecteur", false},
        {"fermeture du titre", [](TFicheConnexionSQL& F) { test::CliquerBouton(*F.Titre()->ControleBouton(EnumBoutonTitre::Fermer)); }, "DSN=Scolarite;UID=lecteur",
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        auto fiche = Fiche();
        test::TaperDansLaZone(*fiche->EditConnectionString, avant);
        // Typing the string does not raise the flag, so at the end of the case it can only have
        // been raised by the assistant.
        ASSERT_FALSE(fiche->ParametresModifies());
        // Capturing by reference works here because the click below returns only after the
        // connection dialog has closed, while the case is still alive.
        SurDialogueConnexion([&](TFicheConnexionSQL& F) {
            // An ODBC string is not of the short form: nothing of it is shown.
            EXPECT_TRUE(F.EditBase->text().isEmpty());
            EXPECT_TRUE(F.EditUtilisateur->text().isEmpty());
            c.Fermer(F);
        });
        test::CliquerBouton(*fiche->btnAssistant);
        EXPECT_EQ(fiche->EditConnectionString->text(), QString::fromUtf8(c.Attendue));
        EXPECT_EQ(fiche->ParametresModifies(), c.Modifie);
    }
}

// A round trip: the short form is split into driver, server, database and user, then validated
// untouched. The result has the same parts in the same order, without PWD.
TEST_F(FicheImportSQL, LAssistantRouvreLaChaineCourteQuIlAFaite)
{
    auto fiche = Fiche();
    test::TaperDansLaZone(*fiche->EditConnectionString, QStringLiteral("Pilote=QSQLITE;Server=hote;Database=/srv/scol.db;UID=lecteur;PWD=x"));
    SurDialogueConnexion([](TFicheConnexionSQL& F) {
        EXPECT_EQ(F.ComboPilote->currentText(), QStringLiteral("QSQLITE"));
        EXPECT_EQ(F.EditServeur->text(), QStringLiteral("hote"));
        EXPECT_EQ(F.EditBase->text(), QStringLiteral("/srv/scol.db"));
        EXPECT_EQ(F.EditUtilisateur->text(), QStringLiteral("lecteur"));
        test::CliquerBouton(*F.BtnValider);
    });
    test::CliquerBouton(*fiche->btnAssistant);
    // The dialog never carries the password: it is asked when connecting.
    EXPECT_EQ(fiche->EditConnectionString->text(), QStringLiteral("Pilote=QSQLITE;Server=hote;Database=/srv/scol.db;UID=lecteur"));
}

TEST_F(FicheImportSQL, LeMotDePasseDUnUtilisateurEstDemandeUneFoisUtiliseEtJamaisEnregistre)
{
    const QString format = Dossier.filePath(QStringLiteral("lecteur.xml"));
    const QString chaine = Chaine() + QStringLiteral(";UID=lecteur");
    {
        auto fiche = Fiche();
        Renseigner(*fiche, chaine, QStringLiteral("SELECT nom FROM profs"));
        // Cancelled: no source, no message.
        test::CliquerBouton(*fiche->BtnConnexion);
        // The queue of passwords is still empty, so the world answers as if the question had been
        // cancelled.
        EXPECT_EQ(Monde.UtilisateursDemandes, QStringList{QStringLiteral("lecteur")});
        EXPECT_EQ(fiche->Source(), nullptr);
        EXPECT_FALSE(fiche->BtnImporter->isEnabled());
        EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();

        // The semicolon is also the separator of the connection string. The password comes back
        // whole below only if the string is built so that this character does not end the value.
        Monde.MotsDePasse.push_back(QStringLiteral("s3cr;et"));
        test::CliquerBouton(*fiche->BtnConnexion);
        ASSERT_NE(fiche->Source(), nullptr);
        // SQLite has no users and would connect with any password, so success proves nothing about
        // it. The check is made on the string that the source holds.
        EXPECT_EQ(AnalyserChaineConnexionSQL(fiche->Source()->ChaineConnexion()).MotDePasse, QStringLiteral("s3cr;et"));
        EXPECT_EQ(fiche->EditConnectionString->text(), chaine) << "the password is not shown";
        // Asked once while the string stays the same.
        test::CliquerBouton(*fiche->BtnConnexion);
        ASSERT_NE(fiche->Source(), nullptr);
        // Two questions for three clicks: the first was cancelled, the second answered, and the
        // third reused the answer because the string had not changed.
        EXPECT_EQ(Monde.UtilisateursDemandes.size(), 2);
        Monde.FichiersFormat.push_back(format);
        test::CliquerBouton(*fiche->BtnSaveFormat);
    }
    QFile fichier(format);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray contenu = fichier.readAll();
    EXPECT_TRUE(contenu.contains("UID=lecteur"));
    // Only the part before the semicolon is searched for, so that a password written in an escaped
    // or truncated form would be found as well.
    EXPECT_FALSE(contenu.contains("s3cr")) << contenu.toStdString();

    // Opened again on that format: the password is asked again, a new user asks too.
    Monde.UtilisateursDemandes.clear();
    // The first answer is used while the dialog opens on the remembered format, the second by the
    // click made after the user is changed to "redacteur".
    Monde.MotsDePasse = {QStringLiteral("s3cr;et"), QStringLiteral("autre")};
    auto fiche = Fiche();
    EXPECT_EQ(Monde.UtilisateursDemandes, QStringList{QStringLiteral("lecteur")});
    ASSERT_NE(fiche->Source(), nullptr);
    // The password kept belongs to the string with "lecteur". Another UID makes another string, so
    // it must not be reused.
    test::TaperDansLaZone(*fiche->EditConnectionString, Chaine() + QStringLiteral(";UID=redacteur"));
    test::CliquerBouton(*fiche->BtnConnexion);
    EXPECT_EQ(Monde.UtilisateursDemandes, (QStringList{QStringLiteral("lecteur"), QStringLiteral("redacteur")}));
    ASSERT_NE(fiche->Source(), nullptr);
    EXPECT_EQ(AnalyserChaineConnexionSQL(fiche->Source()->ChaineConnexion()).MotDePasse, QStringLiteral("autre"));
    // A password typed in the string is used as it stands: nothing asked.
    test::TaperDansLaZone(*fiche->EditConnectionString, Chaine() + QStringLiteral(";UID=redacteur;PWD=tape"));
    test::CliquerBouton(*fiche->BtnConnexion);
    // Still the two questions counted above, since PWD is present in the string.
    EXPECT_EQ(Monde.UtilisateursDemandes.size(), 2);
    EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
}

TEST_F(FicheImportSQL, UneConnexionRefuseeOublieLeMotDePasseDonne)
{
    auto fiche = Fiche();
    // SQLite by itself would create a missing file and open it empty. Here the absent file has to
    // be reported as a failed connection.
    const QString absente = QStringLiteral("Pilote=QSQLITE;Database=") + Dossier.filePath(QStringLiteral("absente.db")) +
                            QStringLiteral(";UID=lecteur");
    Renseigner(*fiche, absente, QStringLiteral("SELECT nom FROM profs"));
    // "faux" is used up by the failed attempt. The next connection must ask again and receive
    // "juste"; reusing the first answer would leave the count of questions at one.
    Monde.MotsDePasse = {QStringLiteral("faux"), QStringLiteral("juste")};
    test::CliquerBouton(*fiche->BtnConnexion);
    EXPECT_EQ(fiche->Source(), nullptr);
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_EQ(Monde.Messages.first(), LoadResString(ImportSQL_RS_ErreurConnexion));
    test::TaperDansLaZone(*fiche->EditConnectionString, Chaine() + QStringLiteral(";UID=lecteur"));
    test::CliquerBouton(*fiche->BtnConnexion);
    ASSERT_NE(fiche->Source(), nullptr);
    EXPECT_EQ(Monde.UtilisateursDemandes.size(), 2);
    EXPECT_EQ(AnalyserChaineConnexionSQL(fiche->Source()->ChaineConnexion()).MotDePasse, QStringLiteral("juste"));
}

TEST_F(FicheImportSQL, ChangerDeGenreMontreEtExecuteLaRequeteDeCeGenre)
{
    // The additional kinds are registered before the first dialog opens, because the dialog reads
    // its list of kinds in Initialiser.
    InitialiserModule_exchange_genres_enseignants();
    InitialiserModule_exchange_genres_salles();
    EnregistrerTypesEnseignants();
    EnregistrerTypesSalles();
    const QString format = Dossier.filePath(QStringLiteral("genres.xml"));
    // The kind chosen in its combo by a click, as a user picks it.
    const auto choisir = [](TFicheImportSQL& AFiche, const char* ANom) {
        // The position in the view serves as the index in the combo, so both must list the kinds
        // in the same order. The loop further down checks that they agree.
        test::ChoisirDansLaListe(*AFiche.CBChoixDonnees, AFiche.ViewBase().GetPositionParNomRefTable(QString::fromLatin1(ANom)));
        ASSERT_EQ(AFiche.ViewBase().GetNomRefTableCourante(), QString::fromLatin1(ANom)) << ANom << " is not offered";
    };
    // The two queries give different numbers of columns, one and two, so a source left over from
    // the previous kind would be noticed.
    const struct
    {
        const char* Genre;
        const char* Requete;
        int32_t Colonnes;
    } genres[] = {{"Cours", "SELECT nom FROM profs", 1}, {"Enseignant", "SELECT nom, prenom FROM profs", 2}};
    {
        // Both kinds are saved to the same file, one after the other. The second save must keep
        // the query of the first, or "Cours" would come back empty in the next dialog.
        auto fiche = Fiche();
        ASSERT_GE(fiche->ViewBase().GetNombreTables(), 3);
        test::TaperDansLaZone(*fiche->EditConnectionString, Chaine());
        for (const auto& g : genres) {
            choisir(*fiche, g.Genre);
            test::TaperDansLeMemo(*fiche->EditRequeteSQL, QString::fromUtf8(g.Requete));
            Monde.FichiersFormat.push_back(format);
            test::CliquerBouton(*fiche->BtnSaveFormat);
        }
    }
    ASSERT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();

    auto fiche = Fiche();
    // The second round returns to kinds already visited, which shows that leaving a kind does not
    // lose or overwrite its query.
    for (int tour = 0; tour < 2; ++tour)
        for (const auto& g : genres) {
            SCOPED_TRACE(g.Genre);
            choisir(*fiche, g.Genre);
            EXPECT_EQ(fiche->ViewBase().GetNomRefTableCourante(), QString::fromUtf8(g.Genre));
            EXPECT_EQ(fiche->CBChoixDonnees->ItemIndex(), fiche->ViewBase().PositionCourante());
            EXPECT_EQ(fiche->EditRequeteSQL->toPlainText(), QString::fromUtf8(g.Requete));
            // Nobody clicks BtnConnexion in this loop: choosing the kind is enough to run its
            // query.
            ASSERT_NE(fiche->Source(), nullptr);
            EXPECT_EQ(fiche->Source()->RequeteSQL(), QString::fromUtf8(g.Requete));
            EXPECT_EQ(int32_t(fiche->Source()->TousLesChampsSource().size()), g.Colonnes) << "the columns of that query";
            EXPECT_TRUE(fiche->VisuActive());
        }
    // A kind the format keeps no query for: an empty query, no source and no message.
    choisir(*fiche, "Salles");
    EXPECT_TRUE(fiche->EditRequeteSQL->toPlainText().isEmpty());
    EXPECT_EQ(fiche->Source(), nullptr);
    EXPECT_FALSE(fiche->BtnImporter->isEnabled());
    // The string belongs to the whole format, so it stays even for a kind without a query.
    EXPECT_EQ(fiche->EditConnectionString->text(), Chaine()) << "one string for every kind";
    EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
}

// The dialog once the query ran over the three teachers: the string, the query, the options and
// the mapping grid of the query's columns, at a fixed size.
TEST_F(FicheImportSQL, ResembleASonImageDeReference)
{
    auto fiche = Fiche();
    // The query typed below sorts by name, which fixes the order of the rows in the picture:
    // Dupont, Durand, Martin.
    TFicheImportSQL& f = *fiche;
    Renseigner(f, Chaine(), QStringLiteral("SELECT nom, prenom\nFROM profs\nORDER BY nom"));
    test::CliquerBouton(*f.BtnConnexion);
    ASSERT_NE(f.Source(), nullptr);
    EXPECT_EQ(f.FrameChoixChamps().NombreColonnes(), 2);
    EXPECT_EQ(f.FrameChoixChamps().NombreLignesDonnees(), 3);
    // The string shown names no folder of the test's own, so that the picture stays the same.
    test::TaperDansLaZone(*f.EditConnectionString, QStringLiteral("Pilote=QSQLITE;Database=/srv/scolarite/profs.db"));
    // Laid out at that size when shown, as the dialog opens; no caret of the last field typed in.
    f.hide();
    // Resized while hidden, so that the layout is computed for this size when the dialog is shown
    // again.
    f.resize(900, 700);
    f.show();
    if (QWidget* saisie = QApplication::focusWidget())
        saisie->clearFocus();
    // The pointer off the button it clicked.
    QEvent sortie(QEvent::Leave);
    // Sent directly to the button, so it is handled before the next line, which then lets the
    // repaint through before the picture is taken.
    QApplication::sendEvent(f.BtnConnexion, &sortie);
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(f.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche_import_sql")));
    f.FermerFenetre();
}

} // namespace
} // namespace orv
