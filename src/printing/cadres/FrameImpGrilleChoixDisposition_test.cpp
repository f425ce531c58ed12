// The data-choice and layout frames: the choice that covers something, the counts by sub-kind,
// the legends never all off, the axes swapped back, the range of days and hours.

#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleDisposition.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/enums/Enumerations.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/testing/CadresImpressionEssai.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListesImpressionEssai.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/AccesRapport.h"
#include "controls/testing/ClicsEssai.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using C = TypeChoixDonneesImp;

// Hosts the choice frame with a counter fed by Listes. A test fills Listes and sets the saved
// choice first, then calls Init, because Init is where the counting and the fallback happen.
struct TChoixEssai : test::TCadreEssai<TFrameImpGrilleChoixDonnees, TSXSkinImpressionPrevi>
{
    test::TListesEssai Listes;
    // Built from Listes, so it must stay declared after it: members are initialised in declaration
    // order. The tests add their rows after this point, and Init still has to count them.
    TDecompteImp Decompte{*Base.Base, Listes};
    int Pre = 0, Post = 0;
    void Init(TypeGenreListe AGenre, bool AAvecComposantes = false)
    {
        // The two callbacks just count their calls, which lets a test tell whether a click went
        // through the step before the choice, the step after it, or both.
        Cadre->Init(Decompte, AGenre, AAvecComposantes, [this](QWidget*) { ++Pre; }, [this] { ++Post; });
        Hote.show();
    }
};

// Hosts the layout frame with a fixed range of five days and ten hourly places, so the expected
// indexes don't depend on the calendar of the test base.
struct TDispositionEssai : test::TCadreEssai<TFrameImpGrilleDisposition, TSXSkinImpressionPrevi>
{
    TPlagesGrilleImp Plages;
    int Appels = 0;
    TDispositionEssai()
    {
        Plages.Jours = {QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi"), QStringLiteral("Jeudi"),
                        QStringLiteral("Vendredi")};
        // Ten places, indexes 0 to 9: place 0 runs from 08h00 to 09h00 and place 9 from 17h00 to
        // 18h00. Starts and ends share the same index.
        for (int h = 8; h < 18; ++h) {
            Plages.DebutsPlaces << QStringLiteral("%1h00").arg(h, 2, 10, QLatin1Char('0'));
            Plages.FinsPlaces << QStringLiteral("%1h00").arg(h + 1, 2, 10, QLatin1Char('0'));
        }
    }
    void Init()
    {
        // The frame edits the report's own options, which is why the tests read the results back
        // through Grille() and Rapport() instead of asking the frame.
        Cadre->Init(Rapport().Options(), DonnerOptionsGrille(Rapport()), &Previ, [this](QWidget*) { ++Appels; }, Plages);
        Hote.show();
    }
    TOptionsImprimableGrille& Grille() { return DonnerOptionsGrille(Rapport()); }
};

} // namespace

TEST(FrameImpGrilleChoixDonnees, ChoixQuiCouvreQuelqueChose)
{
    using TL = TypeListeImp;
    // One row of the table: what the list holds, the choice that was saved, and the choice
    // expected once Init has run.
    struct TCas
    {
        const char* Nom;
        bool AvecSelection, AvecExtraction;
        C Enregistre, Attendu;
    };
    const TCas cas[] = {
        {"rien de sélectionné ni d'extrait", false, false, C::impSelection, C::impTout},
        {"rien d'extrait", false, false, C::impExtraction, C::impTout},
        {"sélection vide, extraction", false, true, C::impSelection, C::impExtraction},
        {"sélection gardée", true, true, C::impSelection, C::impSelection},
        {"tout gardé", true, true, C::impTout, C::impTout},
    };
    for (const TCas& c : cas) {
        TChoixEssai e;
        // Durand makes up the whole extraction when there is one. Martin, added below, stays
        // outside it, so the full list has one more teacher than the extraction.
        if (c.AvecExtraction)
            e.Listes.Lignes[TL::Professeurs] = {{e.Base.Durand, 100}};
        e.Listes.LignesNonExtraites[TL::Professeurs] = {{e.Base.Martin, 101}};
        if (c.AvecSelection)
            e.Listes.Selections[TypeGenreListe::GL_Professeur] = {e.Base.Durand};
        // Must come before Init, which checks the saved choice against the counts and may replace
        // it.
        e.Cadre->SetChoixDonnees(c.Enregistre);
        e.Init(TypeGenreListe::GL_Professeur);
        EXPECT_EQ(e.Cadre->ChoixDonnees(), c.Attendu) << c.Nom;
        EXPECT_EQ(e.Cadre->RadioButtonSelection->isEnabled(), c.AvecSelection) << c.Nom;
        EXPECT_EQ(e.Cadre->RadioButtonExtraction->isEnabled(), c.AvecExtraction) << c.Nom;
        // An implication written as an "or": the radio for the whole list has to be checked when
        // that is the expected choice, and the other rows pass without looking at it.
        EXPECT_TRUE(c.Attendu != C::impTout || e.Cadre->RadioButtonTout->Checked()) << c.Nom;
        // Durand plus Martin gives 2 with an extraction; without one Martin alone gives 1.
        EXPECT_EQ(e.Cadre->LabelNbTout->text(), c.AvecExtraction ? QStringLiteral("(2)") : QStringLiteral("(1)")) << c.Nom;
    }
}

