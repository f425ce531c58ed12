// The timetable print dialog in the program with the program's print catalogue, on a copy of the
// school-size base: "Imprimer" on the teachers' timetable display opens it on the teachers, with
// the extracted teachers to print and the print templates' dialog at hand, and its PDF target with one document per resource writes one
// file per teacher into the folder chosen in the save dialog; from the course grid, once a
// selected course makes it show a resource, it prints that resource.

#include "app/demarrage/LangueProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/impression/GrilleCoursProgramme.h"

#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/parcours/ContexteTestsAffichage.h"
#include "display/parcours/FicheTestsMoteurAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "screens/impression/emplois/FicheImpressionEmploi.h"
#include "screens/impression/apercu/FicheApercuImp.h"
#include "printing/cadres/FrameImpGrilleDisposition.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "controls/testing/ClicsEssai.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QImage>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <set>
#include <optional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void InstallerCatalogueEmplois(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.CreerCatalogue = [] {
        TContexteDefinitionImpression contexte;
        contexte.RessourcesGrilleCours = [] { return RessourcesGrilleCoursAffichee(); };
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>(std::move(contexte)).get());
    };
}

void AfficherAdresseEmplois(const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    QCoreApplication::sendPostedEvents();
}

// The name typed in the save dialog's name field and its "Save" button clicked, as a user saves.
void TaperEtEnregistrer(QFileDialog& ADialogue, QLineEdit& ANom, const QString& AChemin)
{
    test::TaperDansLaZone(ANom, AChemin);
    auto* boutons = ADialogue.findChild<QDialogButtonBox*>();
    QPushButton* enregistrer = boutons ? boutons->button(QDialogButtonBox::Save) : nullptr;
    ASSERT_NE(enregistrer, nullptr) << "the save dialog has no save button";
    test::CliquerBouton(*enregistrer);
}

// The save dialog of a PDF target answered with that file name, as a user types it; the run's
// waiting box, which comes and goes around it, is left alone. AVu: whether it was asked.
void RepondreEnregistrement(test::TPiloteBoites& APilote, const QString& AFichier, bool& AVu)
{
    APilote.Puis([&APilote, AFichier, &AVu](QWidget& ADialogue) {
        auto* fichiers = qobject_cast<QFileDialog*>(&ADialogue);
        auto* nom = fichiers ? fichiers->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!nom) {
            RepondreEnregistrement(APilote, AFichier, AVu);
            return;
        }
        AVu = true;
        TaperEtEnregistrer(*fichiers, *nom, AFichier);
    });
}

} // namespace

TEST(ImpressionEmploiBaseOuverte, ImprimerSurLEmploiDuTempsDesEnseignantsOuvreLaFiche)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEmplois(programme);
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    bool vue = false, format = false, modeles = false;
    QString titre;
    QImage image;
    uint32_t extraits = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        AfficherAdresseEmplois(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            vue = fiche != nullptr;
            if (fiche) {
                titre = fiche->Caption();
                const TFrameImpGrilleChoixDonnees& choix = *fiche->FrameChoixDonnees();
                extraits = choix.Decompte().GetDecompteChoix(choix.ChoixDonnees()).Total();
                image = QImage(fiche->size(), QImage::Format_RGB32);
                image.fill(Qt::white);
                fiche->render(&image);
                // The print templates of the base, from the dialog's own button.
                format = fiche->ButtonFormatImp->isVisibleTo(fiche);
                test::TPiloteBoites formats;
                formats.Puis([&](QWidget& AFormat) {
                    modeles = dynamic_cast<TFicheFormatImpression*>(&AFormat) != nullptr;
                    AFormat.hide();
                });
                test::CliquerBouton(*fiche->ButtonFormatImp);
            }
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    test::ReinitialiserLangueProgrammeEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(vue) << "\"Imprimer\" opens the timetable print dialog";
    EXPECT_EQ(titre, QStringLiteral("Impression des emplois du temps des enseignants"));
    EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(),
                                            QStringLiteral("impression_emplois_enseignants")));
    EXPECT_TRUE(format) << "the catalogue gives the dialog the print templates";
    EXPECT_TRUE(modeles);
    EXPECT_GT(extraits, 1u);
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
}

