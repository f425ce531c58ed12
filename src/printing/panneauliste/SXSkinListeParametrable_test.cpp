// The columns panel of the list print dialogs, driven offscreen with a column manager that
// records what the panel tells it: the scale between pixels and tenths of a millimetre, the
// columns that print and their printed widths, the width cells under the titles, the page width
// changing, the column groups, the drags of titles and borders, and its picture.

#include "printing/panneauliste/SXSkinListeParametrable.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Canevas.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/PolicesFigeesEssai.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <vector>

namespace orv {

namespace {

// A column manager that records the panel's calls and defines its columns as the print
// dialogs' manager does: one list column per printed column, the width cell's procedures on each.
class TGestionnaireEnregistreur : public TObjetInterfacable, public IGestionnaireColonnes
{
public:
    // The panel gets the interface and the fixture keeps the concrete type, so a test reads the
    // counters of the very object the panel calls.
    ORV_INTERFACES(TObjetInterfacable, IGestionnaireColonnes)

    void ActualiserStructureInfosColonnes() override { ++Structures; }
    void ActualiserSelectionColonnes() override { ++Selections; }
    void TrierColonnes(uint8_t ATris) override { Tris.push_back(ATris); }
    void SelectionClickBoutonBas(uint32_t, uint32_t) override {}
    void SelectionClickBoutonHaut(uint32_t, uint32_t) override {}
    bool SelectionSurAutoriserBoutonBas() override { return true; }
    bool SelectionSurAutoriserBoutonHaut() override { return true; }
    void SelectionColonnesChange() override {}
    bool SelectionColonnesSurRequetePassage(uint32_t) override { return true; }

    // Each pair is a column's name and its printed width in tenths of a millimetre. The list keeps
    // both measures: the pixels it draws with, and the tenths, which stay exact when the scale
    // changes.
    void Definir(TSXSkinListeParametrable& APanneau, const std::vector<std::pair<QString, int32_t>>& AColonnes)
    {
        TSXSkinListe& liste = *APanneau.SkinListe();
        for (const auto& [nom, dixiemes] : AColonnes) {
            // One pixel less than the conversion, because the grid line takes a pixel of its own:
            // at 190 mm for 400 pixels, 500 tenths give 105 pixels and a column of 104. The tests
            // add that pixel back when they return to millimetres.
            auto c = liste.Liste()->CreerColonne(nom, APanneau.LargeurDiziemeMMEnLargeurColonne(dixiemes) - 1, dixiemes);
            c->ProcedureDrawCell = APanneau.ProcedureAffichageTaille();
            c->ProcedureEdition = APanneau.ProcedureEditionTaille();
            // The title is looked up by displayed position at each drawing, so it follows a column
            // that has moved. ACol counts from 0 and displayed positions from 1, hence the + 1.
            c->ProcedureDrawCellTitre = [](TOzMStringList* AListe, int32_t ACol, int32_t, QRect& ARect, TListOzMDrawState) {
                AListe->Canevas()->Peintre().setPen(Qt::black);
                AListe->Canevas()->Peintre().drawText(ARect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                                      AListe->NomColonneAffichee(ACol + 1));
            };
            liste.AjouterColonne(std::move(c));
        }
        APanneau.AjusterLargeurPanelZoneImprimee();
    }

