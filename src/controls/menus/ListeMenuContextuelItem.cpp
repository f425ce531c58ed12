/*
 * Stores the entries of a context menu and puts them in display order. Entries are added in any
 * order and sorted on demand by group, rank and shown caption. Each entry caches the collation key
 * of its caption, so sorting again costs little while captions stay the same. The sort works on
 * light records and then moves the owned entries into place, so references to entries stay good.
 */
#include "controls/menus/ListeMenuContextuelItem.h"

#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"

#include <QAction>

#include <algorithm>

namespace orv {

TMenuContextuelItem::TMenuContextuelItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, int AImageInd,
                                         int AImageEna, const QString& ACaption)
    : FMenuItem(AMenuItem), FGroupe(AGroupe), FRang(ARang), FCaption(ACaption), FImageInd(AImageInd),
      FImageEna(AImageEna)
{
}

// If the command has been destroyed and the entry has no caption of its own, the result is empty.
QString TMenuContextuelItem::CaptionAffichee() const
{
    if (!FCaption.isEmpty() || FMenuItem.isNull())
        return FCaption;
    return FMenuItem->text();
}

// The entry is held through a pointer, so the returned reference survives later additions and
// sorts, until Vider destroys the entry.
TMenuContextuelItem& TListeMenuContextuelItem::Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                                       const QString& ACaption, int AImageInd, int AImageEna)
{
    FItems.push_back(FairePossede<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
    return *FItems.back();
}

namespace {

// The collation key of a caption; empty when the machine has no French collator.
QByteArray CleLegende(const QString& ALegende)
{
    QByteArray cle(64, Qt::Uninitialized);
    int longueur = CleCollationFr(ALegende, reinterpret_cast<uint8_t*>(cle.data()), int32_t(cle.size()));
    // A length above the buffer's is the size needed: a key of 90 bytes does not fit in the first
    // 64, so the buffer grows and the key is made again.
    if (longueur > cle.size()) {
        cle.resize(longueur);
        longueur = CleCollationFr(ALegende, reinterpret_cast<uint8_t*>(cle.data()), int32_t(cle.size()));
    }
    cle.resize(longueur);
    return cle;
}

} // namespace

void TListeMenuContextuelItem::Trier()
{
    // Each caption's collation key is made once, so the sort compares bytes; the captions
    // themselves are compared only when no key can be made.
    struct TCle
    {
        TMenuContextuelItem* Item;
        size_t Index;
        QString Legende;
        QByteArray Cle;
    };
    std::vector<TCle> cles;
    cles.reserve(FItems.size());
    bool avecCles = true;
    for (size_t i = 0; i < FItems.size(); ++i) {
        TMenuContextuelItem& item = *FItems[i];
        TCle cle{&item, i, item.CaptionAffichee(), {}};
        // An empty cached key is tried again at each sort, even when the caption has not changed.
        if (cle.Legende != item.FLegendeTriee || item.FCleTri.isEmpty()) {
            item.FLegendeTriee = cle.Legende;
            item.FCleTri = CleLegende(cle.Legende);
        }
        cle.Cle = item.FCleTri;
        // One missing key switches the whole sort to comparing text, since mixing the two
        // comparisons could give an inconsistent order.
        avecCles = avecCles && !cle.Cle.isEmpty();
        cles.push_back(std::move(cle));
    }
    auto avant = [avecCles](const TCle& a, const TCle& b) {
        if (a.Item->FGroupe != b.Item->FGroupe)
            return a.Item->FGroupe < b.Item->FGroupe;
        if (a.Item->FRang != b.Item->FRang)
            return a.Item->FRang < b.Item->FRang;
        return avecCles ? a.Cle < b.Cle : AnsiCompareText(a.Legende, b.Legende) < 0;
    };
    // When the order already holds, nothing is moved.
    if (std::is_sorted(cles.begin(), cles.end(), avant))
        return;
    std::stable_sort(cles.begin(), cles.end(), avant);
    std::vector<Possede<TMenuContextuelItem>> tries;
    tries.reserve(FItems.size());
    // Each Index appears once, so each entry is moved exactly once before the old vector is
    // replaced.
    for (const TCle& cle : cles)
        tries.push_back(std::move(FItems[cle.Index]));
    FItems = std::move(tries);
}

} // namespace orv
