// The printable contract: what the report's loop does with the base answers and with pending
// footnotes, and the helpers printables draw with.

#include "printing/moteur/Imprimable.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

// The base answers everywhere they exist: exhausted at once.
class TImprimableMinimal : public TImprimable
{
public:
    // The base constructor leaves the options empty, and the report's loop needs them as soon as
    // footnotes wait, so they are set here for the derived test classes too.
    explicit TImprimableMinimal(TRapport& ARapport) : TImprimable(ARapport)
    {
        SetOptions(FairePossede<TOptionsImprimable>());
    }
    // Counts the calls to ImprimerBloc, which lets a test prove that the loop never asked for a
    // block.
    int32_t Blocs = 0;
    bool ImprimerBloc(TBlocImpression&, bool) override
    {
        ++Blocs;
        return true;
    }
    // Nothing to advance over, since the inherited EstEpuise is true from the start.
    void Avancer() override {}
};

// Nothing to print but footnotes.
class TImprimableRenvois : public TImprimableMinimal
{
public:
    using TImprimableMinimal::TImprimableMinimal;
    // Both the number of footnotes to draw and the loop's condition: ARenvoisEnAttente is true as
    // long as it is above zero.
    int32_t EnAttente = 2;
    int32_t Appels = 0;
    bool Purge = false;
    bool ARenvoisEnAttente() override { return EnAttente > 0; }
    void ImprimerRenvois(TBlocImpression& ABloc, bool APurger) override
    {
        ++Appels;
        // Keeps the report's flag so that the test can check which footnotes it asked for.
        Purge = APurger;
        // Each footnote goes 100 pixels below the one before, at Top + 100 then Top + 200.
        for (int32_t n = 1; n <= EnAttente; ++n)
            ABloc.Canvas()->TextOut(ABloc.Rect().Left, ABloc.Rect().Top + n * 100, QStringLiteral("Renvoi %1").arg(n));
        // Ends the loop. If the count stayed at 2, ResteAImprimer would remain true and the report
        // would keep asking for blocks.
        EnAttente = 0;
    }
};

// Each test gets a fresh report with its target. A failed font load is fatal in SetUp, and the
// test body then does not run.
class ImprimableEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        E.Rapport.Options().AvecPage = false;
    }
    test::TRapportEssai E;
};

// No elements and no footnotes make ResteAImprimer false at once. GenererPages then raises the
// no-data exception and frees the pages on its way out, which is why the last page number is 0.
TEST_F(ImprimableEssai, UnImprimableToujoursEpuiseNImprimeRien)
{
    auto& i = E.Rapport.CreerImprimable<TImprimableMinimal>();
    EXPECT_THROW(E.Rapport.GenererPages(), EExceptionImpressionAucuneDonnee);
    EXPECT_EQ(i.Blocs, 0);
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
}

// EstEpuise is true throughout, so only the two waiting footnotes can make the loop turn. One call
// must be enough to draw both.
TEST_F(ImprimableEssai, DesRenvoisEnAttenteFontTournerLaBoucleSaufDelegues)
{
    auto& i = E.Rapport.CreerImprimable<TImprimableRenvois>();
    i.Options()->GestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    EXPECT_EQ(test::TextesPage(E.Cible.Pages[0]), (QStringList{QStringLiteral("Renvoi 1"), QStringLiteral("Renvoi 2")}));
    EXPECT_EQ(i.Appels, 1);
    EXPECT_TRUE(i.Purge); // not footnotes by block: all of them

    // A second report keeps the first one's pages and target out of the result. Two footnotes wait
    // here as well, but being delegated they no longer count as something left to print.
    test::TRapportEssai delegues;
    auto& d = delegues.Rapport.CreerImprimable<TImprimableRenvois>();
    d.Options()->GestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
    d.Options()->RenvoisSontDelegues = true;
    EXPECT_THROW(delegues.Rapport.GenererPages(), EExceptionImpressionAucuneDonnee);
    EXPECT_EQ(d.Appels, 0);
}

