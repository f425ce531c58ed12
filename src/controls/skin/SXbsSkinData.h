#pragma once
// The skin data every skinned control draws from: the skin (its records and its pictures, read
// from the description compiled into the program under the skin file's name), the current
// colour set with the recolouring of every picture to it, the program's pictures that follow
// the colour set (the skinned pictures) and one font per kind of title or label.
//
// In reference mode (the default) untouched copies of the pictures are kept from the first
// colour set on, and every later set is applied to those copies: colours never drift.

#include "controls/skin/EnregistrementSkin.h"
#include "controls/skin/JeuxCouleurs.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace orv {

// A picture with its name.
struct TImageNommee
{
    QString Nom;
    QImage Image;
};
using TListeImagesNommees = QList<TImageNommee>;

enum class EnumModeleFont : uint8_t
{
    MF_RADIO,
    MF_CHECKBOX,
    MF_PUCETITRE,
    MF_PANELTITRE,
    MF_GROUPBOX,
    MF_PANELTITRESECONDAIRE,
    MF_PANELTITREDESACTIVE,
};
inline constexpr int NombreModelesFont = 7;

// A font of the skin with its colour (a system colour stands for the default).
struct TPoliceSkin
{
    QFont Police;
    int32_t Couleur = 0;
};

enum class EnumModeImageChangementCouleur : uint8_t
{
    MICC_VOLEE,     // recolour the pictures as they are (when neither of the two others is set)
    MICC_REFERENCE, // recolour from untouched copies in the first colour set
    MICC_STORE,     // keep the pictures recoloured to the first set, and take them back
};
struct EnumModesImageChangementCouleur
{
    bool Reference = true;
    bool Store = false;
};

class TSXbsSkinData
{
public:
    TSXbsSkinData();
    ~TSXbsSkinData();
    TSXbsSkinData(const TSXbsSkinData&) = delete;
    TSXbsSkinData& operator=(const TSXbsSkinData&) = delete;

    // Reads the skin compiled into the program under that file name (":/orvanel/skins/<name>/");
    // no file outside the program is read. False, and no skin, when there is no such skin.
    // Read before the skin data is given to controls: they keep the address of their record.
    bool ChargerSkin(const QString& ANomFichierSkin);
    bool AvecSkin() const { return !FEnregistrements.empty(); }
    // The record of one kind of control, or nothing.
    const TEnregistrementSkin* Enregistrement(const QString& AGenre) const;
    // Adds or replaces the record of a kind of control (the controls re-read it when their
    // skin data is given again).
    void DefinirEnregistrement(const QString& AGenre, const TEnregistrementSkin& AEnregistrement);
    // The skin's pictures (the active pictures), in the colours of the current set.
    // A caller that may change them: the next set recolours them even in the same colours.
    TListeImagesNommees& ActivePictures()
    {
        FImagesDuJeu = false;
        return FActivePictures;
    }
    const TListeImagesNommees& ActivePictures() const { return FActivePictures; }
    const QImage* ImageActive(const QString& ANom) const;
    bool EffetsSkin() const { return FEffetsSkin; }
    void SetEffetsSkin(bool AValeur) { FEffetsSkin = AValeur; }

    TPoliceSkin& GetFont(EnumModeleFont AType);

    const TJeuxCouleurs& SkinJeuxCouleurs() const { return FSkinJeuxCouleurs; }
    void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);
    EnumModesImageChangementCouleur ModeGestionImage() const { return FModeImage; }
    void SetModeGestionImage(EnumModesImageChangementCouleur AMode)
    {
        FModeImage = AMode;
        FImagesDuJeu = false;
    }

    // Recolours from the source set to the destination (the current set when null). When the
    // destination's darkest colour is a grey, greys follow the curves too. An empty picture is
    // skipped and the others recoloured; the answer is then false.
    bool ChangeCouleurBitmap(QImage& ABitmap, const TJeuxCouleurs& ASource, const TJeuxCouleurs* ADestination,
                             bool AChangeSeulementCouleursDuJeuDeCouleur) const;
    bool ChangeCouleurBitmap(TListeImagesNommees& AListe, const TJeuxCouleurs& ASource,
                             const TJeuxCouleurs* ADestination, bool AChangeSeulementCouleursDuJeuDeCouleur) const;
    // With one colour pair.
    static bool ChangeCouleurBitmap(QImage& ABitmap, int32_t ACouleurSource, int32_t ACouleurDest,
                                    bool AChangeSeulementCouleursDuJeuDeCouleur);
    static bool ChangeCouleurBitmap(TListeImagesNommees& AListe, int32_t ACouleurSource, int32_t ACouleurDest,
                                    bool AChangeSeulementCouleursDuJeuDeCouleur);

    // Adds a picture that follows the colour set, recoloured from the source set (the
    // reference set when null) to the current one when AChangeCouleur. Names may repeat.
    void AddImageASkinnee(const QImage& ABitmap, const QString& ANom, bool AChangeCouleur,
                          const TJeuxCouleurs* ASource = nullptr);
    // Loads every skinned picture afresh from the program's resources (colour-blind variants
    // included) and recolours it from the reference set to the current one.
    void RechargerImagesASkinnees();
    // The skinned picture of that exact name, or nothing.
    const QImage* GetImageSkinnee(const QString& ANomImage) const;
    // Recolours the skinned pictures from the source set (the reference set when null) to the
    // current one.
    void ChangeCouleurImagesSkinnes(const TJeuxCouleurs* ASource = nullptr);
    const TListeImagesNommees& ImagesSkinnees() const { return FListeBitmapSkinnes; }

    // A skin picture never recoloured: its name holds "MASK" or "CI_", in any letter case.
    static bool EstImageNonSkinnable(const QString& ANom);

private:
    struct TCibleRecoloriage
    {
        TListeImagesNommees* Liste;
        bool ImagesActives;
    };
    bool Recolorier(const QList<TCibleRecoloriage>& ACibles, const TJeuxCouleurs& ASource,
                    const TJeuxCouleurs& ADestination, bool AChangeSeulementCouleursDuJeuDeCouleur) const;
    static void Restaurer(TListeImagesNommees& AListe, const TListeImagesNommees& ADepuis);
    void AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu);

    // Node-based: the controls keep the address of their record.
    std::map<QString, TEnregistrementSkin> FEnregistrements;
    TListeImagesNommees FActivePictures;
    bool FEffetsSkin = true;

    TJeuxCouleurs FSkinJeuxCouleurs;
    TJeuxCouleurs FSkinJeuxCouleursReference;
    std::optional<TListeImagesNommees> FActivePicturesReference;
    QHash<QString, TListeImagesNommees> FStoredPictures; // key of a colour set -> active pictures
    QList<TPoliceSkin> FListFont;
    EnumModesImageChangementCouleur FModeImage;
    TListeImagesNommees FListeBitmapSkinnes;
    std::optional<TListeImagesNommees> FListeBitmapSkinnesReference;
    // The pictures are those the last set made, untouched since: that set given again (every
    // display of a work group gives its group's set) has nothing to recolour.
    bool FImagesDuJeu = false;
};

} // namespace orv
