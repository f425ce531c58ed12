// The occupation print dialog on its real controls over the small printed-grids base: what each
// genre shows at first, the grid and the per-week planning modes, the suspended ruler announced,
// a repeated grid printed and the options put back, and the rooms' occupation written to PDF and
// read back.

#include "screens/impression/occupation/FicheImpressionOccupation.h"

#include "screens/impression/plannings/testing/FicheGrilleEssai.h"
#include "screens/impression/plannings/testing/MessagesRetenusEssai.h"
#include "screens/impression/plannings/testing/MondeImpressionEmploiEssai.h"
#include "screens/impression/plannings/testing/TextesFrancaisEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/ImprimableOccupation.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/RapportOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;
using TC = TypeCibleRapport;

// Each test gets its own world, user settings and property store. The tests drive the real dialog
// through its controls, then read its public options, so nothing passes from one test to the next.
class FicheImpressionOccupationEssai : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no dialog is laid out or printed
    // without the test fonts.
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    }

    // Opens a dialog on the fixture's shared world, user settings and property store. Whatever
    // decides the first state, such as the genre, the weeks or the way unavailabilities are
    // entered, must therefore be set before this call. The dialog stays owned by Fiche, so a test
    // can still read its options after a printout has closed it.
    TFicheImpressionOccupation& Ouvrir(const QString& AOnglet = QStringLiteral("PROFESSEURS"),
                                       const QString& ACle = QStringLiteral("ImpEnseignantIndisponibilite"))
    {
        Fiche = FairePossede<TFicheImpressionOccupation>(Monde, *Monde.FBase.Base, &Parametres);
        return test::MontrerFiche(*Fiche, {AOnglet, QStringLiteral("GRILLEINDISPONG")}, Reglages, ACle);
    }
    void Fermer() { test::FermerFiche(Fiche); }
    // The entry is looked up by the number it carries, not by its text or position. A number that
    // is not in the list gives index -1, so pass only numbers the current mode offers: 5, for
    // example, is absent in grid mode.
    void ChoisirNombre(int32_t ANombre)
    {
        QComboBox& combo = *Fiche->ComboBoxNombreGrilleParPage;
        test::ChoisirDansLaListe(combo, combo.findData(ANombre));
    }
    // The texts are taken in list order, so a comparison with them checks the order as well as the
    // contents.
    QStringList Elements() const
    {
        QStringList r;
        for (int i = 0; i < Fiche->ComboBoxNombreGrilleParPage->count(); ++i)
            r << Fiche->ComboBoxNombreGrilleParPage->itemText(i);
        return r;
    }

    test::TMondeImpressionEmploiEssai Monde;
    // Built from the base that Monde owns, so it must stay declared after Monde.
    TParametresUtilisateur Parametres{*Monde.FBase.Base};
    TProprietes Reglages;
    // The information boxes are read here, not shown.
    test::TMessagesRetenus<QStringList> Messages;
    // Declared last so that it is destroyed first: the dialog works on the world, the user
    // settings and the properties above, which have to outlive it.
    Possede<TFicheImpressionOccupation> Fiche;
};

} // namespace

