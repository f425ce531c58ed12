// The print dialogs as the program opens them, with a user's clicks. On a copy of the school-size
// base, every dialog of the print catalogue is opened over its display: each control the dialog
// handed to its print panel is visible once the user clicks its tab, an insertion panel is at
// least as high as its controls, and the four buttons at the bottom cover none another. Then, per
// report, a user's road with real clicks and the PDF read back with pdftotext: the presence
// calendar chosen with "Calendrier…", the course starts one resource a page, and a teacher's
// absence notice without the teacher the user unticked.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/EntreesCatalogueImpression.h"
#include "screens/impression/rapports/FicheImpEtatsParticuliers.h"
#include "screens/impression/coursderessource/FicheImpDebutCours.h"
#include "screens/impression/presence/FicheImpDiplomeDomaineDePresence.h"
#include "timetable/requetes/RequetesCours.h"
#include "data/base/NetBaseTrans.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <set>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A user's click in the middle of a control on show.
void Cliquer(QWidget& AControle)
{
    // An ASSERT in a helper returns from the helper alone: the failure is recorded and the caller
    // goes on with its next line, so a hidden control is reported by name and gets no click.
    ASSERT_TRUE(AControle.isVisible()) << AControle.objectName().toStdString();
    QTest::mouseClick(&AControle, Qt::LeftButton, {}, AControle.rect().center());
    // What the click posted is delivered here, so the caller can read the new state on its next
    // line.
    QApplication::processEvents();
}

// The user clicks the tab of that index of the panel's tabs.
void CliquerOnglet(TSXSkinImprimanteListeDesign& APanneau, int AOnglet)
{
    // The tab bar is looked up among the page control's descendants, because the click has to land
    // on a tab's own rectangle and not on the page control.
    auto* barre = APanneau.PageControlePpy->findChild<QTabBar*>();
    ASSERT_NE(barre, nullptr);
    // For an index out of range isTabVisible answers false too, so a wrong tab number stops here
    // as a hidden tab does.
    ASSERT_TRUE(barre->isTabVisible(AOnglet)) << "tab " << AOnglet;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(AOnglet).center());
    QApplication::processEvents();
    // The click alone proves nothing: the page control must have followed it to the requested
    // page, or later visibility checks would look at another tab's controls.
    ASSERT_EQ(APanneau.PageControlePpy->currentIndex(), AOnglet);
}

// The PDF target chosen with its radio button; its folder set (the folder chooser is the
// system's), without question nor folder opened.
void ChoisirPdf(TSXSkinImprimanteListe& APanneau, const QString& ADossier)
{
    // The target is chosen before its options are touched; the two checks below then make sure
    // that a PDF target exists and that it is the one the panel will print to.
    Cliquer(*APanneau.RBSortiePDF);
    TCibleRapportPDF* pdf = APanneau.GetCiblePDF();
    ASSERT_NE(pdf, nullptr) << "the guest may write PDF files";
    ASSERT_EQ(APanneau.CibleImpression(), TypeCibleRapport::impCiblePDF);
    pdf->OptionsPDF().Repertoire = ADossier;
    pdf->OptionsPDF().ConfirmationRepertoire = false;
    pdf->OptionsPDF().OuvertureDossier = false;
}

