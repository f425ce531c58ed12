#pragma once
// TFicheImpMatierePerso: the dialog that prints the personalised subjects of promotions: the list
// print panel (close, preview, print, print format) and, under "Contenu", one list per promotion
// (and, only then, one list per page) and only the personalised subjects; each box writes its
// option at once. The promotions of the panel's data choice are printed in the display's order.
// With no promotion at all it says so instead of showing (StrAucuneDonnee, read by the print
// catalogue).
//
//   TFicheImpMatierePerso fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "MATIEREPERSO"}, reglages, nullptr, QStringLiteral("ImpMatierePerso"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"

namespace orv {

class IMondeImpressionMatierePerso;
class TImprimableMatierePerso;
class TOptionsMatierePerso;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpMatierePerso[] = "TFicheImpMatierePerso";

class TFicheImpMatierePerso : public TFicheImpressionSansColonnesDe<TImprimableMatierePerso>
{
public:
    // The world outlives the dialog. The promotions are counted here.
    explicit TFicheImpMatierePerso(IMondeImpressionMatierePerso& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpMatierePerso() override;

    void CBListeParDiplomeClick();
    void CBParPageClick();
    void CBMatPersoClick();

    TOptionsMatierePerso& OptionsMatierePerso() const;

    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBListeParDiplome = nullptr;
    TSXSkinCheckBox* CBParPage = nullptr;
    TSXSkinCheckBox* CBMatPerso = nullptr;

protected:
    TImprimableMatierePerso& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    // The promotions of the panel's data choice.
    bool PreparerLignes() override;
    // The boxes show the options read.
    void ReglagesLus() override;

private:
    void Construire();

    IMondeImpressionMatierePerso& FMonde;
};

} // namespace orv
