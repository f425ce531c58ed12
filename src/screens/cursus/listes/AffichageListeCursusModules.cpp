/*
 * Holds the two helpers of the shared table that do not depend on the kind, so they are compiled
 * once.
 */
#include "screens/cursus/listes/AffichageListeCursusModules.h"

#include "screens/cursus/listes/AffichageListeCursusModulesCorps.h"

#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"

#include <QRegularExpression>

#include <algorithm>

namespace orv {

bool cursusmodules::LireDureeTapee(const QString& AChaine, int32_t& AMinutes)
{
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,5})\\s*(?:[:hH]\\s*(\\d{0,2}))?\\s*$"));
    const QRegularExpressionMatch m = forme.match(AChaine);
    if (!m.hasMatch())
        return false;
    // "1h30" gives 90, "2" gives 120 and "1:" gives 60. Five digits of hours at most keep the
    // product within 32 bits.
    AMinutes = m.captured(1).toInt() * 60 + (m.captured(2).isEmpty() ? 0 : m.captured(2).toInt());
    return true;
}

QString cursusmodules::NomProfilDuProprietaire(TBaseXiOV& ABase, uint32_t AProprietaire)
{
    TypeCopieUtilisateur copie;
    TypeCopieGroupeUtilisateur groupe;
    // Each lookup needs the number found by the one before, so the order of these tests matters.
    return AProprietaire != 0 && ABase.XiCopieUtilisateur()->TryGet(AProprietaire, copie) && copie.NoCopieGroupe != 0
                   && ABase.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe)
               ? groupe.Nom
               : QString();
}

} // namespace orv