TEST_F(ImprimableEssai, DoitImprimerRenvoisEtResteAImprimer)
{
    // Both answers become plain fields, so each combination can be set without walking any data.
    class TImprimableEtat : public TImprimableMinimal
    {
    public:
        using TImprimableMinimal::TImprimableMinimal;
        bool Epuise = false;
        bool Renvois = false;
        bool EstEpuise() override { return Epuise; }
        bool ARenvoisEnAttente() override { return Renvois; }
    };
    using G = TypeGestionRenvoisImp;
    // Each row gives the mode, then exhausted, waiting and delegated, then the two expected
    // answers. The rows where the answers differ matter most: cumulated footnotes with elements
    // left give false and true, because the loop must go on but the next block is not for
    // footnotes.
    const struct
    {
        G Mode;
        bool Epuise, Renvois, Delegues;
        bool Doit, Reste;
    } cas[] = {
        {G::impRenvoisSousBloc, false, false, false, false, true},
        {G::impRenvoisSousBloc, false, true, false, true, true},
        {G::impRenvoisSousBloc, false, true, true, false, true},
        {G::impRenvoisApresPage, false, true, false, true, true},
        {G::impRenvoisCumulesALaFin, false, true, false, false, true},
        {G::impRenvoisCumulesALaFin, true, true, false, true, true},
        {G::impRenvoisCumulesALaFin, true, true, true, false, false},
        {G::impRenvoisAucun, true, true, false, false, true},
        {G::impRenvoisAucun, true, false, false, false, false},
    };
    auto& i = E.Rapport.CreerImprimable<TImprimableEtat>();
    for (const auto& c : cas) {
        // One printable serves all the rows, so the four inputs are set again on each pass and
        // nothing carries over from the row before.
        i.Options()->GestionRenvois = c.Mode;
        i.Options()->RenvoisSontDelegues = c.Delegues;
        i.Epuise = c.Epuise;
        i.Renvois = c.Renvois;
        // The streamed values identify the failing row, since the line number is the same for all
        // of them.
        EXPECT_EQ(i.DoitImprimerRenvois(), c.Doit) << int(c.Mode) << c.Epuise << c.Renvois << c.Delegues;
        EXPECT_EQ(i.ResteAImprimer(), c.Reste) << int(c.Mode) << c.Epuise << c.Renvois << c.Delegues;
    }
}

TEST_F(ImprimableEssai, ReponsesDeBase)
{
    E.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    auto& i = E.Rapport.CreerImprimable<TImprimableMinimal>();
    const auto convertisseur = E.Cible.CreerConvertisseur();
    // The publication refers to the converter and is declared after it, so it is destroyed first.
    TPublicationConvertisseur publication(*convertisseur);
    // The page size is set by hand because no generation runs here; the default division must give
    // it back whole.
    E.Rapport.SetTaillePage(QSize(4000, 6000));
    TypePositionnementBloc positionnement = 0;
    QSize taille;
    i.DonnerDecoupagePage(true, false, positionnement, taille);
    EXPECT_EQ(positionnement, impActionForcerUtilisationTotalBloc);
    EXPECT_EQ(taille, QSize(4000, 6000));
    auto page = test::PageEssai();
    TCanevasImp canevas(*page);
    TBlocImpression bloc;
    bloc.Reset(canevas, TRect{0, 0, 100, 100});
    // Starting from -1 shows that the 0 and the 1 were really written.
    int32_t hauteur = -1, colonnes = -1;
    i.TailleInfosSousBloc(bloc, hauteur, colonnes);
    EXPECT_EQ(hauteur, 0);
    EXPECT_EQ(colonnes, 1);
    EXPECT_EQ(i.HauteurMinimaleBloc(bloc), 0);
    // Not empty beforehand, so the check proves that the call clears it.
    QString nom = QStringLiteral("x");
    EXPECT_FALSE(i.NouveauDocument(1, nom));
    EXPECT_TRUE(nom.isEmpty());
    EXPECT_TRUE(i.CleTriDocument(1).isEmpty());
    // The orientation the report had when its last generation started.
    EXPECT_EQ(i.GetOrientationCourante(), TPrinterOrientation::poLandscape);
    // An A4 sheet of 210 by 297 mm, in tenths of a millimetre.
    E.Rapport.SetTaillePapier(QSize(2100, 2970));
    EXPECT_TRUE(i.GetEstFormatA4());
}

