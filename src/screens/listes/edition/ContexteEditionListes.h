#pragma once
// What the editing procedures of the resource lists are handed: the list that asked, the input
// over its cell, the state they share with the list screens (the name being typed, the teacher
// selected in the apprenticeship list), the connected user's answers they need and the limits of
// the inputs. A member left empty takes the neutral answer: no list, no beep, every right
// granted, no room protected, no user name.
//
//   TEtatEditionListes etat;                        // kept by the program for the run
//   TContexteEditionListes c{.Liste = &liste, .Saisie = &saisie, .Etat = &etat};
//   EditerNombreMoisDeTravail(c, professeur, false, continuer, touche);
//
// Threads: the user-interface thread only.

#include "domain/ressources/Ressource.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class IListeCouranteRessources;
class TBaseXiOV;
class ISaisieCelluleListe;

// Limits of the inputs, in one place.
struct TypeLimitesEditionListes
{
    // A resource name is typed in at most this many characters.
    int32_t LongueurNomMax = 30;
    // A typed quota, in minutes.
    int32_t MinutesQuotiteMax = 50000000;
    // The months of work of a teacher.
    int32_t MoisDeTravailMin = 1;
    int32_t MoisDeTravailMax = 12;
};

// State the list screens and the editing procedures share for the run.
struct TEtatEditionListes
{
    // The text of the name input: empty for the creation row, the resource's name otherwise;
    // after a validated input the entered text (the creation-row painter shows it, the screen's
    // creation handler reads and clears it).
    QString NomEnSaisie;
    // A copy of the teacher selected in the apprenticeship teacher list (a negative T3 quota
    // stored as 0): the quota inputs start from it.
    TypeRessource ProfesseurCourantCFA;
};

struct TContexteEditionListes
{
    // The base the list shows (not owned).
    TBaseXiOV* Base = nullptr;
    IListeCouranteRessources* Liste = nullptr;
    ISaisieCelluleListe* Saisie = nullptr;
    TEtatEditionListes* Etat = nullptr;
    // The connection is in consultation: nothing is editable.
    bool EnConsultation = false;
    std::function<void()> Bip;
    // An alert with an OK button.
    std::function<void(const QString& ATexte)> Alerte;
    // The connected user's right to modify a resource of that kind (TD, option, class).
    std::function<bool(TypeGenreRessource AGenre)> DroitModification;
    // The room is protected against the connected user.
    std::function<bool(uint32_t ARessource)> ProtegeePourConnecte;
    // The user name of a user copy (the owner of a room), empty when none.
    std::function<QString(uint32_t ANumeroCopieUtilisateur)> NomUtilisateur;
    // The display name of a resource after the user's labels.
    std::function<QString(uint32_t ARessource)> NomAffiche;
    TypeLimitesEditionListes Limites;
};

} // namespace orv
