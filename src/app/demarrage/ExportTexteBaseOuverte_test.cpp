// The text export on a base the program opened: "Export ASCII" opens the export dialog on the
// courses (the course kind started with the program) with its grid of the first lines; the file
// it writes into the test's folder is read back (the header and one line per course exported,
// the lines of its text preview); the format the user saves is the one the next opening reads.
// On the base of school size the file takes every course while the previews stop at ten, and
// Ctrl+C on the course list puts its lines into the clipboard.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/testing/BaseEcoleEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/cours/Cours.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/export/FrameExportDomaine.h"
#include "exchange/dialogues/export/FrameExportSelectionChamps.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The session's settings in the test's folder: the format remembered goes nowhere else.
class ExportTexteBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The courses of the user's extraction that an export writes: no father course, and some
    // of their weeks among those the user displays.
    static size_t CoursExportes(TBaseXiOV& ABase)
    {
        const TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        const TypeDomaine affichees = parametres && !parametres->DomaineAffichage().EstVide()
                                          ? parametres->DomaineAffichage()
                                          : DomainePlein;
        size_t exportes = 0;
        TypeCours c;
        for (const uint32_t n : ABase.XiCours()->NumerosArticles()) {
            if (!ABase.XiCours()->TryGet(n, c) || !c.EstExtrait || c.ParenteCours == TypeParenteCours::CoursPere)
                continue;
            const bool place = c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose;
            if (!((place ? c.DomaineCours : c.DomainePotentiel) & affichees).EstVide())
                ++exportes;
        }
        return exportes;
    }

    // The lines of a UTF-16 file with its byte-order mark, ended by CR LF.
    static QStringList LignesFichier(const QString& AChemin)
    {
        QFile fichier(AChemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return {};
        QString texte = QStringDecoder(QStringConverter::Utf16LE).decode(fichier.readAll());
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        return texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // The main window at the tests' screen size, showing the display at that address.
    static void Afficher(TApplicationRiredivod& AApplication, const QString& AAdresse)
    {
        TEcranPrincipalRiredivod* principal = AApplication.EcranPrincipal();
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(principal && moteur);
        principal->resize(1280, 1024);
        principal->show();
        (void)moteur->PermuterSurAdresse(AAdresse, true);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static QString BaseEcole()
    {
        const QString source = test::CheminBaseEcole();
        return QFile::exists(source) ? source : QString();
    }

private:
    QTemporaryDir FReglages;
};

} // namespace

TEST_F(ExportTexteBaseOuverte, ExportASCIIEcritLesCoursEtRetrouveSonFormat)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("cours.txt"));
    const QString format = programme.Dossier.filePath(QStringLiteral("format cours.xml"));
    QString kind, apercu, formatRelu;
    QChar separateurRelu;
    int colonnes = 0, vues = 0;
    size_t exportes = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        exportes = CoursExportes(ABase);
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        // On the course list: the dialog opens on the kind of the display.
        Afficher(*app, QStringLiteral("PLANNINGS.COURS.LISTE"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!fiche)
                return;
            kind = fiche->ViewBase().GetNomRefTableCourante();
            colonnes = fiche->FrameChoixChamps().NombreColonnes();
            apercu = fiche->TexteApercu();
            fiche->SetNomDestination(chemin);
            fiche->EcrireFichier();
            // The user's format: tab-separated, saved under a name of his. The file chooser opens
            // inside this action: a pilot of its own answers it.
            test::CocherCase(*fiche->RBSeparateurTabulation, true);
            test::TPiloteBoites choix;
            choix.Puis([&](QWidget& AChoix) {
                auto* dialogue = qobject_cast<QFileDialog*>(&AChoix);
                if (!dialogue)
                    return;
                if (auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    test::TaperDansLaZone(*nom, format);
                static_cast<QDialog*>(dialogue)->accept();
            });
            test::CliquerBouton(*fiche->BtnSaveFormat);
            fiche->Fermer();
        });
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!fiche)
                return;
            formatRelu = fiche->NomFichierFormat();
            separateurRelu = fiche->ViewCible().Separateur();
            fiche->Fermer();
        });
        QAction* item = app->FicheMenus()->Item(u"CmdExportASCII");
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, item);
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, item);
        vues = pilote.NombreBoitesVues();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vues, 2) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(kind, QStringLiteral("Cours"));
    EXPECT_GT(colonnes, 0);
    EXPECT_FALSE(apercu.isEmpty());
    const QStringList lignes = LignesFichier(chemin);
    ASSERT_FALSE(lignes.isEmpty()) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lignes.first(), apercu.section(u'\n', 0, 0));
    EXPECT_EQ(size_t(lignes.size()), exportes + 1) << "the header and one line per course exported";
    // The reference base's extracted courses fit in the preview: the file holds its lines.
    EXPECT_EQ(lignes, apercu.split(u'\n', Qt::SkipEmptyParts));
    // The format saved is the one the next opening read.
    EXPECT_TRUE(QFile::exists(format));
    EXPECT_EQ(formatRelu, format);
    EXPECT_EQ(separateurRelu, QChar(u'\t'));
}

