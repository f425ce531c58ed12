/*
 * Gives a display its default mail-merge information class and writes its list class to both
 * FClassListe and ClassListePrimaire.
 */
#include "display/principal/onglets/ListeEtAffichageOV.h"

namespace orv {

TListeEtAffichageOV::TListeEtAffichageOV(TAffichages* AParent, const QString& AID)
    : TSXAffichage(AParent, AID), ClassInfosPublipostage(QStringLiteral("TInfosPublipostageOVListe"))
{
}

void TListeEtAffichageOV::SetClassListe(const QString& AClasse)
{
    FClassListe = AClasse;
    ClassListePrimaire = AClasse;
}

} // namespace orv