    // Nothing resets these counters, and defining the columns can raise them. A test that defines
    // columns takes the value before its action and compares with that.
    int Structures = 0;
    int Selections = 0;
    std::vector<uint8_t> Tris;
};

// A panel whose printable zone is 400 pixels wide (a usable width of 499 at the default 0.8),
// one title row of 24, on a page of 190 mm.
struct PanneauColonnes : ::testing::Test
{
    // A failed ASSERT here keeps the test body from running, so no test measures with missing
    // fonts or skin.
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerFichiersPolicesEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        Hote.resize(509, 200);
        // The host widget is the Qt parent and deletes the panel, so the fixture holds a plain
        // pointer.
        Panneau = FairePossede<TSXSkinListeParametrable>(&Hote).release();
        Panneau->SetNombreLignesTitre(1);
        Panneau->SetHauteurLigneListe(24);
        Panneau->SetNombreTris(0);
        Panneau->resize(509, 200);
        Gestionnaire = CreerPartage<TGestionnaireEnregistreur>();
        Panneau->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(Gestionnaire.get()));
        Panneau->FinChargement();
        // The page width comes after the manager and the end of loading. As the first width it
        // reports nothing, which leaves Structures at 0 for the tests that define no column.
        Panneau->SetLargeurPageMM(190);
        Hote.SetSXSkinData(&Skin);
        Hote.show();
        // Delivers the pending show and layout events, so that the cell rectangles and widths read
        // by the tests are settled.
        QApplication::processEvents();
    }
    void Definir(const std::vector<std::pair<QString, int32_t>>& AColonnes) { Gestionnaire->Definir(*Panneau, AColonnes); }
    TOzMStringList& Liste() const { return *Panneau->ListeInterieure(); }
    QWidget* Vue() const { return Liste().viewport(); }
    // Rows count from 0 and the titles come first, so the number of title rows is also the index
    // of the row of width cells.
    int32_t Ligne() const { return Panneau->NombreLignesTitre(); }
    // The middle of a cell of the grid in the viewport.
    QPoint Centre(int32_t ACol, int32_t ARow) const { return Liste().CellRect(ACol, ARow).center(); }
    // In displayed order, hidden columns left out. The values are tenths of a millimetre: 253 is
    // 25.3 mm.
    std::vector<int32_t> LargeursMM() const
    {
        std::vector<int32_t> r;
        for (int32_t p = 1; p <= Panneau->NbColVisibleListe(); ++p)
            r.push_back(Panneau->LargeurDiziemeMMColonneAffichee(p));
        return r;
    }

    TSXbsSkinData Skin;
    TSXSkinPanel Hote;
    TSXSkinListeParametrable* Panneau = nullptr;
    IPtr<TGestionnaireEnregistreur> Gestionnaire;
};

} // namespace

// The scale is tested alone, without a panel. Both directions round to a whole number, so a width
// taken to pixels and back can change: 500 tenths give 105 pixels, and these give 499 tenths.
TEST(EchelleColonnes, ConversionsEntrePixelsEtDixiemesDeMillimetre)
{
    struct TCas
    {
        double Page;
        int32_t Zone;
        int32_t Dixiemes, Pixels;     // tenths → pixels
        int32_t DePixels, EnDixiemes; // pixels → tenths
        double Millimetres;           // DePixels in millimetres
        int32_t PixelsDesMM;          // Millimetres → pixels
    };
    // First row: 500 × 400 / 1900 = 105.26 gives 105, and 105 × 1900 / 400 = 498.75 gives 499.
    // With the page of -10 mm, pixels still convert by the plain formula, 105 × -100 / 400 =
    // -26.25 giving -26, while the way to pixels answers 0.
    const TCas cas[] = {
        {190, 400, 500, 105, 105, 499, 105 * 190.0 / 400, 105},
        {0, 400, 500, 0, 105, 0, 0, 0},      // no page width yet: nothing converts to pixels
        {-10, 400, 500, 0, 105, -26, -10 * 105.0 / 400, 0},
        {190, 0, 500, 0, 105, 0, 0, 0},      // a zone of 0 pixels converts nothing to millimetres
        {277, 400, 1000, 144, 144, 997, 144 * 277.0 / 400, 144},
        // Ties go to even: 10 × 400 / 1600 = 2.5 → 2.
        {160, 400, 10, 2, 2, 8, 2 * 160.0 / 400, 2},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << "page " << c.Page << " zone " << c.Zone);
        const TEchelleColonnesImp e{c.Page, c.Zone};
        EXPECT_EQ(e.DiziemesMMEnPixels(c.Dixiemes), c.Pixels);
        EXPECT_EQ(e.PixelsEnDiziemesMM(c.DePixels), c.EnDixiemes);
        EXPECT_DOUBLE_EQ(e.PixelsEnMM(c.DePixels), c.Millimetres);
        // Takes the unrounded millimetres back to pixels. With a positive page and zone this
        // returns the pixels it started from.
        EXPECT_EQ(e.MMEnPixels(c.Millimetres), c.PixelsDesMM);
    }
    // Rounding halves upward would give 3 here but also 4 for 3.5, so the first of the two values
    // is the one that tells the rules apart.
    EXPECT_EQ(ArrondiPair(2.5), 2);
    EXPECT_EQ(ArrondiPair(3.5), 4);
    EXPECT_EQ((TEchelleColonnesImp{189.6, 400}.PageMMArrondie()), 190);
}

