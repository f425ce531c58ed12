// The self-test floor in the running program, on a copy of the reference base, its extension
// registered as the program's main registers it: "Options debug" opens "Options dynamiques" over
// the program's option records, "Test identité Serialiser/Deserialiser" writes a report of the
// whole base without an error line, read back from its file, and "Comparer 2 Bases", with the
// base closed or open, compares two other copies of the reference base: a summary without a
// table line, both files unchanged, the user's base left as it was.

#include "selftest/programme/OutilsAutotestProgramme.h"

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/ApplicationRiredivod.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "selftest/duplicationxml/TestUnitairesInfosForm.h"
#include "users/parametres/InfosListes.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "data/basexi/ListeNetBases.h"
#include "display/menus/EcrMenus.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Cp1252.h"
#include "runtime/options/OptionsWrapper.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenerateurCorrespondance.h"
#include "selftest/comparaison/Comparer2BasesForm.h"
#include "selftest/duplicationxml/TestUnitaireCalculForm.h"
#include "selftest/regressionsxml/RoutinesBaseXML.h"
#include "selftest/options/SXFicParametrageSarvex.h"
#include "selftest/programme/testing/MenuDeveloppeurEssai.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

namespace {

QAction* ItemMenuPrincipal(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

TSXFicheParametrageSarvex* FenetreOptions()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TSXFicheParametrageSarvex*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

TComparer2BasesForm* FenetreComparaison()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TComparer2BasesForm*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

QByteArray LireFichier(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AutotestProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Programme.Preparer());
        ASSERT_TRUE(Developpeur.Ecrit);
        TablesVidesMemorisees().reset();
        // The option files of the test's own folder: none.
        DefinirRepertoireOptions(Programme.Dossier.filePath(QStringLiteral("options")));
        TEnvironnementIdentite identite;
        identite.FichierRapport = Programme.Dossier.filePath(QStringLiteral("identite.txt"));
        identite.OuvrirRapport = [this](const QString& AFichier) { Ouverts << AFichier; };
        TEnvironnementComparaisonBases comparaison = EnvironnementComparaisonProgramme();
        comparaison.Repertoire = Programme.Dossier.filePath(QStringLiteral("ComparaisonBases"));
        comparaison.Ouvrir = [this](const QString& AChemin) { Ouverts << AChemin; };
        Programme.Environnement.Extensions.push_back(ExtensionOutilsAutotest(identite, comparaison));
    }
    void TearDown() override
    {
        TablesVidesMemorisees().reset();
        DefinirRepertoireOptions(QString());
    }

    // "Comparer 2 Bases" in the running program (the base closed first when AFermer), the dialog
    // run on two copies of the reference base; the summary's lines, read back.
    QStringList ComparerDeuxCopies(bool AFermer)
    {
        const QString copie1 = Programme.Dossier.filePath(QStringLiteral("copie1.orv"));
        const QString copie2 = Programme.Dossier.filePath(QStringLiteral("copie2.orv"));
        EXPECT_TRUE(QFile::copy(Programme.Base, copie1));
        EXPECT_TRUE(QFile::copy(Programme.Base, copie2));
        const QByteArray octets = LireFichier(copie1);
        QStringList lignes;
        bool ouverte = false;
        const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
            if (AFermer) {
                test::ChoisirItemDesBarres(QStringLiteral("CmdFermerBase"));
                QApplication::processEvents();
                ASSERT_FALSE(EstNetBaseChargee(0));
            }
            // The dialog is modal: driven once it shows.
            QTimer attente;
            attente.setInterval(10);
            QObject::connect(&attente, &QTimer::timeout, [&] {
                TComparer2BasesForm* f = FenetreComparaison();
                if (!f)
                    return;
                attente.stop();
                ouverte = true;
                test::TaperDansLaZone(*f->EditFichier1, copie1);
                test::TaperDansLaZone(*f->EditFichier2, copie2);
                test::CliquerBouton(*f->ButtonOK);
                const QByteArray sortie = LireFichier(f->NomFichierSortie());
                EXPECT_TRUE(sortie.startsWith("\xEF\xBB\xBF"));
                lignes = QString::fromUtf8(sortie.mid(3)).split(QStringLiteral("\r\n"));
                test::CliquerBouton(*f->ButtonAfficher);
                test::CliquerBouton(*f->ButtonFermer);
            });
            attente.start();
            if (AFermer) {
                test::ChoisirItemDesBarres(QStringLiteral("CmdComparer2Bases"));
            } else {
                // No menu on show offers the command while a base is loaded (the start menu holds
                // it): run in code, to show that it leaves the open base as it was.
                QAction* item = ItemMenuPrincipal(QStringLiteral("CmdComparer2Bases"));
                ASSERT_NE(item, nullptr);
                item->trigger();
            }
            // The user's base is as the command found it.
            EXPECT_EQ(EstNetBaseChargee(0), !AFermer);
            for (uint32_t rang = 1; rang < 4; ++rang)
                EXPECT_FALSE(EstNetBaseAssignee(rang)) << rang;
        });
        EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(ouverte);
        EXPECT_EQ(LireFichier(copie1), octets);
        EXPECT_EQ(LireFichier(copie2), octets);
        return lignes;
    }

    test::TProgrammeSurBaseEssai Programme{mrYes};
    // The developer menus on show, as on a developer's machine.
    test::TMenuDeveloppeurEssai Developpeur{Programme.Dossier.filePath(QStringLiteral("reglages"))};
    QStringList Ouverts;
};

