#pragma once
// TFicheImpParentListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the parents list. Its list print panel counts
// what the selection, the extraction and all would print, lets the user pick the columns, their
// order and widths and the target; the print order is that of the parents list (the user's two
// sort columns of the list), the panel's one sort level choosing nothing. Preview or print
// gathers the parents' numbers and prints them block by block (TImprimableListeParent, on the
// list frame that reads its rows as it prints). With no parent at all it says so instead of
// showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpParentListe fiche(monde, fenetre);
//   fiche.Init({"PARENTS", "PARENTS"}, reglages, nullptr, QStringLiteral("ImpParentListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionListeImprimable.h"

namespace orv {

class IMondeImpressionParents;
class TGestionnaireColonnesParent;
class TImprimableListeParent;

inline constexpr char NomClasseFicheImpParentListe[] = "TFicheImpParentListe";

class TFicheImpParentListe : public TFicheImpressionListeImprimable<TImprimableListeParent, TGestionnaireColonnesParent>
{
public:
    // The world outlives the dialog. The parents are counted here.
    explicit TFicheImpParentListe(IMondeImpressionParents& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpParentListe() override;

protected:
    TImprimableListeParent& FaireImprimable(TRapportListeOV& ARapport) override;
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    bool PreparerLignes() override;

private:
    IMondeImpressionParents& FMonde;
};

} // namespace orv
