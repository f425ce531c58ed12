#include "exchange/dialogues/export/FicheNewExport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "exchange/dialogues/testing/ExportCoursEssai.h"
#include "exchange/dialogues/export/FrameExportSelectionChamps.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QStringDecoder>

#include <stdexcept>

namespace orv {
namespace {

class FicheNewExport : public test::TExportCoursEssai
{
protected:
    QString Chemin(const char* ANom) const { return QDir(Dossier.path()).filePath(QString::fromLatin1(ANom)); }
    static QStringList LignesFichier(const QString& AChemin)
    {
        QFile f(AChemin);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString texte = QStringDecoder(QStringConverter::Utf16LE).decode(f.readAll());
        if (texte.startsWith(QChar(0xFEFF)))
            texte.remove(0, 1);
        return texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

// The course kind is offered and chosen; its grid and its text show the courses.
TEST_F(FicheNewExport, OffersTheCoursesAndPreviewsThem)
{
    TFicheNewExport f(Monde);
    ASSERT_EQ(f.ViewBase().GetNomRefTableCourante(), QStringLiteral("Cours"));
    EXPECT_GT(f.FrameChoixChamps().NombreColonnes(), 0);
    EXPECT_EQ(f.FrameChoixChamps().NombreLignesDonnees(), 3);
    const QStringList lignes = f.TexteApercu().split(u'\n');
    ASSERT_EQ(lignes.size(), 4) << f.TexteApercu().toStdString();
    EXPECT_TRUE(lignes.first().contains(u';')) << lignes.first().toStdString();
    f.show();
    test::CocherCase(*f.RBSeparateurTabulation, true);
    EXPECT_TRUE(f.TexteApercu().section(u'\n', 0, 0).contains(QChar(0x00BB))) << f.TexteApercu().toStdString();
    test::CocherCase(*f.RBExportTexteFixe, true);
    EXPECT_FALSE(f.TexteApercu().contains(QChar(0x00BB)));
    EXPECT_FALSE(f.RBSeparateurTabulation->isEnabled()) << "no separator for fixed-width text";
    EXPECT_TRUE(f.RBUTF8->isVisibleTo(&f));
    test::CocherCase(*f.RBExportDBase, true);
    EXPECT_FALSE(f.RBUTF8->isVisibleTo(&f)) << "no encoding for dBase";
    EXPECT_FALSE(f.LblChoixEncodage->isVisibleTo(&f));
}

// The destination gets the target's extension; the same file again does not mark the format
// modified, another one does; a file chosen is written with its header line.
TEST_F(FicheNewExport, DestinationTakesTheTargetsExtension)
{
    TFicheNewExport f(Monde);
    struct TCas
    {
        const char* Choisi;
        const char* Attendu;
    };
    for (const TCas& c : {TCas{"sortie.csv", "sortie.txt"}, TCas{"sortie", "sortie.txt"}, TCas{"a.b.dat", "a.b.txt"}}) {
        SCOPED_TRACE(c.Choisi);
        Monde.Fichiers = {Chemin(c.Choisi)};
        ASSERT_TRUE(f.SpecifierDestination());
        EXPECT_EQ(f.NomDestination(), Chemin(c.Attendu));
    }
    const QString chemin = Chemin("cours.txt");
    Monde.Fichiers = {chemin};
    f.show();
    test::CocherCase(*f.CheckBoxFermerExport, false);
    test::CliquerBouton(*f.BtnExporter);
    ASSERT_TRUE(QFile::exists(chemin)) << Monde.Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Monde.Messages.isEmpty()) << Monde.Messages.join(u'\n').toStdString();
    EXPECT_EQ(LignesFichier(chemin).size(), 4);

    // The same file again: asked to replace it (Yes), not modified.
    {
        TFicheNewExport g(Monde);
        g.ViewBase().ViewTable()->SetNomFichier(chemin);
        Monde.Fichiers = {chemin};
        Monde.Reponses = {true};
        ASSERT_TRUE(g.SpecifierDestination());
        EXPECT_EQ(Monde.Questions.size(), 1);
        EXPECT_FALSE(g.ParametresModifies());
        Monde.Fichiers = {Chemin("autre.txt")};
        ASSERT_TRUE(g.SpecifierDestination());
        EXPECT_TRUE(g.ParametresModifies());
    }
    // An existing file not to be replaced: nothing chosen.
    Monde.Fichiers = {chemin};
    Monde.Reponses = {false};
    TFicheNewExport h(Monde);
    EXPECT_FALSE(h.SpecifierDestination());
}

// "Autre" with an empty box would put NUL bytes between the values: the export and the preview
// stay disabled until a character is typed.
TEST_F(FicheNewExport, AnEmptyOtherSeparatorDisablesTheExport)
{
    TFicheNewExport f(Monde);
    EXPECT_TRUE(f.BtnExporter->isEnabled());
    f.show();
    test::CocherCase(*f.RBSeparateurAutre, true);
    EXPECT_TRUE(f.ViewCible().Separateur().isNull());
    EXPECT_FALSE(f.BtnExporter->isEnabled());
    EXPECT_FALSE(f.BtnAppercu->isEnabled());
    test::TaperDansLaZone(*f.EditAutre, QStringLiteral("|"));
    EXPECT_EQ(f.ViewCible().Separateur(), QChar(u'|'));
    EXPECT_TRUE(f.BtnExporter->isEnabled());
    EXPECT_TRUE(f.TexteApercu().section(u'\n', 0, 0).contains(u'|'));
}

// Durations in decimals and the comma separator exclude each other, both ways.
TEST_F(FicheNewExport, DecimalDurationsAndTheCommaExcludeEachOther)
{
    TFicheNewExport f(Monde);
    ASSERT_TRUE(f.CBDureeEnDecimal->isVisibleTo(&f)) << "the course kind offers decimal durations";
    EXPECT_TRUE(f.RBSeparateurVirgule->isEnabled());
    f.show();
    test::CocherCase(*f.CBDureeEnDecimal, true);
    EXPECT_TRUE(f.ViewCible().OptionsFormat().DureeEnDecimal());
    EXPECT_FALSE(f.RBSeparateurVirgule->isEnabled());
    test::CocherCase(*f.CBDureeEnDecimal, false);
    EXPECT_TRUE(f.RBSeparateurVirgule->isEnabled());
    test::CocherCase(*f.RBSeparateurVirgule, true);
    EXPECT_EQ(f.ViewCible().Separateur(), QChar(u','));
    EXPECT_FALSE(f.CBDureeEnDecimal->isEnabled());
    test::CocherCase(*f.RBSeparateurPointVirgule, true);
    EXPECT_TRUE(f.CBDureeEnDecimal->isEnabled());
}

// The options shown are the kind's: the course kind has no "promotions only" box, and a box
// checked changes what the grid shows.
TEST_F(FicheNewExport, ShowsTheOptionsOfTheKind)
{
    TFicheNewExport f(Monde);
    EXPECT_TRUE(f.CBChampsPremiereLigne->isVisibleTo(&f));
    EXPECT_FALSE(f.CBUniquementPromo->isVisibleTo(&f));
    for (QWidget* w : {static_cast<QWidget*>(f.CBDeployerRessource), static_cast<QWidget*>(f.CBDetailParSeance),
                       f.PanelSeparateurListe, f.PanelOptionsFamille, f.PanelProfPersonnalise})
        EXPECT_TRUE(w->isVisibleTo(&f)) << w->objectName().toStdString();
    // The right column one under the other.
    EXPECT_LT(f.CBDureeEnDecimal->y(), f.CBDeployerRessource->y());
    EXPECT_LT(f.CBDeployerRessource->y(), f.CBDetailParSeance->y());
    // One line per session: three weeks of each of the three courses.
    f.show();
    test::CocherCase(*f.CBDetailParSeance, true);
    EXPECT_TRUE(f.ViewCible().OptionsFormat().AvecDetailParSeance());
    EXPECT_EQ(f.FrameChoixChamps().NombreLignesDonnees(), 9);
    EXPECT_TRUE(f.ParametresModifies());
}

// A kind without any option shows the options group box with the first-line box alone, and no
// period.
TEST_F(FicheNewExport, AKindWithoutOptionsShowsTheFirstLineBoxAlone)
{
    // The calendars' row of the table of kinds has no option: the course class stands in for it.
    ASSERT_NE(TypeExportOVEnregistre(QStringLiteral("Cours")), nullptr);
    EnregistrerTypeExportOV(QStringLiteral("Calendrier"), *TypeExportOVEnregistre(QStringLiteral("Cours")));
    TFicheNewExport f(Monde);
    const int32_t calendrier = f.ViewBase().GetPositionParNomRefTable(QStringLiteral("Calendrier"));
    const int32_t cours = f.ViewBase().GetPositionParNomRefTable(QStringLiteral("Cours"));
    ASSERT_GE(calendrier, 0);
    ASSERT_GE(cours, 0);
    f.show();
    const int hauteurCours = f.GBOptions->height();
    test::ChoisirDansLaListe(*f.CBTypeDonnees, calendrier);
    ASSERT_EQ(f.ViewBase().GetNomRefTableCourante(), QStringLiteral("Calendrier"));
    EXPECT_TRUE(f.CBChampsPremiereLigne->isVisibleTo(&f));
    for (QWidget* w : {static_cast<QWidget*>(f.CBDureeEnDecimal), static_cast<QWidget*>(f.CBDeployerRessource),
                       static_cast<QWidget*>(f.CBDetailParSeance), static_cast<QWidget*>(f.CBUniquementPromo),
                       static_cast<QWidget*>(f.CBNomCompletTDOptions), static_cast<QWidget*>(f.CBAvecNomGroupeSalle),
                       static_cast<QWidget*>(f.CBExportCapValley), f.PanelSeparateurListe, f.PanelOptionsFamille,
                       f.PanelProfPersonnalise, static_cast<QWidget*>(f.GBDomaine)})
        EXPECT_FALSE(w->isVisibleTo(&f)) << w->objectName().toStdString();
    EXPECT_LT(f.GBOptions->height(), hauteurCours);
    EXPECT_GT(f.GBOptions->height(), f.CBChampsPremiereLigne->y() + f.CBChampsPremiereLigne->height());
    // Back to the courses: their options again.
    test::ChoisirDansLaListe(*f.CBTypeDonnees, cours);
    EXPECT_EQ(f.ViewBase().GetNomRefTableCourante(), QStringLiteral("Cours"));
    EXPECT_TRUE(f.CBDureeEnDecimal->isVisibleTo(&f));
    EXPECT_TRUE(f.GBDomaine->isVisibleTo(&f));
}

// Closing with a modified format asks to save it only with the user's confirmations on, and only
// through "Fermer" or Escape, not through the window's own close button.
TEST_F(FicheNewExport, ClosingModifiedAsksOnlyWhenConfirmationsAreOn)
{
    struct TCas
    {
        const char* Nom;
        bool Confirmations;
        int Fermeture; // 0 "Fermer", 1 Escape, 2 the window's button (the title's cross)
        int Questions;
    };
    for (const TCas& c : {TCas{"Fermer", true, 0, 1}, TCas{"Échap", true, 1, 1}, TCas{"fenêtre", true, 2, 0},
                          TCas{"sans confirmations", false, 0, 0}}) {
        SCOPED_TRACE(c.Nom);
        Monde.Confirmations = c.Confirmations;
        Monde.Questions.clear();
        Monde.Reponses = {false};
        TFicheNewExport f(Monde);
        test::TPiloteBoites pilote;
        pilote.Puis([&](QWidget& ABoite) {
            // The format changed by the user in the dialog on show, then the dialog closed.
            test::CocherCase(*f.RBSeparateurTabulation, true);
            EXPECT_TRUE(f.ParametresModifies());
            if (c.Fermeture == 1) {
                QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&ABoite, &echap);
            } else if (c.Fermeture == 0) {
                test::CliquerBouton(*f.ButtonFermer);
            } else {
                test::CliquerBouton(*f.Titre()->ControleBouton(EnumBoutonTitre::Fermer));
            }
        });
        const int32_t resultat = f.Executer();
        EXPECT_EQ(resultat, c.Fermeture == 2 ? mrCancel : mrOk);
        EXPECT_EQ(Monde.Questions.size(), c.Questions) << Monde.Questions.join(u'|').toStdString();
        EXPECT_TRUE(Monde.Placement.has_value()) << "the placement is saved";
    }
}

// A format saved is the one the next dialog opens with; an unreadable one is silent at opening
// and told when the user loads it.
TEST_F(FicheNewExport, FormatSavedIsReloadedAndAnUnreadableOneToldWhenLoaded)
{
    const QString format = Chemin("mon format.xml");
    {
        TFicheNewExport f(Monde);
        EXPECT_EQ(f.LabelNomFichierFormat->text(), QStringLiteral("DefautExport"));
        EXPECT_EQ(f.NomFichierFormat(), Chemin("DefautExport.xml")) << "in the base's folder";
        f.show();
        test::CocherCase(*f.RBSeparateurTabulation, true);
        test::CocherCase(*f.RBUTF8, true);
        ASSERT_TRUE(f.ParametresModifies());
        Monde.FichiersFormat = {Chemin("mon format")};
        test::CliquerBouton(*f.BtnSaveFormat);
        EXPECT_TRUE(QFile::exists(format));
        EXPECT_FALSE(f.ParametresModifies());
        EXPECT_EQ(Monde.Format, format);
        EXPECT_EQ(f.LabelNomFichierFormat->text(), QStringLiteral("mon format"));
    }
    {
        TFicheNewExport g(Monde);
        EXPECT_EQ(g.ViewCible().Separateur(), QChar(u'\t'));
        EXPECT_TRUE(g.RBSeparateurTabulation->Checked());
        EXPECT_TRUE(g.RBUTF8->Checked());
        EXPECT_FALSE(g.ParametresModifies());
    }
    // An unreadable file remembered: the dialog opens silently on the defaults.
    const QString abime = Chemin("abime.xml");
    {
        QFile f(abime);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<EXPORT><Proprietes");
    }
    Monde.Format = abime;
    Boites.clear();
    TFicheNewExport h(Monde);
    EXPECT_TRUE(Boites.isEmpty()) << Boites.join(u'|').toStdString();
    EXPECT_GT(h.FrameChoixChamps().NombreColonnes(), 0) << "the kind's fields all the same";
    // Loaded by the user: told once.
    Monde.FichiersFormat = {abime};
    h.show();
    test::CliquerBouton(*h.BtnLoadFormat);
    EXPECT_EQ(Boites.size(), 1);
    EXPECT_EQ(Monde.Filtres.last(), QStringLiteral("Format d'export (*.xml)|*.xml|charger"));
}

// An export that raises leaves no file, hides the progress box and is told once.
TEST_F(FicheNewExport, AFailedExportLeavesNoFileAndHidesTheProgress)
{
    TFicheNewExport f(Monde);
    const QString chemin = Chemin("echec.txt");
    f.show();
    test::CocherCase(*f.CheckBoxFermerExport, false);
    Monde.AuLancement = [](TExport&, TOptionsFormatExportOV&) { throw std::runtime_error("disque plein"); };
    Monde.Progressions.clear();
    Monde.Fichiers = {chemin};
    test::CliquerBouton(*f.BtnExporter);
    EXPECT_FALSE(QFile::exists(chemin));
    EXPECT_EQ(Monde.Progressions, (QStringList{QStringLiteral("debut"), QStringLiteral("fin")}));
    EXPECT_EQ(Monde.Messages, QStringList{QStringLiteral("disque plein")});
}

// Ctrl+C: the list on screen's columns, as the kind's fields, reach the clipboard with their
// header line; a display without list stops before exporting and says so once.
TEST_F(FicheNewExport, ClipboardTakesTheColumnsOfTheListOnScreen)
{
    QApplication::clipboard()->clear();
    Monde.Titres = QStringList{QStringLiteral("ColCoursDuree"), QStringLiteral("ColCoursSalle")};
    {
        TFicheNewExport f(Monde);
        ASSERT_TRUE(f.ExporterVersClipboard()) << Monde.Messages.join(u'|').toStdString();
    }
    const QStringList lignes = QApplication::clipboard()->text().split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 4) << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(lignes.first().split(u'\t').size(), 2) << lignes.first().toStdString();
    EXPECT_TRUE(lignes.at(1).contains(QStringLiteral("101"))) << lignes.at(1).toStdString();

