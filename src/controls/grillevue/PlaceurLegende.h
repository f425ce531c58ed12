#pragma once
// The legend placers of a grid: each manages one legend band (the hours along the hours axis,
// the slices along the other), measures its texts so that the grid can size the band, makes one
// label widget per hour, day or slice shown, and moves them when the grid scrolls. The grid owns
// its two placers; a placer owns its labels, which are children of the grid.
//
// TPlaceurLegende is the bare band; TPlaceurLegendeActive the placer with labels, their commit
// of an edited text (posted to the grid, then DoCommitEdit) and their icons.

#include "controls/grillevue/RectPixels.h"

#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillemodele/TypesInfoGrille.h"
#include "platform/rtl/Possede.h"

#include <QSize>
#include <QString>
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <memory>
#include <vector>

class QFont;

namespace orv {

class TLibelleLegende;
class TSXGrille;

class TPlaceurLegende
{
public:
    TPlaceurLegende() = default;
    virtual ~TPlaceurLegende();
    TPlaceurLegende(const TPlaceurLegende&) = delete;
    TPlaceurLegende& operator=(const TPlaceurLegende&) = delete;

    // The extent the band asks for, in oriented terms (the thickness of the slice band is its
    // height, that of the hour band its width).
    virtual QSize TextExtentLegende() = 0;
    // Makes the labels again.
    virtual void Retailler() = 0;
    // Moves the labels to the grid's scrolling.
    virtual void Replacer() = 0;
    // Adjusts the band once the grid has laid it out.
    virtual void AdapterRect() {}

    // The band, oriented.
    TypeRectPixels oRectLegende;
};

class TPlaceurLegendeActive : public TPlaceurLegende
{
public:
    explicit TPlaceurLegendeActive(TSXGrille* AGrille);
    ~TPlaceurLegendeActive() override;

    void Replacer() override;
    virtual void ReplacerLibelle(TLibelleLegende& ALibelle) = 0;
    // The labels' commit callback: keeps the text and the label's number and posts the commit
    // to the grid; the grid then calls DoCommitEdit and spreads cMajLegendes.
    bool EditerLibelle(int32_t AIndiceGrille, const QString& AStr);
    virtual void DoCommitEdit() {}

    void DetruireLibelles();
    // The label of a number, none where no label was made.
    TLibelleLegende* Libelle(int32_t AIndiceGrille) const;
    int32_t NbLibelles() const;
    // The model has more than one day: the hour legend shows one label per day.
    bool HorairesParPlages() const;
    static void AjouterMarges(QSize& ASize, int32_t AMarge) { ASize += QSize(2 * AMarge, 2 * AMarge); }

protected:
    // Makes a label over AoRect of the band (both oriented) and keeps it at its number.
    TLibelleLegende* CreerLibelle(const TypeRectPixels& AoRect, int32_t AIndiceGrille, TypeAlignementIcone AAlignIcone,
                                  const QString& ANomIcone, bool AEditable, bool AOrienterTexte, TypeCouleurGrille ABackg,
                                  TypeCouleurGrille AForeg, Qt::Alignment AAlignV, Qt::Alignment AAlignH, uint8_t AStyle,
                                  const QString& AHint, const QString& ATexte);
    // The grid's font at the legends' size and in a header style.
    QFont PoliceLegende(uint8_t AStyle) const;

    TSXGrille* FGrille;
    // Room kept for the slice icons.
    QSize FMaxIcone;
    // The text being committed and the number of its label.
    QString FTexteEdite;
    int32_t FIndiceEdite = -1;

private:
    std::vector<Possede<TLibelleLegende>> FLibelles;
};

// The font of a header text in a style of TypeStylePolice.
void AppliquerStylePolice(QFont& APolice, uint8_t AStyle);

} // namespace orv