TEST_F(AutotestProgramme, OptionsDebugOuvreLesOptionsDynamiques)
{
    QString titre;
    QStringList noms;
    bool demo = false;
    int lignes = 0;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        test::ChoisirItemDesBarres(QStringLiteral("CmdOptionsDebug"));
        QPointer<TSXFicheParametrageSarvex> f = FenetreOptions();
        ASSERT_FALSE(f.isNull());
        titre = f->Caption();
        for (int i = 0; i < f->ComboOptions->count(); ++i)
            noms << f->ComboOptions->itemText(i);
        demo = f->BtnDemo->isVisible();
        lignes = f->ListeParam->RowCount() - f->ListeParam->FixedRows();
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Programme.BaseOuverte);
    EXPECT_EQ(titre, QStringLiteral("Options dynamiques"));
    EXPECT_EQ(noms, (QStringList{"Options Librairies", "Options CommunProduits", "Options OV Debug",
                                 "Options Grille OV Debug", "Options Duplication XML"}));
    EXPECT_TRUE(demo);
    EXPECT_EQ(lignes, 15) << "the libraries' options listed first";
    EXPECT_TRUE(Programme.Messages.isEmpty()) << Programme.Messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(AutotestProgramme, LeTestDIdentiteDeLaBaseDeReferenceNeTrouveAucuneErreur)
{
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        test::ChoisirItemDesBarres(QStringLiteral("CmdtestIdentiteSerialiserDeserialiser"));
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Programme.BaseOuverte);
    const QString fichier = Programme.Dossier.filePath(QStringLiteral("identite.txt"));
    EXPECT_EQ(Ouverts, QStringList{fichier});
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lignes = DepuisCp1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lignes.isEmpty());
    for (const QString& l : lignes)
        EXPECT_FALSE(l.startsWith(QStringLiteral("Erreur")) || l.startsWith(QStringLiteral("Exception")))
            << l.toStdString();
    EXPECT_EQ(lignes.first(), QStringLiteral("*********************************************************"));
    EXPECT_TRUE(lignes.last().endsWith(QStringLiteral(" tables vides")));
    // Every stored table of the base was seen.
    ASSERT_TRUE(TablesVidesMemorisees().has_value());
    EXPECT_GT(TablesVidesMemorisees()->size(), 20);
    EXPECT_GT(TablesVidesMemorisees()->value(QStringLiteral("COURS")), 0u);
}

TEST_F(AutotestProgramme, ComparerDeuxBasesSansBaseOuverte)
{
    const QStringList lignes = ComparerDeuxCopies(true);
    ASSERT_EQ(lignes.size(), 2) << lignes.join(QLatin1Char('|')).toStdString();
    for (const QString& l : lignes)
        EXPECT_TRUE(l.endsWith(QStringLiteral(" : Lecture de la base correctement effectuée."))) << l.toStdString();
    const QString dossier = Programme.Dossier.filePath(QStringLiteral("ComparaisonBases"));
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files), QStringList{QStringLiteral("Output.txt")});
    EXPECT_EQ(Ouverts, (QStringList{dossier + QStringLiteral("/Output.txt"), dossier + QLatin1Char('/')}));
}

