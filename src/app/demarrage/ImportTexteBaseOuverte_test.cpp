// The text import on a base the program opened, on its course list: "Import ASCII" asks the
// file, opens the import dialog on the courses with its grid of the first lines, and the import of a file of three
// courses (one naming a subject the base does not have, one without subject) creates two
// courses, tells the report and writes the ".log" and ".err" beside the file; the clipboard's
// import of the same text gives the same courses.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/system/MagasinReglages.h"
#include "timetable/base/BaseXiOV.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// The session's settings in the test's folder: the format remembered goes nowhere else.
class ImportTexteBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // The position of the active kind's field of that name, on its own or last in its path.
    static int32_t Champ(const TFicheNewImport& AFiche, const char* ANom)
    {
        const TViewImportExportTable& table = *AFiche.ViewBase().ViewTable();
        const QString nom = QString::fromLatin1(ANom);
        for (int32_t i = 0; i < table.GetNombreChamps(); ++i)
            if (const QString chemin = table.GetNomChampParPosition(i); chemin == nom || chemin.endsWith(u'~' + nom))
                return i;
        return -1;
    }
    // The subject and the room paired by the columns' menus, then "Importer" clicked (the dialog
    // closes after it).
    static void Importer(TFicheNewImport& AFiche, QString& AKind, int& ALignes)
    {
        AKind = AFiche.ViewBase().GetNomRefTableCourante();
        EXPECT_TRUE(AssocierParLeMenu(AFiche, 0, "MAT_NOM")) << "the subject's column is not paired";
        EXPECT_TRUE(AssocierParLeMenu(AFiche, 1, "SAL_NOM")) << "the room's column is not paired";
        ALignes = AFiche.FrameChoixChamps().NombreLignesDonnees();
        EXPECT_TRUE(CliquerImporter(AFiche)) << "\"Importer\" is not offered";
    }

    // The course list shown, so that the dialog opens on the kind of that display.
    static void AfficherListeCours(TApplicationRiredivod& AApplication)
    {
        TEcranPrincipalRiredivod* principal = AApplication.EcranPrincipal();
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(principal && moteur);
        principal->resize(1280, 1024);
        principal->show();
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.COURS.LISTE"), true);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static constexpr const char* KTexte = "Matiere;Salle\r\nMaths;101\r\nGeologie des sols;102\r\n;103\r\n";

    // The file of the test's folder holding that text.
    static QString Fichier(test::TProgrammeSurBaseEssai& AProgramme, const char* ANom, const char* ATexte)
    {
        const QString chemin = AProgramme.Dossier.filePath(QString::fromLatin1(ANom));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ATexte);
        return chemin;
    }

    // A left click at the centre of that rectangle of the widget, when the widget is visible.
    static bool Cliquer(QWidget* AWidget, const QRect& AZone)
    {
        if (!AWidget || !AWidget->isVisible())
            return false;
        QTest::mouseClick(AWidget, Qt::LeftButton, {}, AZone.center());
        QCoreApplication::processEvents();
        return true;
    }

    // The kind chosen as a user chooses it: a click on the box drops its list down, a click on
    // the kind's row picks it. The list lets a release go only after the double-click interval.
    static bool ChoisirGenre(TFicheNewImport& AFiche, const QString& ANomRef)
    {
        const int32_t ligne = AFiche.ViewBase().GetPositionParNomRefTable(ANomRef);
        if (ligne < 0 || !Cliquer(AFiche.CBChoixDonnees, AFiche.CBChoixDonnees->rect()))
            return false;
        QAbstractItemView* vue = AFiche.CBChoixDonnees->view();
        if (!QTest::qWaitFor([vue] { return vue->isVisible(); }, 2000))
            return false;
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QModelIndex index = vue->model()->index(ligne, 0);
        vue->scrollTo(index);
        if (!Cliquer(vue->viewport(), vue->visualRect(index)))
            return false;
        QCoreApplication::processEvents();
        return !vue->isVisible() && AFiche.ViewBase().GetNomRefTableCourante() == ANomRef;
    }

    // The column paired with the kind's field named ANom as a user pairs it: a click on the
    // column's title opens the fields' menu, clicks on the field's categories and on the field.
    static bool AssocierParLeMenu(TFicheNewImport& AFiche, int32_t AColonne, const char* ANom)
    {
        const int32_t position = Champ(AFiche, ANom);
        TFrameImportSelectionChamps& frame = AFiche.FrameChoixChamps();
        TOzMStringList* liste = frame.AffListe->Liste();
        if (position < 0 || !Cliquer(liste->viewport(), liste->CellRect(AColonne, frame.LignesTitre() - 1)))
            return false;
        QMenu* menu = frame.Menu();
        while (menu && menu->isVisible()) {
            QAction* suivante = nullptr;
            for (QAction* a : menu->actions())
                if ((a->menu() && Contient(*a->menu(), position)) || (!a->menu() && a->data().toInt() == position))
                    suivante = a;
            if (!suivante)
                return false;
            // The field's click rebuilds the menu: its actions go.
            QMenu* sousMenu = suivante->menu();
            if (!Cliquer(menu, menu->actionGeometry(suivante)))
                return false;
            menu = sousMenu;
            if (menu && !QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
                return false;
        }
        return frame.ColonneAssociee(AColonne) && !frame.Menu()->isVisible();
    }
    static bool Contient(const QMenu& AMenu, int32_t APosition)
    {
        for (const QAction* a : AMenu.actions())
            if (a->menu() ? Contient(*a->menu(), APosition) : a->data().toInt() == APosition)
                return true;
        return false;
    }

    // "Importer" clicked where the user sees it: visible, enabled and not covered.
    static bool CliquerImporter(TFicheNewImport& AFiche)
    {
        TSXbsSkinButton* bouton = AFiche.BtnImporter;
        const QPoint centre = bouton->rect().center();
        if (!bouton->isEnabled() || AFiche.childAt(bouton->mapTo(&AFiche, centre)) != bouton)
            return false;
        return Cliquer(bouton, bouton->rect());
    }

    // "Import ASCII" of the main menu on the course list, the file chosen, then the dialog
    // driven by AUtilisateur.
    static void ImporterAuMenu(TApplicationRiredivod& AApplication, const QString& AChemin,
                               const std::function<void(TFicheNewImport&)>& AUtilisateur)
    {
        AfficherListeCours(AApplication);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisChoisirFichier(AChemin);
        pilote.Puis([&](QWidget& ABoite) {
            if (auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite))
                AUtilisateur(*fiche);
        });
        AApplication.FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick,
                                            AApplication.FicheMenus()->Item(u"CmdImportASCII"));
    }

