/*
 * Keeps font measures by pixel height and style for one face and one resolution at a time. Mesurer
 * gets them through Metriques, which creates those it lacks and counts hits and creations.
 */
#include "printing/grille/CachePolicesFormatteur.h"

#include "platform/rtl/Possede.h"
#include "printing/plateforme/CacheMetriquesPolices.h"
#include "printing/plateforme/PoliceCanevas.h"

#include <QFontMetricsF>

namespace orv {

TCachePolicesFormatteur::TCachePolicesFormatteur() = default;

TCachePolicesFormatteur::~TCachePolicesFormatteur() = default;

void TCachePolicesFormatteur::Vider()
{
    FMetriques.clear();
    FNom.clear();
    FPixelsParPouce = 0;
    FTrouvees = 0;
    FCreees = 0;
}

const QFontMetricsF& TCachePolicesFormatteur::Metriques(const TPoliceCanevas& APolice, int32_t APixelsParPouce)
{
    // The key holds neither the face nor the resolution, so measures kept from another pair would
    // be taken for this one's. The counters go on across this change; Vider resets them.
    if (APolice.Nom != FNom || APixelsParPouce != FPixelsParPouce) {
        FMetriques.clear();
        FNom = APolice.Nom;
        FPixelsParPouce = APixelsParPouce;
    }
    // Pixel sizes stay far below 2^24; the styles take the low byte.
    const uint32_t cle = (uint32_t(APolice.HauteurCaractere()) << 8) | APolice.Style;
    auto it = FMetriques.find(cle);
    if (it != FMetriques.end()) {
        ++FTrouvees;
        return *it->second;
    }
    ++FCreees;
    auto metriques = FairePossede<QFontMetricsF>(MetriquesPolice(APolice, APixelsParPouce));
    // The reference stays valid until the map is next emptied, so callers must not keep it beyond
    // the measure in hand.
    return *FMetriques.emplace(cle, std::move(metriques)).first->second;
}

QSize TCachePolicesFormatteur::Mesurer(const TPoliceCanevas& APolice, int32_t APixelsParPouce, const QString& ATexte)
{
    const QFontMetricsF& m = Metriques(APolice, APixelsParPouce);
    const int32_t largeur = ATexte.isEmpty() ? 0 : qRound(m.horizontalAdvance(ATexte));
    return QSize(largeur, qRound(m.height()));
}

} // namespace orv
