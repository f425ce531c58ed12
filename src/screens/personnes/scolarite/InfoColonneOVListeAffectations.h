#pragma once
// TInfoColonneOVListeAffectations: a column of a student's assignment list, drawn and edited
// after its name: "ColPromotion" (the promotion, TD or option, one merged cell for the rows of one
// resource, a part indented under its promotion; never editable), "ColEntree" and "ColSortie" (the
// dates, typed in place within the school year, sent to the student service). The heading row
// of the parts without promotion is one bold centred cell across the row.
//
// A row whose relation vanished tells so ("SupConstArticleNExistePlus") and goes from the list.
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <cstdint>
#include <functional>

namespace orv {

class TAffichageListeAffectations;
class TSXSkinListe;
struct IMondeAffectationsEleve;

// The indentation of a part's text under its promotion.
inline constexpr int32_t KRetraitPartieAffectation = 20;

struct TParametresColonneAffectations
{
    TAffichageListeAffectations& Table;
    TSXSkinListe& Liste;
    IMondeAffectationsEleve& Monde;
    QString Nom;
    int32_t Largeur = 0;
    QString Hint;
    bool Editable = false;
    // The list's rows set again from the table after an edit (the frame's answer).
    std::function<void()> ApresEdition;
};

class TInfoColonneOVListeAffectations : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVListeAffectations(const TParametresColonneAffectations& AParametres);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The date of a row's relation edited (AEntree: the entry date): the input over the cell,
    // the bounds of the year, the service, the row read again. Public for the tests.
    void EditerDate(uint32_t ARang, bool AEntree, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);

private:
    int32_t RangDeLigne(int32_t ARow) const;

    TAffichageListeAffectations& FTableAffichage;
    TSXSkinListe& FListe;
    IMondeAffectationsEleve& FMonde;
    std::function<void()> FApresEdition;
};

} // namespace orv