private:
    QTemporaryDir FReglages;
};

// The import as a user makes it, every choice a mouse click in the dialog the program shows on
// the course list: the rooms chosen in the kinds' list, the separator, each column's field in the
// menu of its title, then "Importer"; the file's two rooms are in the base and in the report.
TEST_F(ImportTexteBaseOuverte, LesClicsDeLUtilisateurImportentLeFichier)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = Fichier(programme, "salles.txt", "Nom;Capacite\r\nLabo ZZ1;24\r\nLabo ZZ2;30\r\n");
    QStringList etapes;
    size_t avant = 0, apres = 0;
    uint32_t capacite = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Salle, false, false).size();
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        ImporterAuMenu(*app, chemin, [&](TFicheNewImport& AFiche) {
            if (AFiche.ViewBase().GetNomRefTableCourante() != QLatin1String("Cours"))
                etapes << QStringLiteral("the dialog did not open on the courses of the display");
            if (!ChoisirGenre(AFiche, QStringLiteral("Salles")))
                etapes << QStringLiteral("the rooms could not be chosen in the kinds' list");
            if (!Cliquer(AFiche.SelPointVirgule, AFiche.SelPointVirgule->rect()) || !AFiche.SelPointVirgule->Checked())
                etapes << QStringLiteral("the semicolon could not be chosen");
            if (!AssocierParLeMenu(AFiche, 0, "NOM") || !AssocierParLeMenu(AFiche, 1, "CAPACITE"))
                etapes << QStringLiteral("a column could not be paired through its title's menu");
            if (!CliquerImporter(AFiche))
                etapes << QStringLiteral("Importer is disabled or covered where the user clicks it");
            // Nothing reached: the dialog is closed as the user would.
            if (AFiche.isVisible())
                Cliquer(AFiche.BtnFermer, AFiche.BtnFermer->rect());
        });
        const std::vector<uint32_t> salles = ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Salle, false, false);
        apres = salles.size();
        for (const uint32_t n : salles)
            if (ABase.XiRessource()->Get(n).Nom == QLatin1String("Labo ZZ2"))
                capacite = ABase.XiRessource()->Get(n).EffectifSaisi;
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(etapes.isEmpty()) << etapes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(apres, avant + 2) << messages;
    EXPECT_EQ(capacite, 30u);
    EXPECT_TRUE(programme.Messages.join(u'\n').contains(QStringLiteral("2 salles ont été ajoutées"))) << messages;
}

