/*
 * Keeps the archive's name and gives stream adding a default that refuses.
 */
#include "core/serialisation/CompresseurZip.h"

namespace orv {

// An empty name skips the setter, leaving FNomFichierZip empty.
TCompresseurZip::TCompresseurZip(const QString& ANomFichierZip)
{
    if (!ANomFichierZip.isEmpty())
        TCompresseurZip::SetNomFichierZip(ANomFichierZip);
}

void TCompresseurZip::SetNomFichierZip(const QString& ANomFichierZip)
{
    FNomFichierZip = ANomFichierZip;
}

bool TCompresseurZip::AjouterFichierDepuisStream(const QString&, TStream*, bool)
{
    return false;
}

} // namespace orv