// Rooms open with the occupation alone ticked, while teachers and promotions open with
// unavailabilities and wishes. The titles and the caption of the occupation box follow the genre
// too.
TEST_F(FicheImpressionOccupationEssai, ChaqueGenreCommenceParSesInformations)
{
    struct TCas
    {
        TypeGenreListe Genre;
        QString Onglet;
        bool Indispo, Voeux, Occupation;
        QString Titre, CaseOccupation;
    };
    const TCas cas[] = {
        {TypeGenreListe::GL_Salle, QStringLiteral("SALLES"), false, false, true,
         QStringLiteral("Impression des indisponibilités et occupations des salles"), QStringLiteral("Occupations des salles")},
        {TypeGenreListe::GL_Professeur, QStringLiteral("PROFESSEURS"), true, true, false,
         QStringLiteral("Impression des indisponibilités et occupations des enseignants"),
         QStringLiteral("Occupations des enseignants")},
        {TypeGenreListe::GL_Classe, QStringLiteral("CLASSES"), true, true, false,
         QStringLiteral("Impression des indisponibilités et occupations des promotions"),
         QStringLiteral("Occupations des promotions")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Onglet.toStdString());
        // The genre belongs to the world, not to the arguments of Ouvrir, so it has to change
        // before the next dialog is built.
        Monde.Genre = c.Genre;
        TFicheImpressionOccupation& fiche = Ouvrir(c.Onglet);
        EXPECT_EQ(fiche.Caption(), c.Titre);
        EXPECT_EQ(fiche.CBOccupation->Caption(), c.CaseOccupation);
        EXPECT_EQ(fiche.CheckBoxIndispo->Checked(), c.Indispo);
        EXPECT_EQ(fiche.CheckBoxVoeux->Checked(), c.Voeux);
        EXPECT_EQ(fiche.CBOccupation->Checked(), c.Occupation);
        EXPECT_EQ(fiche.CheckBoxIndispo->Caption(), QStringLiteral("Indisponibilités (--)"));
        EXPECT_EQ(fiche.CheckBoxVoeux->Caption(), QStringLiteral("Vœux (++)"));
        // The printer and PDF alone.
        TFrameImpGrilleCible& cible = *fiche.FrameCible();
        // Visibility is asked relative to the target frame, so the answer does not depend on which
        // tab is in front.
        EXPECT_TRUE(cible.RBCibleImprimante->isVisibleTo(&cible));
        EXPECT_TRUE(cible.RBCiblePDF->isVisibleTo(&cible));
        EXPECT_FALSE(cible.RBCibleICAL->isVisibleTo(&cible));
        EXPECT_FALSE(cible.RBCibleEmail->isVisibleTo(&cible));
        Fermer();
        // All three cases open under the same default key, and closing writes the settings back.
        // Without this emptying, after the close, the teachers would start from the rooms' boxes
        // (false, false, true) instead of their own first state. Emptying before the close would
        // let the settings be written again.
        Reglages.Vider();
    }
}

TEST_F(FicheImpressionOccupationEssai, LeModeGrilleOffreLesNombresDeGrillesQuiSeRepartissent)
{
    TFicheImpressionOccupation& fiche = Ouvrir();
    EXPECT_FALSE(fiche.SurPlanningParSemaine());
    // The list has gaps: 5, 7, 11, 13, 14 and 17 are not offered, and it ends at 18. The planning
    // mode, by contrast, offers a continuous run.
    EXPECT_EQ(Elements(), (QStringList{"1", "2", "3", "4", "6", "8", "9", "10", "12", "15", "16", "18"}));
    EXPECT_TRUE(fiche.RadioButtonGrilleParPeriode->Checked());
    EXPECT_EQ(fiche.LabelNombreParPage->text(), QStringLiteral("Nombre de grilles par page :"));
    // One grid a page: neither repetition nor maximising.
    EXPECT_FALSE(fiche.CheckBoxRepeterMemeGrille->isEnabled());
    EXPECT_FALSE(fiche.CheckBoxMaximiserGrille->isEnabled());
    ChoisirNombre(4);
    // The choice reaches the print options at once, without waiting for the dialog to be closed or
    // the printout to start.
    EXPECT_EQ(fiche.OptionsEmploi().NbGrillesMaxParPage, 4);
    EXPECT_TRUE(fiche.CheckBoxRepeterMemeGrille->isEnabled());
    EXPECT_TRUE(fiche.CheckBoxMaximiserGrille->isEnabled());
    EXPECT_TRUE(fiche.CheckBoxSautPageChaqueRessource->isEnabled());
    test::CocherCase(*fiche.CheckBoxRepeterMemeGrille, true);
    // A repeated grid fills its page: nothing to maximise, no page break to choose.
    EXPECT_FALSE(fiche.CheckBoxMaximiserGrille->isEnabled());
    EXPECT_FALSE(fiche.CheckBoxSautPageChaqueRessource->isEnabled());
    // isHidden reads the control's own flag, so it holds even while the layout tab is not the
    // current one. Maximising lines belongs to the planning mode, repetition to the grid mode.
    EXPECT_TRUE(fiche.CheckBoxMaximiserLigne->isHidden());
    EXPECT_FALSE(fiche.CheckBoxRepeterMemeGrille->isHidden());
}

