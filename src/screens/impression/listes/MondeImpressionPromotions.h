#pragma once
// IMondeImpressionPromotions: what the promotions list print dialog asks of the program: the
// context of the promotion list's row table, the user's settings of that list (the family the
// rows are grouped by, the partition rows, the parts shown with their promotions, the sort
// column), the promotions selected in it, the base's management by students and
// apprenticeship-centre mode, with the services of every list print (IMondeImpressionListe).
// The program answers it over the promotion list's world (app/mondes/listeclasses); tests hand
// in a small base of their own.
//
//   TAffichageListePromotion table(monde.ColonneTri(), visibles, monde.ContexteTable());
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

// How the user shows the promotion list.
struct TReglagesListePromotions
{
    uint32_t IdentFamillePourCumul = 0;
    uint32_t RangFamilleCourante = 0;
    bool AfficherParCumul = false;
    // A row per partition above its parts; the parts' colour squares are left empty then.
    bool AfficherPartitionDansListe = false;
    // "All" prints the promotions with their TD and options.
    bool AvecComposantes = false;
    TypeColonneClasse ColonneTri = TypeColonneClasse::ColClasseNom;
};

class IMondeImpressionPromotions : public IMondeImpressionListe
{
public:
    // It outlives the row tables made over it.
    virtual const TContexteListesRessources& ContexteTable() = 0;
    virtual TReglagesListePromotions Reglages() = 0;
    // The promotions and parts selected in the promotion list, in the order of its selection.
    virtual std::vector<uint32_t> PromotionsSelectionnees() const = 0;
    // The relations of the rows selected in the promotion list, and the promotions it has
    // selected under each sub-family (null when it keeps none): a promotion under two headings
    // may be selected under one only.
    virtual std::vector<uint32_t> RelationsSelectionnees() const = 0;
    virtual IPtr<ISelectionFamille> SelectionParFamille() const = 0;
    virtual bool GestionParEleves() = 0;
    virtual bool ModeCFA() = 0;
    // The name of the user's current family of promotions; empty when there is none.
    virtual QString NomFamilleCourante() = 0;
};

} // namespace orv
