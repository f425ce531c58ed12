// The site, capacity, number, occupancy, hours and head-count cells of the resource-choice rows:
// what they write and in which colour, and a rendered row of each kind compared with the
// committed picture (references/, ORV_REFERENCES=ecrire writes it again for review).

#include "rules/fiche/CellulesColonnesSelection.h"

#include "controls/socle/Canevas.h"
#include "controls/testing/CanevasEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "rules/fiche/CellulesNomSelection.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <functional>

using namespace orv;

namespace {

const QString DossierReferencesColonnes = ::orv::test::DossierReferencesEssai();

// The order of the members matters: the painter takes the image's address and the canvas takes the
// painter. Destruction runs the other way, so the painter ends before its image goes.
struct TDessinColonnes
{
    QImage Image{200, 20, QImage::Format_RGB32};
    QPainter Peintre{&Image};
    test::TCanevasEnregistre Canevas{Peintre};
};

// The row's two exclusions, EstInfo and EstPartition, are not set here, so in these tests it is
// the number of rooms that decides whether the number cell is drawn.
TypeSelection LigneSalle(int32_t AOccurences)
{
    TypeSelection l;
    l.NumeroPointeur = 4;
    l.EstExtrait = true;
    l.EstLibre = true;
    l.NbOccurence = AOccurences;
    return l;
}

} // namespace

TEST(CellulesColonnesSelection, TextesEtCouleurs)
{
    const QRect rect(0, 0, 140, 17);
    // The texts and colours expected are parallel lists, one colour per text in drawing order. Two
    // empty lists mean that the cell must write nothing, as for the number of a single room.
    const struct
    {
        const char* nom;
        std::function<void(TCanevas&)> dessiner;
        QStringList textes;
        QList<int32_t> couleurs;
    } cas[] = {
        {"salle unique", [&](TCanevas& c) { DessinerCelluleCapaciteSelection(c, rect, true, 30, 1, false); },
         {QStringLiteral("30")}, {0}},
        {"salle sans effectif", [&](TCanevas& c) { DessinerCelluleCapaciteSelection(c, rect, true, 0, 1, false); },
         {QStringLiteral(" - ")}, {0}},
        {"salle multiple", [&](TCanevas& c) { DessinerCelluleCapaciteSelection(c, rect, false, 30, 3, false); },
         {Txt_(u"SupConstGr.2") + QStringLiteral(" (3)")}, {0}},
        {"nombre demandé", [&](TCanevas& c) { DessinerCelluleNombreSelection(c, rect, LigneSalle(2), 3, 1, false); },
         {QStringLiteral("2/1")}, {0}},
        {"nombre d'une salle unique",
         [&](TCanevas& c) { DessinerCelluleNombreSelection(c, rect, LigneSalle(1), 1, 0, false); }, {}, {}},
        {"effectif nul", [&](TCanevas& c) { DessinerCelluleEffectifSelection(c, rect, 0, true); },
         {QStringLiteral(" - ")}, {0x00FFFFFF}},
        {"site en collision",
         [&](TCanevas& c) { DessinerCelluleSiteSelection(c, rect, {QStringLiteral("Nord"), 0x0000FF00, true}, false); },
         {QStringLiteral("Nord")}, {CouleurAlerteSelection}},
        {"heures avec apport au-delà du service",
         [&](TCanevas& c) {
             // Only the addition is flagged, so the two texts of one cell must come out in
             // different colours.
             TInfosCelluleHeures h;
             h.Valeur = QStringLiteral("17h00");
             h.AvecApport = true;
             h.Apport = QStringLiteral("2h00");
             h.ApportEnAlerte = true;
             DessinerCelluleHeuresSelection(c, rect, h, false);
         },
         {QStringLiteral("17h00"), QStringLiteral(" + 2h00")}, {0, CouleurAlerteSelection}},
    };
    for (const auto& c : cas) {
        // A new canvas for each case, so its record holds the texts of that case alone.
        TDessinColonnes d;
        c.dessiner(d.Canevas);
        QStringList textes;
        QList<int32_t> couleurs;
        for (const auto& t : d.Canevas.Textes) {
            textes << t.Texte;
            couleurs << t.Couleur;
        }
        EXPECT_EQ(textes, c.textes) << c.nom;
        EXPECT_EQ(couleurs, c.couleurs) << c.nom;
    }
}