// A list these counts do not cover: three zeros, every choice disabled.
TEST(FrameImpGrilleChoixDonnees, UneAutreListeNeCompteRien)
{
    TChoixEssai e;
    e.Listes.Lignes[TypeListeImp::Professeurs] = {{e.Base.Durand, 100}};
    // The teacher row added above must not leak into the counts of this other genre, not even into
    // the one for the whole list.
    e.Init(TypeGenreListe::GL_Matiere);
    for (const C c : {C::impSelection, C::impExtraction, C::impTout})
        EXPECT_EQ(e.Cadre->Decompte().GetDecompteChoix(c).Total(), 0u);
    EXPECT_FALSE(e.Cadre->RadioButtonSelection->isEnabled());
    EXPECT_FALSE(e.Cadre->RadioButtonExtraction->isEnabled());
    EXPECT_FALSE(e.Cadre->RadioButtonTout->isEnabled());
}

TEST(FrameImpGrilleChoixDonnees, DecomptesParSousGenreEtRappels)
{
    TChoixEssai e;
    // One promotion and two TD parts, all extracted: sub-kind 0 should count 1, sub-kind 1 should
    // count 2, and the total 3.
    e.Listes.Lignes[TypeListeImp::Promotions] = {{e.Base.Classe6A, 200}, {e.Base.TD1, 201}, {e.Base.TD2, 202}};
    // The user shows the promotions with their parts: every row counts the TD parts too.
    e.Listes.R.ComposantesClasses = true;
    // Without this the default choice, an empty selection, would give way to the extraction, and
    // the detail label checked below would describe that choice instead of the whole list.
    e.Cadre->SetChoixDonnees(C::impTout);
    e.Init(TypeGenreListe::GL_Classe, true);
    const TypeDecompteImp& tout = e.Cadre->Decompte().GetDecompteChoix(C::impTout);
    EXPECT_EQ(tout.GetDecompte(0), 1u);
    EXPECT_EQ(tout.GetDecompte(1), 2u);
    EXPECT_EQ(tout.Total(), 3u);
    EXPECT_EQ(e.Cadre->LabelNbTout->text(), QStringLiteral("(3)"));
    // The expected text is built with the same function as the frame uses, so the test pins the
    // arguments (genre, choice, separator) and not the wording.
    EXPECT_EQ(e.Cadre->LabelNombreComposanteOuParties->text(),
              TexteDecomptes(e.Cadre->Decompte(), TypeGenreListe::GL_Classe, C::impTout, QStringLiteral(" - "), false));
    EXPECT_FALSE(e.Cadre->LabelNombreDiplomeOuRegroupement->isHidden());
    // The extraction is taken after the dialog was told; the selection without.
    QTest::mouseClick(e.Cadre->RadioButtonExtraction, Qt::LeftButton);
    EXPECT_EQ(e.Cadre->ChoixDonnees(), C::impExtraction);
    // One click, one call of each callback. The first one runs here because the click takes
    // something other than the selection.
    EXPECT_EQ(e.Pre, 1);
    EXPECT_EQ(e.Post, 1);
    // The base's resources of a genre, whatever the list shows.
    const uint32_t profs = e.Cadre->NombreRessourcesTotal(TypeGenreListe::GL_Professeur);
    const uint32_t salles = e.Cadre->NombreRessourcesTotal(TypeGenreListe::GL_Salle);
    const uint32_t eleves = e.Cadre->NombreRessourcesTotal(TypeGenreListe::GL_Eleve);
    // The totals are compared with their earlier values and not with fixed numbers, so the test
    // survives a test base that gains resources.
    EXPECT_GE(profs, 2u);
    e.Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Nouveau"));
    e.Base.Eleve(QStringLiteral("Alice"));
    // No second Init is needed: the total is asked from the counter at each call, so a teacher
    // added since then is seen, while the room total stays as it was.
    EXPECT_EQ(e.Cadre->NombreRessourcesTotal(TypeGenreListe::GL_Professeur), profs + 1);
    EXPECT_EQ(e.Cadre->NombreRessourcesTotal(TypeGenreListe::GL_Salle), salles);
    EXPECT_EQ(e.Cadre->NombreRessourcesTotal(TypeGenreListe::GL_Eleve), eleves + 1);
    EXPECT_EQ(e.Cadre->NombreRessourcesTotal(TypeGenreListe::GL_Cours), 0u);
}

