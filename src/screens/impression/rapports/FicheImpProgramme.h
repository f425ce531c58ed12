#pragma once
// TFicheImpProgramme: the printable-list report dialog of the teachers' course programmes
// (TImprimableProgramme): only the programme of the lines selected on the programme screen
// (offered only when lines are selected), or the programmes of the teachers of the data choice
// (selected, extracted or all, each offered when it holds a teacher), with a page after each
// teacher and, then only, after each programme. With no teacher at all the dialog says so instead
// of showing.
//
//   TFicheImpProgramme fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "PROGRAMME"}, reglages, nullptr, QStringLiteral("ImpEnseignantProgramme"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheImpRapport.h"
#include "screens/impression/rapports/ImprimableProgramme.h"

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionProgramme;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;

inline constexpr char NomClasseFicheImpProgramme[] = "TFicheImpProgramme";

class TFicheImpProgramme : public TFicheImpRapportListe<TImprimableProgramme>
{
public:
    // The world outlives the dialog. The teachers and the selected lines are counted here.
    explicit TFicheImpProgramme(IMondeImpressionProgramme& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpProgramme() override;

    // The programmes a run prints, each once, in order.
    std::vector<uint32_t> ProgrammesAImprimer();
    void RBChoixDonneesClick();
    void CBSdpApresProfClick();
    void CBSdpApresProgClick();

    TSXSkinGroupBox* GBChoixDonnees = nullptr;
    TSXSkinRadioButton* RBLeProgramme = nullptr;
    TSXSkinRadioButton* RBEnseignant = nullptr;
    TSXSkinRadioButton* RBSelection = nullptr;
    TSXSkinRadioButton* RBExtraction = nullptr;
    TSXSkinRadioButton* RBTout = nullptr;
    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBSdpApresProf = nullptr;
    TSXSkinCheckBox* CBSdpApresProg = nullptr;

protected:
    TImprimableProgramme& FaireImprimable(TRapportListeOV& ARapport) override;
    bool PreparerLignes() override;
    void ReglagesLus() override;

private:
    void Activer();
    void ChoisirDonnees(TypeChoixDonneesImp AChoix);

    IMondeImpressionProgramme& FMonde;
    int32_t FNbPrgSelectionne = 0;
};

} // namespace orv
