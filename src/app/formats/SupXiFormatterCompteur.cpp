/*
 * Builds the header for a table file from the base's writing version and identifier; without a
 * file or a base, those two fields keep their defaults.
 */
#include "app/formats/SupXiFormatterCompteur.h"

#include "data/base/NetBase.h"
#include "data/base/NetFichier.h"

namespace orv {

TypeEnteteMultiFichier TSupXiFormatterCompteur::ConstruireEntete() const
{
    TypeEnteteMultiFichier e;
    e.Signature = KSignature;
    e.VersionFichier = 2;
    e.SousVersionFichier = 0;
    if (TNetFichier* fichier = Fichier())
        if (TNetBase* base = fichier->GetNetBase()) {
            e.VersionBase = base->GetVersionEcriture();
            e.IdentifiantBase = base->GetIdentifiantBase();
        }
    return e;
}

} // namespace orv
