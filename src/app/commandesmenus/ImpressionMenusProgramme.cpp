// The print commands of the menus over the print catalogue the program hands them.

#include "app/commandesmenus/CommandesMenusProgramme.h"

#include "display/moteur/AccesMoteursAffichage.h"

namespace orv {

namespace {

// The command's name as the "not in this version" message gives it.
QString NomCommandeImpression(const QStringList& AChemin)
{
    return AChemin.contains(QStringLiteral("PUBLIHTML")) ? QStringLiteral("Publication HTML") : QStringLiteral("Imprimer");
}

} // namespace

void TImpressionMenusProgramme::ImprimerAffichageCourant()
{
    if (!FCatalogue || !FCatalogue->ImprimerAffichageCourant())
        SignalerCommandeIndisponible(QStringLiteral("Imprimer"));
}

void TImpressionMenusProgramme::OuvrirEntree(const QStringList& AChemin)
{
    if (!FCatalogue || !FCatalogue->Imprimer(AChemin, nullptr))
        SignalerCommandeIndisponible(NomCommandeImpression(AChemin));
}

} // namespace orv