// With no column defined, the banner and the conversions depend on the page width and the zone
// alone.
TEST_F(PanneauColonnes, LaZoneImprimeeMesureLaBandeauEtLesConversionsLaSuivent)
{
    EXPECT_EQ(Panneau->LargeurListePIX(), 400);
    EXPECT_EQ(Panneau->LargeurDiziemeMMEnLargeurColonne(500), 105);
    // Not the 500 of the line above: the pixel has already rounded the width. This loss is why a
    // column keeps its tenths beside its pixels.
    EXPECT_EQ(Panneau->LargeurColonneEnLargeurDiziemeMM(105), 499);
    EXPECT_EQ(Panneau->PanelZoneImprimee()->Caption(), QStringLiteral("Zone imprimée : 190 mm"));
    EXPECT_EQ(Panneau->PanelInfoHaut()->Caption(),
              QStringLiteral("- Modifiez l'ordre des colonnes en les déplaçant à la souris."));
}

TEST_F(PanneauColonnes, LaDerniereColonneImprimeeEstCoupeeAuBordDeLaPage)
{
    // At this scale 800 tenths take 168 pixels. The third column starts at pixel 336, inside the
    // zone of 400, so it counts as printed although its right part lies beyond the page.
    Definir({{"Nom", 800}, {"Prenom", 800}, {"Classe", 800}});
    EXPECT_EQ(Panneau->NbColVisibleImpression(), 3);
    EXPECT_EQ(Panneau->LargeurImpressionColonne(1), 800);
    EXPECT_EQ(Panneau->LargeurImpressionColonne(2), 800);
    // What the first two leave of the page: 1900 - 800 - 800 = 300 tenths.
    EXPECT_EQ(Panneau->LargeurImpressionColonne(3), 300);
    // Printed positions run from 1 to 3. On either side of that range the width is 0.
    EXPECT_EQ(Panneau->LargeurImpressionColonne(4), 0);
    EXPECT_EQ(Panneau->LargeurImpressionColonne(0), 0);
    EXPECT_TRUE(Panneau->EstColonneImprimee(QStringLiteral("Classe")));
    EXPECT_FALSE(Panneau->EstColonneImprimee(QStringLiteral("Inconnue")));
    QString nom;
    Panneau->NomColonneAffichee(2, nom);
    EXPECT_EQ(nom, QStringLiteral("Prenom"));
    // The string still holds the name from the call before, so this also checks that an unknown
    // position empties it.
    Panneau->NomColonneAffichee(9, nom);
    EXPECT_TRUE(nom.isEmpty());
    // The banner ends where the page ends in the columns' own scale: 1900 / 2400 of 3 × 168.
    EXPECT_EQ(Panneau->PanelZoneImprimee()->width(), ArrondiPair(1900.0 / 2400 * 3 * 168));
    // The separation stands at the banner's right end, here pixel 399.
    EXPECT_EQ(Panneau->PanelSeparation()->x(), Panneau->PanelZoneImprimee()->width());
    EXPECT_EQ(Panneau->LargeurListePIX(), 400) << "the scale of every conversion stays";
}