// The PDF target with one document per resource, on the program's own French texts (the grid's
// title is made of their tags): the save dialog asks for a name, the folder it is typed in takes
// one file per extracted teacher, named after the job's name and the teacher, whose grid carries
// the teacher's name, the printed weeks and the subjects of his courses.
TEST(ImpressionEmploiBaseOuverte, UnPdfParEnseignantDansLeDossierChoisi)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEmplois(programme);
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    const QString dossier = programme.Dossier.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    bool fiche = false, question = false, fermee = false;
    uint32_t extraits = 0;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        AfficherAdresseEmplois(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(120000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* emplois = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            fiche = emplois != nullptr;
            if (!emplois) {
                ABoite.close();
                return;
            }
            const TFrameImpGrilleChoixDonnees& choix = *emplois->FrameChoixDonnees();
            extraits = choix.Decompte().GetDecompteChoix(choix.ChoixDonnees()).Total();
            test::CocherCase(*emplois->FrameCible()->RBCiblePDF, true);
            test::CocherCase(*emplois->FrameCible()->CBUnDocParRessource, true);
            // The save dialog opens inside this action: a pilot of its own answers it, as a user
            // types a name in the folder of his choice (a folder alone makes the dialog open it).
            // The run's waiting box comes and goes around it: it is left alone, an answer always
            // waiting for the next box.
            test::TPiloteBoites enregistrement;
            enregistrement.DefinirDelaiEchap(120000);
            std::function<void(QWidget&)> repondre = [&](QWidget& ADialogue) {
                enregistrement.Puis(repondre);
                auto* fichiers = qobject_cast<QFileDialog*>(&ADialogue);
                auto* nom = fichiers ? fichiers->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!nom)
                    return;
                question = true;
                TaperEtEnregistrer(*fichiers, *nom, QDir(dossier).filePath(QStringLiteral("Emplois")));
            };
            enregistrement.Puis(repondre);
            test::CliquerBouton(*emplois->ButtonImprimer);
            fermee = !emplois->isVisible();
            if (!fermee)
                ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    test::ReinitialiserLangueProgrammeEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(fiche) << "\"Imprimer\" opens the timetable print dialog";
    EXPECT_TRUE(question) << "the PDF target asks where to save";
    EXPECT_TRUE(fermee) << "the dialog closes once the files are written";
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
    const QStringList fichiers = QDir(dossier).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    EXPECT_GT(extraits, 1u);
    EXPECT_EQ(uint32_t(fichiers.size()), extraits) << fichiers.join(u',').toStdString();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString premier = fichiers.first();
    EXPECT_TRUE(premier.startsWith(QStringLiteral("Emplois_"))) << premier.toStdString();
    const QString lu = test::TexteDuPdf(QDir(dossier).filePath(premier));
    // The grid's title: the teacher the file is named after, then the printed weeks.
    static const QRegularExpression titre(QStringLiteral("^\\s*(\\S.*\\S) - du \\d+ \\S+ \\d{4} au \\d+ \\S+ \\d{4}\\s*$"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch ligne = titre.match(lu);
    ASSERT_TRUE(ligne.hasMatch()) << lu.left(400).toStdString();
    const QString enseignant = ligne.captured(1);
    EXPECT_TRUE(premier.contains(QString(enseignant).replace(u' ', u'_'))) << premier.toStdString() << " / " << enseignant.toStdString();
    // A course of his, with its subject (the base's teachers teach French and visual arts).
    EXPECT_TRUE(lu.contains(QStringLiteral("Français")) || lu.contains(QStringLiteral("Arts plastiques"))) << lu.left(400).toStdString();
}

// The course grid prints the resource it shows: a course selected in the list beside it makes it
// show one of the course's resources, "Imprimer" is then offered and opens the dialog naming that
// resource in place of the choice of resources, and its PDF carries that resource's timetable.
TEST(ImpressionEmploiBaseOuverte, LaGrilleDUnCoursImprimeLaRessourceQuElleMontre)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEmplois(programme);
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    const QString fichier = programme.Dossier.filePath(QStringLiteral("Cours.pdf"));
    bool disponible = false, vue = false, choixCache = false, question = false, fermee = false;
    QString nom, panneau;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TEcranPrincipalRiredivod* principal = programme.Application->EcranPrincipal();
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(principal && moteur);
        principal->resize(1280, 1024);
        principal->show();
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.COURS.GRILLEOZMNG"), true);
        QCoreApplication::processEvents();
        TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
        auto* liste = composition ? dynamic_cast<TFicheListeCours2*>(composition->ListePrimaire()) : nullptr;
        ASSERT_NE(liste, nullptr);
        // The first course clicked in the list.
        test::CliquerLigne(*liste->Liste(), 1);
        QCoreApplication::processEvents();
        const std::vector<uint32_t> montrees = RessourcesGrilleCoursAffichee();
        ASSERT_FALSE(montrees.empty());
        ASSERT_NE(montrees.front(), 0u) << "the selected course's grid shows a resource";
        nom = ABase.XiRessource()->Get(montrees.front()).Nom;
        const IPtr<IDefinitionImpression> catalogue = programme.Application->Catalogue();
        ASSERT_TRUE(catalogue);
        disponible = catalogue->ImpressionDisponible();
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(120000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* emplois = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            vue = emplois != nullptr;
            if (!emplois) {
                ABoite.close();
                return;
            }
            panneau = emplois->PanelNomRessourceCoursCourant->isVisibleTo(emplois) ? emplois->PanelNomRessourceCoursCourant->text()
                                                                                     : QString();
            choixCache = !emplois->FrameChoixDonnees()->isVisibleTo(emplois);
            test::CocherCase(*emplois->FrameCible()->RBCiblePDF, true);
            test::CocherCase(*emplois->FrameCible()->CBUnDocParRessource, false);
            test::TPiloteBoites enregistrement;
            enregistrement.DefinirDelaiEchap(120000);
            RepondreEnregistrement(enregistrement, fichier, question);
            test::CliquerBouton(*emplois->ButtonImprimer);
            fermee = !emplois->isVisible();
            if (!fermee)
                ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    test::ReinitialiserLangueProgrammeEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(disponible) << "a course grid showing a resource has a print";
    ASSERT_TRUE(vue) << "\"Imprimer\" opens the timetable print dialog";
    ASSERT_FALSE(nom.isEmpty());
    EXPECT_TRUE(panneau.contains(nom)) << panneau.toStdString() << " / " << nom.toStdString();
    EXPECT_TRUE(choixCache) << "the resource's name replaces the choice of resources";
    EXPECT_TRUE(question) << "the PDF target asks where to save";
    EXPECT_TRUE(fermee) << "the dialog closes once the file is written";
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(QFileInfo::exists(fichier));
    const QString lu = test::TexteDuPdf(fichier);
    EXPECT_TRUE(lu.contains(nom)) << lu.left(400).toStdString();
}

// The display tests' window over the main window, its print box ticked, on the teachers'
// timetable display alone: the display is printed by its dialog into a PDF of the tests'
// folder at each step of the walk, with no dialog shown, and each file reads a teacher's
// timetable.
TEST(ImpressionEmploiBaseOuverte, LesTestsDesAffichagesImprimentLEmploiDuTempsEnPdf)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEmplois(programme);
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    const QString dossier = programme.Dossier.filePath(QStringLiteral("tests"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    std::set<QString> ecrits;
    QStringList boites;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TEcranPrincipalRiredivod* principal = programme.Application->EcranPrincipal();
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(principal && moteur);
        principal->resize(1280, 1024);
        principal->show();
        TContexteTestsAffichage contexte = ContexteTestsAffichageProgramme(principal, programme.Application->Catalogue());
        ASSERT_TRUE(contexte.Imprimer) << "the program's display tests print through the catalogue";
        contexte.Dossier = dossier;
        contexte.Limites.PeriodeMinuterieMs = 1;
        // Any window shown modally meanwhile is noted and closed.
        test::TPiloteBoites pilote;
        std::function<void(QWidget&)> noter = [&](QWidget& ABoite) {
            boites << QString::fromLatin1(ABoite.metaObject()->className()) + u' ' + ABoite.objectName();
            pilote.Puis(noter);
            ABoite.close();
        };
        pilote.Puis(noter);
        auto fiche = FairePossede<TFicheTestsMoteurAffichage>(contexte);
        fiche->setAttribute(Qt::WA_DeleteOnClose, false);
        fiche->SetMoteurAFfichage(moteur.get());
        // The walk is set up as a user does in the window on show.
        fiche->show();
        for (QCheckBox* c : {fiche->CheckBoxPleinEcran, fiche->CheckBox1024, fiche->CheckBox1600, fiche->CheckBoxMonoSelection,
                             fiche->CheckBoxMultiSelection})
            test::CocherCase(*c, false);
        test::CocherCase(*fiche->CheckBox1280, true);
        test::CocherCase(*fiche->CheckBoxSansSel, true);
        test::CocherCase(*fiche->RadioBoucleAffichageAdresse, true);
        test::TaperDansLaZone(*fiche->FEditAdresse, QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        test::CocherCase(*fiche->CBLancerImpression, true);
        test::CliquerBouton(*fiche->ButtonDebutTest);
        ASSERT_TRUE(fiche->EnCours() || !fiche->FichiersEcrits().empty()) << "the button starts the walk";
        while (fiche->EnCours())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        // The trace is among the files written: the PDFs alone.
        for (const QString& f : fiche->FichiersEcrits())
            if (f.endsWith(QStringLiteral(".pdf")))
                ecrits.insert(f);
    });
    test::ReinitialiserLangueProgrammeEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(boites.isEmpty()) << boites.join(u'|').toStdString();
    // One file per step of the walk over the display.
    ASSERT_FALSE(ecrits.empty());
    // A grid's title: a teacher, then the printed weeks.
    static const QRegularExpression titre(QStringLiteral("^\\s*(\\S.*\\S) - du \\d+ \\S+ \\d{4} au \\d+ \\S+ \\d{4}\\s*$"),
                                          QRegularExpression::MultilineOption);
    for (const QString& pdf : ecrits) {
        SCOPED_TRACE(pdf.toStdString());
        EXPECT_TRUE(pdf.startsWith(dossier));
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QString lu = test::TexteDuPdf(pdf);
        EXPECT_TRUE(titre.match(lu).hasMatch()) << lu.left(400).toStdString();
    }
}

// The students' timetables of the school-size base to one PDF, as a user asks for them: "Tout"
// and the PDF target clicked in the dialog, then "Imprimer". Every page is titled with its
// student's name and promotion before the printed weeks, never with a teacher's civility and
// name left blank.
TEST(ImpressionEmploiBaseOuverte, LesEmploisDesEtudiantsTitrentChaquePageDuNomDeLEtudiant)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEmplois(programme);
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    const QString dossier = programme.Dossier.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    bool fiche = false;
    uint32_t tous = 0, nombre = 0;
    // Their names (two students may share one).
    std::set<QString> etudiants;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        for (const uint32_t n : ABase.XiEleve()->NumerosArticles()) {
            const TypeEleve e = ABase.XiEleve()->Get(n);
            etudiants.insert(e.Nom + u' ' + e.Prenom);
            ++nombre;
        }
        AfficherAdresseEmplois(QStringLiteral("PLANNINGS.ETUDIANTS.GRILLEOZMNG"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(600000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* emplois = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            fiche = emplois != nullptr;
            if (!emplois) {
                ABoite.close();
                return;
            }
            TFrameImpGrilleChoixDonnees& choix = *emplois->FrameChoixDonnees();
            test::CliquerCase(*choix.RadioButtonTout);
            tous = choix.Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
            test::CocherCase(*emplois->FrameCible()->RBCiblePDF, true);
            test::CocherCase(*emplois->FrameCible()->CBUnDocParRessource, false);
            test::TPiloteBoites enregistrement;
            enregistrement.DefinirDelaiEchap(600000);
            std::function<void(QWidget&)> repondre = [&](QWidget& ADialogue) {
                enregistrement.Puis(repondre);
                auto* fichiers = qobject_cast<QFileDialog*>(&ADialogue);
                auto* nom = fichiers ? fichiers->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!nom)
                    return;
                TaperEtEnregistrer(*fichiers, *nom, QDir(dossier).filePath(QStringLiteral("Etudiants")));
            };
            enregistrement.Puis(repondre);
            QTest::mouseClick(emplois->ButtonImprimer, Qt::LeftButton);
            if (emplois->isVisible())
                ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    test::ReinitialiserLangueProgrammeEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(fiche) << "\"Imprimer\" opens the timetable print dialog";
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(tous, nombre);
    const QStringList fichiers = QDir(dossier).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(fichiers.size(), 1) << fichiers.join(u',').toStdString();
    const QString lu = test::TexteDuPdf(QDir(dossier).filePath(fichiers.first()));
    QStringList pages = lu.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    EXPECT_GE(uint32_t(pages.size()), tous);
    // The title: the student, his promotion in brackets, then the printed weeks.
    static const QRegularExpression titre(QStringLiteral("^\\s*(\\S.*\\S) \\(.*\\) - du \\d+ \\S+ \\d{4} au \\d+ \\S+ \\d{4}\\s*$"),
                                          QRegularExpression::MultilineOption);
    uint32_t titres = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QRegularExpressionMatch m = titre.match(pages[p]);
        if (!m.hasMatch()) {
            ADD_FAILURE() << "page " << p + 1 << ": " << pages[p].left(300).toStdString();
            continue;
        }
        EXPECT_TRUE(etudiants.count(m.captured(1))) << "page " << p + 1 << ": " << m.captured(1).toStdString();
        ++titres;
    }
    EXPECT_EQ(titres, uint32_t(pages.size()));
}

// The preview opened from the teachers' timetable dialog takes its size from the main window,
// not from the dialog: landscape chosen in the dialog, 0.85 of a 1280 x 1024 main window, its
// height held to 739.
TEST(ImpressionEmploiBaseOuverte, LApercuDesEmploisDesEnseignantsSeDimensionneSurLaFenetrePrincipale)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCatalogueEmplois(programme);
    bool fiche = false, apercu = false;
    QSize taille;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        TEcranPrincipalRiredivod* principal = programme.Application->EcranPrincipal();
        ASSERT_TRUE(principal);
        principal->showNormal();
        principal->setGeometry(0, 0, 1280, 1024);
        QApplication::processEvents();
        ASSERT_EQ(principal->size(), QSize(1280, 1024));
        AfficherAdresseEmplois(QStringLiteral("PLANNINGS.PROFESSEURS.GRILLEOZMNG"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(120000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* emplois = dynamic_cast<TFicheImpressionEmploi*>(&ABoite);
            fiche = emplois != nullptr;
            if (!emplois) {
                ABoite.close();
                return;
            }
            // The PDF target: a machine without printer previews too.
            TSXSkinRadioButton* pdf = emplois->FrameCible()->RBCiblePDF;
            QTest::mouseClick(pdf, Qt::LeftButton, {}, QPoint(8, pdf->height() / 2));
            TSXSkinRadioButton* paysage = emplois->FrameDisposition()->RBPaysage;
            if (paysage && paysage->isVisible())
                QTest::mouseClick(paysage, Qt::LeftButton, {}, QPoint(8, paysage->height() / 2));
            test::TPiloteBoites vue;
            vue.DefinirDelaiEchap(120000);
            std::function<void(QWidget&)> mesurer = [&](QWidget& AFenetre) {
                if (auto* p = dynamic_cast<TFicheApercuImp*>(&AFenetre)) {
                    apercu = true;
                    taille = p->size();
                    p->Fermer();
                    return;
                }
                vue.Puis(mesurer);
            };
            vue.Puis(mesurer);
            QTest::mouseClick(emplois->ButtonApercu, Qt::LeftButton);
            ABoite.close();
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    test::ReinitialiserLangueProgrammeEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(fiche);
    ASSERT_TRUE(apercu) << "the preview button opens the preview: " << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(taille, QSize(1088, 739));
}
