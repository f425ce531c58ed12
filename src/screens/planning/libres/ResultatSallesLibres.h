#pragma once
// TResultatSallesLibres: the result of a free-room search as the screen shows it, without the
// widgets: the chosen place and its block, what each cell of the place grid shows, the order of
// the rooms free at the chosen place, the ticking of rooms (room groups limited, protected rooms
// refused) and the rule that enables placing the course.
//
//   TResultatSallesLibres r(monde, reglages);
//   r.Duree = 2;
//   const uint32_t n = r.ChoisirPlace(colonne, ligne);   // rooms free there, 0 past the day's end
//   r.BasculerSelectionSalle(1);                          // ticks the first room of the list
//
// Threads: the user-interface thread only.

#include "screens/planning/libres/MondeRechercheSallesLibres.h"
#include "screens/planning/libres/ReglagesEcranSallesLibres.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace orv {

class TResultatSallesLibres
{
public:
    // What a cell of the place grid shows.
    struct TCellule
    {
        uint32_t Nombre = 0;
        // The rooms together cover the searched weeks (the count is written without brackets).
        bool Couvert = true;
        // Filled with Fond; otherwise the grid's own colour.
        bool Rempli = false;
        QColor Fond;
        // Bold white text on the dark backgrounds.
        bool Clair = false;
        // The text written, empty when nothing is.
        QString Texte() const;
    };

    // A row of the room list.
    struct TLigne
    {
        uint32_t NumeroSalleLibre = 0;
        TypeSalleLibre Salle;
        TypePlaceLibre Place;
        TSalleAffichee Affichee;
    };

    // The world and the settings outlive the result.
    TResultatSallesLibres(IMondeRechercheSallesLibres& AMonde, const TReglagesEcranSallesLibres& AReglages);

    // ---- the place grid
    TCellule Cellule(uint32_t AColonne, uint32_t ALigne, TypeRechercheSalle AMode, bool AAuMoinsUneSemaine);
    bool PlaceCouverteParUnDebut(uint32_t APlace) const;
    // Chooses the place at the cell: unticks every room, and answers the rooms free there (0
    // when the block leaves the day, then no place is chosen).
    uint32_t ChoisirPlace(uint32_t AColonne, uint32_t ALigne);
    // Forgets the place and the ticks.
    void OublierPlace();
    bool PlaceEstChoisie() const { return PlaceChoisie != FReglages.PlaceNonChoisie; }

    // ---- the room list
    // Recomputes the sort values of the rooms free at the place and answers their number.
    uint32_t CalculerTriSallesLibres(uint32_t APlace);
    // Row ARang (from 1) of the chosen place's list; false when there is none.
    bool Ligne(uint32_t ARang, TLigne& ALigne) const;
    uint32_t NombreLignes() const;
    // Unticks every room and makes it tickable unless it is protected against the user.
    void DecocherToutes();
    // Ticks or unticks the room of row ARang; false when the room may not be ticked.
    bool BasculerSelectionSalle(uint32_t ARang);
    uint32_t NombreSallesSelectionnees() const;
    // Cumulates the ticked rooms' weeks; answers whether placing is allowed.
    bool CumulerEtAutoriser();

    uint32_t PlaceChoisie;
    // In places.
    uint32_t Duree = 1;
    uint32_t PlaceActuelleCours;
    bool PlaceComplete = false;

private:
    void EcrireSalle(uint32_t ANumero, const TypeSalleLibre& ASalle, const TypePlaceLibre& APlace);
    void LimiterGroupe(uint32_t AGroupe, uint32_t AMax);

    IMondeRechercheSallesLibres& FMonde;
    const TReglagesEcranSallesLibres& FReglages;
};

} // namespace orv
