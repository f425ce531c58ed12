/*
 * Serves the box's requests for text, hints and drawing from lists of labels, hints and pictures
 * that it keeps itself, row by row. The column is first sized from the labels alone, and the
 * picture variant sizes it again once its pictures are stored. For a row with a picture, the text
 * request moves the text aside and the drawing request paints into the space this leaves. Text and
 * picture rows count from 0, hint rows from 1.
 */
#include "controls/selection/SXSelecEnum.h"

#include "controls/socle/Canevas.h"

#include <algorithm>

namespace orv {

// Room beside the widest label.
static constexpr int32_t MargeLabel = 10;
// Between a picture and its label.
static constexpr int32_t EcartImage = 4;

TSXSelecEnum::TSXSelecEnum(QWidget* AOwner, const QStringList& ALabels, const QRect& ARectProtege,
                           TSXbsSkinData* ASkinData, const QString& ATitre)
    : TSXSelec(AOwner, ARectProtege, ASkinData, ATitre), FLabels(ALabels)
{
    // The labels come in the caller's order, so the typing search looks for a label that starts
    // with the text typed instead of relying on a sorted list.
    ConfigurerParseurDefaut(false, 0, 0);
    SetLargeur(LargeurLabels([](int32_t) { return 0; }) + MargeLabel, true);
}

// The maximum is taken over each label with its own extra, not over the two separately: widths 50
// and 40 with extras 0 and 30 give 70, not 80. Without labels the result is 0.
int32_t TSXSelecEnum::LargeurLabels(const std::function<int32_t(int32_t)>& AExtra) const
{
    int32_t largeur = 0;
    for (int32_t i = 0; i < FLabels.size(); ++i)
        largeur = std::max(largeur, GetTailleTexte(FLabels[i]).width() + AExtra(i));
    return largeur;
}

QString TSXSelecEnum::GetTexte(int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t)
{
    return ARow >= 0 && ARow < FLabels.size() ? FLabels[ARow] : QString();
}

TSXSelecEnumAvecHints::TSXSelecEnumAvecHints(QWidget* AOwner, const QStringList& ALabels, const QStringList& AHints,
                                             const QRect& ARectProtege, TSXbsSkinData* ASkinData, const QString& ATitre)
    : TSXSelecEnum(AOwner, ALabels, ARectProtege, ASkinData, ATitre), FHints(AHints)
{
}

QString TSXSelecEnumAvecHints::GetHint(int32_t, int32_t ARow)
{
    return ARow >= 1 && ARow <= FHints.size() ? FHints[ARow - 1] : QString();
}

TSXSelecEnumAvecDessin::TSXSelecEnumAvecDessin(QWidget* AOwner, const QStringList& ALabels,
                                               const std::vector<QImage>& AGraphics, const QRect& ARectProtege,
                                               TSXbsSkinData* ASkinData, const QString& ATitre)
    : TSXSelecEnum(AOwner, ALabels, ARectProtege, ASkinData, ATitre), FGraphics(AGraphics)
{
    // The base constructor could not count the pictures, as FGraphics is filled only after it has
    // run. Labels beyond the end of the pictures add 0.
    SetLargeur(LargeurLabels([this](int32_t i) {
                   return size_t(i) < FGraphics.size() ? FGraphics[size_t(i)].width() : 0;
               }) + MargeLabel,
               true);
}

QString TSXSelecEnumAvecDessin::GetTexte(int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                                         QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes)
{
    // ARect is the caller's rectangle, so moving its left edge shifts the text that follows. A
    // picture 16 wide moves it by 20: the picture is painted from 2 to 17 and two pixels stay
    // free.
    if (ARow >= 0 && size_t(ARow) < FGraphics.size() && !FGraphics[size_t(ARow)].isNull())
        ARect.setLeft(ARect.left() + FGraphics[size_t(ARow)].width() + EcartImage);
    return TSXSelecEnum::GetTexte(ACol, ARow, ASelectionne, AFont, ABrush, ARect, AFormat, ANoGroupeColonnes);
}

bool TSXSelecEnumAvecDessin::DessinerCellule(int32_t, int32_t ARow, bool, TCanevas& ACanevas, const QRect& ARect)
{
    if (ARow < 0 || size_t(ARow) >= FGraphics.size())
        return false;
    // A null picture paints nothing but still answers true; false is kept for rows that have no
    // entry in the list.
    if (!FGraphics[size_t(ARow)].isNull())
        ACanevas.DessinerImage(ARect.left() + 2, ARect.top() + 2, FGraphics[size_t(ARow)]);
    return true;
}

} // namespace orv
