// The automatic iCalendar export dialog, offscreen on its real controls over a recording world:
// a fixed-hour record shown and validated as the closing one, the enabling rules of the
// activation, "Tester" on an inactive kind, the close button writing nothing, a refusing service
// told once with its reason while the dialog keeps what was entered, the settings of the key
// written at validation, and the picture of the dialog.

#include "screens/impression/ical/FicheExportAutomatiqueICAL.h"

#include "screens/impression/ical/FrameGenreDonnees.h"
#include "screens/impression/ical/Module.h"
#include "screens/impression/ical/MondeExportICALEssai.h"
#include "screens/impression/ical/PanneauContenuICAL.h"
#include "screens/impression/ical/testing/ImageFicheICALEssai.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "printing/options/OptionsCible.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using G = TypeGenreRessourceGrilleImp;
using F = TypeFrequenceImportExport;

// Monde is declared before FFiche so that it is destroyed after it: the dialog holds a reference
// to the world for its whole life. Monde holds the parameter records and print settings the dialog
// reads, and records what the dialog sends back. Messages collects what the user would have been
// told.
class FicheExportAutomatiqueICALEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_screens_impression_ical(); }

    // The key does two jobs here: it picks the settings tree in the world and it tells the dialog
    // its kind, so the two cannot disagree. Init comes before show(), because preparing the dialog
    // needs that key and tree. The dialog is shown with show() rather than Afficher(), so that
    // control returns to the test, which can then click.
    TFicheExportAutomatiqueICAL& Ouvrir(const QString& ACle = QStringLiteral("ImpEnseignantAutoIcal"))
    {
        FFiche = FairePossede<TFicheExportAutomatiqueICAL>(Monde);
        FFiche->Init({QStringLiteral("PROFESSEURS"), QStringLiteral("EXPORTAUTOMATIQUEICAL")}, &Monde.Arbre(ACle),
                     nullptr, ACle);
        FFiche->show();
        QApplication::processEvents();
        return *FFiche;
    }

    // A stored record with the four values the tests vary. The hour and the interval are filled in
    // although the dialog offers neither, so that a test can check that a validation leaves a
    // value it does not show alone.
    static TParametresExportAutoICAL Record(bool AActif, F AFrequence, bool AUID, bool ACle)
    {
        TParametresExportAutoICAL p;
        p.Repertoire = QStringLiteral("/partage/ical/auto/");
        p.NomFichier = QStringLiteral("garde");
        p.Actif = AActif;
        p.Frequence = AFrequence;
        p.Heure = 0.75;
        p.Intervalle = 6;
        p.NomFichierAvecUID = AUID;
        p.NomFichierAvecCleUnique = ACle;
        return p;
    }

    test::TMondeExportICALEssai Monde;
    test::TEnregistreurMessages Messages;
    Possede<TFicheExportAutomatiqueICAL> FFiche;
};

} // namespace