// The Disposition tab marks the layout chosen with the program's picture "CURSEURVERTICAL"
// (not the placeholder of a missing one), beside the radio button the user clicked.
TEST_F(FicheImpressionOccupationEssai, LaDispositionMarqueLaGrilleChoisieDeSonCurseur)
{
    (void)PrendreGraphiquesAbsents();
    TFicheImpressionOccupation& fiche = Ouvrir();
    // The list of missing pictures was emptied just before the dialog opened, so an entry found
    // here could only come from this opening.
    EXPECT_TRUE(PrendreGraphiquesAbsents().isEmpty());
    ASSERT_NE(fiche.ImageCurseurVertical, nullptr);
    const QPixmap marque = fiche.ImageCurseurVertical->pixmap();
    EXPECT_EQ(marque.size(), QSize(8, 12));
    const QImage image = marque.toImage();
    // Only fully opaque pixels count. The mark has 8 x 12 = 96 pixels, so between 21 and 95 of
    // them must be opaque: an empty picture fails the lower bound, a filled rectangle the upper
    // one.
    int opaques = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaques += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
    EXPECT_GT(opaques, 20) << "the mark is drawn, its background transparent";
    EXPECT_LT(opaques, 8 * 12);
    // isVisible is true only when every parent is shown as well, so the layout tab has to be
    // brought to the front before the mark is checked and the radio button is clicked.
    test::CliquerOnglet(*fiche.PageControl1, fiche.PageControl1->indexOf(fiche.Disposition));
    EXPECT_TRUE(fiche.ImageCurseurVertical->isVisible());
    // The mark sits 4 pixels below the top of the chosen button. The same offset is expected after
    // the other button is clicked, which shows that the mark moved with the choice.
    EXPECT_EQ(fiche.PanelImgCurseurVertical->y(), fiche.RadioButtonGrilleParPeriode->y() + 4);
    QTest::mouseClick(fiche.RadioButtonGrilleParSemaine, Qt::LeftButton, {}, QPoint(6, fiche.RadioButtonGrilleParSemaine->height() / 2));
    ASSERT_TRUE(fiche.RadioButtonGrilleParSemaine->Checked());
    EXPECT_EQ(fiche.PanelImgCurseurVertical->y(), fiche.RadioButtonGrilleParSemaine->y() + 4);
}

// In this mode the number chosen counts week lines in a grid, not grids on a page: it goes to
// NbTranchesParGrille, and the controls that concern grids are hidden.
TEST_F(FicheImpressionOccupationEssai, LeModePlanningCompteLesSemainesEtNeDeplacePlusLesGroupes)
{
    // Set before the dialog opens, since the mode is already expected to be settled when Ouvrir
    // returns.
    Parametres.SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo::svi_EnPlanning);
    TFicheImpressionOccupation& fiche = Ouvrir(QStringLiteral("PROFESSEURS"), QStringLiteral("ImpEnseignantIndisponibilitePlanning"));
    ASSERT_TRUE(fiche.SurPlanningParSemaine());
    EXPECT_EQ(fiche.OptionsEmploi().GrilleAImprimer, TGrille::impUneLigneParSemaine);
    // The layout page is not shown: the controls' own visibility is read.
    for (QWidget* w : std::initializer_list<QWidget*>{fiche.RadioButtonGrilleParPeriode, fiche.RadioButtonGrilleParSemaine,
                                                      fiche.CheckBoxRepeterMemeGrille, fiche.CheckBoxMaximiserGrille,
                                                      fiche.CheckBoxSautPageChaqueRessource})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(fiche.CheckBoxMaximiserLigne->isHidden());
    EXPECT_EQ(fiche.LabelNombreParPage->text(), QStringLiteral("Nombre de lignes par page :"));
    ASSERT_EQ(fiche.ComboBoxNombreGrilleParPage->count(), 49);
    EXPECT_EQ(fiche.ComboBoxNombreGrilleParPage->currentText(), QStringLiteral("10"));
    // Choosing 1 moves away from the 10 shown at first, so the value read after the reloads can be
    // told from the default. With a single line there is nothing to maximise, and the box is
    // disabled.
    ChoisirNombre(1);
    EXPECT_EQ(fiche.OptionsEmploi().NbTranchesParGrille, 1);
    EXPECT_FALSE(fiche.CheckBoxMaximiserLigne->isEnabled());

    // The positions are noted before the settings are reloaded twice. A layout that moved the
    // groups by some distance at each reload would have shifted them by twice that distance, and
    // the comparisons below would fail.
    const QRect blocs = fiche.GroupBoxDispoBlocs->geometry();
    const QRect plage = fiche.GroupBoxPlageAImprimer->geometry();
    fiche.EcrireReglages();
    // The reloads read a copy, so their source is separate from the store the dialog writes to.
    const Possede<TProprietes> copie = Reglages.CreerCopie();
    fiche.RechargerReglages(*copie);
    fiche.RechargerReglages(*copie);
    EXPECT_EQ(fiche.GroupBoxDispoBlocs->geometry(), blocs);
    EXPECT_EQ(fiche.GroupBoxPlageAImprimer->geometry(), plage);
    EXPECT_EQ(fiche.OptionsEmploi().NbTranchesParGrille, 1);
    Fermer();
}