// Every PDF of the folder.
QStringList Pdfs(const QString& ADossier)
{
    QStringList r;
    // entryList gives bare file names, hence filePath to put the folder back in front. A folder
    // without a PDF gives an empty list, which the callers test before they read a file.
    for (const QString& f : QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        r << QDir(ADossier).filePath(f);
    return r;
}

// The display of the catalogue entry put in view, in whichever work group holds it.
bool AfficherEntree(const QStringList& AIdentifiants)
{
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    // Both of the first two identifiers are read below, so a shorter list is refused at once.
    if (!moteur || AIdentifiants.size() < 2)
        return false;
    for (const QString& groupe : {QStringLiteral("PLANNINGS"), QStringLiteral("ETATS"), QStringLiteral("ABSENCES"),
                                  QStringLiteral("COURRIERSSMS")}) {
        // A group that refuses the switch is passed over and the next is tried; the order of the
        // list decides when several groups could hold the entry.
        if (!moteur->PermuterSur(groupe, AIdentifiants[0], AIdentifiants[1], true))
            continue;
        // Handlers run in the first pass may post further events; the second pass delivers those
        // before the current display is read.
        for (int passe = 0; passe < 2; ++passe) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        // A successful switch is not enough: the identifiers now current at levels 1 and 2 must be
        // the two asked for, otherwise the search goes on with the next group.
        if (moteur->DonnerIDAffichageCourant(1) == AIdentifiants[0] && moteur->DonnerIDAffichageCourant(2) == AIdentifiants[1])
            return true;
    }
    return false;
}

// The buttons at the bottom of a print dialog: the list print panel's, or the grid dialogs' own.
std::vector<QWidget*> BoutonsDuBas(QWidget& AFiche, TSXSkinImprimanteListeDesign* APanneau)
{
    std::vector<QWidget*> r;
    // Hidden buttons are left out in both branches, so the result may hold fewer than four, or
    // none; the caller's loops then have less or nothing to check.
    if (APanneau) {
        for (QWidget* b : {static_cast<QWidget*>(APanneau->BoutonFormatImpression), static_cast<QWidget*>(APanneau->BoutonQuitter),
                           static_cast<QWidget*>(APanneau->BoutonPreview), static_cast<QWidget*>(APanneau->BoutonPrint)})
            if (b->isVisible())
                r.push_back(b);
        return r;
    }
    // Without a list print panel the buttons are found by object name, so renaming one in a dialog
    // would silently drop it from the checks.
    for (const char* nom : {"ButtonFormatImp", "ButtonFermer", "ButtonApercu", "ButtonImprimer"})
        if (auto* b = AFiche.findChild<QWidget*>(QString::fromLatin1(nom)); b && b->isVisible())
            r.push_back(b);
    return r;
}

// What one dialog showed the user.
void VerifierDialogue(const QString& ACle, QWidget& AFiche)
{
    // The helpers called below fail on their own lines; the trace adds the display's key to those
    // messages, so that the dialog concerned is known.
    SCOPED_TRACE(ACle.toStdString());
    TSXSkinImprimanteListeDesign* panneau = nullptr;
    // The cast assigns at every turn, so after the loop the pointer is either the first panel
    // found or null when the last widget has failed the cast.
    for (QWidget* w : AFiche.findChildren<QWidget*>())
        if ((panneau = dynamic_cast<TSXSkinImprimanteListeDesign*>(w)))
            break;
    // The bottom buttons, at the dialog's own size, side by side.
    const std::vector<QWidget*> boutons = BoutonsDuBas(AFiche, panneau);
    for (size_t i = 0; i < boutons.size(); ++i) {
        // Buttons may have different parents, so their positions are brought to the dialog's
        // coordinates before they are compared.
        const QRect a(boutons[i]->mapTo(&AFiche, QPoint(0, 0)), boutons[i]->size());
        EXPECT_TRUE(AFiche.rect().contains(a)) << boutons[i]->objectName().toStdString() << " " << a.x() << "," << a.y() << " "
                                               << a.width() << "x" << a.height() << " in " << AFiche.width() << "x"
                                               << AFiche.height();
        // Starting at i + 1 compares each pair once. Rectangles that merely touch do not
        // intersect: a button at x 10 and 80 wide covers columns 10 to 89, and a neighbour at x 90
        // passes.
        for (size_t j = i + 1; j < boutons.size(); ++j) {
            const QRect b(boutons[j]->mapTo(&AFiche, QPoint(0, 0)), boutons[j]->size());
            EXPECT_FALSE(a.intersects(b)) << "buttons " << i << " and " << j << " overlap";
        }
    }
    // The counts beside the data choices' captions (the grid dialogs' frame), not over them.
    for (QWidget* w : AFiche.findChildren<QWidget*>()) {
        auto* choix = dynamic_cast<TFrameImpGrilleChoixDonnees*>(w);
        if (!choix || !choix->isVisible())
            continue;
        const std::pair<TSXSkinRadioButton*, QLabel*> lignes[] = {{choix->RadioButtonSelection, choix->LabelNbSelections},
                                                                  {choix->RadioButtonExtraction, choix->LabelNbExtractions},
                                                                  {choix->RadioButtonTout, choix->LabelNbTout}};
        for (const auto& [radio, nombre] : lignes) {
            // The caption is taken to start 18 pixels from the radio button's left edge. With the
            // button at x 8 and a caption 60 pixels wide, the caption ends at 86: the count must
            // start at 86 or further, and the button be at least 78 wide. Both x values are
            // relative to the parent, so the comparison assumes that button and label share one.
            const int finLibelle = radio->x() + 18 + radio->fontMetrics().horizontalAdvance(radio->Caption());
            EXPECT_GE(nombre->x(), finLibelle) << radio->Caption().toStdString() << " " << nombre->text().toStdString();
            EXPECT_GE(radio->width(), 18 + radio->fontMetrics().horizontalAdvance(radio->Caption()))
                << radio->Caption().toStdString();
        }
    }
    // The grid dialogs have no such panel, hence no list of handed controls, and their checks end
    // here.
    if (!panneau)
        return;
    // Each control handed to the panel, the dialog's hidden ones aside.
    for (const TSXSkinImprimanteListeDesign::TControleConfie& c : panneau->ControlesConfies()) {
        QWidget* controle = c.Controle.data();
        // isHidden, not !isVisible: a control on a tab that is not current is invisible without
        // having been hidden itself, and it is just the kind that must be checked.
        if (!controle || controle->isHidden())
            continue;
        SCOPED_TRACE(controle->objectName().toStdString());
        // The e-mail settings' tab shows with the e-mail target.
        if (c.Onglet == 4) {
            auto* liste = dynamic_cast<TSXSkinImprimanteListe*>(panneau);
            // With no e-mail target to choose, that tab cannot be brought up, so the control is
            // skipped instead of being counted as a failure.
            if (!liste || !liste->GetCibleMail())
                continue;
            Cliquer(*liste->RBSortieEmail);
        }
        // A tab number of zero or more names the page that holds the control; a negative one marks
        // a control placed outside the tabs, which must show whatever tab is current.
        if (c.Onglet >= 0) {
            CliquerOnglet(*panneau, c.Onglet);
            EXPECT_TRUE(controle->isVisible()) << "its tab current, the control shows";
            EXPECT_GT(controle->height(), 0);
        } else {
            EXPECT_TRUE(controle->isVisible());
            EXPECT_GT(controle->height(), 0);
            // Its insertion panel as high as it needs: what it shows is within it.
            for (QObject* o : controle->children()) {
                // Direct children are enough, since their geometry is in the control's own
                // coordinates. Child windows are left out because theirs is not.
                if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden() && !w->isWindow()) {
                    // QRect::bottom is y + height - 1, the last row covered. In a panel 100 high,
                    // a child at y 80 and 20 high ends on row 99 and passes; at 21 high it ends on
                    // row 100 and fails.
                    EXPECT_LE(w->geometry().bottom(), controle->height() - 1) << w->objectName().toStdString();
                }
            }
        }
    }
    if (panneau->PageControlePpy->isTabVisible(0))
        CliquerOnglet(*panneau, 0);
}

} // namespace

