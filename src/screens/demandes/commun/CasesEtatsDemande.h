#pragma once
// TCasesEtatsDemande: the four state boxes of the booking-request screens (validated, cancelled,
// pending, refused: the request list's title and its filter and extraction dialogs), the box of a
// state, the boxes ticked from a set of states, and a set that follows their clicks. The dialogs'
// boxes are made with their shared names and captions by CreerCasesEtatsDialogue.
//
//   FCases = CreerCasesEtatsDialogue(creerCase);
//   FCases.SuivreDans(FEnsembleEtatDemandeReservation);
//
// Threads: the user-interface thread only.

#include "domain/reservations/EnumerationsDemandeReservation.h"

#include <QString>

#include <functional>

namespace orv {

class TSXSkinCheckBox;

// The states in the order of their boxes.
inline constexpr TypeEtatDemandeReservation EtatsDesCases[] = {
    TypeEtatDemandeReservation::tdrDemandeValidee, TypeEtatDemandeReservation::tdrDemandeAnnulee,
    TypeEtatDemandeReservation::tdrDemandeAttente, TypeEtatDemandeReservation::tdrDemandeRefusee};

struct TCasesEtatsDemande
{
    TSXSkinCheckBox* Validees = nullptr;
    TSXSkinCheckBox* Annulees = nullptr;
    TSXSkinCheckBox* EnAttente = nullptr;
    TSXSkinCheckBox* Refusees = nullptr;

    TSXSkinCheckBox* Case(TypeEtatDemandeReservation AEtat) const;
    // Each box ticked when AEtats holds its state, without a click event.
    void Cocher(const TypeEnsembleEtatDemandeReservation& AEtats) const;
    // A click on a box puts its state in AEtats or takes it out; AEtats outlives the boxes.
    void SuivreDans(TypeEnsembleEtatDemandeReservation& AEtats) const;
};

// The filter and extraction dialogs' boxes, made by ACreer from their object name and caption.
TCasesEtatsDemande
CreerCasesEtatsDialogue(const std::function<TSXSkinCheckBox*(const char* ANom, const QString& ALibelle)>& ACreer);

} // namespace orv
