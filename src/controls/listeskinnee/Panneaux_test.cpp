// The side panels of the skinned list: their visibility, the buttons and the cumulation levels,
// the pencil during an in-place input, the count labels and the scroll bars.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurHListe.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace orv {

namespace {

// Holds a list of 300 x 200, the size the scaling and scrolling tests compute from, and resets the
// in-place input state after each test.
struct Panneaux : ::testing::Test
{
    Panneaux() { Liste.resize(300, 200); }
    ~Panneaux() override
    {
        // The input callback and its flags are global. A lambda left installed would refer to the
        // locals of a finished test, and leftover flags would reach the next one.
        DefinirSaisieDynamiqueEnCours({});
        IndicateursSaisieDynamique() = 0;
    }
    // Reads the captions from place 0 up to the no-cumulation place. Places without a button are
    // skipped, so an index in the result is a place number only while there is no gap before it.
    std::vector<QString> Legendes() const
    {
        std::vector<QString> v;
        for (int place = 0; place <= TSXAscenseurVListe::PlaceSansCumul; ++place)
            if (const TSXFlatBoutonImage* b = Liste.PanelDroite()->BoutonCumul(place))
                v.push_back(b->Caption());
        return v;
    }
    TSXSkinListe Liste;
};

} // namespace

TEST_F(Panneaux, VisibiliteSelonLeContenu)
{
    // Without scroll bars, buttons or levels the right panel has nothing to show and hides; the
    // bottom panel still has its two count labels.
    Liste.SetScrollBars(TScrollStyle::ssNone);
    EXPECT_FALSE(Liste.PanelDroiteEstVisible());
    EXPECT_FALSE(Liste.PanelBas()->isHidden()) << "kept by its visible labels";
    Liste.LibelleExtraction().SetVisible(false);
    Liste.LibelleSelection().SetVisible(false);
    EXPECT_TRUE(Liste.PanelBas()->isHidden());

    Liste.SetAvecBouton(TBoutonListe::Poubelle, true);
    EXPECT_TRUE(Liste.PanelDroiteEstVisible());
    EXPECT_TRUE(Liste.AvecBouton(TBoutonListe::Poubelle));
    Liste.SetAvecBouton(TBoutonListe::Poubelle, false);
    EXPECT_EQ(Liste.PanelDroite()->Bouton(TBoutonListe::Poubelle), nullptr) << "switched off, the button is freed";
    EXPECT_FALSE(Liste.PanelDroiteEstVisible());
    // The level count is enough to keep the panel, whatever its other contents.
    Liste.SetNombreNiveaux(1);
    EXPECT_TRUE(Liste.PanelDroiteEstVisible()) << "a level shows the panel";
}

TEST_F(Panneaux, NiveauxDeCumul)
{
    Liste.SetNombreNiveaux(6);
    // The check is on the end state: after 6 and then -1 there are no levels and no captions.
    Liste.SetNombreNiveaux(-1);
    EXPECT_EQ(Liste.NombreNiveaux(), 0);
    EXPECT_TRUE(Legendes().empty());

    Liste.SetNombreNiveaux(3);
    // Places run against the level numbers: with three levels, place p holds level 3 - p, so place
    // 0 is "3" and place 2 is "1".
    EXPECT_EQ(Legendes(), (std::vector<QString>{"3", "2", "1"}));
    EXPECT_EQ(Liste.NiveauCourant(), 1);
    // Laid out from the highest place down: place 0 (level 3) lowest.
    EXPECT_GT(Liste.PanelDroite()->BoutonCumul(0)->y(), Liste.PanelDroite()->BoutonCumul(2)->y());

    Liste.SetNiveauCourant(0);
    EXPECT_EQ(Liste.NiveauCourant(), 1) << "level 0 needs the no-cumulation button";
    Liste.SetAvecBoutonSansCumul(true);
    Liste.SetNiveauCourant(0);
    EXPECT_EQ(Liste.NiveauCourant(), 0);
    // There are three levels, so 4 is refused and the level chosen before stays.
    Liste.SetNiveauCourant(4);
    EXPECT_EQ(Liste.NiveauCourant(), 0);

    // Hints are given by level, not by place: level 1 of 3 is the button at place 2, and level 0
    // is the no-cumulation button.
    Liste.DefinirHintNiveau(1, QStringLiteral("Détail"));
    EXPECT_EQ(Liste.PanelDroite()->BoutonCumul(2)->toolTip(), QStringLiteral("Détail"));
    Liste.DefinirHintNiveau(0, QStringLiteral("Sans"));
    EXPECT_EQ(Liste.PanelDroite()->BoutonCumul(TSXAscenseurVListe::PlaceSansCumul)->toolTip(), QStringLiteral("Sans"));

    int clics = 0;
    Liste.OnBoutonNiveauClick = [&](TSXSkinListe* L) {
        ++clics;
        EXPECT_EQ(L->NiveauCourant(), 2) << "set before the handler";
    };
    // Place 1 holds level 3 - 1 = 2, the value the handler expects to find.
    Liste.PanelDroite()->BoutonCumul(1)->Click();
    EXPECT_EQ(clics, 1);

    // Dropping to zero levels also takes away the no-cumulation button switched on above, so no
    // caption remains.
    Liste.SetNombreNiveaux(0);
    EXPECT_EQ(Liste.NiveauCourant(), 0);
    EXPECT_TRUE(Legendes().empty());
    EXPECT_FALSE(Liste.AvecBoutonSansCumul());
}

