#pragma once
// The bottom panel of the skinned list: the two count labels (selected rows, extracted rows),
// the buttons the screens add, then the horizontal scroll bar. On a list of one column the bar
// scrolls by pixels.

#include "controls/listeskinnee/AscenseurListe.h"

class QLabel;

namespace orv {

class TSXAscenseurHListe : public TSXAscenseurListe
{
public:
    explicit TSXAscenseurHListe(TSXSkinListe* AListe);
    ~TSXAscenseurHListe() override;

    QLabel* LabelExtraction() const { return FLabelExtraction; }
    QLabel* LabelSelection() const { return FLabelSelection; }

    void DisposerBoutons() override;
    void Defiler(int ACode) override;
    void MettreAJourAscenseur() override;
    void SynchroniserAscenseur() override;
    bool ContenuVisible() const override;
    // The inner list of one column scrolled to that pixel offset.
    void SuivreDecalage(int ADecalage);

protected:
    void GlisserPouce(int APosition) override;

private:
    QLabel* FLabelExtraction;
    QLabel* FLabelSelection;
};

} // namespace orv
