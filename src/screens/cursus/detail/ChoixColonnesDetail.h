#pragma once
// TChoixColonnesDetail: the user's choice of the columns of a detail list (the cursus detail, the
// module detail): the rank, visibility and width of each column, kept in a property tree of the
// user's settings and saved after every change. The columns hidden because no line uses their
// course type stay in the choice, hidden, so that their settings are kept.
//
//   FChoix.Construire(*grille, base, nomsCaches, FMonde.ReglagesColonnes());   // after the columns are made
//   grille->OnColumnMoved = [...] { FChoix.ReporterRangs(*grille, FMonde.ReglagesColonnes()); };
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TColonnes;
class TOzMStringList;
class TProprietes;

class TChoixColonnesDetail
{
public:
    TChoixColonnesDetail();
    ~TChoixColonnesDetail();
    TChoixColonnesDetail(const TChoixColonnesDetail&) = delete;
    TChoixColonnesDetail& operator=(const TChoixColonnesDetail&) = delete;

    // The choice made again from the list's columns (their order and widths, ACachees hidden),
    // the saved choice (when there is one) taken over it, then applied to the list.
    void Construire(TOzMStringList& AGrille, TBaseXiOV& ABase, const std::vector<QString>& ACachees,
                    const TProprietes* AReglages);
    // The choice's order, widths and visibility given to the list.
    void Appliquer(TOzMStringList& AGrille) const;
    // The list's widths, or its order, taken into the choice, then saved (when AReglages).
    void ReporterLargeurs(const TOzMStringList& AGrille, TProprietes* AReglages);
    void ReporterRangs(const TOzMStringList& AGrille, TProprietes* AReglages);
    // Every column back to its default width.
    void LargeursParDefaut(const std::function<int32_t(const QString& ANom)>& ALargeur);
    void Enregistrer(TProprietes* AReglages) const;

    TColonnes& Colonnes() { return *FColonnes; }

private:
    Possede<TColonnes> FColonnes;
};

} // namespace orv