// The announcement depends on two things together: one grid a week is chosen and the ruler is
// switched on. The first choice, made without the ruler, must stay silent.
TEST_F(FicheImpressionOccupationEssai, UneGrilleParSemaineAnnonceLaRegletteSuspendue)
{
    TFicheImpressionOccupation& fiche = Ouvrir();
    fiche.OptionsEmploi().OptionsTitre.AvecReglette = false;
    test::CocherCase(*fiche.RadioButtonGrilleParSemaine, true);
    EXPECT_EQ(fiche.OptionsEmploi().GrilleAImprimer, TGrille::impUneGrilleParSemaine);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'|').toStdString();
    // Going back to the whole period makes the next tick a real change again. The total of one
    // message below also shows that this return announced nothing.
    test::CocherCase(*fiche.RadioButtonGrilleParPeriode, true);
    fiche.OptionsEmploi().OptionsTitre.AvecReglette = true;
    test::CocherCase(*fiche.RadioButtonGrilleParSemaine, true);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("  - "))) << Messages[0].toStdString();
}

// Four repeated grids become, for the run, one grid a page with four repetitions of the page: 4
// and true turn into 1, false and 4 repetitions, then return to 4, true and 1.
TEST_F(FicheImpressionOccupationEssai, QuatreGrillesRepeteesImprimentUneGrilleQuatreFoisPuisLesOptionsReviennent)
{
    TFicheImpressionOccupation& fiche = Ouvrir();
    ChoisirNombre(4);
    test::CocherCase(*fiche.CheckBoxRepeterMemeGrille, true);
    ASSERT_TRUE(fiche.OptionsEmploi().AutoriserRepetitionGrilles);
    // The starting values differ from the expected ones, so the checks fail if the hook is never
    // called.
    int32_t grilles = 0, repetitions = 0;
    bool repetition = true;
    // The hook runs while the launch is under way, the only moment when the adapted options can be
    // seen. It holds the local variables by reference, and they are read once the click has
    // returned.
    fiche.PendantLancement = [&] {
        grilles = fiche.OptionsEmploi().NbGrillesMaxParPage;
        repetition = fiche.OptionsEmploi().AutoriserRepetitionGrilles;
        repetitions = fiche.Rapport()->Options().NbRepetitionsPourMassicotage;
    };
    test::CliquerBouton(*fiche.ButtonImprimer);
    EXPECT_EQ(grilles, 1);
    EXPECT_FALSE(repetition);
    EXPECT_EQ(repetitions, 4);
    EXPECT_EQ(fiche.OptionsEmploi().NbGrillesMaxParPage, 4);
    EXPECT_TRUE(fiche.OptionsEmploi().AutoriserRepetitionGrilles);
    EXPECT_EQ(fiche.Rapport()->Options().NbRepetitionsPourMassicotage, 1);
    // Durand and Martin printed, one sheet each: the printout went through and the dialog closed.
    ASSERT_EQ(Monde.FImprimante.Travaux.size(), 1u);
    EXPECT_EQ(Monde.FImprimante.Travaux[0].Feuilles.size(), 2u);
    EXPECT_FALSE(fiche.isVisible());
}

