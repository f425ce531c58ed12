/*
 * Splits a cell into one slot per week, paints the marks of presence and unavailability in the
 * slots, and finds the week under a point. Drawing takes its slots from Bord through
 * RectangleSemaineDeBande, while SemaineSousAbscisse applies the inverse division, so a change to
 * one formula must be made in the other.
 */
#include "screens/listes/colonnes/BandeSemainesPresence.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"

#include <QPainter>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t NombreSemaines = int32_t(TypeDomaine::NombreSemainesAnnee);
// Marks stand clear of the row's lines above and below.
constexpr int32_t MargeVerticale = 3;
// Colour of the crosses of the weeks wholly unavailable (0x00BBGGRR).
constexpr int32_t CouleurCroixIndisponible = 0x000000C0;

bool Contient(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    // Week s is bit s of the mask, so week 1 is bit 1, not bit 0.
    return ((ADomaine.Masquee() >> ASemaine) & 1u) != 0;
}

// Left edge of week ASemaine's slot (1-based); slot 53 is the cell's right edge.
int32_t Bord(const QRect& ACellule, int32_t ASemaine)
{
    // Multiplying before dividing spreads the rounding over the strip: in a cell 100 wide, weeks 2
    // and 3 begin at offsets 1 and 3. The product is in 64 bits so that it cannot overflow.
    return ACellule.left() + int32_t(int64_t(ASemaine - 1) * ACellule.width() / NombreSemaines);
}

QColor VersQColor(int32_t ACouleur)
{
    // Red is the low byte: 0x000000C0 gives red 192, green 0, blue 0.
    return QColor(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

} // namespace

QRect RectangleSemaineDeBande(const QRect& ACellule, uint32_t ASemaine)
{
    if (ASemaine < 1 || ASemaine > TypeDomaine::NombreSemainesAnnee)
        return {};
    const int32_t gauche = Bord(ACellule, int32_t(ASemaine));
    const int32_t droite = Bord(ACellule, int32_t(ASemaine) + 1);
    // The first pixel of a slot stays bare to part neighbouring marks; tiny cells still get one
    // pixel.
    return QRect(gauche + 1, ACellule.top() + MargeVerticale, std::max(1, droite - gauche - 1),
                 std::max(1, ACellule.height() - 2 * MargeVerticale));
}

uint32_t SemaineSousAbscisse(const QRect& ACellule, int32_t AX)
{
    if (ACellule.width() <= 0 || AX < ACellule.left() || AX > ACellule.right())
        return 0;
    // In a cell 520 wide, offset 10 gives 10 * 52 / 520 + 1, week 2.
    const int64_t semaine = int64_t(AX - ACellule.left()) * NombreSemaines / ACellule.width() + 1;
    return uint32_t(std::clamp<int64_t>(semaine, 1, NombreSemaines));
}

uint32_t SemaineSousPointeurHint(TSXSkinListe& AListe, int32_t ACol, int32_t ARow)
{
    const uint32_t semaine = SemaineSousAbscisse(AListe.Liste()->CellRect(ACol, ARow), AListe.PositionHint().x());
    if (semaine != 0)
        AListe.ForcerMAJOzMHint = true;
    return semaine;
}

void DessinerBandeSemainesPresence(TCanevas& ACanevas, const QRect& ACellule, const TypeDomaine& APresence,
                                   const TypeDomaine& AIndisponibiliteTotale, int32_t ACouleurPresence)
{
    ACanevas.RemplirRectangle(ACellule);
    const int32_t pinceau = ACanevas.CouleurPinceau;
    ACanevas.CouleurPinceau = ACouleurPresence;
    for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s)
        if (Contient(APresence, s))
            ACanevas.RemplirRectangle(RectangleSemaineDeBande(ACellule, s));
    ACanevas.CouleurPinceau = pinceau;
    // The brush is already restored before this early exit.
    if (AIndisponibiliteTotale.EstVide())
        return;
    QPainter& peintre = ACanevas.Peintre();
    peintre.save();
    peintre.setPen(QPen(VersQColor(CouleurCroixIndisponible), 1));
    for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s)
        if (Contient(AIndisponibiliteTotale, s)) {
            // Crosses come after the fills, so they stay visible on a week of presence.
            const QRect r = RectangleSemaineDeBande(ACellule, s);
            peintre.drawLine(r.topLeft(), r.bottomRight());
            peintre.drawLine(r.bottomLeft(), r.topRight());
        }
    peintre.restore();
}

} // namespace orv