// Starts with the left legend alone, then unticks it: the frame must tick the right one in its
// place, in the boxes, the options and the preview alike.
TEST(FrameImpGrilleDisposition, LegendesJamaisToutesDecochees)
{
    TDispositionEssai e;
    e.Grille().RenduGrille.HorairesEnLignes = true;
    e.Grille().PositionsHoraire = TypePositionsInfoGrilleImp(BitEnsembleImp(impPosNormal));
    e.Init();
    ASSERT_TRUE(e.Cadre->CBAGauche->Checked());
    ASSERT_FALSE(e.Cadre->CBADroite->Checked());
    QTest::mouseClick(e.Cadre->CBAGauche, Qt::LeftButton);
    EXPECT_FALSE(e.Cadre->CBAGauche->Checked());
    EXPECT_TRUE(e.Cadre->CBADroite->Checked());
    EXPECT_EQ(e.Grille().PositionsHoraire, TypePositionsInfoGrilleImp(BitEnsembleImp(impPosInverse)));
    EXPECT_FALSE(e.Previ.LegendeGauche());
    EXPECT_TRUE(e.Previ.LegendeDroite());
    // The top and bottom pair edits the slices' legends when the hours run down.
    QTest::mouseClick(e.Cadre->CBEnBas, Qt::LeftButton);
    EXPECT_TRUE(ContientImp(e.Grille().PositionsTranche, impPosInverse));
}

// The two axes start with different legends, one position for the hours and two for the slices, so
// a swap that forgot to exchange them would show up.
TEST(FrameImpGrilleDisposition, PermuterDeuxFoisRendLesLegendes)
{
    TDispositionEssai e;
    e.Grille().PositionsHoraire = TypePositionsInfoGrilleImp(BitEnsembleImp(impPosInverse));
    e.Grille().PositionsTranche = TypePositionsInfoGrilleImp(BitEnsembleImp(impPosNormal) | BitEnsembleImp(impPosInverse));
    e.Init();
    const bool enLignes = e.Grille().RenduGrille.HorairesEnLignes;
    const auto horaire = e.Grille().PositionsHoraire;
    const auto tranche = e.Grille().PositionsTranche;
    const bool gauche = e.Cadre->CBAGauche->Checked();
    const bool bas = e.Cadre->CBEnBas->Checked();
    // Taken after Init so that calls made while loading don't count; the two swaps must add
    // exactly two.
    const int appels = e.Appels;
    test::CliquerBouton(*e.Cadre->BtnPermuterAxesFlecheHaut);
    EXPECT_NE(e.Grille().RenduGrille.HorairesEnLignes, enLignes);
    EXPECT_EQ(e.Grille().PositionsHoraire, tranche);
    // Every box keeps its state and its side.
    EXPECT_EQ(e.Cadre->CBAGauche->Checked(), gauche);
    EXPECT_EQ(e.Cadre->CBEnBas->Checked(), bas);
    // The preview follows the new state, the opposite of the one saved in enLignes: hours that
    // were in rows before the swap now give Ordonnee.
    EXPECT_EQ(e.Previ.Orientation(), enLignes ? TSXSkinImpressionPrevi::TOrientation::Ordonnee
                                              : TSXSkinImpressionPrevi::TOrientation::Abscisse);
    test::CliquerBouton(*e.Cadre->BtnPermuterAxesFlecheBas);
    EXPECT_EQ(e.Grille().RenduGrille.HorairesEnLignes, enLignes);
    EXPECT_EQ(e.Grille().PositionsHoraire, horaire);
    EXPECT_EQ(e.Grille().PositionsTranche, tranche);
    EXPECT_EQ(e.Appels, appels + 2);
}

