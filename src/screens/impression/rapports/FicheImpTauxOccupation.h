#pragma once
// TFicheImpTauxOccupation: the printable-list report dialog of the occupancy display shown (the
// teachers', classes' or rooms'): one row a resource of the data choice over the user's display
// period (TImprimableTauxOccupation), its caption and page title by the display's genre. A period
// of more than 52 weeks prints its first 52, and the dialog says so. Without resource of the
// genre the dialog says there is nothing to print instead of showing.
//
//   TFicheImpTauxOccupation fiche(monde, fenetre);
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheImpRapport.h"
#include "screens/impression/rapports/ImprimableTauxOccupation.h"

class QLabel;

namespace orv {

class IMondeImpressionTauxOccupation;
enum class TypeGenreListe : uint8_t;

inline constexpr char NomClasseFicheImpTauxOccupation[] = "TFicheImpTauxOccupation";

class TFicheImpTauxOccupation : public TFicheImpRapportListe<TImprimableTauxOccupation>
{
public:
    // The world outlives the dialog. The resources of its genre are counted here.
    explicit TFicheImpTauxOccupation(IMondeImpressionTauxOccupation& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpTauxOccupation() override;

    TypeGenreListe GenreListe() const { return FGenreListe; }
    // Shown when the display period has more weeks than are printed.
    QLabel* LabelSemainesTronquees = nullptr;

protected:
    TImprimableTauxOccupation& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    bool PreparerLignes() override;

private:
    IMondeImpressionTauxOccupation& FMonde;
    TypeGenreListe FGenreListe;
};

} // namespace orv
