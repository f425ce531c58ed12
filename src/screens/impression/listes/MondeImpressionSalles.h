#pragma once
// IMondeImpressionSalles: what the rooms list print dialog asks of the program: the context of
// the room list's row table, the user's settings of that list (the family the rows are grouped
// by, the sort column), the rooms selected in it (and, while it shows rooms by family totals,
// its selected rows as relations and as rooms under each sub-family), whether the sites are shown for rooms, with
// the services of every list print (IMondeImpressionListe). The program answers it over the
// room list's world (app/mondes/listesalles); tests hand in a small base of their own.
//
//   TAffichageListeSalle table(monde.Reglages().ColonneTri, visibles, monde.ContexteTable());
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct ISelectionFamille;
struct TContexteListesRessources;

// How the user shows the room list.
struct TReglagesListeSalles
{
    uint32_t IdentFamillePourCumul = 0;
    uint32_t RangFamilleCourante = 0;
    bool AfficherParCumul = false;
    TypeColonneSalle ColonneTri = TypeColonneSalle::ColSalleNom;
};

class IMondeImpressionSalles : public IMondeImpressionListe
{
public:
    // It outlives the row tables made over it.
    virtual const TContexteListesRessources& ContexteTable() = 0;
    virtual TReglagesListeSalles Reglages() = 0;
    // The rooms selected in the room list, in the order of its selection.
    virtual std::vector<uint32_t> SallesSelectionnees() const = 0;
    // The relations of the rows selected in the room list, and the rooms it has selected under
    // each sub-family (null when it keeps none): a room under two headings may be selected under
    // one only.
    virtual std::vector<uint32_t> RelationsSelectionnees() const = 0;
    virtual IPtr<ISelectionFamille> SelectionParFamille() const = 0;
    // The sites say that rooms show their site column.
    virtual bool SitesAffiches() = 0;
    // The name of the user's current family of rooms; empty when there is none.
    virtual QString NomFamilleCourante() = 0;
};

} // namespace orv