// Checks how saved ranges are fitted to the days and places that exist, then how the two ends of a
// range push each other.
TEST(FrameImpGrilleDisposition, PlageDesJoursEtDesHeures)
{
    TDispositionEssai e;
    // Saved with six working days, the base has five now.
    e.Grille().RenduGrille.JoursUtiles = {1, 2, 3, 4, 5};
    // With ten places the last index is 9, so the saved end of 30 must come back as 9, while the
    // start of 2 is already in range.
    e.Grille().RenduGrille.HeureDebut = 2;
    e.Grille().RenduGrille.HeureFin = 30;
    e.Init();
    // Days are indexes from 0, so five days stop at 4 and the saved 5 is dropped.
    EXPECT_EQ(e.Grille().RenduGrille.JoursUtiles, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(e.Cadre->ComboBoxJourFin->currentIndex(), 4);
    EXPECT_EQ(e.Grille().RenduGrille.HeureFin, 9u);
    // "Du" after "au": that single day.
    test::ChoisirDansLaListe(*e.Cadre->ComboBoxJourFin, 2);
    // The range was 1 to 2 after the previous pick. A start of 3 passes the end, which is pulled
    // along to 3.
    test::ChoisirDansLaListe(*e.Cadre->ComboBoxJourDebut, 3);
    EXPECT_EQ(e.Cadre->ComboBoxJourFin->currentIndex(), 3);
    EXPECT_EQ(e.Grille().RenduGrille.JoursUtiles, (std::vector<uint32_t>{3}));
    // An end hour before the start moves the start.
    test::ChoisirDansLaListe(*e.Cadre->ComboBoxHeureFin, 1);
    // The start was 2 and the new end is 1, so the start drops to 1 and the range covers a single
    // place.
    EXPECT_EQ(e.Grille().RenduGrille.HeureDebut, 1u);
    EXPECT_EQ(e.Cadre->ComboBoxHeureDebut->currentIndex(), 1);
    // Reloading the settings duplicates no entry.
    e.Cadre->ActualiserAffichageAvecOptions();
    e.Cadre->ActualiserAffichageAvecOptions();
    EXPECT_EQ(e.Cadre->ComboBoxJourDebut->count(), 5);
    EXPECT_EQ(e.Cadre->ComboBoxHeureFin->count(), 10);
}

// The page orientation must reach both the report options and the preview, and the panel for the
// dates stays hidden until it is asked for.
TEST(FrameImpGrilleDisposition, OrientationEtDates)
{
    TDispositionEssai e;
    e.Rapport().Options().Orientation = TPrinterOrientation::poLandscape;
    e.Init();
    EXPECT_TRUE(e.Cadre->RBPaysage->Checked());
    QTest::mouseClick(e.Cadre->RBPortrait, Qt::LeftButton);
    EXPECT_EQ(e.Rapport().Options().Orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(e.Previ.Format(), TSXSkinImpressionPrevi::TFormat::Portrait);
    EXPECT_TRUE(e.Cadre->PanelPositionDates->isHidden());
    e.Cadre->SetPositionDatesVisibilite(true);
    QTest::mouseClick(e.Cadre->RBJourParJour, Qt::LeftButton);
    EXPECT_TRUE(e.Grille().DatesJourParJour);
    EXPECT_TRUE(e.Previ.DatesParJour());
}

// Reads the range from the test base instead of the hand-made one above: six days starting on
// Monday, and as many place ends as place starts.
TEST(PlagesGrilleImp, DeLaBaseDEssai)
{
    test::TBaseGrillesEssai f;
    const TPlagesGrilleImp p = TPlagesGrilleImp::DeLaBase(*f.Base);
    EXPECT_EQ(p.Jours.size(), 6);
    EXPECT_EQ(p.Jours.first(), QStringLiteral("Lundi"));
    EXPECT_EQ(p.DebutsPlaces.size(), 20);
    EXPECT_EQ(p.FinsPlaces.size(), 20);
}