// Pixel widths are set directly to reach the limit exactly. With a grid line each, 199 + 1 + 198 +
// 1 = 399 puts C's left border under 400. With 199 twice it is at 400, and C no longer prints.
TEST_F(PanneauColonnes, UneColonneCompteQuandSonBordGaucheEstDansLaZone)
{
    Definir({{"A", 500}, {"B", 500}, {"C", 500}});
    // A and B take 399 pixels with their grid lines: C starts one pixel inside the zone.
    Liste().ModifierLargeurColonne(1, 199);
    Liste().ModifierLargeurColonne(2, 198);
    EXPECT_EQ(Panneau->NbColVisibleImpression(), 3);
    EXPECT_TRUE(Panneau->EstColonneImprimee(QStringLiteral("C")));
    // One more pixel: C starts exactly at the zone's end.
    Liste().ModifierLargeurColonne(2, 199);
    EXPECT_EQ(Panneau->NbColVisibleImpression(), 2);
    EXPECT_FALSE(Panneau->EstColonneImprimee(QStringLiteral("C")));
    // Position 0 means that the column does not print.
    EXPECT_EQ(Panneau->PositionColonneImprimee(QStringLiteral("C")), 0);
    // A hidden column neither prints nor counts.
    Liste().AfficherColonneParNom(QStringLiteral("A"), false);
    // The count on display loses A at once, while B and C keep their relative order.
    EXPECT_EQ(Panneau->NbColVisibleListe(), 2);
    EXPECT_EQ(Panneau->PositionColonneImprimee(QStringLiteral("A")), 0);
}

// One opening of the cell goes through a refused value, a value too long to type and an accepted
// one.
TEST_F(PanneauColonnes, LaCelluleDeLargeurRefuseCeQuiSortDe1A999)
{
    Definir({{"Nom", 253}, {"Prenom", 500}});
    test::TEnregistreurMessages messages;
    bool ouvertApres0 = false;
    QString texteApres1000;
    // The steps are registered before the double click, since they act on the editor which that
    // click opens.
    test::TScenarioSaisie scenario;
    scenario.QuandEditeur([&] {
        test::Taper(QStringLiteral("0"));
        // Lets the refusal run its course before looking whether an editor is still in place.
        QApplication::processEvents();
        // Kept in a variable and checked after the double click, outside the step.
        ouvertApres0 = test::EditeurEnPlace() != nullptr;
    });
    scenario.QuandEditeur([&] {
        // The editor holds no fourth digit: 1000 cannot be entered.
        test::Taper(QStringLiteral("1000"), false);
        // Passing false leaves the entry uncommitted, so this reads what the editor holds: the
        // first three digits, 100.
        texteApres1000 = static_cast<QLineEdit*>(test::EditeurEnPlace())->text();
        test::Taper(QStringLiteral("45"));
    });
    const int avant = Gestionnaire->Structures;
    QTest::mouseDClick(Vue(), Qt::LeftButton, Qt::NoModifier, Centre(1, Ligne()));
    EXPECT_TRUE(ouvertApres0) << "the editor stays open after a refused value";
    EXPECT_EQ(texteApres1000, QStringLiteral("100"));
    // A single message, for the 0. The text 1000 was cut to 100 while typing and was not
    // submitted.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].Message, QStringLiteral("Le nombre saisi doit être compris entre 1 et 999."));
    // The cell takes whole millimetres, so 45 becomes 450 tenths. Nom, which was not edited, keeps
    // its 253 unrounded.
    EXPECT_EQ(LargeursMM(), (std::vector<int32_t>{253, 450}));
    // 45 × 400 / 190 = 94.7 gives 95 pixels, less the grid line: 94.
    EXPECT_EQ(Liste().LargeurColonne(2), Panneau->LargeurMMEnLargeurColonne(45) - 1);
    EXPECT_GT(Gestionnaire->Structures, avant) << "the manager hears of the new width";
}

// Opening the cell is enough to bring its column to a whole millimetre, whichever key closes the
// editor. The other column is left alone.
TEST_F(PanneauColonnes, UneCelluleDeLargeurLaisseeTelleQuelleArrondiAuMillimetre)
{
    Definir({{"Nom", 253}, {"Prenom", 500}});
    test::TScenarioSaisie scenario;
    scenario.QuandEditeur([] { QTest::keyClick(test::EditeurEnPlace(), Qt::Key_Return); });
    QTest::mouseDClick(Vue(), Qt::LeftButton, Qt::NoModifier, Centre(0, Ligne()));
    // 25.3 mm is edited as 25 and comes back as 250 tenths.
    EXPECT_EQ(LargeursMM(), (std::vector<int32_t>{250, 500}));
    // Abandoned: the old value stands, rounded all the same.
    Liste().ModifierLargeurMMColonne(1, 257);
    // The step before was used up by the first editor, so another is registered for this one. The
    // width is now 257 tenths, which rounds up to 260.
    scenario.QuandEditeur([] { QTest::keyClick(test::EditeurEnPlace(), Qt::Key_Escape); });
    QTest::mouseDClick(Vue(), Qt::LeftButton, Qt::NoModifier, Centre(0, Ligne()));
    EXPECT_EQ(LargeursMM(), (std::vector<int32_t>{260, 500}));
}

