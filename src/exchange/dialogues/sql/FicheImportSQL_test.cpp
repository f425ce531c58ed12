// The SQL import dialog headless over an SQLite file of the temporary folder, the course kind
// registered alone: a saved format whose database went away tells it once and the dialog stays
// usable; an empty string or query gives no source and no message; a query that does not only
// read is refused and the database's table stays as it was; "Visualiser toutes les données"
// re-reads the same source.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "exchange/dialogues/sql/FicheImportSQLOV.h"
#include "exchange/dialogues/sql/Module.h"
#include "exchange/dialogues/sql/MondeImportSQL.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/sql/Messages.h"
#include "exchange/sql/SourceImportSQL.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace orv {
namespace {

class TMondeImportSQLEssai : public test::THoteEcranEssai<IMondeImportSQL>
{
public:
    TMondeImportSQLEssai() { ReponseConfirmation = false; }
    TContexteTypesOV Contexte() const override { return ContexteTypes; }
    QString IdOnglet() const override { return {}; }
    QString IdAffichage() const override { return {}; }
    bool ChoisirFichierSource(QString&, const QString&, const QString&, const QString&) override { return false; }
    void PreparerImport(TImport&) override {}
    void AvecProgression(const std::function<void(IProgression*)>& ATravail) override { ATravail(nullptr); }
    bool ChoisirFichierFormat(QString& AChemin, const QString&, bool) override
    {
        if (FichiersFormat.empty())
            return false;
        AChemin = FichiersFormat.front();
        FichiersFormat.pop_front();
        return true;
    }
    QString FormatMemorise() const override { return {}; }
    void MemoriserFormat(const QString&) override {}
    QString DossierBase() const override { return Dossier; }
    bool ConfirmerMessages() const override { return false; }
    bool RestaurerPlacement(QWidget&) override { return false; }
    void SauverPlacement(const QWidget&) override {}
    QString FormatMemoriseSous(const QString& ACle) const override { return Formats.value(ACle); }
    void MemoriserFormatSous(const QString& ACle, const QString& AChemin) override { Formats[ACle] = AChemin; }

    TContexteTypesOV ContexteTypes;
    std::deque<QString> FichiersFormat;
    QMap<QString, QString> Formats;
    QString Dossier;
};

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
        Monde.ContexteTypes.Base = B.Base;
        Monde.Dossier = Dossier.path();
        Fichier = Dossier.filePath(QStringLiteral("profs.db"));
        Executer({QStringLiteral("CREATE TABLE profs (nom VARCHAR(40), prenom VARCHAR(40))"),
                  QStringLiteral("INSERT INTO profs VALUES ('Dupont', 'Jean')"),
                  QStringLiteral("INSERT INTO profs VALUES ('Martin', 'Anne')"),
                  QStringLiteral("INSERT INTO profs VALUES ('Durand', 'Paul')")});
    }
    void TearDown() override { OublierTypesOV(); }

    // The statements run on the file by a connection of the test's own.
    void Executer(const QStringList& AInstructions) const
    {
        const QString nom = QStringLiteral("essai_fiche_sql");
        {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
            base.setDatabaseName(Fichier);
            ASSERT_TRUE(base.open());
            for (const QString& i : AInstructions) {
                QSqlQuery q(base);
                ASSERT_TRUE(q.exec(i)) << i.toStdString();
            }
        }
        QSqlDatabase::removeDatabase(nom);
    }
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
    QString Chaine() const { return QStringLiteral("Pilote=QSQLITE;Database=") + Fichier; }
    Possede<TFicheImportSQLOV> Fiche()
    {
        auto fiche = FairePossede<TFicheImportSQLOV>(Monde);
        fiche->Initialiser();
        return fiche;
    }
    static void Renseigner(TFicheImportSQL& AFiche, const QString& AChaine, const QString& ARequete)
    {
        AFiche.EditConnectionString->setText(AChaine);
        AFiche.EditRequeteSQL->setPlainText(ARequete);
    }
    static QString TitreConnexion() { return QStringLiteral("Connexion à la base de données"); }

    test::TBaseImportOVEssai B;
    TMondeImportSQLEssai Monde;
    QTemporaryDir Dossier;
    QString Fichier;
};