// The handler given to the pilot does the checking while the dialog is up, then closes it without
// printing. The classes seen are gathered in a set that outlives the program's run, and compared
// afterwards with the list of dialogs that must have opened.
TEST(PanneauxImpressionBaseOuverte, ChaqueDialogueDuCatalogueMontreCeQuIlConfieASonPanneau)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    test::InstallerCatalogueImpressionListe(programme);
    std::set<QString> ouverts;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        IPtr<IDefinitionImpressionOV> catalogue = programme.Application->Catalogue();
        // This ASSERT leaves the lambda, not the test. The set of opened dialogs then stays empty
        // and the expectations at the end fail as well.
        ASSERT_TRUE(catalogue);
        std::set<QString> vues;
        for (const TEntreeCatalogueImpression& e : EntreesCatalogueImpression()) {
            QStringList identifiants;
            // The identifier is a view and need not end with a null character, so its length is
            // passed along.
            for (std::u16string_view id : e.Identifiants)
                identifiants << QString::fromUtf16(id.data(), qsizetype(id.size()));
            const QString cle = identifiants.join(u'.');
            // Each display's dialog once (the timetable's publication differs by its identifier).
            if (!vues.insert(cle).second)
                continue;
            (void)AfficherEntree(identifiants);
            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(60000);
            // The handler is registered before the print call, as it must be ready when the box
            // comes up. It closes whatever box it gets, but a plain message box is neither checked
            // nor counted as an opened dialog.
            pilote.Puis([&](QWidget& ABoite) {
                if (dynamic_cast<TSXSkinFormImpression*>(&ABoite)) {
                    ouverts.insert(QString::fromLatin1(e.ClasseFiche));
                    VerifierDialogue(cle, ABoite);
                }
                ABoite.close();
            });
            (void)catalogue->Imprimer(identifiants, nullptr);
        }
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    // The dialogs whose options were out of reach, among those the school base opens.
    for (const char* classe :
         {"TFicheImpDebutCours", "TFicheImpDiplomeDomaineDePresence", "TFicheImpEleveDomaineDePresence",
          "TFicheImpEnseignantDomaineDePresence", "TFicheImpEtatsParticuliers", "TFicheImpOccupationMatiere",
          "TFicheImpProgramme", "TFicheImpModule", "TFicheImpGroupeParties", "TFicheImpDiplomeLiens", "TFicheImpDiplomeEleve",
          "TFicheImpGroupeEleve", "TFicheImpDiplomeCursus", "TFicheImpCursus", "TFicheImpEleveListe", "TFicheImpressionEmploi"})
        EXPECT_TRUE(ouverts.contains(QString::fromLatin1(classe))) << classe << " opened on the school base";
}

