#pragma once
// TParametresEtablissementEntete: the establishment's letterhead printed at the top of
// documents: a logo with its printed size and placement, and five lines of text with their
// fonts (two font names), heights, styles and colours.
//
// The logo is a picture (QImage); a new base, and an empty picture given to SetBitmapLogo, get
// the program's default logo, 84 high with its width in proportion. The logo travels in its
// command and in the base file as a Windows bitmap (BMP).

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/parametres/ParametresBaseOV.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace orv {

enum class TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };

// "at_Gauche", "at_Centre", "at_Droit"; empty for another value.
QString AlignementTexteEnChaine(TypeAlignementTexte AValeur);

inline constexpr int32_t NombreLignesEntete = 5;
inline constexpr int32_t NombrePolicesEntete = 2;

struct TypeInfosLogo
{
    bool AfficherLeLogo = false;
    uint32_t TailleR = 0; // width
    uint32_t TailleB = 0; // height
    bool AfficherLeTexte = false;
    bool Proportions = false;
    bool AffichageADroite = false;
    bool AffichageCadre = false;
    QString Texte[NombreLignesEntete];
    bool AutorisationTexte[NombreLignesEntete] = {};
    QString Police[NombrePolicesEntete];
    uint16_t Height[NombreLignesEntete] = {};
    uint16_t Style[NombreLignesEntete] = {};
    int32_t Couleur[NombreLignesEntete] = {};
    TypeAlignementTexte AlignementTexte = TypeAlignementTexte::at_Gauche;
};

class TParametresEtablissementEntete : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresEtablissementEntete, TParametresBaseOV)

    enum : int32_t {
        cModifBitmapLogo = 0,
        cModifAfficherLeLogo = 1,
        cModifTailleVerticale = 2,
        cModifTailleHorizontale = 3,
        cModifAfficherLeTexte = 4,
        cModifProportions = 5,
        cModifAffichageADroite = 6,
        cModifAffichageCadre = 7,
        cModifAlignementTexte = 8,
    };
    // The commands of line (or font) n: 6n + 3 text, + 4 printed, + 5 font, + 6 height,
    // + 7 style, + 8 colour.
    static int32_t NumeroModifLigne(int32_t ALigne, int32_t ADecalage) { return 6 * ALigne + ADecalage; }

    TParametresEtablissementEntete() = default;

    // Logo printed with the default logo, text printed, logo on the right, text on the left;
    // lines empty, printed, height 9, style 0, colour 0; both fonts "Arial"; frame drawn.
    void Initialiser() override;
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_ETABL", one record (the logo is not exported).
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;

    // The default logo, its proportions kept, 84 high. No command.
    void ChargerLogoParDefaut();
    // The program's default logo.
    static QImage LogoParDefaut();

    // An empty picture loads the default logo. Always a change: backed up, stored and sent
    // (the picture as a bitmap stream) unless handled locally.
    void SetBitmapLogo(const QImage& AImage);
    const QImage& BitmapLogo() const { return FBitmapLogo; }
    // The logo as a Windows bitmap; empty without logo. And back: empty bytes clear the logo,
    // bytes that are not a picture raise EReadError.
    QByteArray LogoEnBMP() const;
    void LogoDepuisBMP(const QByteArray& AOctets);

    void SetAfficherLeLogo(bool AValeur);
    void SetTailleVerticale(uint32_t AValeur);
    void SetTailleHorizontale(uint32_t AValeur);
    void SetAfficherLeTexte(bool AValeur);
    void SetProportions(bool AValeur);
    void SetAffichageADroite(bool AValeur);
    void SetAffichageCadre(bool AValeur);
    void SetAlignementTexte(TypeAlignementTexte AValeur);
    // Lines 1 to 5, fonts 1 and 2 (ERangeError otherwise).
    void SetTexte(int32_t ALigne, const QString& AValeur);
    void SetAutorisationTexte(int32_t ALigne, bool AValeur);
    void SetPolice(int32_t APolice, const QString& AValeur);
    void SetHeight(int32_t ALigne, uint16_t AValeur);
    void SetStyle(int32_t ALigne, uint16_t AValeur);
    void SetCouleur(int32_t ALigne, int32_t AValeur);

    QString GetTexte(int32_t ALigne) const;
    bool GetAutorisationTexte(int32_t ALigne) const;
    QString GetPolice(int32_t APolice) const;
    uint16_t GetHeight(int32_t ALigne) const;
    uint16_t GetStyle(int32_t ALigne) const;
    int32_t GetCouleur(int32_t ALigne) const;

    TypeInfosLogo GetInfosLogo() const;
    void RemplirInfosLogo(TypeInfosLogo& AInfosLogo) const;
    // Through the single setters, in a fixed order: only the values that change are sent.
    void SetInfosLogo(const TypeInfosLogo& AInfosLogo);

    // Stored fields; lines 1..5 and fonts 1..2 at indexes from 0.
    QImage FBitmapLogo;
    bool FAfficherLeLogo = false;
    uint32_t FTailleVerticale = 0;
    uint32_t FTailleHorizontale = 0;
    bool FAfficherLeTexte = false;
    bool FProportions = false;
    bool FAffichageADroite = false;
    bool FAffichageCadre = false;
    TypeAlignementTexte FAlignementTexte = TypeAlignementTexte::at_Gauche;
    QString FTexte[NombreLignesEntete];
    bool FAutorisationTexte[NombreLignesEntete] = {};
    QString FPolice[NombrePolicesEntete];
    uint16_t FHeight[NombreLignesEntete] = {};
    uint16_t FStyle[NombreLignesEntete] = {};
    int32_t FCouleur[NombreLignesEntete] = {};

private:
    static int32_t IndiceLigne(int32_t ALigne);
    static int32_t IndicePolice(int32_t APolice);
};

} // namespace orv