TEST_F(Panneaux, LeCrayonPendantUneSaisieLaTermineSeulement)
{
    Liste.SetAvecBouton(TBoutonListe::Crayon, true);
    int clics = 0;
    Liste.OnBoutonCrayonClick = [&](TSXSkinListe*) { ++clics; };
    bool enCours = true;
    // The lambda reads enCours by reference, so clearing the variable later ends the input without
    // installing another callback.
    DefinirSaisieDynamiqueEnCours([&] { return enCours; });
    Liste.PanelDroite()->Bouton(TBoutonListe::Crayon)->Click();
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(IndicateursSaisieDynamique() & SaisieAnnulee, 0u) << "ended as by a click elsewhere";
    EXPECT_NE(IndicateursSaisieDynamique() & SaisieTerminee, 0u);

    enCours = false;
    Liste.PanelDroite()->Bouton(TBoutonListe::Crayon)->Click();
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(Liste.PanelDroite()->Bouton(TBoutonListe::Crayon)->Down()) << "released after its handler";
}

TEST_F(Panneaux, UnBoutonPendantUneSaisieLaTermineSeulement)
{
    Liste.SetAvecBouton(TBoutonListe::Cle, true);
    Liste.SetNombreNiveaux(2);
    int clics = 0;
    Liste.OnBoutonCleClick = [&](TSXSkinListe*) { ++clics; };
    Liste.OnBoutonNiveauClick = [&](TSXSkinListe*) { ++clics; };
    DefinirSaisieDynamiqueEnCours([] { return true; });
    Liste.PanelDroite()->Bouton(TBoutonListe::Cle)->Click();
    // With two levels place 0 holds level 2. Had the click gone through, the current level would
    // be 2 instead of 1.
    Liste.PanelDroite()->BoutonCumul(0)->Click();
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(Liste.NiveauCourant(), 1);
    EXPECT_NE(IndicateursSaisieDynamique() & SaisieParSortie, 0u);
}

TEST_F(Panneaux, ChangementDEchelle)
{
    Liste.Liste()->AjouterColonne(Liste.Liste()->CreerColonne(QStringLiteral("Nom"), 61));
    // The minimum is set before scaling, since it decides the second width: 20 x 3 / 4 = 15,
    // raised to 16.
    Liste.Liste()->SetDefaultMinColWidth(16);
    Liste.Liste()->AjouterColonne(Liste.Liste()->CreerColonne(QStringLiteral("Court"), 20));
    Liste.ChangerEchelle(3, 4);
    EXPECT_EQ(Liste.size(), QSize(225, 150));
    EXPECT_EQ(Liste.ColWidths(0), 46) << "61 x 3 / 4 rounded";
    EXPECT_EQ(Liste.ColWidths(1), 16) << "never below the minimum";
    // The default row height of 24 gives 24 x 3 / 4 = 18.
    EXPECT_EQ(Liste.RowHeights(1), 18);
}

TEST_F(Panneaux, LibellesAutomatiquesEtAutosize)
{
    TInfosLibelle& libelle = Liste.LibelleExtraction();
    libelle.SetAutosize(true);
    libelle.SetCaption(QStringLiteral("1234"));
    const int texte = libelle.Label()->fontMetrics().horizontalAdvance(QStringLiteral("1234"));
    // Autosize adds 10 pixels to the measured text.
    EXPECT_EQ(libelle.Width(), texte + 10);
    libelle.SetWidth(200);
    EXPECT_EQ(libelle.Width(), texte + 10) << "Width ignored while Autosize";
    libelle.SetAutosize(false);
    libelle.SetWidth(70);
    EXPECT_EQ(libelle.Width(), 70);

    // At each paint the counts are written.
    Liste.Liste()->AjouterColonne(Liste.Liste()->CreerColonne(QStringLiteral("Nom"), 60));
    // The title row is not part of the count, so the label has to read 12 and not 13.
    Liste.InitialiserNombreLignes(12, 0);
    Liste.AjouterSelection(3);
    Liste.LibelleSelection().Automatique = false;
    Liste.LibelleSelection().SetCaption(QStringLiteral("mien"));
    Liste.show();
    // show() alone leaves painting to the event loop; grab() renders at once, so the counts are
    // written before the captions are read.
    Liste.Liste()->viewport()->grab();
    EXPECT_EQ(Liste.LibelleExtraction().Caption(), QStringLiteral("12"));
    EXPECT_EQ(Liste.LibelleSelection().Caption(), QStringLiteral("mien"));
}