TEST_F(ImprimableEssai, AidesAuDessin)
{
    auto& i = E.Rapport.CreerImprimable<TImprimableMinimal>();
    const auto convertisseur = E.Cible.CreerConvertisseur();
    TPublicationConvertisseur publication(*convertisseur);
    // Text margins: 0.04 cm across (9 pixels), 0.05 cm up and down (12 pixels).
    EXPECT_EQ(i.RectReduitDesMarges(TRect{100, 100, 300, 300}, true, true), (TRect{109, 112, 291, 288}));
    EXPECT_EQ(i.RectReduitDesMarges(TRect{100, 100, 300, 300}, false, true), (TRect{100, 112, 300, 288}));
    // Too narrow for its margins: 110 - 9 is 101, left of the new left edge at 109, so the right
    // edge stops at 109. The next line does the same vertically, with 98 raised to 112.
    EXPECT_EQ(i.RectReduitDesMarges(TRect{100, 100, 110, 300}, true, false), (TRect{109, 100, 109, 300}));
    EXPECT_EQ(i.RectReduitDesMarges(TRect{100, 100, 300, 110}, false, true), (TRect{100, 112, 300, 112}));

    TRect r{100, 200, 300, 260};
    TImprimable::ReduireRect(r, 1);
    EXPECT_EQ(r, (TRect{100, 200, 300, 260}));
    // At rate 0 both corners meet at the centre: (100 + 300) / 2 is 200 and (200 + 260) / 2 is
    // 230.
    TImprimable::ReduireRect(r, 0);
    EXPECT_EQ(r, (TRect{200, 230, 200, 230}));

    auto page = test::PageEssai();
    TCanevasImp canevas(*page);
    TBlocImpression bloc;
    bloc.Reset(canevas, TRect{0, 0, 1000, 1000});
    i.AffecterPoliceParDefaut(bloc);
    EXPECT_EQ(canevas.Police.Hauteur, -67);
    EXPECT_EQ(canevas.Police.Style, 0);
    // Below 1 the coefficient has no effect, so the cell keeps the full line of 91 pixels; the
    // factor 2 after it gives 182.
    i.AjusterHauteurCelluleBloc(bloc, 0.5);
    EXPECT_EQ(bloc.HauteurCellule(), 12 + 67 + 12);
    i.AjusterHauteurCelluleBloc(bloc, 2);
    EXPECT_EQ(bloc.HauteurCellule(), 2 * (12 + 67 + 12));

    // 15 pixels cannot hold two margins of 9, so nothing may be recorded on the page, not even the
    // cut-off text.
    i.EcrireTexteAvecMarges(canevas, TRect{0, 0, 15, 500}, QStringLiteral("Maths"), taLeftJustify, taCenter, true,
                            QStringLiteral("."));
    EXPECT_TRUE(page->Operations().empty());
    i.EcrireTexteAvecMarges(canevas, TRect{0, 0, 500, 200}, QStringLiteral("Maths"), taLeftJustify, taCenter, true,
                            QStringLiteral("."));
    const auto maths = test::OperationsTexte(*page, QStringLiteral("Maths"));
    ASSERT_EQ(maths.size(), 1u);
    // Aligned left in a rectangle starting at 0, the text begins exactly at the left margin.
    EXPECT_EQ(maths[0].Origine.x(), 9);
}

TEST_F(ImprimableEssai, OptionsSousLeurCle)
{
    auto& i = E.Rapport.CreerImprimable<TImprimableMinimal>();
    // Set to true for writing, then back to false before reading, so that finding true again can
    // only come from the tree.
    i.Options()->EstRenvoisParBloc = true;
    TProprietes arbre;
    i.EcrireOptions(arbre);
    EXPECT_TRUE(arbre.Get(QStringLiteral("OptionsImprimable.EstRenvoisParBloc"), false));
    i.Options()->EstRenvoisParBloc = false;
    i.LireOptions(arbre);
    EXPECT_TRUE(i.Options()->EstRenvoisParBloc);
    TProprietes vide;
    EXPECT_THROW(i.LireOptions(vide), EExceptionProprieteInexistante);
    // With the options gone, the same readable tree must now fail for want of options and not of a
    // property.
    i.SetOptions(nullptr);
    EXPECT_THROW(i.LireOptions(arbre), EInvalidOperation);
}

} // namespace

} // namespace orv