// The page changes while the zone keeps its 400 pixels. The tenths of each column must stay as
// they were and its pixels be worked out again from them.
TEST_F(PanneauColonnes, ChangerDeLargeurDePageGardeLesMillimetresDesColonnes)
{
    Definir({{"Nom", 500}, {"Prenom", 300}, {"Classe", 800}});
    // Taken under the 190 mm page, where 500 tenths give 104 pixels without the grid line. At 277
    // mm the same width converts to 72 pixels with it.
    const int32_t l1 = Liste().LargeurColonne(1);
    const int avant = Gestionnaire->Structures;
    Panneau->SetLargeurPageMM(277);
    EXPECT_EQ(Panneau->PanelZoneImprimee()->Caption(), QStringLiteral("Zone imprimée : 277 mm"));
    EXPECT_EQ(LargeursMM(), (std::vector<int32_t>{500, 300, 800}));
    EXPECT_LT(Liste().LargeurColonne(1), l1) << "the zone keeps its pixels, so a millimetre takes fewer";
    for (int32_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // The grid line is counted back in. For Nom, 72 × 277 / 400 = 49.86 mm against the 50 it
        // keeps.
        const double mm = (Liste().LargeurColonne(n) + 1) * 277.0 / 400;
        // The tolerance is the width of one pixel, 277 / 400 = 0.69 mm, as whole pixels cannot
        // come closer in general.
        EXPECT_NEAR(mm, Liste().LargeurMMColonne(n) / 10.0, 277.0 / 400);
    }
    EXPECT_GT(Gestionnaire->Structures, avant);
    EXPECT_TRUE(Liste().isVisible()) << "the list is shown again after the rescaling";
    EXPECT_TRUE(Liste().parentWidget()->isVisible());

    // A page width with a fraction is shown rounded to the millimetre.
    Panneau->SetLargeurPageMM(189.6);
    EXPECT_EQ(Panneau->PanelZoneImprimee()->Caption(), QStringLiteral("Zone imprimée : 190 mm"));
}

// Before the first page there is no old scale to convert from, so the widths given by the caller
// must stand.
TEST_F(PanneauColonnes, LaPremiereLargeurDePageNeChangeAucuneColonne)
{
    TSXSkinListeParametrable neuf(&Hote);
    neuf.resize(509, 200);
    auto g = CreerPartage<TGestionnaireEnregistreur>();
    neuf.SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(g.get()));
    // 120 pixels deliberately disagree with 500 tenths, which would give 104 here. A rescaling
    // would therefore show in the width.
    auto c = neuf.ListeInterieure()->CreerColonne(QStringLiteral("Nom"), 120, 500);
    neuf.SkinListe()->AjouterColonne(std::move(c));
    neuf.SetLargeurPageMM(190);
    EXPECT_EQ(neuf.ListeInterieure()->LargeurColonne(1), 120);
    // The first width is not reported to the manager as a change of structure.
    EXPECT_EQ(g->Structures, 0);
    EXPECT_EQ(neuf.PanelZoneImprimee()->Caption(), QStringLiteral("Zone imprimée : 190 mm"));
}