// Putting the options back must not depend on the run reaching its end. The hook throws in the
// middle of the launch, and the test then compares each option with the value chosen before it.
TEST_F(FicheImpressionOccupationEssai, UnLancementInterrompuRemetLesOptions)
{
    TFicheImpressionOccupation& fiche = Ouvrir();
    ChoisirNombre(2);
    test::CocherCase(*fiche.CheckBoxRepeterMemeGrille, true);
    test::CocherCase(*fiche.FrameCible()->RBCiblePDF, true);
    fiche.Cibles()->GetCible(TC::impCiblePDF)->Options().UnDocumentParRessource = true;
    // Early page breaks are switched off so that the change can be seen: with one document per
    // resource the run turns them on, and false must come back afterwards.
    fiche.OptionsEmploi().AutoriserSautPageAnticipe = false;
    bool saut = false;
    fiche.PendantLancement = [&] {
        saut = fiche.OptionsEmploi().AutoriserSautPageAnticipe;
        // Thrown after the option has been recorded. The dialog handles the exception itself: the
        // click returns normally, the dialog stays open and DeroulementOK is false.
        throw EExceptionImpressionInterruption(QStringLiteral("Interrompu"));
    };
    test::CliquerBouton(*fiche.ButtonImprimer);
    EXPECT_TRUE(saut);
    EXPECT_FALSE(fiche.OptionsEmploi().AutoriserSautPageAnticipe);
    EXPECT_EQ(fiche.OptionsEmploi().NbGrillesMaxParPage, 2);
    EXPECT_TRUE(fiche.OptionsEmploi().AutoriserRepetitionGrilles);
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_FALSE(fiche.DeroulementOK());
}