// The cell starts at 10 rather than 0, so an offset counted from the canvas instead of the cell
// would show: the addition must start at 85, not 75.
TEST(CellulesColonnesSelection, ApportALaDroiteDeLaValeur)
{
    // The value ends 70 pixels before the right edge; what the course adds starts at 75.
    TInfosCelluleHeures h;
    h.Valeur = QStringLiteral("8h00");
    h.AvecApport = true;
    h.Apport = QStringLiteral("1h30");
    TDessinColonnes d;
    DessinerCelluleHeuresSelection(d.Canevas, QRect(10, 0, 140, 17), h, false);
    // Stops the test here if a text is missing, since the lines below index both.
    ASSERT_EQ(d.Canevas.Textes.size(), 2u);
    // An upper bound of 80, not the exact edge: the number margin brings the value's rectangle
    // further left, to 74.
    EXPECT_LE(d.Canevas.Textes[0].Rect.right(), 10 + 140 - 70);
    EXPECT_EQ(d.Canevas.Textes[1].Rect.left(), 10 + 75);
}

TEST(CellulesColonnesSelection, RangeeRendueCommeLaReference)
{
    // One room row: site, capacity, number, occupancy; one teacher row: occupation with the
    // course; one class row: head count and hour volume; the second line selected.
    QImage image(480, 54, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill, the gaps between cells would differ
    // from run to run.
    image.fill(Qt::white);
    {
        // Lives in its own block so that painting has ended before the image is compared.
        QPainter peintre(&image);
        TCanevas canevas(peintre);
        // Named and sized here so the picture does not follow the default font of the application.
        canevas.Police = QFont(QStringLiteral("DejaVu Sans"), 9);
        canevas.CouleurPinceau = 0x00FFFFFF;
        DessinerCelluleSiteSelection(canevas, QRect(0, 0, 80, 17), {QStringLiteral("Nord"), 0x0000C000, false}, false);
        DessinerCelluleCapaciteSelection(canevas, QRect(81, 0, 60, 17), true, 32, 1, false);
        DessinerCelluleNombreSelection(canevas, QRect(142, 0, 40, 17), LigneSalle(2), 3, 2, false);
        DessinerCelluleOccupationSelection(canevas, QRect(183, 0, 60, 17), QStringLiteral("45 %"), false);
        // Without a name there is no square: the cell shows " - " in the alert colour, 5 pixels
        // from its left edge.
        DessinerCelluleSiteSelection(canevas, QRect(244, 0, 80, 17), {QString(), 0, true}, false);

        canevas.CouleurPinceau = 0x00800000;
        // Painted before the cells of this line, which draw their text over it. Lines are 17 high
        // and start every 18 pixels, at 0, 18 and 36, so the last ends within the 54 of the image.
        canevas.RemplirRectangle(QRect(0, 18, 480, 17));
        TInfosCelluleHeures h;
        h.Valeur = QStringLiteral("17h00");
        h.ValeurEnAlerte = false;
        h.AvecApport = true;
        h.Apport = QStringLiteral("2h00");
        h.ApportEnAlerte = true;
        // Selected and half in alert: the value takes the selection's white, the addition keeps
        // the alert colour.
        DessinerCelluleHeuresSelection(canevas, QRect(0, 18, 140, 17), h, true);
        DessinerCelluleEffectifSelection(canevas, QRect(141, 18, 60, 17), 28, true);

        TInfosCelluleHeures v;
        v.Valeur = QStringLiteral("26h30");
        // No addition here, so the value uses the full cell and ends at 139 - 5 = 134, where the
        // teacher's value above ends at 64.
        DessinerCelluleHeuresSelection(canevas, QRect(0, 36, 140, 17), v, false);
        // The zero head count puts the " - " form into the picture, next to the 28 of the line
        // above.
        DessinerCelluleEffectifSelection(canevas, QRect(141, 36, 60, 17), 0, false);
    }
    EXPECT_TRUE(test::ComparerAvecReference(image, DossierReferencesColonnes, QStringLiteral("colonnes_selection")));
}