TEST_F(AutotestProgramme, ComparerDeuxBasesLaBaseOuverte)
{
    const QStringList lignes = ComparerDeuxCopies(false);
    ASSERT_EQ(lignes.size(), 2) << lignes.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(lignes.join(QLatin1Char('\n')).contains(QStringLiteral("Table [")));
    EXPECT_TRUE(Programme.BaseOuverte);
}

} // namespace

// "Tests Calculateur / XML" of the loaded base's menu opens "Duplication/XML" in the state base
// open; its generator exports courses of the program's base as a document that reads back, and
// makes the document of a copy of the base, opened through the base-file manager.
TEST_F(AutotestProgramme, TestsCalculateurOuvreDuplicationXMLSurLaBaseOuverte)
{
    const QString copie = Programme.Dossier.filePath(QStringLiteral("copie_xml.orv"));
    ASSERT_TRUE(QFile::copy(Programme.Base, copie));
    QString titre;
    bool ouverte = false;
    QByteArray exporte;
    QByteArray cree;
    bool creeOk = false;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        test::ChoisirItemDesBarres(QStringLiteral("TestUnitDumpXML1"));
        QPointer<TTestUnitaireCalculForm> f = TTestUnitaireCalculForm::Instance();
        ASSERT_FALSE(f.isNull());
        titre = f->windowTitle();
        ouverte = f->BaseOpen() && f->isVisible();
        ASSERT_NE(f->Generateur(), nullptr);
        TGenerateurCorrespondance& g = *f->Generateur();
        EnsembleCardinal cours;
        for (uint32_t n : g.ListeRessources(QStringLiteral("Cours"))) {
            cours.AjouterValeurs({n});
            if (cours.Count() == 3)
                break;
        }
        QBuffer sortie(&exporte);
        sortie.open(QIODevice::WriteOnly);
        ExporterSelectionXML(QStringLiteral("Cours"), cours, sortie, false, g);
        QBuffer creation(&cree);
        creation.open(QIODevice::WriteOnly);
        creeOk = CreerXMLCoursBase(copie, creation, g);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(titre.toStdString(), "Duplication/XML");
    EXPECT_TRUE(ouverte);
    const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(exporte);
    ASSERT_TRUE(lu) << lu.Message().toStdString();
    const QDomDocument& d = lu.Valeur();
    EXPECT_FALSE(d.firstChildElement(QStringLiteral("InfoOV")).firstChildElement(QStringLiteral("InfoBase")).isNull());
    EXPECT_EQ(d.firstChildElement(QStringLiteral("InfoOV")).elementsByTagName(QStringLiteral("Cours")).isEmpty(), false);
    EXPECT_TRUE(creeOk) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(cree.contains("<Cours ")) << cree.left(400).toStdString();
}

namespace {

// Answers, while a command of "Duplication/XML" runs, the dialogs it opens as a user does: the
// choice of what a test base holds with "Ajouter" (everything ticked), and each file dialog, in
// turn, with the next of AChemins typed in its name box.
class TReponsesDuplicationXML
{
public:
    explicit TReponsesDuplicationXML(QStringList AChemins) : FChemins(std::move(AChemins))
    {
        FMinuterie.setInterval(20);
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Repondre(); });
        FMinuterie.start();
    }

    int Choix = 0;
    QStringList Titres;

private:
    void Repondre()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto* infos = dynamic_cast<TTestUnitairesInfosForm*>(w)) {
                ++Choix;
                infos->CheckInfoAjouter->click();
                return;
            }
            if (auto* dialogue = qobject_cast<QFileDialog*>(w); dialogue && !FChemins.isEmpty()) {
                Titres << dialogue->windowTitle();
                if (auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    test::TaperDansLaZone(*nom, FChemins.takeFirst());
                static_cast<QDialog*>(dialogue)->accept();
                return;
            }
        }
    }

    QStringList FChemins;
    QTimer FMinuterie;
};

} // namespace

