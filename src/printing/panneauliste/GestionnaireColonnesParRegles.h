#pragma once
// TGestionnaireColonnesParRegles: a column manager whose answers are two rules on the column's
// catalogue name, given when it is made: which columns may be printed, and which stay printed.
// A print kind's manager is then its list kind and its rules:
//
//   TGestionnaireColonnesParent::TGestionnaireColonnesParent(...)
//       : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe,
//                                        TypeEnumereListe::ListeImpressionParents,
//                                        {ParentImprimable, ParentObligatoire})
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

#include <QString>

#include <functional>

namespace orv {

// The rules of one print kind's columns, on their catalogue names.
struct TReglesColonnes
{
    std::function<bool(const QString& ANomColonne)> Autorisee;
    std::function<bool(const QString& ANomColonne)> Obligatoire;
};

class TGestionnaireColonnesParRegles : public TGestionnaireColonnes
{
public:
    // Both rules are set.
    TGestionnaireColonnesParRegles(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                   TSXSkinListeParametrable* AListe, TypeEnumereListe AListeEnumere, TReglesColonnes ARegles);

    // What ColonneAutorisee and ColonneObligatoire answer, by name.
    bool Autorisee(const QString& ANomColonne) const { return FRegles.Autorisee(ANomColonne); }
    bool Obligatoire(const QString& ANomColonne) const { return FRegles.Obligatoire(ANomColonne); }

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;

private:
    TReglesColonnes FRegles;
};

} // namespace orv