// The choices are made and printed inside the program's run; the PDF files are read back once it
// has ended. The flag set by the handler tells a dialog that never opened from a print that gave
// no file.
TEST(PanneauxImpressionBaseOuverte, CalendrierDesJoursDePresenceChoisiAuClic)
{
    // Declared before the program, the folder is destroyed after it, so it is there for as long as
    // the program may write to it.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    bool vue = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // At least one class must exist in the base, or printing everything would have nothing to
        // print.
        ASSERT_FALSE(test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Classe).isEmpty());
        (void)test::AfficherListeProgrammeEssai<IAffichageListe>(QStringLiteral("ETATS.CLASSES.PRESENCE"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        pilote.Puis([&](QWidget& ABoite) {
            QPointer<TFicheImpDiplomeDomaineDePresence> fiche = dynamic_cast<TFicheImpDiplomeDomaineDePresence*>(&ABoite);
            vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
            Cliquer(*fiche->RBCalendrier);
            EXPECT_TRUE(fiche->RBCalendrier->Checked());
            // The calendar's layout is in the Options tab.
            CliquerOnglet(panneau, 2);
            // isVisible depends on the current tab, which is why the Options tab is clicked first.
            EXPECT_TRUE(fiche->GroupBoxContenuDetaille->isVisible());
            Cliquer(*panneau.ChkBoxTout);
            ChoisirPdf(panneau, dossier.path());
            // The click on the print button is put off until the event loop runs again, so the
            // handler has returned before printing starts. The dialog is the timer's context: if
            // it is destroyed first, the click is dropped.
            QTimer::singleShot(0, fiche, [fiche] { Cliquer(*fiche->QRVCLImprimante1->BoutonPrint); });
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(vue) << programme.Messages.join(u'|').toStdString();
    const QStringList fichiers = Pdfs(dossier.path());
    // Without this check an empty folder would let the loop below pass with nothing read.
    ASSERT_FALSE(fichiers.isEmpty()) << programme.Messages.join(u'|').toStdString();
    for (const QString& f : fichiers)
        EXPECT_TRUE(test::TexteDuPdf(f).contains(QStringLiteral("Calendrier des jours de présence"))) << f.toStdString();
}

// The same selection is printed twice, with the box as the single difference between the two runs,
// and the page counts are compared at the end.
TEST(PanneauxImpressionBaseOuverte, DebutsDesCoursUneRessourceParPageAuClic)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    test::InstallerCatalogueImpressionListe(programme);
    constexpr uint32_t KEnseignants = 3;
    // Pages printed for the selected teachers, with the box "one teacher a page" ticked or not.
    struct TTirage
    {
        // Both counts start at zero and stay there when the dialog does not open; the number of
        // pages also stays at zero unless exactly one PDF was written.
        int32_t Pages = 0;
        uint32_t Ressources = 0;
    };
    // This lambda returns a value, and the ASSERT macros need a void function; hence EXPECT and
    // ADD_FAILURE here, with explicit tests before anything that would need the check to hold.
    const auto imprimer = [&programme](bool AUneParPage) {
        TTirage t;
        // A new folder for each call keeps the two prints apart, so that one file is the expected
        // number both times.
        QTemporaryDir dossier;
        EXPECT_TRUE(dossier.isValid());
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        pilote.Puis([&](QWidget& ABoite) {
            QPointer<TFicheImpDebutCours> fiche = dynamic_cast<TFicheImpDebutCours*>(&ABoite);
            if (!fiche) {
                ADD_FAILURE() << "the course-start dialog opens";
                ABoite.close();
                return;
            }
            TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
            // The number of teachers the dialog counts for the "selection" choice is kept, so the
            // test can later tell a wrong selection from a wrong layout.
            t.Ressources = fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impSelection).Total();
            CliquerOnglet(panneau, 0);
            // A click toggles the box, so it is given only when the state differs from the one
            // wanted; the box may open either ticked or not.
            if (fiche->CheckBoxUneRessourceParPage->Checked() != AUneParPage)
                Cliquer(*fiche->CheckBoxUneRessourceParPage);
            EXPECT_EQ(fiche->CheckBoxUneRessourceParPage->Checked(), AUneParPage);
            Cliquer(*panneau.ChkBoxSelection);
            ChoisirPdf(panneau, dossier.path());
            QTimer::singleShot(0, fiche, [fiche] { Cliquer(*fiche->QRVCLImprimante1->BoutonPrint); });
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        const QStringList fichiers = Pdfs(dossier.path());
        EXPECT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
        if (fichiers.size() == 1)
            t.Pages = test::NombrePagesPdf(fichiers.first());
        return t;
    };
    TTirage parPage, suivies;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // Three named teachers selected in the teachers' list.
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        TypeInfosListe& professeurs = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        // The selection belongs to the program's shared lists, not to this test, so it is copied
        // here and put back after the two prints.
        const TEMPLATE_ENSEMBLE<uint32_t> avant = professeurs.Selection;
        professeurs.Selection.Vider();
        {
            // The inner block commits and releases the transaction before the display is changed
            // and the dialog opened.
            IPtr<ITransactionBase> transaction = ANet.CreerTransaction(false);
            for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
                const TypeRessource r = ABase.XiRessource()->Get(n);
                if (r.Genre != TypeGenreRessource::Professeur || r.Nom.isEmpty())
                    continue;
                (void)professeurs.Selection.Ajouter(test::RelierRessourcesImpression(ABase, n, n));
                // The selection's own count is tested, not the number of turns, so it stops at
                // three held entries. A base with fewer named teachers leaves a smaller selection,
                // which the check on the resource count reports.
                if (uint32_t(professeurs.Selection.Count()) == KEnseignants)
                    break;
            }
            transaction->Commit();
        }
        (void)test::AfficherListeProgrammeEssai<QWidget>(QStringLiteral("ETATS.PROFESSEURS.DEBUTCOURS"));
        parPage = imprimer(true);
        suivies = imprimer(false);
        professeurs.Selection = avant;
    });
    ASSERT_TRUE(programme.BaseOuverte);
    // The page counts mean something only for the three teachers intended, so this comes first.
    // Three pages are then expected with the box ticked, and fewer than three without it.
    ASSERT_EQ(parPage.Ressources, KEnseignants);
    EXPECT_EQ(parPage.Pages, int32_t(KEnseignants)) << "one page a teacher";
    EXPECT_LT(suivies.Pages, parPage.Pages) << "without the box the teachers follow each other";
}