// On the program, the window's own commands with the real dialogs: three courses selected in
// the course list, "Exporter XML" writes them as a document that reads back; then "Creer
// Automatiquement XML sur Bases ..." closes the open base, takes a copy of the base in the open
// dialog and a folder in the folder dialog, and writes there that base's non-empty document.
TEST_F(AutotestProgramme, DuplicationXMLExporteLaSelectionEtCreeLesDocumentsDesBases)
{
    const QString copie = Programme.Dossier.filePath(QStringLiteral("autre_base.orv"));
    ASSERT_TRUE(QFile::copy(Programme.Base, copie));
    const QString exporte = Programme.Dossier.filePath(QStringLiteral("selection.xml"));
    const QString sorties = Programme.Dossier.filePath(QStringLiteral("documents"));
    ASSERT_TRUE(QDir().mkpath(sorties));
    size_t selectionnes = 0;
    int choixExport = 0;
    QStringList titresCreation;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TEcranPrincipalRiredivod* principal = Programme.Application->EcranPrincipal();
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(principal && moteur);
        principal->resize(1280, 1024);
        principal->show();
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.COURS"), true);
        QApplication::processEvents();
        TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
        auto* liste = composition ? dynamic_cast<TFicheListeCours2*>(composition->ListePrimaire()) : nullptr;
        ASSERT_NE(liste, nullptr);
        TSXSkinListe& lignes = *liste->Liste();
        lignes.DeselectionnerLignes();
        for (uint32_t rang = 1; rang <= 3 && int32_t(rang) <= lignes.RowCount() - lignes.FixedRows(); ++rang)
            (void)lignes.AjouterSelection(rang);
        liste->ListeCoursSurSelection();
        QApplication::processEvents();
        selectionnes = InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection.Count();

        test::ChoisirItemDesBarres(QStringLiteral("TestUnitDumpXML1"));
        QPointer<TTestUnitaireCalculForm> f = TTestUnitaireCalculForm::Instance();
        ASSERT_FALSE(f.isNull());
        {
            TReponsesDuplicationXML reponses({exporte});
            test::ChoisirItemDeLaBarre(*f->TestUnitMenu1(), QStringLiteral("TestUnitExporterXML1Click"));
            choixExport = reponses.Choix;
        }
        {
            TReponsesDuplicationXML reponses({copie, sorties});
            test::ChoisirItemDeLaBarre(*f->TestUnitMenu1(), QStringLiteral("TestUnitCreerAutomatiquementXMLsurBases1Click"));
            titresCreation = reponses.Titres;
        }
        EXPECT_FALSE(f->BaseOpen());
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    EXPECT_EQ(code, 0) << Programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_GE(selectionnes, 1u);
    EXPECT_EQ(choixExport, 1);
    const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(LireFichier(exporte));
    ASSERT_TRUE(lu) << lu.Message().toStdString();
    const QDomDocument& d = lu.Valeur();
    EXPECT_EQ(size_t(d.firstChildElement(QStringLiteral("InfoOV")).elementsByTagName(QStringLiteral("Cours")).size()),
              selectionnes);
    EXPECT_EQ(titresCreation.size(), 2) << titresCreation.join(QLatin1Char('|')).toStdString();
    const QByteArray document = LireFichier(QDir(sorties).filePath(QStringLiteral("autre_base.xml")));
    EXPECT_TRUE(document.contains("<Cours ")) << document.left(400).toStdString();
}