TEST_F(PanneauColonnes, LesColonnesPoseesSansPagePrennentLeursMillimetresALaPage)
{
    // No printer: no page, the columns laid out then have no pixels.
    Panneau->SetLargeurPageMM(0);
    // Without a page the conversion gives 0 pixels, but the columns still receive their tenths,
    // from which a later page can restore them.
    Definir({{"Nom", 500}, {"Prenom", 300}});
    EXPECT_EQ(Panneau->PanelZoneImprimee()->Caption(), QStringLiteral("Zone imprimée : 0 mm"));
    // The conversion's 0 less the grid line is -1. The check accepts whatever stays below one
    // pixel.
    EXPECT_LT(Liste().LargeurColonne(1), 1);
    // A page known at last (the PDF chosen, another printer), then lost and found again.
    for (const double page : {190.0, 0.0, 277.0}) {
        SCOPED_TRACE(page);
        // Going through 0 between two real pages checks that losing the page does not wipe the
        // tenths.
        Panneau->SetLargeurPageMM(page);
        EXPECT_EQ(Panneau->TexteZoneImprimee(), QStringLiteral("Zone imprimée : %1 mm").arg(int(page)));
        EXPECT_EQ(Liste().LargeurMMColonne(1), 500);
        EXPECT_EQ(Liste().LargeurMMColonne(2), 300);
        // Without a page there is no scale to compare the pixels with. The tenths above must hold
        // all the same.
        if (page <= 0)
            continue;
        for (int32_t n = 1; n <= 2; ++n) {
            SCOPED_TRACE(n);
            const double mm = (Liste().LargeurColonne(n) + 1) * page / Panneau->LargeurListePIX();
            EXPECT_NEAR(mm, Liste().LargeurMMColonne(n) / 10.0, page / 400);
        }
    }
    EXPECT_GT(Gestionnaire->Structures, 0);
}

// The banner measures the page from the first column, so it has to move with the columns when the
// list scrolls.
TEST_F(PanneauColonnes, LeBandeauSuitLeDefilementEtRevientAGauche)
{
    // 600 tenths take 126 pixels. Five such columns make 630, more than the panel's 509, so there
    // is something to scroll.
    Definir({{"A", 600}, {"B", 600}, {"C", 600}, {"D", 600}, {"E", 600}});
    const int32_t largeurA = Liste().LargeurColonne(1) + 1;
    Liste().SetLeftCol(1);
    QApplication::processEvents();
    // Scrolled by one column, the banner starts 126 pixels left of the panel's edge.
    EXPECT_EQ(Panneau->PanelZoneImprimee()->x(), -largeurA);
    // The separation keeps to the banner's right end, wherever the scrolling has put it.
    EXPECT_EQ(Panneau->PanelSeparation()->x(), Panneau->PanelZoneImprimee()->x() + Panneau->PanelZoneImprimee()->width());
    Liste().SetLeftCol(0);
    QApplication::processEvents();
    EXPECT_EQ(Panneau->PanelZoneImprimee()->x(), 0);
}

// A group belongs to one title row, and 0 stands for no group. CalculerTitreColonnes returns the
// group and fills in the cells its title covers.
TEST_F(PanneauColonnes, LesGroupesFusionnentLesTitresDeLeurLigne)
{
    Panneau->SetNombreLignesTitre(2);
    Definir({{"Nom", 300}, {"Lundi", 200}, {"Mardi", 200}, {"Mercredi", 200}, {"Total", 200}});
    Panneau->AjouterColonneDansGroupeColonnes(QStringLiteral("Lundi"), 7, 0);
    Panneau->AjouterColonneDansGroupeColonnes(QStringLiteral("Mardi"), 7, 0);
    Panneau->AjouterColonneDansGroupeColonnes(QStringLiteral("Mercredi"), 7, 0);
    Panneau->AjouterColonneDansGroupeColonnes(QStringLiteral("Total"), 8, 0);
    struct TCas
    {
        const char* Colonne;
        int32_t Ligne;
        uint32_t Groupe;
        TInfosFusion Fusion;
    };
    // The four numbers are the first and last displayed columns, from 1, then the first and last
    // title rows, from 0. Thus {2, 4, 0, 0} covers Lundi to Mercredi on the upper row.
    const TCas cas[] = {
        {"Nom", 1, 0, {1, 1, 0, 1}},      // in no group: spans every title row
        {"Nom", 0, 0, {1, 1, 0, 1}},
        {"Mardi", 0, 7, {2, 4, 0, 0}},    // grouped: its neighbours of the group, on its row only
        {"Lundi", 0, 7, {2, 4, 0, 0}},
        {"Mardi", 1, 0, {3, 3, 1, 1}},    // grouped on another row: a single cell
        {"Total", 0, 8, {5, 5, 0, 0}},    // another group next to it does not merge
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Colonne << " row " << c.Ligne);
        TInfosFusion f;
        EXPECT_EQ(Panneau->CalculerTitreColonnes(QString::fromLatin1(c.Colonne), c.Ligne, f), c.Groupe);
        EXPECT_EQ(f, c.Fusion);
    }
    // Moved between two of its group, Total breaks the merge.
    Liste().DeplacerColonneParNom(QStringLiteral("Total"), 3);
    // The order is now Nom, Lundi, Total, Mardi, Mercredi. Lundi is still in group 7, but the
    // merge stops at the first neighbour of another group, so it covers column 2 alone.
    TInfosFusion f;
    EXPECT_EQ(Panneau->CalculerTitreColonnes(QStringLiteral("Lundi"), 0, f), 7u);
    EXPECT_EQ(f, (TInfosFusion{2, 2, 0, 0}));
}

