#pragma once
// TRubriquesSMSParGenre: the tag catalogues of the SMS editors (the template display beside the
// SMS-template list and the send dialog), one per recipient kind over the same context; the tags
// of all of them that the spell checker passes over; the insert-tag menu of a template filled
// from the catalogue of its kind and category; and a chosen tag typed at the memo's cursor.
//
//   TRubriquesSMSParGenre rubriques(monde.ContexteRubriques());
//   rubriques.RemplirMenu(*menu, monde.SMSType(numero), [this](TRubriqueItem* AItem) { ... });

#include "platform/rtl/Possede.h"

#include <array>
#include <functional>

namespace orv {

class TBaliseIgnore;
class TRubriqueItem;
class TRubriquesMessageSMS;
class TSXPopupMenu;
class TSXSkinMemo;
struct TContexteRubriques;
struct TypeSMSType;

class TRubriquesSMSParGenre
{
public:
    explicit TRubriquesSMSParGenre(const TContexteRubriques& AContexte);
    ~TRubriquesSMSParGenre();
    TRubriquesSMSParGenre(const TRubriquesSMSParGenre&) = delete;
    TRubriquesSMSParGenre& operator=(const TRubriquesSMSParGenre&) = delete;

    // The known tags (the same for every kind).
    Possede<TBaliseIgnore> ConstruireBaliseIgnore() const;
    // AMenu emptied and filled with the tags of the template's kind (a stored kind out of range
    // reads as the nearest one) and category; AChoix runs with the tag chosen.
    void RemplirMenu(TSXPopupMenu& AMenu, const TypeSMSType& AModele, std::function<void(TRubriqueItem*)> AChoix);

private:
    std::array<Possede<TRubriquesMessageSMS>, 3> FCatalogues;
};

// The tag's text typed at the memo's cursor, then the memo focused.
void InsererRubrique(TSXSkinMemo& AMemo, const TRubriqueItem& AItem);

} // namespace orv