TEST_F(FicheExportAutomatiqueICALEssai, HeureFixeMontreeEtValideeCommeFermeture)
{
    Monde.Parametres[G::ProfesseurImp] = Record(true, F::FE_HeureFixe, true, false);
    TFicheExportAutomatiqueICAL& fiche = Ouvrir();
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Export automatique au format iCal"));
    EXPECT_TRUE(fiche.CBActiver->Checked());
    EXPECT_TRUE(fiche.RBFermeture->Checked());
    EXPECT_FALSE(fiche.RBEnregistrement->Checked());
    EXPECT_EQ(fiche.EditChemin->text(), QStringLiteral("/partage/ical/auto/"));
    test::CliquerBouton(*fiche.BtnValider);
    // Stops the test here if nothing was recorded, since front() below needs an element.
    ASSERT_EQ(Monde.Enregistrements.size(), 1u);
    const auto& [genre, p] = Monde.Enregistrements.front();
    EXPECT_EQ(genre, G::ProfesseurImp);
    EXPECT_EQ(p.Frequence, F::FE_Fermeture);
    // The number is checked as well as the name, so that reordering the enumeration is noticed.
    EXPECT_EQ(int(p.Frequence), 0);
    // Record() sets no extension, yet the record that reaches the service has to carry one.
    EXPECT_EQ(p.Extension, QStringLiteral(".ics"));
    EXPECT_EQ(p.NomFichier, QStringLiteral("garde")) << "the file name is kept as stored";
    // Only the frequency moves from fixed hour to closing; the stored hour goes through validation
    // unchanged.
    EXPECT_EQ(double(p.Heure), 0.75);
    EXPECT_TRUE(p.NomFichierAvecUID);
    EXPECT_FALSE(p.NomFichierAvecCleUnique);
    EXPECT_FALSE(fiche.isVisible());
    EXPECT_TRUE(Messages.Messages.isEmpty());
    // The record alone is not enough: validation also has to write the settings of the key, and
    // the course filter shows that it did.
    EXPECT_TRUE(Monde.Arbre(QStringLiteral("ImpEnseignantAutoIcal")).ProprieteExiste(QStringLiteral("FiltreCours")));
}

TEST_F(FicheExportAutomatiqueICALEssai, ActivationEtNomsDeFichiers)
{
    // Neither name box is set in this record, which is the case the rule of one checked box has to
    // repair when the dialog opens.
    Monde.Parametres[G::SalleImp] = Record(false, F::FE_Enregistrement, false, false);
    TFicheExportAutomatiqueICAL& fiche = Ouvrir(QStringLiteral("ImpSalleAutoIcal"));
    EXPECT_EQ(fiche.GenreImp(), G::SalleImp);
    EXPECT_FALSE(fiche.CBActiver->Checked());
    EXPECT_TRUE(fiche.RBEnregistrement->Checked());
    // The list type is spelled out because the controls are of different classes and need a common
    // pointer type.
    for (QWidget* controle : std::initializer_list<QWidget*>{fiche.RBFermeture, fiche.RBEnregistrement,
                                                             fiche.CBNomFichierAvecUID, fiche.CBNomFichierAvecCleUnique})
        EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
    EXPECT_TRUE(fiche.CBNomFichierAvecCleUnique->Checked());
    EXPECT_FALSE(fiche.Contenu()->Rendu().Salle.Actif);

    // From here the boxes go through these states: only the unique key checked at first, then
    // both, then only the UID. Unchecking the UID would leave none, so the unique key comes back
    // by itself.
    test::CliquerCase(*fiche.CBActiver);
    EXPECT_TRUE(fiche.RBFermeture->isEnabled());
    EXPECT_TRUE(fiche.CBNomFichierAvecUID->isEnabled());
    test::CliquerCase(*fiche.CBNomFichierAvecUID);
    test::CliquerCase(*fiche.CBNomFichierAvecCleUnique);
    EXPECT_FALSE(fiche.CBNomFichierAvecCleUnique->Checked());
    test::CliquerCase(*fiche.CBNomFichierAvecUID);
    EXPECT_TRUE(fiche.CBNomFichierAvecCleUnique->Checked()) << "one name box stays checked";
}

TEST_F(FicheExportAutomatiqueICALEssai, TesterUnGenreInactifEtFermerSansRienEcrire)
{
    Monde.Parametres[G::ProfesseurImp] = Record(false, F::FE_Fermeture, false, true);
    TFicheExportAutomatiqueICAL& fiche = Ouvrir();
    test::CliquerBouton(*fiche.BtnTester);
    EXPECT_EQ(Monde.Tests, std::vector<G>{G::ProfesseurImp});
    ASSERT_EQ(Monde.Enregistrements.size(), 1u) << "the record is written before the trial";
    // The trial ran on a record that is still inactive: testing neither needs the activation nor
    // turns it on.
    EXPECT_FALSE(Monde.Enregistrements.front().second.Actif);
    EXPECT_TRUE(fiche.isVisible());

    // The close button: the base's record stays as it was.
    Monde.Enregistrements.clear();
    // An edit left pending on purpose: without it, closing would have nothing to discard and the
    // checks below would prove nothing.
    test::CliquerCase(*fiche.CBActiver);
    test::CliquerBouton(*fiche.BtnFermer);
    EXPECT_TRUE(Monde.Enregistrements.empty());
    EXPECT_FALSE(Monde.Parametres[G::ProfesseurImp].Actif);
    EXPECT_FALSE(fiche.isVisible());
}

