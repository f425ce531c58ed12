/*
 * Keeps the pairs in a vector searched from the start, so insertion order is also walk order and a
 * lookup takes time proportional to the size. The walk's position belongs to the table, so two
 * walks of the same table would disturb each other.
 */
#include "printing/communs/TableCardinalObjet.h"

#include <utility>

namespace orv {

TTableCardinalObjet::~TTableCardinalObjet() = default;

void TTableCardinalObjet::Vider()
{
    FTable.clear();
    FIndiceParcours = -1;
}

bool TTableCardinalObjet::ChercherCle(uint32_t ACle, int32_t& APosition) const
{
    for (size_t i = 0; i < FTable.size(); ++i)
        if (FTable[i].Cle == ACle) {
            APosition = int32_t(i);
            return true;
        }
    APosition = -1;
    return false;
}

bool TTableCardinalObjet::CleEstPresente(uint32_t ACle) const
{
    int32_t position = -1;
    return ChercherCle(ACle, position);
}

// The pointer is only lent: it is valid until the value is replaced or the table is emptied or
// destroyed.
TObject* TTableCardinalObjet::ObjetDeCle(uint32_t ACle) const
{
    int32_t position = -1;
    return ChercherCle(ACle, position) ? FTable[size_t(position)].Valeur.get() : nullptr;
}

void TTableCardinalObjet::AjouterCouple(uint32_t ACle, Possede<TObject> AValeur)
{
    int32_t position = -1;
    // Replacing in place keeps the pair's position in the walk.
    if (ChercherCle(ACle, position))
        FTable[size_t(position)].Valeur = std::move(AValeur);
    else
        FTable.push_back({ACle, std::move(AValeur)});
}

bool TTableCardinalObjet::CoupleCourant(uint32_t& ACle, TObject*& AValeur)
{
    // On false, ACle and AValeur keep their previous contents.
    if (FIndiceParcours < 0 || size_t(FIndiceParcours) >= FTable.size()) {
        FIndiceParcours = -1;
        return false;
    }
    ACle = FTable[size_t(FIndiceParcours)].Cle;
    AValeur = FTable[size_t(FIndiceParcours)].Valeur.get();
    return true;
}

bool TTableCardinalObjet::PremierCouple(uint32_t& ACle, TObject*& AValeur)
{
    // No test for an empty table is needed here: CoupleCourant rejects position 0 and resets the
    // walk.
    FIndiceParcours = 0;
    return CoupleCourant(ACle, AValeur);
}

bool TTableCardinalObjet::CoupleSuivant(uint32_t& ACle, TObject*& AValeur)
{
    ++FIndiceParcours;
    return CoupleCourant(ACle, AValeur);
}

} // namespace orv
