#pragma once
// TFicheImpOccupationMatiere: the printable-list report dialog of the weekly hours by subject of
// the promotions of the data choice over the user's display period (TImprimableOccupationMatiere),
// with "Une liste par promotion" and "Une liste par page", the latter offered only while the
// former is ticked. With no promotion at all the dialog says so instead of showing.
//
//   TFicheImpOccupationMatiere fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "OCCUPATIONMATIERE"}, reglages, nullptr, QStringLiteral("ImpOccupationMatiere"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheImpRapport.h"
#include "screens/impression/rapports/ImprimableOccupationMatiere.h"

namespace orv {

class IMondeImpressionOccupationMatiere;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpOccupationMatiere[] = "TFicheImpOccupationMatiere";

class TFicheImpOccupationMatiere : public TFicheImpRapportListe<TImprimableOccupationMatiere>
{
public:
    // The world outlives the dialog. The promotions are counted here.
    explicit TFicheImpOccupationMatiere(IMondeImpressionOccupationMatiere& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpOccupationMatiere() override;

    void CBListeParDiplomeClick();
    void CBParPageClick();

    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBListeParDiplome = nullptr;
    TSXSkinCheckBox* CBParPage = nullptr;

protected:
    TImprimableOccupationMatiere& FaireImprimable(TRapportListeOV& ARapport) override;
    bool PreparerLignes() override;
    void ReglagesLus() override;

private:
    IMondeImpressionOccupationMatiere& FMonde;
};

} // namespace orv