// On the base of school size: the file holds every course of the extraction while the grid and
// the text preview stop at ten; Ctrl+C on the course list copies its lines without showing
// anything.
TEST_F(ExportTexteBaseOuverte, SurLaBaseEcoleLeFichierEtLePressePapierPrennentTousLesCours)
{
    const QString source = BaseEcole();
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    const QString chemin = programme.Dossier.filePath(QStringLiteral("cours.txt"));
    QString copie;
    QStringList apercu;
    size_t exportes = 0;
    int lignesGrille = 0, vues = 0, vuesCopie = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        exportes = CoursExportes(ABase);
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        Afficher(*app, QStringLiteral("PLANNINGS.COURS.LISTE"));
        {
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(60000);
            pilote.Puis([&](QWidget& ABoite) {
                auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
                if (!fiche)
                    return;
                lignesGrille = fiche->FrameChoixChamps().NombreLignesDonnees();
                apercu = fiche->TexteApercu().split(u'\n', Qt::SkipEmptyParts);
                fiche->SetNomDestination(chemin);
                fiche->EcrireFichier();
                fiche->Fermer();
            });
            app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
            vues = pilote.NombreBoitesVues();
        }
        Afficher(*app, QStringLiteral("PLANNINGS.COURS.LISTE"));
        QApplication::clipboard()->clear();
        test::TPiloteBoites pilote;
        pilote.Puis([](QWidget&) {});
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExporterVersPressePapier"));
        vuesCopie = pilote.NombreBoitesVues();
        copie = QApplication::clipboard()->text();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vues, 1);
    EXPECT_GT(exportes, 10u);
    EXPECT_EQ(lignesGrille, 10);
    ASSERT_EQ(apercu.size(), 11) << "the header and ten courses";
    const QStringList lignes = LignesFichier(chemin);
    EXPECT_EQ(size_t(lignes.size()), exportes + 1);
    EXPECT_EQ(lignes.mid(0, 11), apercu);
    EXPECT_EQ(vuesCopie, 0) << "nothing shown";
    const QStringList copiees = copie.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    EXPECT_EQ(size_t(copiees.size()), exportes + 1) << copie.left(400).toStdString() << "\n"
                                                    << programme.Messages.join(QLatin1Char('|')).toStdString();
}

// The period of the course kind on the program: its week panel shows the user's calendars with
// the current one chosen, and its calendar button opens the calendars' settings, after which
// the panel still shows them.
TEST_F(ExportTexteBaseOuverte, LaPeriodeMontreLesCalendriersEtSonBoutonOuvreLeurReglage)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    int calendriers = 0, calendriersApres = 0, choisi = -1, vues = 0;
    QString reglage;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        // On the course list: the dialog opens on the courses, a kind with a period.
        Afficher(*app, QStringLiteral("PLANNINGS.COURS.LISTE"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!fiche || !fiche->FrameDomaine())
                return;
            TSXSkinObjetDomaine& panneau = *fiche->FrameDomaine()->DomaineImp;
            calendriers = panneau.NombreCalendriers();
            choisi = panneau.ItemIndexCalendriers();
            test::TPiloteBoites choix;
            choix.Puis([&](QWidget& AReglage) {
                reglage = AReglage.windowTitle();
                AReglage.close();
            });
            panneau.SurClickBoutonCalendrier2(panneau.BoutonCalendrier2());
            vues = choix.NombreBoitesVues();
            calendriersApres = panneau.NombreCalendriers();
            fiche->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_GE(calendriers, 1);
    EXPECT_GE(choisi, 0);
    EXPECT_EQ(vues, 1) << "the calendars' settings";
    EXPECT_FALSE(reglage.isEmpty());
    EXPECT_EQ(calendriersApres, calendriers);
}