TEST_F(FicheExportAutomatiqueICALEssai, RefusDuServiceDitUneFoisEtSaisieGardee)
{
    Monde.Parametres[G::ClasseImp] = Record(false, F::FE_Fermeture, false, true);
    // While this reason is set the world's service refuses the record, and the dialog has to show
    // this very text.
    Monde.RefusService = QStringLiteral("Le dossier n'est pas autorisé.");
    Monde.RepertoireAutoChoisi = QStringLiteral("/partage/promotions");
    TFicheExportAutomatiqueICAL& fiche = Ouvrir(QStringLiteral("ImpDiplomeAutoIcal"));
    test::CliquerCase(*fiche.CBActiver);
    test::CliquerCase(*fiche.RBEnregistrement);
    test::CliquerBouton(*fiche.BtnParcourir);
    // The folder was chosen without a final slash; the box shows it with one,
    // "/partage/promotions" becoming "/partage/promotions/".
    EXPECT_EQ(fiche.EditChemin->text(), QStringLiteral("/partage/promotions/"));
    test::CliquerBouton(*fiche.BtnValider);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Le dossier n'est pas autorisé."));
    EXPECT_EQ(Messages.Messages[0].Titre, QStringLiteral("Export automatique non enregistré"));
    EXPECT_TRUE(fiche.isVisible()) << "the dialog comes back";
    EXPECT_TRUE(fiche.CBActiver->Checked());
    EXPECT_TRUE(fiche.RBEnregistrement->Checked());
    EXPECT_EQ(fiche.EditChemin->text(), QStringLiteral("/partage/promotions/"));
    EXPECT_FALSE(fiche.DeroulementOK());
    // Nothing tried on a record the base does not hold.
    test::CliquerBouton(*fiche.BtnTester);
    // The second refusal stops the trial before it starts and is told in its turn, hence two
    // messages in all after two attempts.
    EXPECT_TRUE(Monde.Tests.empty());
    EXPECT_EQ(Messages.Messages.size(), 2);
    // Accepted at last.
    Monde.RefusService.clear();
    test::CliquerBouton(*fiche.BtnValider);
    // One entry after three attempts: the two refused ones left none. The values checked next were
    // entered before the first refusal and never typed again.
    ASSERT_EQ(Monde.Enregistrements.size(), 1u);
    EXPECT_EQ(Monde.Enregistrements.front().second.Frequence, F::FE_Enregistrement);
    EXPECT_TRUE(Monde.Enregistrements.front().second.Actif);
    EXPECT_FALSE(fiche.isVisible());
}

TEST_F(FicheExportAutomatiqueICALEssai, Image)
{
    // An active record with the second frequency and both name boxes checked, so that the picture
    // shows these controls enabled. It is stored before the comparison, which needs it when the
    // dialog is prepared.
    Monde.Parametres[G::ProfesseurImp] = Record(true, F::FE_Enregistrement, true, true);
    test::ComparerImageFicheICAL<TFicheExportAutomatiqueICAL>(
        Monde, QStringLiteral("TFicheExportAutomatiqueICAL"),
        {QStringLiteral("PROFESSEURS"), QStringLiteral("EXPORTAUTOMATIQUEICAL")}, QStringLiteral("ImpEnseignantAutoIcal"),
        QStringLiteral("fiche_export_automatique_ical"));
}
