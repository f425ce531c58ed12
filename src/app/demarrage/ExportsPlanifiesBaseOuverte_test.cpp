// The scheduled text exports and imports on a base the program opened (a copy of the reference
// base): the course export set for each save writes its file into its folder when the base is
// saved; a teachers' file dropped in the import slot's folder, with its format beside it, is
// imported at the closing and renamed "…_traite_le_…"; the journal tells both.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBaseTrans.h"
#include "exchange/auto/ImportsTexteAutomatiques.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/JournauxEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

class ExportsPlanifiesBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The teachers' format beside the file: its three columns paired with the teacher's name,
    // first name and subject, ";" between the values.
    static bool EcrireFormatEnseignants(TBaseXiOV& ABase, const QString& AFichier)
    {
        Possede<TViewImportBaseOV> vue = Creer<TViewImportBaseOV>(TContexteTypesOV::DepuisBase(ABase, false, false), true);
        if (!vue->SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique::tiaEnseignant))
            return false;
        auto* import = dynamic_cast<TImport*>(vue->GetTable());
        if (!import)
            return false;
        const auto champ = [&](const QString& ANom) -> TChampImportExport* {
            const TViewImportExportTable& table = *vue->ViewTable();
            for (int32_t i = 0; i < table.GetNombreChamps(); ++i) {
                const QString chemin = table.GetNomChampParPosition(i);
                if (chemin == ANom || chemin.endsWith(u'~' + ANom))
                    return import->GetChampParPath(chemin);
            }
            return nullptr;
        };
        TCorrespondanceImport correspondance(true);
        correspondance.Associer(QStringLiteral("1"), champ(QStringLiteral("NOM")));
        correspondance.Associer(QStringLiteral("2"), champ(QStringLiteral("PRENOM")));
        correspondance.Associer(QStringLiteral("3"), champ(QStringLiteral("MAT_NOM")));
        TViewImportSimulationOV simul(TypeSourceImport::tsiTexteAvecSeparateur);
        simul.ViewSourceTxt()->SetSeparateur(u';');
        TImportExportSauvegardeFormat format;
        return format.EcrireLesParametresDImport(QFileInfo(AFichier).dir().filePath(QString::fromLatin1(KNomFormatImportAuto)),
                                                 vue.get(), &correspondance, &simul);
    }

    QTemporaryDir FReglages;
};

} // namespace

TEST_F(ExportsPlanifiesBaseOuverte, LExportALEnregistrementEtLImportALaFermeture)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString sorties = programme.Dossier.filePath(QStringLiteral("exports"));
    const QString depot = programme.Dossier.filePath(QStringLiteral("depot"));
    ASSERT_TRUE(QDir().mkpath(sorties));
    ASSERT_TRUE(QDir().mkpath(depot));
    const QString exporte = QDir(sorties).filePath(QStringLiteral("EXPAUTO_CRS.txt"));
    const QString enseignants = QDir(depot).filePath(QStringLiteral("enseignants.txt"));
    {
        QFile f(enseignants);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Nom;Prenom;Matiere\r\nZephyrin;Anne;Zoologie\r\n");
    }
    bool format = false, enregistree = false, fermee = false, ecritAvantEnregistrement = true;
    QByteArray ecrit;
    QStringList apresEnregistrement, apresFermeture;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const IPtr<IJournauxEvenements> journauxProgramme = DonnerExtension<IJournauxEvenements>();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        std::optional<test::TJournauxInstallesEssai> enregistreur(std::in_place);
        test::TJournauxInstallesEssai& journaux = *enregistreur;

        TParametresExportAutoASCII e;
        e.Actif = true;
        e.Frequence = TypeFrequenceImportExport::FE_Enregistrement;
        e.Repertoire = sorties + u'/';
        e.NomFichier = QStringLiteral("EXPAUTO_CRS");
        e.Extension = QStringLiteral(".txt");
        ABase.ParametresTaches()->SetExportAutoASCII(int32_t(TypeExportAsciiAutomatique::teaCours), e);
        TParametresImportAutoASCII i;
        i.Actif = true;
        i.Frequence = TypeFrequenceImportExport::FE_Fermeture;
        i.Repertoire = enseignants;
        ABase.ParametresTaches()->SetImportAutoASCII(int32_t(TypeImportAsciiAutomatique::tiaEnseignant), i);
        format = EcrireFormatEnseignants(ABase, enseignants);
        ecritAvantEnregistrement = QFile::exists(exporte);

        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
        apresEnregistrement = journaux->Traces.filter(QStringLiteral("Opération réussie"));
        QFile f(exporte);
        if (f.open(QIODevice::ReadOnly))
            ecrit = f.readAll();
        fermee = FermerBaseAvecConfirmation(true);
        apresFermeture = journaux->Traces.filter(QStringLiteral("Opération réussie"));
        enregistreur.reset();
        if (journauxProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                               IPtr<IInterface>(journauxProgramme.get()));
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(format);
    EXPECT_FALSE(ecritAvantEnregistrement);
    EXPECT_TRUE(enregistree);
    // The course kind's file: its byte-order mark, then the header of every field.
    EXPECT_TRUE(ecrit.startsWith(QByteArray("\xFF\xFEN\0U\0M\0E\0R\0O\0", 14))) << ecrit.left(40).toHex().toStdString();
    ASSERT_EQ(apresEnregistrement.size(), 1) << apresEnregistrement.join(u'|').toStdString();
    EXPECT_TRUE(apresEnregistrement.at(0).startsWith(QStringLiteral("Export automatique : ")));

    EXPECT_TRUE(fermee);
    EXPECT_FALSE(QFile::exists(enseignants));
    const QStringList renommes = QDir(depot).entryList({QStringLiteral("enseignants_traite_le__*.txt")}, QDir::Files);
    EXPECT_EQ(renommes.size(), 1) << QDir(depot).entryList().join(u',').toStdString();
    ASSERT_EQ(apresFermeture.size(), 2) << apresFermeture.join(u'|').toStdString();
    EXPECT_TRUE(apresFermeture.at(1).startsWith(QStringLiteral("Import automatique : ")));
    if (!renommes.isEmpty()) {
        EXPECT_TRUE(apresFermeture.at(1).endsWith(QDir(depot).filePath(renommes.at(0))));
    }
}
