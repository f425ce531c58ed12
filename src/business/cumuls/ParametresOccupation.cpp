#include "business/cumuls/ParametresOccupation.h"

#include "core/objet/Immortel.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

namespace orv {

namespace {

TParametresOccupation& ParametresOccupationStockes()
{
    static TImmortel<TParametresOccupation> parametres;
    return *parametres;
}

} // namespace

TParametresOccupation& ParametresOccupation()
{
    return ParametresOccupationStockes();
}

void ReinitialiserParametresOccupation()
{
    ParametresOccupationStockes() = TParametresOccupation{};
}

bool LirePlacesExcluesTauxOccupation(QIODevice& AFlux, uint32_t APlacesParSemaine)
{
    const QByteArray taille = AFlux.read(4);
    qint64 positionApresTaille = -1;
    uint32_t valeurTaille = 0;
    if (taille.size() == 4) {
        for (int i = 3; i >= 0; --i)
            valeurTaille = (valeurTaille << 8) | uint8_t(taille[i]);
        if (valeurTaille == TaillePlacesExclues)
            positionApresTaille = AFlux.pos();
    }
    const QByteArray octets = AFlux.read(TaillePlacesExclues);
    if (octets.size() == int(TaillePlacesExclues)) {
        // As many words as BitsetsParSemaine gives for the week, all clear.
        TypeOccupation places(size_t(APlacesParSemaine / 32 + 1), BitSet{});
        const uint32_t n = std::min(APlacesParSemaine, TaillePlacesExclues);
        for (uint32_t k = 0; k < n; ++k)
            if (octets[int(k)] != 0)
                TMethodesBitSet::IncludeBit(places, uint16_t(k));
        ParametresOccupation().FDisponibiliteTauxOccupationSalle = places;
        return true;
    }
    if (positionApresTaille < 0)
        return false;
    const qint64 cible = positionApresTaille + qint64(valeurTaille);
    return AFlux.seek(cible) && AFlux.pos() == cible;
}

} // namespace orv