namespace {

// Placed courses of the base with a teacher, until two teachers of distinct names are found.
std::vector<uint32_t> CoursDeDeuxEnseignants(TBaseXiOV& ABase, QStringList& AProfesseurs, std::vector<uint32_t>& ANumeros)
{
    // The three lists grow together: the course, the name and the number at one index concern the
    // same teacher. The caller must pass the two output lists empty, and check the size, since
    // fewer than two may be found.
    std::vector<uint32_t> r;
    const uint32_t placesSemaine = ABase.ParametresTemps()->PlacesParSemaine();
    for (const uint32_t n : ABase.XiCours()->NumerosArticles()) {
        const TypeCours c = ABase.XiCours()->Get(n);
        // A course must be placed and end before the week's last place. With 100 places, one at 95
        // lasting 4 gives 99 and is kept; one at 96 lasting 4 gives 100 and is passed over.
        if ((c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose) || c.Place + c.Duree >= placesSemaine)
            continue;
        const std::vector<uint32_t> profs =
            ABase.RequetesCours()->ListeRessourcesDeCoursNumero(n, c.DomainePotentiel, {TypeGenreRessource::Professeur});
        // With a single teacher per course, unticking one teacher does not touch the other's
        // course.
        if (profs.size() != 1)
            continue;
        const QString nom = ABase.XiRessource()->Get(profs.front()).Nom;
        // Very short names could turn up inside other words of the PDF's text. The second
        // condition skips a teacher already taken, met again through another course.
        if (nom.size() < 4 || AProfesseurs.contains(nom))
            continue;
        // Neither name inside the other: the PDF tells them apart.
        bool distinct = true;
        // With "Roche" unticked and "Rochelle" still printed, a search for "Roche" would find it
        // all the same; such pairs are refused in both directions.
        for (const QString& p : AProfesseurs)
            distinct = distinct && !p.contains(nom) && !nom.contains(p);
        if (!distinct)
            continue;
        r.push_back(n);
        AProfesseurs << nom;
        ANumeros.push_back(profs.front());
        if (r.size() == 2)
            break;
    }
    return r;
}

} // namespace

