#pragma once
// IMondeImpressionParents: what the parents list print dialog asks of the program: the parents
// of the open base as the parents list reads them (the row table's context), the user's two
// sort columns of the parents list and the parents selected in it, with the services of every
// list print (IMondeImpressionListe). The program answers it over the parents list's world
// (app/mondes/listeparents); tests hand in a small base of their own.
//
//   TAffichageListeParents table(monde.ContexteParents(), monde.ColonneTri1(), monde.ColonneTri2(), visibles);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesParents.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesPersonnes;

class IMondeImpressionParents : public IMondeImpressionListe
{
public:
    // It outlives the dialog.
    virtual const TContexteListesPersonnes& ContexteParents() = 0;
    virtual TypeColonneParents ColonneTri1() = 0;
    virtual TypeColonneParents ColonneTri2() = 0;
    // The parents selected in the parents list, in the order of its selection.
    virtual std::vector<uint32_t> ParentsSelectionnes() const = 0;
};

} // namespace orv