TEST_F(FicheImpressionOccupationEssai, LOccupationDesSallesEnPdfMarqueLesCoursDeChaquePlace)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    Monde.Genre = TypeGenreListe::GL_Salle;
    // The domain is replaced by a new one before weeks 1 to 30 are added, so no earlier week
    // remains in it.
    Monde.Domaine = TypeDomaine();
    Monde.Domaine.AjouterIntervalle(1, 30);
    TFicheImpressionOccupation& fiche = Ouvrir(QStringLiteral("SALLES"), QStringLiteral("ImpSalleIndisponibilite"));
    test::CocherCase(*fiche.FrameCible()->RBCiblePDF, true);
    // The cast is not checked at run time; it holds because the target is fetched under the PDF
    // kind.
    auto* pdf = static_cast<TCibleRapportPDF*>(fiche.Cibles()->GetCible(TC::impCiblePDF));
    pdf->OptionsPDF().Repertoire = dossier.path();
    // The folder is already chosen, so the run must not stop to have it confirmed.
    pdf->OptionsPDF().ConfirmationRepertoire = false;
    pdf->OptionsPDF().UnDocumentParRessource = true;
    test::CliquerBouton(*fiche.ButtonImprimer);
    EXPECT_FALSE(fiche.isVisible()) << "a PDF written closes the dialog";
    QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    fichiers.sort();
    // A fatal check, because the code below reads entries 0 and 1. The sort above fixes which room
    // each index stands for.
    ASSERT_EQ(fichiers.size(), 2) << fichiers.join(u',').toStdString();
    // Room 101 holds the long Monday course: each of its places is marked "T"; the lab holds the
    // two Friday courses at once: its places count 2.
    ASSERT_EQ(fichiers, (QStringList{QStringLiteral("Occupations_101_101.pdf"), QStringLiteral("Occupations_Labo_Labo.pdf")}));
    // A line of the PDF text counts only if, once trimmed, it is exactly "T" or "2". Titles, hours
    // and longer numbers such as "12" are left out.
    const auto marques = [&](const QString& ANom) {
        QStringList r;
        for (const QString& ligne : test::TexteDuPdf(QDir(dossier.path()).filePath(ANom)).split(u'\n'))
            if (const QString t = ligne.trimmed(); t == QStringLiteral("T") || t == QStringLiteral("2"))
                r << t;
        return r;
    };
    const QStringList salle = marques(fichiers[0]);
    EXPECT_FALSE(salle.isEmpty());
    // All the marks found must be "T": a single "2" would make the count smaller than the list.
    EXPECT_EQ(salle.count(QStringLiteral("T")), salle.size()) << salle.join(u',').toStdString();
    EXPECT_EQ(marques(fichiers[1]), (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
}

// Durand's page is compared with a stored reference picture, so whatever could change from one run
// to another, such as the date or the language of the texts, is fixed first.
TEST_F(FicheImpressionOccupationEssai, ImageDUnePageDesIndisponibilitesVoeuxEtOccupationsDesEnseignants)
{
    test::TTraductionsEssai traductions;
    // Loaded before the dialog is built, so that its texts and those of the page are the French
    // ones the picture shows.
    ASSERT_TRUE(traductions.Charger(test::TextesFrancaisEssai()));
    // Durand is unavailable on Wednesday morning and wishes Thursday morning.
    const auto disponibilite = [&](TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin) {
        TypeDisponibiliteRessource d;
        Monde.FBase.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = Monde.FBase.Durand;
        d.Genre = AGenre;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = Monde.Domaine;
        Monde.FBase.Base->XiDisponibiliteRessource()->CreerCS(d);
    };
    // Places are numbered through the week from 0, so day d starts at d times the places of a day.
    // With 20 places a day, for example, the unavailability would run from 40 to 45 and the wish
    // from 60 to 65.
    const uint32_t places = Monde.FBase.Base->ParametresTemps()->PlacesParJour();
    disponibilite(TypeGenreDisponibilite::GRDisponibilite, 2 * places, 2 * places + 5);
    disponibilite(TypeGenreDisponibilite::GRVoeu, 3 * places, 3 * places + 5);
    // Keeps only the first teacher's line, hence the single page expected below.
    Monde.FListes.Lignes[TypeListeImp::Professeurs].resize(1);
    TFicheImpressionOccupation& fiche = Ouvrir();
    // A printed date would make the page differ from the reference on another day.
    fiche.Rapport()->Options().AvecDate = false;
    test::CocherCase(*fiche.CBOccupation, true);
    ASSERT_TRUE(fiche.CheckBoxIndispo->Checked() && fiche.CheckBoxVoeux->Checked());
    test::TCibleEnregistreuse pages(*fiche.Rapport());
    fiche.Rapport()->SetCibleRapport(&pages, TC::impCibleImprimante);
    test::CliquerBouton(*fiche.ButtonImprimer);
    // The recording target is a local variable and the dialog outlives it, so it must be detached
    // before the test ends.
    fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleImprimante);
    ASSERT_EQ(pages.Pages.size(), 1u);
    // The paper size is kept in portrait form. A landscape page needs width and height swapped, so
    // 210 x 297 becomes 297 x 210, or the picture would have the wrong shape.
    const QSize papier = pages.Orientation == TPrinterOrientation::poLandscape ? pages.PapierPortrait.transposed()
                                                                              : pages.PapierPortrait;
    EXPECT_TRUE(test::ComparerAvecReference(test::ImagePage(pages.Pages[0], papier), test::DossierReferencesEssai(),
                                            QStringLiteral("occupation-enseignant")));
}

TEST_F(FicheImpressionOccupationEssai, LaBoiteDAttenteSeMontrePendantLeLancementPuisSeCache)
{
    Monde.AvecPatience = true;
    // Makes the wait box interrupt the run, so the test also covers hiding the box when the
    // printout does not finish.
    Monde.InterruptionApres = 0;
    TFicheImpressionOccupation& fiche = Ouvrir();
    test::TCibleEnregistreuse pages(*fiche.Rapport());
    fiche.Rapport()->SetCibleRapport(&pages, TC::impCibleImprimante);
    bool visible = false;
    // The pointer is tested first, so a box that was never created gives false instead of a null
    // access.
    fiche.PendantLancement = [&] { visible = Monde.Patience && Monde.Patience->Visible; };
    test::CliquerBouton(*fiche.ButtonImprimer);
    fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleImprimante);
    EXPECT_TRUE(visible);
    ASSERT_TRUE(Monde.Patience);
    // The box still exists after the run and is only hidden, which is why its state can be read
    // here.
    EXPECT_FALSE(Monde.Patience->Visible);
    EXPECT_TRUE(fiche.isVisible()) << "an interrupted run leaves the dialog open";
}
