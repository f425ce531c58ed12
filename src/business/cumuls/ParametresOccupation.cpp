/*
 * Keeps one settings object per base, found through the base's own object registry, and fills its
 * left-out places from a stream. Every access goes through PartageParametresOccupation, so readers
 * and the stream loader share the same values.
 */
#include "business/cumuls/ParametresOccupation.h"

#include "timetable/base/BaseXiOV.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>

namespace orv {

namespace {

class TParametresOccupationBase : public TObjetInterfacable, public virtual IParametresOccupationBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IParametresOccupationBase)
    TParametresOccupation& Valeurs() override { return FValeurs; }

private:
    TParametresOccupation FValeurs;
};

} // namespace

IPtr<IParametresOccupationBase> PartageParametresOccupation(TBaseXiOV& ABase)
{
    IPtr<IParametresOccupationBase> parametres = ABase.GetObject<IParametresOccupationBase>();
    if (!parametres) {
        parametres = IPtr<IParametresOccupationBase>(CreerPartage<TParametresOccupationBase>());
        // Without this registration each call would build a fresh object, and values written
        // through one reference would be lost to the next caller.
        ABase.RegisterObject<IParametresOccupationBase>(parametres);
    }
    return parametres;
}

TParametresOccupation& ParametresOccupation(TBaseXiOV& ABase)
{
    // The base keeps them alive.
    return PartageParametresOccupation(ABase)->Valeurs();
}

bool LirePlacesExcluesTauxOccupation(TBaseXiOV& ABase, QIODevice& AFlux, uint32_t APlacesParSemaine)
{
    const QByteArray taille = AFlux.read(4);
    qint64 positionApresTaille = -1;
    uint32_t valeurTaille = 0;
    if (taille.size() == 4) {
        // The size is stored low byte first: F0 03 00 00 gives 0x3F0, that is 1008.
        for (int i = 3; i >= 0; --i)
            valeurTaille = (valeurTaille << 8) | uint8_t(taille[i]);
        if (valeurTaille == TaillePlacesExclues)
            positionApresTaille = AFlux.pos();
    }
    const QByteArray octets = AFlux.read(TaillePlacesExclues);
    if (octets.size() == int(TaillePlacesExclues)) {
        // As many words as BitsetsParSemaine gives for the week, all clear.
        TypeOccupation places(size_t(APlacesParSemaine / 32 + 1), BitSet{});
        // Places beyond the 1008 bytes of a longer week stay clear.
        const uint32_t n = std::min(APlacesParSemaine, TaillePlacesExclues);
        for (uint32_t k = 0; k < n; ++k)
            if (octets[int(k)] != 0)
                TMethodesBitSet::IncludeBit(places, uint16_t(k));
        // Assigned only after a full read, so a short record leaves the previous places untouched.
        ParametresOccupation(ABase).FDisponibiliteTauxOccupationSalle = places;
        return true;
    }
    if (positionApresTaille < 0)
        return false;
    // Counted from just after the size, because the short read has already moved the stream.
    const qint64 cible = positionApresTaille + qint64(valeurTaille);
    return AFlux.seek(cible) && AFlux.pos() == cible;
}

} // namespace orv
