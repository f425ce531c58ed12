// The commands whose work no library of this version does yet: each tells the user so.

#include "app/commandesmenus/CommandesMenusProgramme.h"

namespace orv {

void TCommandesIndisponiblesProgramme::ImprimerAffichageCourant()
{
    SignalerCommandeIndisponible(QStringLiteral("Imprimer"));
}

void TCommandesIndisponiblesProgramme::OuvrirEntree(const QStringList& AChemin)
{
    SignalerCommandeIndisponible(AChemin.contains(QStringLiteral("PUBLIHTML")) ? QStringLiteral("Publication HTML")
                                                                               : QStringLiteral("Imprimer"));
}

bool TCommandesIndisponiblesProgramme::RepertoireDisponible()
{
    SignalerCommandeIndisponible(QStringLiteral("Supervision des pages Web"));
    return false;
}

void TCommandesIndisponiblesProgramme::OuvrirCommandeSMS()
{
    SignalerCommandeIndisponible(QStringLiteral("Imprimer le bon de commande SMS"));
}

void TCommandesIndisponiblesProgramme::OuvrirDialogue(TypeDialogueExtraction)
{
    SignalerCommandeIndisponible(QStringLiteral("Définir l'extraction"));
}

void TCommandesIndisponiblesProgramme::Extraire(TypeCibleExtraction, int32_t)
{
    SignalerCommandeIndisponible(QStringLiteral("Extraire"));
}

void TCommandesIndisponiblesProgramme::ExtraireCours(TypeSourceCoursExtraits, int32_t)
{
    SignalerCommandeIndisponible(QStringLiteral("Extraire les cours de la sélection"));
}

void TCommandesIndisponiblesProgramme::ExtraireElevesPresents()
{
    SignalerCommandeIndisponible(QStringLiteral("Extraire les élèves présents"));
}

void TCommandesIndisponiblesProgramme::ExtraireEnseignantsMaxT1(bool)
{
    SignalerCommandeIndisponible(QStringLiteral("Extraire les enseignants au-delà du maximum T1"));
}

void TCommandesIndisponiblesProgramme::ExtraireRessourcesDeSelection(bool)
{
    SignalerCommandeIndisponible(QStringLiteral("Extraire les ressources de la sélection"));
}

void TCommandesIndisponiblesProgramme::ExtraireRessourcesOccupeesPlusDe100()
{
    SignalerCommandeIndisponible(QStringLiteral("Extraire les ressources occupées à plus de 100 %"));
}

void TCommandesIndisponiblesProgramme::NommerFamille(int32_t)
{
    SignalerCommandeIndisponible(QStringLiteral("Nommer la famille d'extraction"));
}

void TCommandesIndisponiblesProgramme::ChoisirFamille(int32_t)
{
    SignalerCommandeIndisponible(QStringLiteral("Choisir la famille d'extraction"));
}

} // namespace orv
