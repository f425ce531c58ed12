#pragma once
// TInfoColonneOVDemandeReservation: one column of the booking-request list. It draws its
// heading (the title on the second fixed row, the heading of its group of columns across the
// first) and its cells from the rows of the request table, and turns a click in the state cell
// into the validation or refusal of that request after a confirmation, and a click in the
// recipient cell into the recipient chooser; the other columns end the edit at once.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVDemandeReservation>(TParametresColonneDemande{
//       {table, liste, monde, TypeColonneDemandeReservation::ColEtatDR, infos, 10, hint, 2}, true, apres}));
//
// The state and recipient cells are grey only when the connected user may not process the row's
// request, so that the two cells he may act on stand out; in consultation no cell is grey and
// clicks do nothing.
// Threads: the user-interface thread only.

#include "presentation/colonnes/InfosColonne.h"
#include "screens/demandes/commun/ColonneGroupeDemandesDe.h"
#include "screens/demandes/lignes/ColonnesDemandes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TAffichageListeDemandeReservation;
class TCanevas;
class TSXSkinListe;
struct IMondeListeDemandes;
struct TypeAffichageListeDemandeReservation;

struct TParametresColonneDemande
    : TParametresColonneGroupeDemandesDe<TAffichageListeDemandeReservation, TypeColonneDemandeReservation,
                                         IMondeListeDemandes>
{
    bool Editable = false;
    // After a request was processed from its cell: its row is brought up to date (the screen's
    // answer).
    std::function<void(const std::vector<uint32_t>&)> MettreAJourLignes;
};

class TInfoColonneOVDemandeReservation
    : public TColonneGroupeDemandesDe<TAffichageListeDemandeReservation, TypeAffichageListeDemandeReservation,
                                      TypeColonneDemandeReservation, IMondeListeDemandes>
{
public:
    explicit TInfoColonneOVDemandeReservation(const TParametresColonneDemande& AParametres);

    // The two actions on the row of that list row.
    void EditerEtatDemandeReservation(int32_t ARow);
    void EditerDestinataireDemandeReservation(int32_t ARow);

protected:
    void DessinerLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                       const TypeAffichageListeDemandeReservation& L) override;
    // The state cell processes the request, the recipient cell chooses its recipients.
    void AgirSurLigne(int32_t ARow) override;

private:
    bool Consultation() const;

    TSXSkinListe& FListe;
    std::function<void(const std::vector<uint32_t>&)> FMettreAJourLignes;
};

// The red of the state of a pending request without course (0x00BBGGRR), the grey of a user
// gone from the users base.
inline constexpr int32_t CouleurEtatSansCours = 0x000000FF;
inline constexpr int32_t CouleurUtilisateurDisparu = 0x00808080;

} // namespace orv
