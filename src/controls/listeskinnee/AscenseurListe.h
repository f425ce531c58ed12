#pragma once
// A side panel of the skinned list: it carries the skinned scroll bar the inner list does not
// show, turns the bar's actions into the inner list's scrolling and follows the inner list's
// scrolling back, and holds the picture buttons the screens add. The right panel scrolls rows,
// the bottom panel columns.

#include <QWidget>

#include <vector>

namespace orv {

class TSXbsSkinScrollBar;
class TSXFlatBoutonImage;
class TSXSkinListe;

class TSXAscenseurListe : public QWidget
{
public:
    TSXAscenseurListe(TSXSkinListe* AListe, Qt::Orientation AOrientation);
    ~TSXAscenseurListe() override;

    TSXSkinListe* ListeMere() const { return FListeMere; }
    TSXbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
    bool Dragging() const { return FDragging; }

    // A flat picture button placed in the panel at that place among the added ones (appended
    // for a negative place or one beyond the count); the panel owns it.
    TSXFlatBoutonImage* AjouterUnBouton(int APosition);
    // Frees a button AjouterUnBouton gave; nothing for another.
    void EnleverUnBouton(TSXFlatBoutonImage* ABouton);
    const std::vector<TSXFlatBoutonImage*>& BoutonsSup() const { return FBoutonsSup; }

    virtual void DisposerBoutons() = 0;
    // 0 line back, 1 line forward, 2 page back, 3 page forward.
    virtual void Defiler(int ACode) = 0;
    // The scroll range computed again (the end of the list kept in view first).
    virtual void MettreAJourAscenseur() = 0;
    // The thumb at the list's first visible cell.
    virtual void SynchroniserAscenseur() = 0;
    // Whether the panel has anything to show.
    virtual bool ContenuVisible() const = 0;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    // The thumb dragged to a position.
    virtual void GlisserPouce(int APosition) = 0;

    TSXSkinListe* FListeMere;
    TSXbsSkinScrollBar* FScrollBar;
    std::vector<TSXFlatBoutonImage*> FBoutonsSup;
    bool FDragging = false;
};

} // namespace orv
