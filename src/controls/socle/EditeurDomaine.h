#pragma once
// The week-set editor control: a label, then the 52 weeks of the year as cells, the weeks of
// its set drawn in the selection colour. A thin stand-in that holds the look and the sets the
// screens give it and draws them; the grid control layer's full editor (with its entry modes)
// takes its place later. A flat picture button sits at its right for editing the set.

#include "controls/socle/TypesDomaine.h"
#include "values/temps/Domaine.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

enum class TAlignementControle : uint8_t { taLeftJustify, taRightJustify, taCenter };

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

// Font styles, as bits of a set.
enum TStyleFonte : uint8_t {
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
    fsStrikeOut = 1u << 3,
};
using TFontStyles = uint8_t;

// The styles of a set given to a font (the others removed).
void AppliquerStylesFonte(QFont& AFonte, TFontStyles AStyles);
TFontStyles StylesDeFonte(const QFont& AFonte);

// The editor's flat button: a picture taken from the program's PNG resources by name.
class TBoutonEditionDomaine : public QWidget
{
public:
    explicit TBoutonEditionDomaine(QWidget* AParent = nullptr);
    // The picture of the PNG resource of that name (an empty picture when none has it).
    void AffecterGlyphDepuisRessourcePng(const QString& ANom);
    const QString& NomGlyph() const { return FNomGlyph; }
    const QImage& Glyph() const { return FGlyph; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    QString FNomGlyph;
    QImage FGlyph;
};

class TEditeurDomaine : public QWidget
{
public:
    // Answers the text shown in a week's cell (its value) or its hint.
    using TEvenementCellule = std::function<void(TEditeurDomaine& AEditeur, uint32_t ASemaine, QString& ATexte)>;

    explicit TEditeurDomaine(QWidget* AParent = nullptr);
    ~TEditeurDomaine() override;

    // ---- look
    TAlignementControle Alignment = TAlignementControle::taLeftJustify;
    QFont FontInfosMois;
    QFont FontLibelle;
    QFont FontNombres;
    QFont FontValeur;
    QFont FontInfosPeriodes;
    TypeModeEditionCustomDomaine ModeEdition = TypeModeEditionCustomDomaine::meDomaine;
    // Holiday weeks: font colour, its treatment and style.
    int32_t CouleurPoliceFerie = 0x000000FF;
    TTraitementCouleur TraitementCouleurPoliceFerie = TTraitementCouleur::Tc_Originale;
    TFontStyles StylePoliceFerie = 0;
    // 0x00BBGGRR colours.
    int32_t CouleurSelection = 0x00FFFFFF;
    int32_t CouleurMoisSelection = 0x00FFFFFF;
    int32_t CouleurFond = 0x00FFFFFF;
    int32_t CouleurNonSelection = 0x00C0C0C0;
    TypeOptionCustomDomaine Options = 0;
    bool SeparateursMois = false;
    bool InfosMois = false;
    bool Sur1Chiffre = false;
    bool CellHint = false;
    // Drawn greyed while disabled.
    bool FGriserSiInerte = true;
    // Takes its parent's background colour.
    bool CouleurParent = false;
    TBevelCut Biseau = TBevelCut::bvLowered;

    // ---- sets
    TypeDomaine Domaine;
    TypeDomaine DomaineGrise;
    TypeDomaine DomaineFond;
    TypeDomaine DomaineFerie;
    TypeDomaine DomaineCroixDures;
    TypeDomaine MaskDomaine;
    QString Libelle;
    // The first day of the year, as a date text.
    QString PremierJour;

    // ---- editing
    bool EditionDomaine = false;
    bool EditionValeur = false;
    // -1: no maximum.
    int32_t ValeurMaximale = -1;
    int32_t Valeur = 0;
    TEvenementCellule SurAccederValeurCellule;
    TEvenementCellule FSurAccederInfoFantome;

    TBoutonEditionDomaine& BoutonEditionDomaine() { return *FBouton; }

    // The rectangle of a week's cell (1 to 52) in the control; empty outside.
    QRect RectSemaine(uint32_t ASemaine) const;
    // The hint of a week: what FSurAccederInfoFantome answers, when hints are on.
    QString TexteBulle(uint32_t ASemaine);
    // The text drawn in a week's cell: what SurAccederValeurCellule answers, else the week's
    // number with Ocd_Nombres, else nothing.
    QString TexteCellule(uint32_t ASemaine);

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    bool event(QEvent* AEvenement) override;

private:
    int LargeurLibelle() const;
    std::unique_ptr<TBoutonEditionDomaine> FBouton;
};

} // namespace orv