// A definition lent from outside serves until the list gets a group of its own. A second one lent
// meanwhile has no effect.
TEST_F(PanneauColonnes, UneDefinitionDeGroupesPreteeNeRemplacePasCelleDeLaListe)
{
    Definir({{"Nom", 300}, {"Lundi", 200}});
    // The key joins the title row and the column's name: row 0 of Nom is in group 3.
    QHash<QString, uint32_t> pretee{{QStringLiteral("0##Nom"), 3}};
    Panneau->AffecterDetacherDefinitionGroupeColonnes(pretee);
    EXPECT_FALSE(Panneau->TenirDefinitionGroupeColonne());
    TInfosFusion f;
    EXPECT_EQ(Panneau->CalculerTitreColonnes(QStringLiteral("Nom"), 0, f), 3u);
    Panneau->AffecterDetacherDefinitionGroupeColonnes({{QStringLiteral("0##Lundi"), 4}});
    // The return value is 0, as the definition in use does not mention Lundi.
    EXPECT_EQ(Panneau->CalculerTitreColonnes(QStringLiteral("Lundi"), 0, f), 0u) << "the first definition stays";
    Panneau->AjouterColonneDansGroupeColonnes(QStringLiteral("Lundi"), 3, 0);
    // Adding a column to a group makes the panel hold its own definition.
    EXPECT_TRUE(Panneau->TenirDefinitionGroupeColonne());
}

