#pragma once
// TMondeImpressionMatieresProgramme: what the subject list print dialog asks, answered in the
// program over the subject list's world of the open base: the subject display table's context,
// the user's family settings of the subject list, the subjects selected in the subject list shown
// (the primary list of the current display) with its family selection, the counts of visible
// subjects, the apprenticeship-centre mode, the current family's name, and the services of every
// list print (TMondeImpressionListeEcranProgramme). Everything is read at each call, so that one
// object serves the program's life across bases.
//
//   TMondeImpressionMatieresProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpMatiereListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/listes/MondeImpressionMatieres.h"

#include <functional>
#include <optional>

namespace orv {

class TMondeListeMatieresProgramme;

class TMondeImpressionMatieresProgramme final : public TMondeImpressionListeEcranProgramme<IMondeImpressionMatieres>
{
public:
    // AListe answers the subject list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionMatieresProgramme(std::function<TMondeListeMatieresProgramme*()> AListe,
                                      IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TMondeImpressionMatieresProgramme() override;

    bool Disponible() const { return FServices.Disponible(); }
    // The subjects selected in the list the current display shows and its family selection
    // (none when it shows no subject list). Tests hand others.
    std::function<std::vector<uint32_t>()> SelectionEcran;
    std::function<IPtr<ISelectionFamille>()> ParFamilleEcran;

    // The context as it stands now, kept here while the row tables read it.
    const TContexteAffichageListeMatiere& ContexteTable() override;
    TReglagesListeMatieres Reglages() override;
    std::vector<uint32_t> MatieresSelectionnees() const override;
    IPtr<ISelectionFamille> SelectionParFamille() const override;
    uint32_t NombreMatieresVisibles(bool AExtraites) override;
    bool ModeCFA() override;
    QString NomFamilleCourante() override;

private:
    std::function<TMondeListeMatieresProgramme*()> FListe;
    Possede<TContexteAffichageListeMatiere> FContexte;
};

} // namespace orv
