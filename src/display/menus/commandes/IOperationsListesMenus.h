#pragma once
// The resource-list operations and resource services as the resource commands reach them.

#include "display/menus/commandes/TypesCommandesMenus.h"

#include <QColor>
#include <QString>

#include <optional>

namespace orv {

class IOperationsListesMenus
{
public:
    virtual ~IOperationsListesMenus() = default;
    // Sets the flag on the selection of that genre (numbers as the list holds them) and on
    // those resources; answers what was left unchanged, "" when nothing.
    virtual QString ModifierBooleen(TypeProprieteRessource APropriete, TypeGenreListe AGenre,
                                    const TListeNumeros& ASelection, const TListeRessourcesMenus& ARessources,
                                    bool AValeur) = 0;
    virtual void RendreTousVisibles(TypeGenreListe AGenre) = 0;
    virtual void ActualiserApresChangementVisibilite() = 0;
    // Sorts again the lists of those genres.
    virtual void Trier(TypeGenreListe AGenre) = 0;
    virtual void Executer(TypeOperationListe AOperation) = 0;

    virtual QColor CouleurMatiereCourante() = 0;
    virtual void AffecterCouleurMatieres(const TListeNumeros& AMatieres, const QColor& ACouleur) = 0;
    // The calendar of a resource, nothing when the resource does not exist.
    virtual std::optional<int32_t> Calendrier(const TRessourceMenus& ARessource) = 0;
    // Duplicates a class, marks the copy as extracted and answers the copy's relation,
    // 0 when no copy was made.
    virtual int32_t DupliquerClasse(const TRessourceMenus& AClasse) = 0;
    virtual void AffecterApportHebdomadaire() = 0;
    // The rooms service; may raise.
    virtual void ModifierAccessibleALaReservation(const TListeNumeros& ASalles, bool AAccessible) = 0;
    // Saves and restores the current subject, student and resource around a bulk change.
    virtual void MemoriserCourants() = 0;
    virtual void RestaurerCourants() = 0;
};

} // namespace orv
