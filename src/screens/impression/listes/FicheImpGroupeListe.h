#pragma once
// TFicheImpGroupeListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the groups list: one line a grouping, class, TD or option with the columns the
// user chose. Its list print panel counts the groupings, classes, TD and options the
// selection, the extraction and all would print; the print order is the table's, sorted by the
// kind's first print sort column (the name when none is saved), each grouping followed by its
// parts. With no group at all it says so instead of showing (StrAucuneDonnee, read by the print
// catalogue).
//
//   TFicheImpGroupeListe fiche(monde, fenetre);
//   fiche.Init({"GROUPES", "LISTE"}, reglages, nullptr, QStringLiteral("ImpGroupeListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "screens/impression/listes/TableImpressionGroupe.h"

namespace orv {

class IMondeImpressionGroupes;
class TGestionnaireColonnesGroupeListe;
class TImprimableGroupeListe;

inline constexpr char NomClasseFicheImpGroupeListe[] = "TFicheImpGroupeListe";

class TFicheImpGroupeListe : public TFicheImpressionOldListe<TImprimableGroupeListe, TTableImpressionGroupe,
                                                             TGestionnaireColonnesGroupeListe>
{
public:
    // The world outlives the dialog. The groups are counted here.
    explicit TFicheImpGroupeListe(IMondeImpressionGroupes& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpGroupeListe() override;

    // The kind's first print sort column, the name when none is saved.
    TypeColonneGroupe ColonneTri() const;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionGroupe& ATable) override;
    // The visible column's title is the eye picture, the others' their titles.
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const override;

private:
    IMondeImpressionGroupes& FMonde;
};

} // namespace orv
