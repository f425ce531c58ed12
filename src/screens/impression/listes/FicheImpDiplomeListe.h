#pragma once
// TFicheImpDiplomeListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the promotions list. Its list print panel
// counts what the selection, the extraction and all would print (promotions, TD and options),
// lets the user pick the columns the base's configuration allows, their order and widths and
// the target; the print order is that of the promotion list (its sort column), the panel's one
// sort level choosing nothing. Preview or print gathers the rows into a row table from a
// promotion display table and prints them band by band (TImprimablePromotionListe, an
// older-style report). With no promotion at all it says so instead of showing
// (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpDiplomeListe fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "LISTE"}, reglages, nullptr, QStringLiteral("ImpDiplomeListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "screens/impression/listes/TableImpressionPromotion.h"

namespace orv {

class IMondeImpressionPromotions;
class TGestionnaireColonnesDiplomeListe;
class TImprimablePromotionListe;

inline constexpr char NomClasseFicheImpDiplomeListe[] = "TFicheImpDiplomeListe";

class TFicheImpDiplomeListe : public TFicheImpressionOldListe<TImprimablePromotionListe, TTableImpressionPromotion,
                                                              TGestionnaireColonnesDiplomeListe>
{
public:
    // The world outlives the dialog. The promotions and their parts are counted here.
    explicit TFicheImpDiplomeListe(IMondeImpressionPromotions& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpDiplomeListe() override;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionPromotion& ATable) override;

private:
    IMondeImpressionPromotions& FMonde;
};

} // namespace orv