// On the program, for the reference base and the base of school size: "Creer Automatiquement
// XML sur Bases ..." writes the base's XML test base (partitions of classes with their TDs and
// options, mobile courses with their children), and "Importer XML dans nouvelle Base" makes a new
// base of it without a message, which stays open with the document's courses (what the base
// cannot take, such as links between TDs of two classes without a student in common, is listed in
// the window).
TEST_F(AutotestProgramme, LesBasesXMLDesBasesEcritesSImportentDansDeNouvellesBases)
{
    // The base of school size the build writes (apps/baseecole).
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE";
    const QString sorties = Programme.Dossier.filePath(QStringLiteral("documents"));
    ASSERT_TRUE(QDir().mkpath(sorties));
    for (const QString& source : {Programme.Base, ecole}) {
        const QString nom = QFileInfo(source).completeBaseName();
        const QString copie = Programme.Dossier.filePath(nom + QStringLiteral("_copie.orv"));
        ASSERT_TRUE(QFile::copy(source, copie)) << nom.toStdString();
        QFile::setPermissions(copie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QString document = QDir(sorties).filePath(nom + QStringLiteral("_copie.xml"));
        const QString nouvelle = Programme.Dossier.filePath(nom + QStringLiteral("_importee.orv"));
        int coursDocument = -1;
        uint32_t coursImportes = 0;
        bool ouverte = false;
        Programme.Messages.clear();
        const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
            test::ChoisirItemDesBarres(QStringLiteral("TestUnitDumpXML1"));
            QPointer<TTestUnitaireCalculForm> f = TTestUnitaireCalculForm::Instance();
            ASSERT_FALSE(f.isNull());
            {
                TReponsesDuplicationXML reponses({copie, sorties});
                test::ChoisirItemDeLaBarre(*f->TestUnitMenu1(), QStringLiteral("TestUnitCreerAutomatiquementXMLsurBases1Click"));
            }
            const TStatutOu<QDomDocument> lu = LireDocumentBaseXML(LireFichier(document));
            ASSERT_TRUE(lu) << lu.Message().toStdString();
            // The courses of the document's first level: a child course is written with its parent.
            coursDocument = 0;
            for (QDomElement e = lu.Valeur().documentElement().firstChildElement(QStringLiteral("Cours")); !e.isNull();
                 e = e.nextSiblingElement(QStringLiteral("Cours")))
                ++coursDocument;
            {
                TReponsesDuplicationXML reponses({document, nouvelle});
                test::ChoisirItemDeLaBarre(*f->TestUnitMenu1(), QStringLiteral("TestUnitImporterXMLdansnouvelleBase1Click"));
            }
            ouverte = f->BaseOpen() && EstNetBaseChargee(0);
            if (auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0)))
                coursImportes = base->XiCours()->NombreArticles();
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        EXPECT_EQ(code, 0) << nom.toStdString();
        EXPECT_TRUE(Programme.Messages.isEmpty()) << nom.toStdString() << ": "
                                                  << Programme.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_GT(coursDocument, 0) << nom.toStdString();
        EXPECT_TRUE(ouverte) << nom.toStdString();
        EXPECT_TRUE(QFile::exists(nouvelle)) << nom.toStdString();
        EXPECT_GE(coursImportes, uint32_t(std::max(coursDocument, 0))) << nom.toStdString();
    }
}

// On the program, "Importer XML dans nouvelle Base" of a document whose course does not read (a
// duration that is no number) once the new base is made: the failure is told in a box, the new
// base's file is removed, and the program goes on (the window's next command runs, the loop ends
// normally).
TEST_F(AutotestProgramme, UnDocumentQuiEchoueEstDitSansLaisserDeBase)
{
    const QString document = Programme.Dossier.filePath(QStringLiteral("casse.xml"));
    {
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InfoOV>\n"
                "  <InfoBase joursouvres=\"1..5\" placesparheure=\"2\" heuresparjour=\"10\" premieredate=\"31/08/2026\" "
                "dernieredate=\"30/08/2027\"/>\n"
                "  <Matiere id=\"1\" couleur=\"8421504\" libelle=\"Mathématiques\" nom=\"MATH\"/>\n"
                "  <Cours id=\"1\" duree=\"vingt\" matiere=\"1\"/>\n</InfoOV>\n");
    }
    const QString nouvelle = Programme.Dossier.filePath(QStringLiteral("casse.orv"));
    bool ouverte = true;
    bool fenetreApres = false;
    QStringList messagesImport;
    const int32_t code = Programme.Executer(Programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        test::ChoisirItemDesBarres(QStringLiteral("TestUnitDumpXML1"));
        QPointer<TTestUnitaireCalculForm> f = TTestUnitaireCalculForm::Instance();
        ASSERT_FALSE(f.isNull());
        {
            TReponsesDuplicationXML reponses({document, nouvelle});
            test::ChoisirItemDeLaBarre(*f->TestUnitMenu1(), QStringLiteral("TestUnitImporterXMLdansnouvelleBase1Click"));
        }
        messagesImport = Programme.Messages;
        ouverte = f->BaseOpen();
        // The program goes on: the window answers its next command.
        test::ChoisirItemDeLaBarre(*f->TestUnitMenu1(), QStringLiteral("TestUnitFermer1Click"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fenetreApres = f.isNull();
    });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(messagesImport.size(), 1) << messagesImport.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messagesImport.front().contains(QStringLiteral("'vingt' n'est pas une valeur entière valide")))
        << messagesImport.front().toStdString();
    EXPECT_FALSE(QFile::exists(nouvelle));
    EXPECT_FALSE(ouverte);
    EXPECT_TRUE(fenetreApres);
}
