/*
 * Fills the report's options once, in the constructor, from the identity handed in.
 */
#include "printing/rapport/RapportOV.h"

#include "printing/options/OptionsRapport.h"

#include <QFileInfo>

namespace orv {

TRapportOV::TRapportOV(const TIdentiteRapportOV& AIdentite)
{
    TOptionsRapport& options = Options();
    options.EnteteGauche = AIdentite.NomEtablissementPrincipal;
    options.NomBase = NomBaseRapport(AIdentite.FichierBase);
    options.DebugTrace = AIdentite.TraceCadre;
}

QString TRapportOV::NomBaseRapport(const QString& AFichierBase)
{
    const QString nom = QFileInfo(AFichierBase).fileName();
    // The first dot counts even in front: ".cachee.orv" gives an empty name.
    const qsizetype point = nom.indexOf(u'.');
    return point < 0 ? nom : nom.left(point);
}

} // namespace orv
