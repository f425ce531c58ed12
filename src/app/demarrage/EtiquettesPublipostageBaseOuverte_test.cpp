// The label command of a list on a base the program opened (a copy of the reference base and the
// base of school size), a print server on the loopback: with teachers selected in the
// teachers' list, the main window's label button opens the label print dialog on the run's
// recipients (the direct printing mode, its printer shown), and "Imprimer" prints one label a
// teacher on the queue, each teacher's name read back from the printed file.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "app/testing/RangListeProfesseursEssai.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/ressources/Ressource.h"
#include "platform/testing/TexteDuPdf.h"
#include "screens/impression/etiquettes/FicheImpressionEtiquette.h"
#include "screens/messagerie/email/FrameChoixDestinataires.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "printing/testing/ServeurCupsEssai.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Both tests change the list selections and the current list kind, which belong to the process and
// not to the program object. The fixture puts them back.
class EtiquettesPublipostageBaseOuverte : public ::testing::Test
{
protected:
    // Runs after a fatal assertion too, so a test that stops early leaves no selection to the next
    // one.
    void TearDown() override
    {
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

TEST_F(EtiquettesPublipostageBaseOuverte, LeBoutonEtiquettesImprimeUneEtiquetteParEnseignantSelectionne)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school-size base");
        // Each pass has its own print server and program, so a file printed from the first base
        // can't be counted for the second.
        test::TServeurCupsEssai cups;
        ASSERT_TRUE(cups.Demarrer()) << cups.Erreur().toStdString();
        test::TProgrammeSurBaseEssai programme(mrYes);
        test::InstallerCatalogueImpressionListe(programme);
        ASSERT_TRUE(programme.Preparer(source));
        QStringList noms;
        bool montre = false, directe = false;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            (void)test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
            ASSERT_NE(test::MontrerAdresseProgrammeEssai(programme.Application->EcranPrincipal(),
                                                         QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")),
                      nullptr);
            auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
            ASSERT_NE(liste, nullptr);
            // The menu command carries no list of its own, so the current list kind is set here,
            // before the command runs.
            DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
            // Up to two teachers with a name, selected in the list: the first clicked, the second
            // added with Ctrl held.
            for (const uint32_t n : ABase.XiRessource()->NumerosArticles()) {
                const TypeRessource r = ABase.XiRessource()->Get(n);
                // The rank counts from 1, and 0 means that the list does not show this teacher.
                const uint32_t rang = test::RangDuProfesseurEssai(*liste->TableAffichage(), n);
                // Skips other kinds of resource, blank names, which could not be looked for in the
                // print, teachers without a row, and everything once two are taken.
                if (r.Genre != TypeGenreRessource::Professeur || r.Nom.trimmed().isEmpty() || rang == 0 || noms.size() >= 2)
                    continue;
                // A plain click starts the selection. The next teacher needs Ctrl, as another
                // plain click would replace the first one.
                if (noms.isEmpty()) {
                    test::CliquerLigne(*liste->Liste(), rang);
                } else if (test::AmenerLigneEnVue(*liste->Liste(), rang)) {
                    TOzMStringList& grille = *liste->Liste()->Liste();
                    // The row adds the fixed rows to the rank and takes off 1: with one fixed row,
                    // rank 3 gives row 1 + 3 - 1 = 3. LeftCol keeps the click in a column that is
                    // in view.
                    QTest::mouseClick(grille.viewport(), Qt::LeftButton, Qt::ControlModifier,
                                      grille.CellRect(grille.LeftCol(), grille.FixedRows() + int32_t(rang) - 1).center());
                    QApplication::processEvents();
                }
                // Added even if the row could not be brought into view. The count check below then
                // fails, with one selected element against two names.
                noms << r.Nom.trimmed();
            }
            ASSERT_FALSE(noms.isEmpty()) << "the list shows a named teacher";
            ASSERT_EQ(int(SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.Count()), int(noms.size()));

            test::TPiloteBoites pilote;
            pilote.DefinirDelaiEchap(60000);
            // Queued before the command, because the handler acts while the dialog is open.
            // Without direct printing it cancels, so the dialog closes and the assertion on
            // directe reports the failure.
            pilote.PuisBoite<TFicheImpressionEtiquette>([&](TFicheImpressionEtiquette& AFiche) {
                montre = AFiche.isVisible();
                directe = AFiche.AvecImpressionDirecte();
                test::CliquerBouton(directe ? *AFiche.ButtonValider : *AFiche.ButtonAnnuler);
            });
            // Drops the messages of the opening and the selection, so the texts quoted by the
            // assertions come from the label command.
            programme.Messages.clear();
            programme.Application->FicheMenus()->Executer(TypeCommandeMenu::BtnEtiquetteClick);
        });
        const std::string messages = programme.Messages.join(u'|').toStdString();
        ASSERT_TRUE(programme.BaseOuverte) << messages;
        ASSERT_TRUE(montre) << "the label button opens the label print dialog: " << messages;
        ASSERT_TRUE(directe) << "the dialog has the run's recipients as its data";
        // One file is expected even for two teachers: their labels share a single print job.
        const QStringList fichiers = cups.AttendreFichiers(1);
        ASSERT_EQ(fichiers.size(), 1) << cups.Journal().toStdString() << messages;
        const QString texte = test::TexteDuPdf(fichiers[0]);
        // Case is ignored, so a name printed in capitals still matches.
        for (const QString& nom : noms)
            EXPECT_TRUE(texte.contains(nom, Qt::CaseInsensitive)) << nom.toStdString() << " in " << texte.toStdString();
    }
}