// Without Autosize a count never shows cut: a text wider than its label widens it and the labels
// after it move along; a shorter text leaves the width as it is.
TEST_F(Panneaux, UnCompteurTropLargeElargitSonLibelle)
{
    TInfosLibelle& selection = Liste.LibelleSelection();
    TInfosLibelle& extraction = Liste.LibelleExtraction();
    // Otherwise a paint could replace the captions under test with the row counts.
    selection.Automatique = extraction.Automatique = false;
    const struct
    {
        const char* Cas;
        TInfosLibelle& Libelle;
        QString Texte;
    } cas[] = {
        {"a selection of three figures in the 20-pixel label", selection, QStringLiteral("844")},
        {"the course list's extraction", extraction, QStringLiteral("1067 / 1106   (1106)")},
        {"a promotion list's counts", extraction, QStringLiteral("0 - 0/60 - 0/40 - 0/300")},
    };
    // The cases run on the same two labels and widths are not reduced between them, so a label may
    // already be wider than its text; hence "at least" and not "equal".
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        c.Libelle.SetCaption(c.Texte);
        const int texte = c.Libelle.Label()->fontMetrics().horizontalAdvance(c.Texte);
        EXPECT_GE(c.Libelle.Width(), texte);
        EXPECT_GE(extraction.Label()->x(), selection.Label()->geometry().right()) << "the labels do not overlap";
    }
    const int avant = extraction.Width();
    extraction.SetCaption(QStringLiteral("1"));
    EXPECT_EQ(extraction.Width(), avant) << "a shorter text keeps the width";
}

TEST_F(Panneaux, UneSeuleColonneDefileParPixels)
{
    // With a single column of 900 pixels in a list of 300 there is no next column to step to, so
    // the bar has to move the view by pixels.
    Liste.Liste()->SetFixedCols(0);
    Liste.Liste()->AjouterColonne(Liste.Liste()->CreerColonne(QStringLiteral("Texte"), 900));
    Liste.InitialiserNombreLignes(3, 0);
    Liste.show();
    Liste.MettreAJourAscenseurs();
    TSXbsSkinScrollBar* barre = Liste.PanelBas()->ScrollBar();
    // Position 101 must be inside the range, or the slider would clamp it and the offsets below
    // would mean nothing.
    ASSERT_GT(barre->maximum(), 100);
    // Qt reports a slider position as a drag only while the slider is held down, so this imitates
    // the mouse.
    barre->setSliderDown(true);
    barre->setSliderPosition(101);
    // The bar counts from 1 and the offset from 0: position 101 is offset 100.
    EXPECT_EQ(Liste.Liste()->ColOffset(), 100);
    barre->setSliderDown(false);
    EXPECT_EQ(barre->value(), 101);
}

TEST_F(Panneaux, LaBarreVerticaleSuitLesLignes)
{
    Liste.Liste()->AjouterColonne(Liste.Liste()->CreerColonne(QStringLiteral("Nom"), 60));
    Liste.InitialiserNombreLignes(40, 0);
    Liste.show();
    Liste.MettreAJourAscenseurs();
    TSXbsSkinScrollBar* barre = Liste.PanelDroite()->ScrollBar();
    EXPECT_TRUE(barre->isEnabled());
    barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Row 0 is the title, so the first scrolled row is 1 and a single step makes it 2.
    EXPECT_EQ(Liste.Liste()->TopRow(), 2);
    EXPECT_EQ(barre->value(), 1 + 25) << "one row of 24 and its line above the top row";
    // Fewer rows than fit: the list scrolls back so that no empty area shows.
    Liste.InitialiserNombreLignes(2, 0);
    // Two rows fit in the height, so the top row must come back from 2 to 1 and the bar has
    // nothing left to scroll.
    Liste.MettreAJourAscenseurs();
    EXPECT_EQ(Liste.Liste()->TopRow(), 1);
    EXPECT_FALSE(barre->isEnabled());
}

} // namespace orv
