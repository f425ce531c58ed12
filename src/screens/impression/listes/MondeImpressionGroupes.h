#pragma once
// IMondeImpressionGroupes: what the groups list print dialog asks of the program: the context of
// the group list's row table, the relations selected in the group list shown, whether groups
// are shown with their components, the counts of the groups a data choice prints, with the
// services of every list print (IMondeImpressionListe). The program answers it over the group
// list's world; tests hand in a small base of their own.
//
//   RemplirTableImpressionGroupe(table, monde.ContexteTable(), tri, monde.RelationsSelectionnees(), choix);
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesPersonnes;

// What the selection, the extraction and all would print (groupings, classes, TD and options).
struct TDecompteGroupesImp
{
    uint32_t Selection = 0;
    TypeDecompteImp Extraction, Tout;
};

class IMondeImpressionGroupes : public IMondeImpressionListe
{
public:
    // It outlives the row tables made over it.
    virtual const TContexteListesPersonnes& ContexteTable() = 0;
    virtual std::vector<uint32_t> RelationsSelectionnees() const = 0;
    virtual bool AvecComposantes() const = 0;
    virtual TDecompteGroupesImp DecompteGroupes() = 0;
};

} // namespace orv
