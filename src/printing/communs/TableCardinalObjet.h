#pragma once
// TTableCardinalObjet: objects by a cardinal key (a resource number), in insertion order, with
// one walk at a time. The table owns its values: a value replaced under its key is freed at once,
// the others when the table is emptied or freed. The builders of teaching teams and student lists
// per printed resource fill it (TMembresRessources).
//
//   TTableCardinalObjet t;
//   t.AjouterCouple(durand, FairePossede<TTableauIndices>(16));
//   uint32_t cle; TObject* valeur;
//   for (bool b = t.PremierCouple(cle, valeur); b; b = t.CoupleSuivant(cle, valeur)) ...
//
// Threads: one thread at a time.

#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TTableCardinalObjet
{
public:
    TTableCardinalObjet() = default;
    ~TTableCardinalObjet();
    TTableCardinalObjet(const TTableCardinalObjet&) = delete;
    TTableCardinalObjet& operator=(const TTableCardinalObjet&) = delete;

    int32_t NombreElements() const { return int32_t(FTable.size()); }
    // Frees every value; no walk under way.
    void Vider();
    bool ChercherCle(uint32_t ACle, int32_t& APosition) const;
    bool CleEstPresente(uint32_t ACle) const;
    // Null when absent.
    TObject* ObjetDeCle(uint32_t ACle) const;
    // An existing key takes the new value (the one it held is freed); otherwise the pair is
    // appended.
    void AjouterCouple(uint32_t ACle, Possede<TObject> AValeur);
    // The walk in insertion order: false at the end, which ends the walk (a further
    // CoupleSuivant starts over with the first pair).
    bool PremierCouple(uint32_t& ACle, TObject*& AValeur);
    bool CoupleSuivant(uint32_t& ACle, TObject*& AValeur);

private:
    struct TCouple
    {
        uint32_t Cle = 0;
        Possede<TObject> Valeur;
    };
    bool CoupleCourant(uint32_t& ACle, TObject*& AValeur);

    std::vector<TCouple> FTable;
    int32_t FIndiceParcours = -1;
};

} // namespace orv
