#pragma once
// A column of the dialog of the cursus of promotions: "ColPeriode" shows the period of each
// line (read-only), "ColCursus" its cursus, black when every promotion follows that one cursus
// there, grey otherwise; editing a cursus cell opens the pick list and gives the chosen cursus
// to the line's period.
//
// Threads: the user-interface thread only.

#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"

#include <cstdint>
#include <functional>
#include <set>

namespace orv {

class TAffichageChoixCursusDePromo;

inline constexpr const char* NomColPeriode = "ColPeriode";
inline constexpr const char* NomColCursus = "ColCursus";

class TInfoColonneOVChoixCursusDePromo : public TSXInfoColonneClientGraphique
{
public:
    // The pick list of one cursus: true with the choice (0 for none) when validated.
    using TChoixCursus = std::function<bool(uint32_t& ANumeroCursus)>;

    TInfoColonneOVChoixCursusDePromo(TAffichageChoixCursusDePromo& ATableAffichage, bool AEditable,
                                     const QString& AHintCelluleTitre, int32_t ALargeur, const QString& ANom,
                                     TChoixCursus AChoixCursus);

    int32_t CouleurCelluleNonEditable() const override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The line of a list row (data rows follow the fixed rows; lines from 1).
    uint32_t LigneDeRangee(int32_t ARow) const;

private:
    TAffichageChoixCursusDePromo& FTableAffichage;
    TChoixCursus FChoixCursus;
};

} // namespace orv
