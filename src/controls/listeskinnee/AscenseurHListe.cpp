/*
 * Lays out the bottom panel and ties its bar to the list's columns by pixel extents, position 1
 * being the start of the scrolling columns. MettreAJourAscenseur derives page and range from the
 * column widths. Defiler and GlisserPouce move the list; SynchroniserAscenseur or, for a single
 * column, SuivreDecalage carries the list's place back to the bar. The base class's FDragging
 * blocks that way back while the thumb is held.
 */
#include "controls/listeskinnee/AscenseurHListe.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace orv {

TSXAscenseurHListe::TSXAscenseurHListe(TSXSkinListe* AListe)
    : TSXAscenseurListe(AListe, Qt::Horizontal),
      FLabelExtraction(FairePossede<QLabel>(this).release()),
      FLabelSelection(FairePossede<QLabel>(this).release())
{
    FLabelExtraction->setAlignment(Qt::AlignCenter);
    FLabelSelection->setAlignment(Qt::AlignCenter);
    FLabelExtraction->resize(50, FLabelExtraction->height());
    FLabelSelection->resize(20, FLabelSelection->height());
}

TSXAscenseurHListe::~TSXAscenseurHListe() = default;

bool TSXAscenseurHListe::ContenuVisible() const
{
    // isHidden reads each child's own flag; isVisible would also be false whenever the panel
    // itself is hidden, whatever it holds.
    return !FScrollBar->isHidden() || !FLabelExtraction->isHidden() || !FLabelSelection->isHidden();
}

void TSXAscenseurHListe::DisposerBoutons()
{
    const int a = height() - 2;
    // A label whose font now makes its text wider than itself grows (a count is never cut).
    for (QLabel* l : {FLabelSelection, FLabelExtraction})
        if (const int texte = l->fontMetrics().horizontalAdvance(l->text()); texte > l->width())
            l->resize(texte + 10, l->height());
    int x = 1;
    if (!FLabelSelection->isHidden()) {
        FLabelSelection->setGeometry(1, 1, FLabelSelection->width(), a);
        x = FLabelSelection->width() + 2;
    }
    if (!FLabelExtraction->isHidden()) {
        FLabelExtraction->setGeometry(x, 1, FLabelExtraction->width(), a);
        x += FLabelExtraction->width() + 1;
    }
    for (TSXFlatBoutonImage* bouton : FBoutonsSup) {
        bouton->setGeometry(x, 1, a, a);
        x += a + 1;
    }
    // With a selection label of 20 pixels, an extraction label of 50 and no button, x goes 1, 22,
    // 73: the bar starts at 72 and ends one pixel short of the right edge.
    if (!FScrollBar->isHidden())
        FScrollBar->setGeometry(x - 1, 0, width() - x, height() - 1);
}

namespace {

int32_t EtendueColonnes(const TOzMStringList& AListe, int32_t ADebut, int32_t AFin)
{
    int32_t total = 0;
    for (int32_t c = ADebut; c < AFin; ++c)
        total += AListe.ColWidths(c) + AListe.ListLineWidth();
    return total;
}

} // namespace

void TSXAscenseurHListe::Defiler(int ACode)
{
    TOzMStringList* liste = FListeMere->Liste();
    const int page = FScrollBar->pageStep();
    // Undoes the sum of MettreAJourAscenseur to get the full extent back: a range end of 124 and a
    // page of 119 give 242.
    const int maximum = FScrollBar->maximum() + page - 1;
    if (page >= maximum || (ACode != 0 && FScrollBar->sliderPosition() + page - 1 >= maximum))
        return;
    static constexpr TScrollCode KCodes[] = {TScrollCode::LineUp, TScrollCode::LineDown, TScrollCode::PageUp, TScrollCode::PageDown};
    liste->ModifyScrollBar(Qt::Horizontal, KCodes[ACode], FScrollBar->sliderPosition() - 1);
    SynchroniserAscenseur();
}

void TSXAscenseurHListe::MettreAJourAscenseur()
{
    TOzMStringList* liste = FListeMere->Liste();
    FListeMere->GarderFinVisible();
    const int32_t maximum = std::max(1, EtendueColonnes(*liste, liste->FixedCols(), liste->ColCount()) - liste->ListLineWidth());
    const int32_t fixes = EtendueColonnes(*liste, 0, liste->FixedCols());
    // The lower bound of 1 on maximum keeps the clamp's bounds in order. An extent of 242, a
    // viewport of 150 and fixed columns taking 31 give a page of 119 and a range of 1 to 124.
    const int32_t page = std::clamp(liste->viewport()->width() - fixes, 1, maximum);
    FScrollBar->setPageStep(page);
    FScrollBar->setRange(1, std::max(1, maximum - page + 1));
    FScrollBar->setEnabled(maximum - 1 >= page);
    SynchroniserAscenseur();
}

void TSXAscenseurHListe::SynchroniserAscenseur()
{
    const TOzMStringList* liste = FListeMere->Liste();
    // A list of one column follows its pixel offset instead (SuivreDecalage).
    if (FDragging || liste->ColCount() == 1)
        return;
    FScrollBar->setValue(1 + EtendueColonnes(*liste, liste->FixedCols(), liste->LeftCol()));
}

void TSXAscenseurHListe::SuivreDecalage(int ADecalage)
{
    if (!FDragging)
        FScrollBar->setValue(1 + ADecalage);
}

void TSXAscenseurHListe::GlisserPouce(int APosition)
{
    TOzMStringList* liste = FListeMere->Liste();
    if (liste->ColCount() == 1) {
        // By pixels: the bar's position less its first value is the offset.
        FDragging = false;
        // FDragging is down during this call so that a SuivreDecalage made meanwhile is not
        // ignored; it goes up again because the thumb is still held.
        liste->ModifyScrollBar(Qt::Horizontal, TScrollCode::ThumbPosition, APosition - 1);
        FDragging = true;
        return;
    }
    if (APosition >= FScrollBar->maximum()) {
        liste->ModifyScrollBar(Qt::Horizontal, TScrollCode::Bottom, 0);
        return;
    }
    // Looks for the column that contains the position. With widths 100 and 80 and a line of 1,
    // total becomes 102, then 183: position 101 gives the first column, 102 the second.
    int32_t total = 1;
    for (int32_t c = liste->FixedCols(); c < liste->ColCount(); ++c) {
        total += liste->ColWidths(c) + liste->ListLineWidth();
        if (total > APosition) {
            liste->SetLeftCol(c);
            return;
        }
    }
}

} // namespace orv
