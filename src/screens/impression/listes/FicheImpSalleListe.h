#pragma once
// TFicheImpSalleListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the rooms list. Its list print panel counts what
// the selection, the extraction and all would print,
// lets the user pick the columns the base's configuration allows, their order and widths and
// the target; the print order is that of the room list (its sort column), the panel's one
// sort level choosing nothing. Preview or print gathers the rows into a row table from a
// room display table and prints them band by band (TImprimableSalleListe, an
// older-style report), their texts those the room list on screen says
// (IMondeImpressionListe::ListeEcran). With no room at all it says so instead of showing
// (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpSalleListe fiche(monde, fenetre);
//   fiche.Init({"SALLES", "LISTE"}, reglages, nullptr, QStringLiteral("ImpSalleListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "screens/impression/listes/TableImpressionSalle.h"

namespace orv {

class IMondeImpressionSalles;
class TGestionnaireColonnesSalleListe;
class TImprimableSalleListe;

inline constexpr char NomClasseFicheImpSalleListe[] = "TFicheImpSalleListe";

class TFicheImpSalleListe : public TFicheImpressionOldListe<TImprimableSalleListe, TTableImpressionSalle,
                                                            TGestionnaireColonnesSalleListe>
{
public:
    // The world outlives the dialog. The rooms are counted here.
    explicit TFicheImpSalleListe(IMondeImpressionSalles& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpSalleListe() override;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionSalle& ATable) override;

private:
    IMondeImpressionSalles& FMonde;
};

} // namespace orv
