#pragma once
// The skinned list view: rows of several columns under a header, drawn in the shades of the
// colour set of its skin data, read at each paint so that a change of colour set shows at the
// next repaint: the lightest shade behind the rows, the first medium shade behind the selected
// rows, the header in the clear shade with dark lines, each text in the colour that reads on
// its background. Two skinned scroll bars; the font of the skin's "listview" record when the
// skin has one. Before the caption of each row, a small picture from the list view's pictures:
// one handed in by the screen, or a skinned picture of the skin data named when added, which
// follows the colour set. Without skin data it takes the grey set. Height 17 at creation.

#include "controls/boutons/ControleSkinPack.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTreeWidget>

namespace orv {

struct TJeuxCouleurs;

class TSXbsSkinListView : public TControleSkinPack<QTreeWidget>
{
public:
    explicit TSXbsSkinListView(QWidget* AParent = nullptr);
    ~TSXbsSkinListView() override;

    // The colour set the list view paints in now.
    const TJeuxCouleurs& JeuCourant() const;

    // Adds a picture to the list view's pictures and answers its index; magenta (FF00FF) is
    // transparent.
    int AjouterImage(const QImage& AImage);
    // Adds the skinned picture of that name (taken from the skin data when drawn) and answers its
    // index.
    int AjouterImageSkinnee(const QString& ANom);
    void ViderImages();
    int NombreImages() const { return int(FImages.size()); }
    // The picture at that index as a row draws it now; null out of range, or for a skinned
    // picture the skin data does not hold.
    QImage Image(int AIndex) const;

    // The picture the row shows before its caption: -1 (the default) for none.
    static void SetImageIndex(QTreeWidgetItem& AItem, int AIndex);
    static int ImageIndex(const QTreeWidgetItem& AItem);

protected:
    void LireEnregistrement(const TEnregistrementSkin& AEnregistrement) override;
    void ChangeSkinData() override;
    bool event(QEvent* AEvent) override;
    bool viewportEvent(QEvent* AEvent) override;

private:
    struct TImageListe
    {
        QImage Image;   // a picture handed in, magenta already transparent
        QString Skinnee; // or the name of a skinned picture
    };
    // The palette follows the colour set; set only when the set has changed.
    void AppliquerCouleurs();

    QList<TImageListe> FImages;
    QString FCleJeuApplique;
};

} // namespace orv
