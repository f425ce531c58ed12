#pragma once
// TFicheImpEquipePedagogique: the dialog that prints the teaching team of promotions or of rooms,
// as the teaching-team display shows it (its deployment level, the whole year or the user's
// weeks), the kind of list current when it opens deciding its caption, texts and defaults. Its
// two options are saved with the report's ("AvecUneListeParRessource", "AvecUneListeParPage":
// both on for promotions, off for rooms); one list per page is offered only with one list per
// resource, and a target making one document per resource forces both on for its run. The rows
// (TTableImpressionEquipe) are gathered on the report's test canvas, where a column formatter
// cuts the names and measures the columns; over the user's weeks each page keeps five fixed
// lines for the ruler. With nothing in all it says so instead of showing.
//
//   TFicheImpEquipePedagogique fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "INTERVENANT"}, reglages, nullptr, QStringLiteral("ImpEquipePedagogique"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"
#include "screens/impression/listes/MondeImpressionEquipePedagogique.h"
#include "screens/impression/listes/TableImpressionEquipe.h"

namespace orv {

class TFormateurColonne;
class TImprimableEquipePedagogique;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpEquipePedagogique[] = "TFicheImpEquipePedagogique";

class TFicheImpEquipePedagogique : public TFicheImpressionSansColonnesDe<TImprimableEquipePedagogique>
{
public:
    // The world outlives the dialog. The resources of the current kind are counted here.
    explicit TFicheImpEquipePedagogique(IMondeImpressionEquipePedagogique& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEquipePedagogique() override;

    void UneListeParRessourceClick();
    void UneListeParPageClick();

    bool AvecUneListeParRessource() const { return FUneListeParRessource; }
    bool AvecUneListeParPage() const { return FUneListeParPage; }

    TSXSkinGroupBox* GroupBoxOption = nullptr;
    TSXSkinCheckBox* UneListeParRessource = nullptr;
    TSXSkinCheckBox* UneListeParPage = nullptr;

protected:
    TImprimableEquipePedagogique& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    bool PreparerLignes() override;
    int32_t NombreLignes() const override;
    void ApresImpression() override;
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;

private:
    void AfficherOptions();
    bool PourSalles() const { return FGenre == TypeGenreListe::GL_Salle; }

    IMondeImpressionEquipePedagogique& FMonde;
    TypeGenreListe FGenre;
    TAffichageEquipeImp FAffichage;
    bool FUneListeParRessource = true;
    bool FUneListeParPage = true;
    Possede<TFormateurColonne> FFormateur;
    Possede<TTableImpressionEquipe> FTable;
};

} // namespace orv