// The drag goes in steps of 10 pixels, like a hand's, then ends exactly on the middle of the last
// title.
TEST_F(PanneauColonnes, GlisserUnTitreReordonneParLeGestionnaire)
{
    Definir({{"A", 400}, {"B", 400}, {"C", 400}});
    const int structures = Gestionnaire->Structures;
    QTest::mousePress(Vue(), Qt::LeftButton, Qt::NoModifier, Centre(0, 0));
    for (int x = Centre(0, 0).x(); x <= Centre(2, 0).x(); x += 10)
        QTest::mouseMove(Vue(), QPoint(x, Centre(0, 0).y()));
    QTest::mouseMove(Vue(), Centre(2, 0));
    QTest::mouseRelease(Vue(), Qt::LeftButton, Qt::NoModifier, Centre(2, 0));
    QString premier;
    Panneau->NomColonneAffichee(1, premier);
    // A was dropped on C's place, so B moves up to the front.
    EXPECT_EQ(premier, QStringLiteral("B"));
    // One report for the whole drag, however many mouse moves it took.
    EXPECT_EQ(Gestionnaire->Selections, 1);
    EXPECT_GT(Gestionnaire->Structures, structures);

    // The dialog's own handler replaces the manager's reaction.
    std::vector<std::pair<int32_t, int32_t>> deplacees;
    Panneau->SurColonneDeplacee = [&](TSXSkinListeParametrable*, int32_t A, int32_t N) { deplacees.push_back({A, N}); };
    // Brings the first column back to the left edge, so that both ends of the next drag are in
    // view.
    Liste().SetLeftCol(0);
    QTest::mousePress(Vue(), Qt::LeftButton, Qt::NoModifier, Centre(2, 0));
    for (int x = Centre(2, 0).x(); x >= Centre(0, 0).x(); x -= 10)
        QTest::mouseMove(Vue(), QPoint(x, Centre(0, 0).y()));
    QTest::mouseRelease(Vue(), Qt::LeftButton, Qt::NoModifier, Centre(0, 0));
    // The handler gets the old and new positions counted from 0: the third column went to the
    // front.
    EXPECT_EQ(deplacees, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
    EXPECT_EQ(Gestionnaire->Selections, 1);
}

// A width set with the mouse is kept in whole millimetres, like one typed in its cell.
TEST_F(PanneauColonnes, GlisserUneBordureRetailleLaColonneEnMillimetres)
{
    Definir({{"A", 400}, {"B", 400}});
    const int structures = Gestionnaire->Structures;
    // CellRect counts columns from 0 and LargeurColonne from 1: both 0 and 1 mean column A here.
    const QRect a = Liste().CellRect(0, 0);
    // QRect::right() is the last pixel inside the cell, so one more lands on the grid line, where
    // the border is caught.
    const QPoint bord(a.right() + 1, a.center().y());
    QTest::mousePress(Vue(), Qt::LeftButton, Qt::NoModifier, bord);
    QTest::mouseMove(Vue(), bord + QPoint(20, 0));
    QTest::mouseMove(Vue(), bord + QPoint(40, 0));
    QTest::mouseRelease(Vue(), Qt::LeftButton, Qt::NoModifier, bord + QPoint(40, 0));
    const int32_t pixels = Liste().LargeurColonne(1);
    // The mouse moved 40 pixels. Asking for more than 20 leaves room for the pixels a drag takes
    // to start.
    EXPECT_GT(pixels, a.width() + 20);
    // A column of 123 pixels, for example, measures 58.4 mm and is kept as 580 tenths.
    EXPECT_EQ(Liste().LargeurMMColonne(1), ArrondiPair(Panneau->LargeurColonneEnLargeurMM(pixels)) * 10);
    EXPECT_GT(Gestionnaire->Structures, structures);
}

// The ratio is taken above 0 and up to 1 inclusive. Values outside leave the ratio and the zone as
// they were and tell the manager nothing.
TEST_F(PanneauColonnes, UnePositionHorsZoneHorsDeZeroUnEstIgnoree)
{
    for (double v : {0.0, -0.5, 1.01})
        Panneau->SetRapportPositionHorsZone(v);
    EXPECT_DOUBLE_EQ(Panneau->RapportPositionHorsZone(), 0.8);
    EXPECT_EQ(Panneau->LargeurListePIX(), 400);
    EXPECT_EQ(Gestionnaire->Structures, 0);
    Panneau->SetRapportPositionHorsZone(1);
    EXPECT_EQ(Panneau->LargeurListePIX(), 500);
    // At ratio 1 the zone covers the whole usable width, 500 pixels, and the separation stands on
    // its last one.
    EXPECT_EQ(Panneau->PanelSeparation()->x(), 499);
    EXPECT_EQ(Gestionnaire->Structures, 1);
}

// The inner list's event is called directly, as a change of sort would. The panel passes it to the
// manager until the dialog sets a handler of its own, which then replaces the manager.
TEST_F(PanneauColonnes, UnChangementDeTriVaAuGestionnaire)
{
    Panneau->SkinListe()->SurTrierColonnes(Panneau->SkinListe(), 2);
    EXPECT_EQ(Gestionnaire->Tris, (std::vector<uint8_t>{2}));
    uint8_t vu = 0;
    Panneau->SurTrierColonnes = [&](TSXSkinListeParametrable*, uint8_t A) { vu = A; };
    Panneau->SkinListe()->SurTrierColonnes(Panneau->SkinListe(), 1);
    EXPECT_EQ(vu, 1);
    EXPECT_EQ(Gestionnaire->Tris.size(), 1u);
}

// The widths add up to 2250 tenths for a page of 1900. Régime starts at 1600 and is cut by the
// page's edge, and Option starts beyond it, so the picture shows both cases.
TEST_F(PanneauColonnes, Image)
{
    Definir({{"Nom", 450}, {"Prénom", 400}, {"Classe", 250}, {"Date de naissance", 500}, {"Régime", 350}, {"Option", 300}});
    Panneau->ListeInterieure()->Rafraichir();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(Hote.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("colonnes-hors-page")));
}

} // namespace orv
