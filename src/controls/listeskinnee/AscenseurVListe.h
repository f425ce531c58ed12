#pragma once
// The right panel of the skinned list: the vertical scroll bar below a column of square picture
// buttons (key, pencil, bin, expand, statistics), the cumulation-level buttons and the buttons
// the screens add. A button exists only while its feature is on.

#include "controls/listeskinnee/AscenseurListe.h"

#include <QImage>
#include <QString>

#include <array>

namespace orv {

// The fixed buttons of the right panel.
enum class TBoutonListe { Cle, Crayon, Poubelle, Deploiement, Stat };

class TSXAscenseurVListe : public TSXAscenseurListe
{
public:
    // The place of the no-cumulation button among the level buttons.
    static constexpr int PlaceSansCumul = 5;

    explicit TSXAscenseurVListe(TSXSkinListe* AListe);
    ~TSXAscenseurVListe() override;

    // The button, or nullptr while its feature is off.
    TSXFlatBoutonImage* Bouton(TBoutonListe AGenre) const { return FBoutons[size_t(AGenre)]; }
    // True creates (when missing) and shows the button, false frees it.
    void ActiverBouton(TBoutonListe AGenre, bool AValeur);
    // The level button of a place (0 to 5), or nullptr.
    TSXFlatBoutonImage* BoutonCumul(int APlace) const { return FBoutonsCumul[size_t(APlace)]; }
    TSXFlatBoutonImage* CreerBoutonCumul(int APlace);
    void LibererBoutonCumul(int APlace);
    // Every picture loaded again in the colours of the list's skin.
    void RecolorerBoutons();

    void DisposerBoutons() override;
    void Defiler(int ACode) override;
    void MettreAJourAscenseur() override;
    void SynchroniserAscenseur() override;
    bool ContenuVisible() const override;

protected:
    void GlisserPouce(int APosition) override;

private:
    QImage ImageRecoloree(const QString& ANom) const;

    std::array<TSXFlatBoutonImage*, 5> FBoutons{};
    std::array<TSXFlatBoutonImage*, 6> FBoutonsCumul{};
};

} // namespace orv