// Two teachers "ZZSONDE" without first name nor code, then the text import of a line of that name
// alone: a third teacher of that name is made and the report tells a homonym.
TEST_F(ImportTexteBaseOuverte, LeNomSeulDeDeuxHomonymesCreeUnTroisiemeEnseignantHomonyme)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = Fichier(programme, "enseignants.txt", "Nom\r\nZZSONDE\r\n");
    QStringList etapes;
    const auto sondes = [](TBaseXiOV& ABase) {
        int n = 0;
        for (const uint32_t r : ABase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Professeur, false, false))
            n += ABase.XiRessource()->Get(r).Nom == QLatin1String("ZZSONDE") ? 1 : 0;
        return n;
    };
    int avant = 0, apres = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TypeRessource sonde;
        ABase.XiRessource()->InitialiserRessource(sonde, TypeGenreRessource::Professeur);
        sonde.Nom = QStringLiteral("ZZSONDE");
        ABase.XiRessource()->CreerCS(sonde);
        ABase.XiRessource()->CreerCS(sonde);
        avant = sondes(ABase);
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        ImporterAuMenu(*app, chemin, [&](TFicheNewImport& AFiche) {
            if (!ChoisirGenre(AFiche, QStringLiteral("Enseignant")) ||
                !Cliquer(AFiche.SelPointVirgule, AFiche.SelPointVirgule->rect()) || !AssocierParLeMenu(AFiche, 0, "NOM") ||
                !CliquerImporter(AFiche))
                etapes << QStringLiteral("the dialog could not be driven to the import");
            if (AFiche.isVisible())
                Cliquer(AFiche.BtnFermer, AFiche.BtnFermer->rect());
        });
        apres = sondes(ABase);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_TRUE(etapes.isEmpty()) << etapes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(avant, 2);
    EXPECT_EQ(apres, 3) << messages;
    EXPECT_TRUE(programme.Messages.join(u'\n').contains(QStringLiteral("Un enseignant homonyme a été créé"))) << messages;
}

TEST_F(ImportTexteBaseOuverte, ImportASCIICreeLesCoursEtEcritLesTracesASonCote)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("cours.txt"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(KTexte);
    }
    QString kind;
    int lignes = 0, vues = 0;
    size_t avant = 0, apres = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = ABase.XiCours()->NumerosArticles().size();
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        AfficherListeCours(*app);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.PuisChoisirFichier(chemin);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite);
            if (!fiche)
                return;
            test::CocherCase(*fiche->SelPointVirgule, true);
            Importer(*fiche, kind, lignes);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImportASCII"));
        vues = pilote.NombreBoitesVues();
        apres = ABase.XiCours()->NumerosArticles().size();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(vues, 2) << messages;
    EXPECT_EQ(kind, QStringLiteral("Cours"));
    EXPECT_EQ(lignes, 3);
    QFile log(programme.Dossier.filePath(QStringLiteral("cours.log")));
    const QByteArray journal = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    EXPECT_EQ(apres, avant + 2) << messages << journal.toStdString();
    const QString rapport = programme.Messages.join(u'\n');
    EXPECT_TRUE(rapport.contains(QStringLiteral("2 cours ont été ajoutés"))) << messages;
    EXPECT_TRUE(rapport.contains(QStringLiteral("Une ligne a été ignorée"))) << messages;
    // The refused line is in the log with its number, and in the error file to be imported again.
    EXPECT_TRUE(journal.contains("3 : ;103")) << journal.toStdString();
    QFile erreurs(programme.Dossier.filePath(QStringLiteral("cours.err")));
    ASSERT_TRUE(erreurs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(erreurs.readAll().contains(";103"));
}

TEST_F(ImportTexteBaseOuverte, LePressePapierDonneLesMemesCours)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QString texte = QString::fromLatin1(KTexte);
    texte.replace(u';', u'\t');
    // What the user copied from another program: the world before the command, not a field.
    QApplication::clipboard()->setText(texte);
    QString kind;
    int lignes = 0, vues = 0;
    size_t avant = 0, apres = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        avant = ABase.XiCours()->NumerosArticles().size();
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        AfficherListeCours(*app);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            if (auto* fiche = dynamic_cast<TFicheNewImport*>(&ABoite))
                Importer(*fiche, kind, lignes);
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdImportASCIIClick, app->FicheMenus()->Item(u"CmdImporterPressePapier"));
        vues = pilote.NombreBoitesVues();
        apres = ABase.XiCours()->NumerosArticles().size();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    EXPECT_EQ(vues, 1) << messages;
    EXPECT_EQ(kind, QStringLiteral("Cours"));
    EXPECT_EQ(lignes, 3);
    EXPECT_EQ(apres, avant + 2) << messages;
    const QString rapport = programme.Messages.join(u'\n');
    EXPECT_TRUE(rapport.contains(QStringLiteral("2 cours ont été ajoutés"))) << messages;
    EXPECT_TRUE(rapport.contains(QStringLiteral("Une ligne a été ignorée"))) << messages;
}

} // namespace
