#pragma once
// TFicheImpDiplomeEleve: the dialog, on the base of the prints of the students of resources
// (TFicheImpElevesDeRessources), that prints the students of promotions, TD and options: one list
// per resource under its name and head count (optionally one list per page), or one list of
// all their students. Its two options are saved with the report's ("AvecUneListeParDiplome",
// "AvecUneListeParPage", both on by default); the second is offered only with the first. A
// target making one document per resource forces both on for its run, the user's choice given
// back afterwards, also on failure. The rows (TTableImpressionDiplomeEleve) are paginated by
// the dialog, the report printing the lines a page it measured.
//
//   TFicheImpDiplomeEleve fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "LISTEELEVES"}, reglages, nullptr, QStringLiteral("ImpDiplomeEleve"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/listes/FicheImpElevesDeRessources.h"
#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

namespace orv {

class IMondeImpressionDiplomeEleve;
class TGestionnaireColonnesDiplomeEleve;
class TImprimableDiplomeEleve;

inline constexpr char NomClasseFicheImpDiplomeEleve[] = "TFicheImpDiplomeEleve";

class TFicheImpDiplomeEleve
    : public TFicheImpElevesDeRessources<TImprimableDiplomeEleve, TGestionnaireColonnesDiplomeEleve>
{
public:
    // The world outlives the dialog. The promotions and their parts are counted here.
    explicit TFicheImpDiplomeEleve(IMondeImpressionDiplomeEleve& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpDiplomeEleve() override;

    bool UneListeParDiplome() const { return UneListeParRessource(); }

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    void RemplirLignes(TTableImpressionDiplomeEleve& ATable) override;
};

} // namespace orv
