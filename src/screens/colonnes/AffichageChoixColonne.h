#pragma once
// The rows behind the two lists of the column-choice dialog: one row per column, read by line
// in the order the list shows them (by rank for the displayed columns, by position for the
// available ones).
//
//   TAffichageChoixColonne affichees(true);
//   affichees.Initialiser(2, "", "Durée", false, 1);
//   TypeAffichageChoixColonne r = affichees.GetIndexTriAffichage(1);

#include "data/lignes/TableLignes.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TypeAffichageChoixColonne
{
    // The column's position in its TColonnes (from 1).
    uint32_t Numero = 0;
    QString NomCourt;
    QString NomLong;
    bool Cachee = false;
    uint32_t Rang = 0;
};

class TAffichageChoixColonne : public Table<TypeAffichageChoixColonne>
{
public:
    // AAffichageSelonRang: lines follow the rank, else the position.
    explicit TAffichageChoixColonne(bool AAffichageSelonRang);

    void Initialiser(uint32_t ANumero, const QString& ANomCourt, const QString& ANomLong, bool ACachee, uint32_t ARang);
    // The row shown at line ANumeroLigne (from 1); an empty record outside the rows.
    TypeAffichageChoixColonne GetIndexTriAffichage(uint32_t ANumeroLigne);
    uint32_t NombreLignes() { return IndexTriParNum->Count(); }

    bool AffichageSelonRang() const { return FAffichageSelonRang; }

    TIndexTable<TypeAffichageChoixColonne>* IndexTriParRang = nullptr;
    TIndexTable<TypeAffichageChoixColonne>* IndexTriParNum = nullptr;

private:
    bool FAffichageSelonRang;
};

} // namespace orv
