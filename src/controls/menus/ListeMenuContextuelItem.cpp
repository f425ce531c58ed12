#include "controls/menus/ListeMenuContextuelItem.h"

#include "platform/rtl/Locale.h"

#include <QAction>

#include <algorithm>

namespace orv {

TMenuContextuelItem::TMenuContextuelItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, int AImageInd,
                                         int AImageEna, const QString& ACaption)
    : FMenuItem(AMenuItem), FGroupe(AGroupe), FRang(ARang), FCaption(ACaption), FImageInd(AImageInd),
      FImageEna(AImageEna)
{
}

QString TMenuContextuelItem::CaptionAffichee() const
{
    if (!FCaption.isEmpty() || FMenuItem.isNull())
        return FCaption;
    return FMenuItem->text();
}

TMenuContextuelItem& TListeMenuContextuelItem::Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                                       const QString& ACaption, int AImageInd, int AImageEna)
{
    FItems.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
    return *FItems.back();
}

void TListeMenuContextuelItem::Trier()
{
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
        if (a->FGroupe != b->FGroupe)
            return a->FGroupe < b->FGroupe;
        if (a->FRang != b->FRang)
            return a->FRang < b->FRang;
        return AnsiCompareText(a->CaptionAffichee(), b->CaptionAffichee()) < 0;
    });
}

} // namespace orv