    Monde.Titres.reset();
    Monde.Preparations = 0;
    TFicheNewExport g(Monde);
    const int avant = Monde.Preparations;
    EXPECT_FALSE(g.ExporterVersClipboard());
    EXPECT_EQ(Monde.Messages.size(), 1);
    EXPECT_EQ(Monde.Preparations, avant) << "nothing exported";
}

// The clipboard deploys the resources' components only for the groups list that shows them.
TEST_F(FicheNewExport, ClipboardDeploysComponentsOnlyWhereTheListShowsThem)
{
    Monde.Titres = QStringList{QStringLiteral("ColCoursDuree"), QStringLiteral("ColCoursSalle")};
    for (const bool composantes : {false, true}) {
        Monde.Composantes = composantes;
        TFicheNewExport f(Monde);
        ASSERT_TRUE(f.ExporterVersClipboard()) << Monde.Messages.join(u'|').toStdString();
        EXPECT_EQ(f.ViewCible().OptionsFormat().DeployerLesRessources(), composantes);
    }
}

// Dragged smaller than its content, the window keeps its top rows whole and the grid of the
// first lines at least 125 pixels high above the period and the options.
TEST_F(FicheNewExport, NeverShrinksUnderItsTopRowsAndTheGridsLeastHeight)
{
    TFicheNewExport f(Monde);
    f.show();
    f.resize(300, 300);
    QApplication::processEvents();
    ASSERT_NE(f.Client(), nullptr);
    const QRect client = f.Client()->rect();
    for (QWidget* w : std::initializer_list<QWidget*>{f.BtnLoadFormat, f.RBAscii, f.GBOptions, f.ButtonFermer})
        EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_GE(f.PanelVisualisation->height(), 125);
    if (f.GBDomaine->isVisibleTo(&f)) {
        EXPECT_GE(f.GBDomaine->y(), f.PanelVisualisation->geometry().bottom());
    }
    f.FermerFenetre();
}

// The dialog with its grid of the first lines over the small base, as the user sees it.
TEST_F(FicheNewExport, LooksAsItsReferencePicture)
{
    TFicheNewExport f(Monde);
    TViewImportExportTable& table = *f.ViewBase().ViewTable();
    table.SetChoixTous(false);
    for (const char* champ : {"MAT_NOM", "PROF_NOM", "SAL_NOM", "JOUR", "HRDEBUT", "HRFIN", "DUREE"})
        table.SetExportChampParNom(QString::fromLatin1(champ));
    f.ConstruireApercu();
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.FrameChoixChamps().NombreColonnes(), 7);
    EXPECT_TRUE(test::ComparerAvecReference(f.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("fiche_new_export")));
    f.FermerFenetre();
}

} // namespace
} // namespace orv
