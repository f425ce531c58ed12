#pragma once
// TMondeImpressionCFAProgramme: what the apprenticeship-centre teacher print dialogs ask,
// answered in the program over the teacher lists' world of the open base: the teachers of a data
// choice as the teacher list shows them (the print lists of the open base and the user's
// settings), their counts and records, the base's apprenticeship-centre mode, the lists' world
// itself (figures computed for each teacher, the user's settings and rights), and the services
// of every list print (TMondeImpressionListeProgramme). Everything is read at each call, so that
// one object serves the program's life across bases.
//
//   TMondeImpressionCFAProgramme monde([&ecrans] { return ecrans.Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpEnseignantRecapitulatifAnnuel fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

#include <functional>

namespace orv {

class TMondeListesProfesseursCFAProgramme;

class TMondeImpressionCFAProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionCFA>
{
public:
    // AListes answers the teacher lists' world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionCFAProgramme(std::function<TMondeListesProfesseursCFAProgramme*()> AListes,
                                 IPtr<IDefinitionImpressionOV> ACatalogue);

    bool Disponible() const;

    std::vector<uint32_t> Professeurs(TypeChoixDonneesImp AChoix) override;
    uint32_t NombreProfesseurs(TypeChoixDonneesImp AChoix) override;
    uint32_t NombreProfesseursDeLaBase() override;
    std::optional<TypeRessource> Professeur(uint32_t ANumero) override;
    bool ModeCFA() override;
    // Disponible() holds while a dialog lives.
    IMondeListesProfesseursCFA& Listes() override;
    // The weekly follow-up on screen, while it is the active display.
    TSuiviHebdomadaireCFA* SuiviHebdomadaireActif() override;
    std::vector<uint32_t> LignesSuiviSelectionnees() override;
    QString PremiereDateAnnee() override;
    QString NomDocumentProfesseur(uint32_t AProfesseur) override;

private:
    std::function<TMondeListesProfesseursCFAProgramme*()> FListes;
};

} // namespace orv