// Two courses with a teacher each are selected, the second teacher is unticked in the dialog, and
// the PDF must hold the first name without the second.
TEST(PanneauxImpressionBaseOuverte, UnEnseignantDecocheNEstPlusDansLAvisDAbsence)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ecole));
    test::InstallerCatalogueImpressionListe(programme);
    QStringList professeurs;
    std::vector<uint32_t> numeros;
    bool vue = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const std::vector<uint32_t> cours = CoursDeDeuxEnseignants(ABase, professeurs, numeros);
        // This stands before the selection is touched, so leaving the lambda here leaves nothing
        // to restore.
        ASSERT_EQ(cours.size(), 2u) << "the school base has placed courses of two teachers";
        DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
        auto& selection = InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection;
        const auto avant = selection;
        selection.Vider();
        for (const uint32_t n : cours)
            selection.Ajouter(n);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        pilote.Puis([&](QWidget& ABoite) {
            QPointer<TFicheImpEtatsParticuliers> fiche = dynamic_cast<TFicheImpEtatsParticuliers*>(&ABoite);
            vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
            Cliquer(*fiche->RBEtats[size_t(TypeEtatAImprimer::AbsenceEnseignant)]);
            // The teachers are in the Options tab; the user scrolls to the second and unticks him.
            CliquerOnglet(panneau, 2);
            EXPECT_TRUE(fiche->GroupBoxDefinitionAbsence->isVisible());
            // Each teacher's box is named after his number: for number 12 the name searched is
            // "CaseProf12". Index 1 is the second teacher found, the one whose name must be
            // missing from the PDF.
            auto* absent = fiche->findChild<QWidget*>(QStringLiteral("CaseProf%1").arg(numeros[1]));
            ASSERT_NE(absent, nullptr);
            if (auto* defilement = fiche->findChild<QScrollArea*>(QStringLiteral("DefilementProf")))
                defilement->ensureWidgetVisible(absent);
            QApplication::processEvents();
            Cliquer(*absent);
            // The click toggles, so this also shows that the box was ticked when the dialog
            // opened. The cast to a reference throws if the widget found is not such a check box.
            EXPECT_FALSE(dynamic_cast<TSXSkinCheckBox&>(*absent).Checked());
            CliquerOnglet(panneau, 0);
            ChoisirPdf(panneau, dossier.path());
            QTimer::singleShot(0, fiche, [fiche] { Cliquer(*fiche->QRVCLImprimante1->BoutonPrint); });
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImprimerSpClick);
        selection = avant;
    });
    ASSERT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(vue) << programme.Messages.join(u'|').toStdString();
    const QStringList fichiers = Pdfs(dossier.path());
    // Exactly one file is required, as the text of the first alone is read.
    ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(fichiers.first());
    // Finding the first teacher shows that the text was really extracted; without it, the second
    // name's absence would also hold for an empty page.
    EXPECT_TRUE(texte.contains(professeurs[0])) << texte.toStdString();
    EXPECT_FALSE(texte.contains(professeurs[1])) << "the teacher unticked is not printed\n" << texte.toStdString();
}
