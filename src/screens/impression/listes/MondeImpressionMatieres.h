#pragma once
// IMondeImpressionMatieres: what the subject list print dialog asks of the program: the context
// of the subject display table, the user's settings of the subject list (the family the rows are
// grouped by, the family column's rank), the subjects the subject list selects (and, while it
// shows them by family totals, its subjects under each sub-family),
// the counts of the visible subjects, whether the base runs in apprenticeship-centre mode and
// the name of the current family, with the services of every list print
// (IMondeImpressionListe). The program answers it over the subject list's world; tests hand in
// a small base of their own.
//
//   TAffichageListeMatiere table(colonneTri, visibles, monde.ContexteTable());
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct ISelectionFamille;
struct TContexteAffichageListeMatiere;

// How the user shows the subject list.
struct TReglagesListeMatieres
{
    uint32_t IdentFamillePourCumul = 0;
    uint32_t RangFamilleCourante = 0;
    bool AfficherParCumul = false;
};

class IMondeImpressionMatieres : public IMondeImpressionListe
{
public:
    // It outlives the row tables made over it.
    virtual const TContexteAffichageListeMatiere& ContexteTable() = 0;
    virtual TReglagesListeMatieres Reglages() = 0;
    // The subjects selected in the subject list, in the order of its selection.
    virtual std::vector<uint32_t> MatieresSelectionnees() const = 0;
    // Its subjects selected under each sub-family (null when it keeps none).
    virtual IPtr<ISelectionFamille> SelectionParFamille() const = 0;
    // The visible subjects: those extracted (AExtraites), else all of them.
    virtual uint32_t NombreMatieresVisibles(bool AExtraites) = 0;
    // The coefficients are kept (apprenticeship-centre mode).
    virtual bool ModeCFA() = 0;
    // The name of the family the family column shows; empty when there is none.
    virtual QString NomFamilleCourante() = 0;
};

} // namespace orv