TEST_F(FicheImportSQL, UnFormatDontLaBaseADisparuLeDitUneFoisEtLaFicheResteUtilisable)
{
    const QString format = Dossier.filePath(QStringLiteral("profs.xml"));
    {
        auto fiche = Fiche();
        ASSERT_EQ(fiche->Source(), nullptr);
        Renseigner(*fiche, Chaine(), QStringLiteral("SELECT nom, prenom FROM profs"));
        fiche->ExecuterRequete();
        ASSERT_NE(fiche->Source(), nullptr);
        Monde.FichiersFormat.push_back(format);
        fiche->EnregistrerFormat();
        ASSERT_TRUE(QFile::exists(format));
    }
    ASSERT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
    ASSERT_TRUE(QFile::remove(Fichier));

    auto fiche = Fiche();
    EXPECT_EQ(fiche->EditConnectionString->text(), Chaine());
    EXPECT_EQ(fiche->EditRequeteSQL->toPlainText(), "SELECT nom, prenom FROM profs");
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_EQ(Monde.Messages.first(), LoadResString(ImportSQL_RS_ErreurConnexion));
    EXPECT_EQ(Monde.TitresMessages.first(), TitreConnexion());
    EXPECT_EQ(fiche->Source(), nullptr);
    EXPECT_FALSE(fiche->BtnImporter->isEnabled());
    EXPECT_FALSE(fiche->VisuActive());

    // The file back: the same dialog connects and previews, without a new message.
    Executer({QStringLiteral("CREATE TABLE profs (nom VARCHAR(40), prenom VARCHAR(40))"),
              QStringLiteral("INSERT INTO profs VALUES ('Dupont', 'Jean')")});
    fiche->ExecuterRequete();
    ASSERT_NE(fiche->Source(), nullptr);
    EXPECT_TRUE(fiche->BtnImporter->isEnabled());
    EXPECT_TRUE(fiche->VisuActive());
    EXPECT_EQ(Monde.Messages.size(), 1);
}

TEST_F(FicheImportSQL, UneChaineOuUneRequeteVideNeDonneNiSourceNiMessage)
{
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
        fiche->ExecuterRequete();
        ASSERT_NE(fiche->Source(), nullptr);
        Renseigner(*fiche, c.AvecChaine ? Chaine() : QString(), QString::fromUtf8(c.Requete));
        fiche->ExecuterRequete();
        EXPECT_EQ(fiche->Source(), nullptr);
        EXPECT_FALSE(fiche->BtnImporter->isEnabled());
        EXPECT_FALSE(fiche->VisuActive());
        EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
    }
}

TEST_F(FicheImportSQL, UneRequeteQuiNeFaitPasQueLireEstRefuseeEtLaTableResteIntacte)
{
    const char* requetes[] = {"DELETE FROM profs", "SELECT nom FROM profs; DROP TABLE profs",
                              "UPDATE profs SET nom = 'x'"};
    for (const char* requete : requetes) {
        SCOPED_TRACE(requete);
        Monde.Messages.clear();
        Monde.TitresMessages.clear();
        auto fiche = Fiche();
        Renseigner(*fiche, Chaine(), QString::fromUtf8(requete));
        fiche->ExecuterRequete();
        EXPECT_EQ(fiche->Source(), nullptr);
        EXPECT_FALSE(fiche->BtnImporter->isEnabled());
        ASSERT_EQ(Monde.Messages.size(), 1);
        EXPECT_EQ(Monde.TitresMessages.first(), TitreConnexion());
        EXPECT_EQ(LignesProfs(), 3);
    }
}

TEST_F(FicheImportSQL, ToutVisualiserRelitLaMemeSource)
{
    auto fiche = Fiche();
    Renseigner(*fiche, Chaine(), QStringLiteral("SELECT nom, prenom FROM profs"));
    fiche->ExecuterRequete();
    TSourceImportSQL* source = fiche->Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->NombreLignes(), 10);
    fiche->CBToutVisualiser->SetChecked(true);
    EXPECT_EQ(fiche->Source(), source);
    EXPECT_EQ(source->NombreLignes(), -1);
    EXPECT_TRUE(fiche->ParametresModifies());
    EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
}

} // namespace
} // namespace orv
