/*
 * Answers what a course state looks like from one constant table holding the text key, the picture
 * name and the sort rank. The state's value is the row index, so reordering the enumeration or the
 * rows alone would pair states with the wrong texts. Text, rank and picture name go through the
 * same bounds check, and drawing starts from the picture name.
 */
#include "editing/etatscours/PresentationEtatsCours.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QImage>
#include <QRect>

#include <array>

namespace orv {

namespace {

struct TDescriptionEtatCours
{
    const char16_t* Cle;
    const char* Image;
    uint8_t RangTri;
};

// In the order of TypeEtatCours.
constexpr std::array<TDescriptionEtatCours, 5> DescriptionsEtatsCours = {{
    {u"SupConstEn_échec3", "EtatEnEchec", 3},
    {u"SupAffSelectionEtatsCoursALaMemePlace", "VerrouRouge", 5},
    {u"SupAffSelectionEtatsCoursPlace", "EtatPlace", 1},
    {u"SupConstNon_placé3", "EtatNonPlace", 2},
    {u"SupConstNon_plaçable3", "EtatNonPlacable", 4},
}};

const TDescriptionEtatCours* Description(TypeEtatCours AEtat)
{
    const size_t i = size_t(AEtat);
    return i < DescriptionsEtatsCours.size() ? &DescriptionsEtatsCours[i] : nullptr;
}

} // namespace

QString TexteEtatCours(TypeEtatCours AEtat)
{
    const TDescriptionEtatCours* d = Description(AEtat);
    return d ? Txt_(d->Cle) : QString();
}

uint8_t RangTriEtatCours(TypeEtatCours AEtat)
{
    const TDescriptionEtatCours* d = Description(AEtat);
    return d ? d->RangTri : 0;
}

TypeEtatCours EtatCoursDeRangTri(uint8_t ARang)
{
    // The ranks in the table are distinct, so the first match is the sole one: rank 3 stops at
    // index 0, rank 5 at index 1.
    for (size_t i = 0; i < DescriptionsEtatsCours.size(); ++i)
        if (DescriptionsEtatsCours[i].RangTri == ARang)
            return TypeEtatCours(i);
    return TypeEtatCours(AucunEtatCours);
}

QString NomImageEtatCours(TypeEtatCours AEtat)
{
    const TDescriptionEtatCours* d = Description(AEtat);
    return d ? QString::fromLatin1(d->Image) : QString();
}

void DessinerImageEtatCours(TypeEtatCours AEtat, const QRect& ARect, TCanevas& ACanvas)
{
    const QString nom = NomImageEtatCours(AEtat);
    if (nom.isEmpty())
        return;
    const QImage& image = DonnerImageDepuisCache(nom);
    if (image.isNull())
        return;
    // A cell 20 wide with a picture 13 wide shifts x by 7 / 2 = 3, the odd pixel staying on the
    // right. Without the width test a narrower cell would give a negative shift.
    int x = ARect.left();
    if (ARect.width() >= image.width())
        x += (ARect.width() - image.width()) / 2;
    int y = ARect.top();
    if (ARect.height() >= image.height())
        y += (ARect.height() - image.height()) / 2;
    ACanvas.DessinerImage(x, y, image);
}

} // namespace orv