// With nothing selected in the teachers' list, the dialog offers the run's choice of recipients;
// "Tout" clicked there prints one label per teacher the list holds, each name read back.
TEST_F(EtiquettesPublipostageBaseOuverte, SansSelectionToutImprimeUneEtiquetteParEnseignantExtrait)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TServeurCupsEssai cups;
    ASSERT_TRUE(cups.Demarrer()) << cups.Erreur().toStdString();
    test::TProgrammeSurBaseEssai programme(mrYes);
    test::InstallerCatalogueImpressionListe(programme);
    ASSERT_TRUE(programme.Preparer(ecole));
    QStringList noms;
    bool cadre = false, selectionInactive = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        // These names are the expected content of the print, taken from the base before any dialog
        // opens.
        noms = test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
        ASSERT_NE(test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE")),
                  nullptr);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
        // Done after the list is shown and before the command, so that a line selected by the
        // display does not count. Both the set and the single selected element are cleared.
        infos.Selection.Vider();
        infos.NoElementSelectionne = 0;
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        pilote.PuisBoite<TFicheImpressionEtiquette>([&](TFicheImpressionEtiquette& AFiche) {
            // The panel can be null or of another type; in both cases choix is null and cadre
            // stays false.
            auto* choix = AFiche.PanelDestinataires ? dynamic_cast<TFrameChoixDestinataires*>(AFiche.PanelDestinataires) : nullptr;
            cadre = choix && choix->isVisible();
            // Cancels and leaves, so that the command can end and the assertion on cadre reports
            // the failure.
            if (!cadre) {
                test::CliquerBouton(*AFiche.ButtonAnnuler);
                return;
            }
            // Read before "Tout" is clicked, to record the choice as the dialog first offers it.
            selectionInactive = !choix->RadioButtonSelection->isEnabled();
            test::CliquerCase(*choix->RadioButtonTout);
            test::CliquerBouton(*AFiche.ButtonValider);
            // If validation leaves the dialog open, it is cancelled so that the command can
            // return. The file count then tells that nothing was printed.
            if (AFiche.isVisible())
                test::CliquerBouton(*AFiche.ButtonAnnuler);
        });
        programme.Messages.clear();
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::BtnEtiquetteClick);
    });
    const std::string messages = programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(programme.BaseOuverte) << messages;
    ASSERT_TRUE(cadre) << "the dialog shows the choice of recipients: " << messages;
    EXPECT_TRUE(selectionInactive) << "nothing selected, nobody to take from the selection";
    // With no names the loop at the end would check nothing and the test would pass.
    ASSERT_FALSE(noms.isEmpty());
    const QStringList fichiers = cups.AttendreFichiers(1);
    ASSERT_EQ(fichiers.size(), 1) << cups.Journal().toStdString() << messages;
    const QString texte = test::TexteDuPdf(fichiers[0]);
    // Each teacher's name on as many labels as teachers bear it.
    std::map<QString, int> attendus;
    // Two teachers named Petit and one named Roy give PETIT 2 and ROY 1. Names are trimmed and put
    // in capitals, as the text read back is.
    for (const QString& nom : noms)
        ++attendus[nom.trimmed().toUpper()];
    const QString lu = texte.toUpper();
    // At least, not exactly, because a name can be found inside a longer one: with PETIT and
    // PETITJEAN, PETIT is counted twice for one expected label.
    for (const auto& [nom, nombre] : attendus)
        EXPECT_GE(lu.count(nom), nombre) << nom.toStdString();
}

} // namespace
