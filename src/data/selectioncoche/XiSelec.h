#pragma once
// The elements a check-list form shows (TFicheSelectionAvecCoche): a table with its current
// element, ordered by element number (unique), by extracted elements first then sort rank, and
// by sort rank. The table is the form's source of rows. The caller makes one table for a use of
// the form, fills it, and frees it afterwards:
//
//   Possede<TXiSelec> table = CreerXiSelec();
//   table->CreerArticle(TypeSelec{3, 10, true, false, false, true});
//   TFicheSelectionAvecCoche fiche(*table);

#include "controls/selection/FicheSelectionAvecCoche.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

namespace orv {

struct TypeSelec
{
    uint8_t NoElement = 0;
    uint32_t NoTri = 0;
    bool EstCocheVert = false;
    bool EstCocheGris = false;
    bool AEteModifie = false;
    bool EstExtrait = false;
};

class TXiSelec : public TXiC<TypeSelec>, public ISourceSelectionCoche
{
public:
    ORV_META_CLASSE_NOMMEE(TXiSelec, TXiC<TypeSelec>, "TXiSelec")
    TXiSelec();

    TIndexComparaison<TypeSelec>* IndexParNoElement() const { return FIndexParNoElement; }
    // Extracted elements first, then by sort rank; a search of level 1 compares the extracted
    // flag alone.
    TIndexComparaison<TypeSelec>* IndexParEstExtraitNoTri() const { return FIndexParEstExtrait_NoTri; }
    TIndexComparaison<TypeSelec>* IndexParNoTri() const { return FIndexParNoTri; }
    // The current element (valid while the cursor is positioned).
    const TypeSelec& Courant() const { return _Courant()->Contenu; }

    // ISourceSelectionCoche
    int32_t NombreLignes(bool AUniquementExtraits) override;
    bool AccederAuRang(uint32_t ARang, bool AUniquementExtraits) override;
    void SauverCourant() override;
    void RestaurerCourant() override;

private:
    TIndexComparaison<TypeSelec>* FIndexParNoElement;
    TIndexComparaison<TypeSelec>* FIndexParEstExtrait_NoTri;
    TIndexComparaison<TypeSelec>* FIndexParNoTri;
};

// A new empty table for one use of the form.
Possede<TXiSelec> CreerXiSelec();

} // namespace orv
