#pragma once
// For the tests and benches of the apprenticeship-centre teacher prints: their world over the
// teacher lists' world of a small base built in code (TMondeListesProfesseursCFAEssai: Dupont
// Anne and Martin Paul, each teacher's figures computed from inputs held there), the services of
// every list print answered in code, the selection as set, every teacher extracted.
//
//   test::TMondeImpressionCFAEssai monde;
//   monde.Listes_.Entrees[monde.Listes_.Dupont].QuotiteT1 = 60000;
//   TFicheImpEnseignantRecapitulatifAnnuel fiche(monde);

#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "screens/cfa/testing/MondeListesProfesseursCFAEssai.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

#include <optional>
#include <set>
#include <vector>

namespace orv::test {

class TMondeImpressionCFAEssai : public TServicesImpressionListeEssai<IMondeImpressionCFA>
{
public:
    std::vector<uint32_t> Professeurs(TypeChoixDonneesImp AChoix) override
    {
        ++Demandes;
        if (AChoix == TypeChoixDonneesImp::impSelection)
            return Selection;
        return Tous ? *Tous : std::vector<uint32_t>{Listes_.Dupont, Listes_.Martin};
    }
    uint32_t NombreProfesseurs(TypeChoixDonneesImp AChoix) override { return uint32_t(Professeurs(AChoix).size()); }
    uint32_t NombreProfesseursDeLaBase() override { return NombreProfesseurs(TypeChoixDonneesImp::impTout); }
    std::optional<TypeRessource> Professeur(uint32_t ANumero) override
    {
        if (Disparus.count(ANumero))
            return std::nullopt;
        return Listes_.Lire(ANumero);
    }
    bool ModeCFA() override { return CFA; }
    IMondeListesProfesseursCFA& Listes() override { return Listes_; }
    TSuiviHebdomadaireCFA* SuiviHebdomadaireActif() override { return Suivi; }
    std::vector<uint32_t> LignesSuiviSelectionnees() override { return LignesSuivi; }
    QString PremiereDateAnnee() override { return QStringLiteral("01/09/2025"); }
    QString NomDocumentProfesseur(uint32_t AProfesseur) override { return QStringLiteral("Enseignant %1").arg(AProfesseur); }

    TMondeListesProfesseursCFAEssai Listes_;
    std::vector<uint32_t> Selection;
    // Set: all and the extraction are these teachers (Dupont and Martin otherwise).
    std::optional<std::vector<uint32_t>> Tous;
    // Teachers the base no longer holds.
    std::set<uint32_t> Disparus;
    bool CFA = true;
    // The weekly follow-up display's model (none: the display is not active) and its selection.
    TSuiviHebdomadaireCFA* Suivi = nullptr;
    std::vector<uint32_t> LignesSuivi;
    int Demandes = 0;
};

} // namespace orv::test
