#pragma once
// The bevelled panel of the bevelled control set: an outer and an inner bevel each with its own light
// and shadow colours, a border between them in the panel's colour, a colour while disabled, a
// caption, and notifications before and after each size change (not while the form holding it
// is being built). Its children that ask for an alignment are laid out inside the bevels. It
// shows its hint only with ShowHint (AffichageBulles.h).

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace orv {

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum class TStyleBordure : uint8_t { bsNone, bsSingle };
enum class TAlignementTexte : uint8_t { taLeftJustify, taRightJustify, taCenter };
// Where a child stands in its panel; alNone leaves it where it is.
enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Asks the panel holding AEnfant to place it (kept as a property of the child).
void DefinirAlignement(QWidget& AEnfant, TAlign AAlign);
TAlign AlignementDe(const QWidget& AEnfant);

class TOzMCustomPanel : public QWidget
{
public:
    using TSurRedimensionnement = std::function<void(TOzMCustomPanel& ASender)>;

    explicit TOzMCustomPanel(QWidget* AParent = nullptr);

    // An invalid colour stands for "none": the panel's own colour is kept while disabled.
    QColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(const QColor& ACouleur);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& ACouleur);
    QColor BevelInnerLightColor() const { return FBevelInnerLightColor; }
    QColor BevelInnerShadowColor() const { return FBevelInnerShadowColor; }
    QColor BevelOuterLightColor() const { return FBevelOuterLightColor; }
    QColor BevelOuterShadowColor() const { return FBevelOuterShadowColor; }
    void SetBevelInnerLightColor(const QColor& ACouleur);
    void SetBevelInnerShadowColor(const QColor& ACouleur);
    void SetBevelOuterLightColor(const QColor& ACouleur);
    void SetBevelOuterShadowColor(const QColor& ACouleur);

    TBevelCut BevelInner() const { return FBevelInner; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    int BevelWidth() const { return FBevelWidth; }
    int BorderWidth() const { return FBorderWidth; }
    TStyleBordure BorderStyle() const { return FBorderStyle; }
    void SetBevelInner(TBevelCut ABevel);
    void SetBevelOuter(TBevelCut ABevel);
    void SetBevelWidth(int ALargeur);
    void SetBorderWidth(int ALargeur);
    void SetBorderStyle(TStyleBordure AStyle);
    // The border, the bevels that are drawn and the single border line.
    int LargeurBord() const { return FLargeurBord; }

    TAlignementTexte Alignment() const { return FAlignment; }
    void SetAlignment(TAlignementTexte AAlignement);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    // The ampersands of the caption are shown, not taken as accelerator marks.
    bool AvecEtCommercial = false;
    bool Locked = false;

    // Handed down to every panel below this one.
    int ParamWidth() const { return FParamWidth; }
    int ParamHeight() const { return FParamHeight; }
    void SetParamWidth(int AValeur);
    void SetParamHeight(int AValeur);

    TSurRedimensionnement OnPreResize;
    TSurRedimensionnement OnPostResize;

    // While the form holding the panel is being built, size changes notify nothing.
    void DebutChargement() { FChargement = true; }
    void FinChargement();
    bool EnChargement() const { return FChargement; }

    // The panel less its single border line: where the bevels are drawn.
    QRect ClientRect() const;
    void InvalidateChilds();
    // Places the children that asked for an alignment.
    void Realigner();

protected:
    virtual void AvantRedimensionnement();
    virtual void ApresRedimensionnement();
    // The rectangle the aligned children share; the whole client rectangle here.
    virtual QRect RectangleAlignement() const { return ClientRect(); }
    // Called once loading has ended.
    virtual void Loaded() {}

    bool event(QEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    void paintEvent(QPaintEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;
    void childEvent(QChildEvent* AEvenement) override;

private:
    void CalculerLargeurBord();
    void ChangerBordures();

    QColor FDisabledColor;
    QColor FColor;
    QColor FBevelInnerLightColor;
    QColor FBevelInnerShadowColor;
    QColor FBevelOuterLightColor;
    QColor FBevelOuterShadowColor;
    TBevelCut FBevelInner = TBevelCut::bvNone;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TStyleBordure FBorderStyle = TStyleBordure::bsNone;
    int FLargeurBord = 1;
    int FParamWidth = 1;
    int FParamHeight = 1;
    TAlignementTexte FAlignment = TAlignementTexte::taCenter;
    QString FCaption;
    bool FChargement = false;
};

// The panel screens hold their controls in: the aligned children stay inside the border and
// the bevels (the single border line aside).
class TOzMPanel : public TOzMCustomPanel
{
public:
    using TOzMCustomPanel::TOzMCustomPanel;

protected:
    QRect RectangleAlignement() const override;
};

} // namespace orv
