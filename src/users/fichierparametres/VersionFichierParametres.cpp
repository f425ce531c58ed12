/*
 * Reads a settings file's version from its first 32 bytes without moving the stream, and orders
 * versions number by number.
 */
#include "users/fichierparametres/VersionFichierParametres.h"

#include "core/serialisation/Stream.h"

#include <cstring>
#include <tuple>

namespace orv {

bool TypeVersionParametres::Avant(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) const
{
    // The tuples compare from left to right: 4.9.9 is before 5.0.0 because the first number
    // decides. Equal numbers give false.
    return std::tie(Version, SousVersion, Release) < std::tie(AVersion, ASousVersion, ARelease);
}

bool TypeVersionParametres::Avant(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                  uint32_t ASousRelease) const
{
    return std::tie(Version, SousVersion, Release, SousRelease) <
           std::tie(AVersion, ASousVersion, ARelease, ASousRelease);
}

QString TypeVersionParametres::EnTexte() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(Version).arg(SousVersion).arg(Release).arg(SousRelease);
}

std::optional<TypeVersionParametres> DetecterVersionParametres(TStream* AStream)
{
    if (AStream == nullptr)
        return std::nullopt;
    const int64_t position = AStream->GetPosition();
    uint32_t valeurs[8] = {};
    int64_t lus = 0;
    try {
        lus = AStream->Read(valeurs, sizeof valeurs);
    } catch (...) {
        lus = -1;
    }
    // Done after a failed read too, so the caller can still read from where it stood.
    AStream->Seek(position, TSeekOrigin::soBeginning);
    if (lus <= 0)
        return std::nullopt;
    TypeVersionParametres v;
    if (valeurs[0] == MagiqueFichierParametres)
        v = {valeurs[1], valeurs[2], valeurs[3], valeurs[4]};
    else {
        v = {valeurs[0], valeurs[1], valeurs[2], 0};
        // SousRelease is still 0 here, so the three-number test is used: 5.0.0 passes and takes
        // valeurs[7], while 4.2.1 keeps 0.
        if (!v.Avant(5, 0, 0))
            v.SousRelease = valeurs[7];
    }
    return v;
}

} // namespace orv
