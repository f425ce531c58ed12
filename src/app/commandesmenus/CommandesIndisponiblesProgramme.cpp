// The commands whose work no library of this version does yet: each tells the user so.

#include "app/commandesmenus/CommandesMenusProgramme.h"

namespace orv {

namespace {

const char* const KNomsOperationsListes[] = {
    "Affecter une civilité", "Affecter une civilité", "Maximum d'heures par jour", "Maximum d'heures par semaine",
    "Maximum d'heures par jour", "Maximum d'heures par semaine", "Jours de présence par an",
    "Jours de présence par semaine", "Demi-journées de présence par semaine", "Affecter un calendrier",
    "Affecter une famille", "Affecter un mot de passe", "Générer un mot de passe", "Affecter un nombre de salles",
    "Modifier le site des salles", "Affecter un effectif", "Modifier un diplôme", "Choisir parmi toutes les matières",
    "Affecter les matières enseignées", "Gérer les liens avec les élèves", "Gérer les liens sans les élèves",
    "Modifier le propriétaire", "Dupliquer les modules", "Dupliquer les cursus", "Affecter une salle selon les critères",
    "Modifier les destinataires", "Affecter la salle de la demande", "Affecter un diplôme préférentiel",
};

} // namespace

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

QString TCommandesIndisponiblesProgramme::ModifierBooleen(TypeProprieteRessource, TypeGenreListe, const TListeNumeros&,
                                                         const TListeRessourcesMenus&, bool)
{
    SignalerCommandeIndisponible(QStringLiteral("Modifier la sélection"));
    return {};
}

void TCommandesIndisponiblesProgramme::RendreTousVisibles(TypeGenreListe)
{
    SignalerCommandeIndisponible(QStringLiteral("Rendre tous les éléments visibles"));
}

void TCommandesIndisponiblesProgramme::Executer(TypeOperationListe AOperation)
{
    SignalerCommandeIndisponible(QString::fromUtf8(KNomsOperationsListes[size_t(AOperation)]));
}

void TCommandesIndisponiblesProgramme::AffecterCouleurMatieres(const TListeNumeros&, const QColor&)
{
    SignalerCommandeIndisponible(QStringLiteral("Affecter une couleur"));
}

int32_t TCommandesIndisponiblesProgramme::DupliquerClasse(const TRessourceMenus&)
{
    SignalerCommandeIndisponible(QStringLiteral("Dupliquer la sélection"));
    return 0;
}

void TCommandesIndisponiblesProgramme::AffecterApportHebdomadaire()
{
    SignalerCommandeIndisponible(QStringLiteral("Apport hebdomadaire"));
}

void TCommandesIndisponiblesProgramme::ModifierAccessibleALaReservation(const TListeNumeros&, bool)
{
    SignalerCommandeIndisponible(QStringLiteral("Accessible à la réservation"));
}

} // namespace orv
