#pragma once
// The speed button of the bevelled control set: a glyph cut from a strip of up to four state cells
// and a caption, each with its own alignment and margins; one face colour per state; a
// black-and-white border and two bevels with their colours; the pressed contents shifted by
// the bevels; a flat mode framed only when pressed or under the mouse; groups of toggle
// buttons; Enter and Escape keys, and a modal result given to its dialog.

#include "controls/anciens/GlyphesBouton.h"
#include "controls/anciens/OzMPanel.h"
#include "platform/rtl/Possede.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QShortcut;

namespace orv {

class TOzmSpeedButton : public QWidget
{
public:
    explicit TOzmSpeedButton(QWidget* AParent = nullptr);
    ~TOzmSpeedButton() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool AValeur);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int AValeur);
    bool Down() const { return FDown; }
    // Only a button of a group goes down; a down button stays down unless AllowAllUp.
    void SetDown(bool AValeur);
    bool Flat() const { return FFlat; }
    void SetFlat(bool AValeur);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);

    QImage Glyph() const { return FGlyph->Original(); }
    void SetGlyph(const QImage& AStrip);
    int NumGlyphs() const { return FGlyph->NumGlyphs(); }
    // Above 4 counts as 4.
    void SetNumGlyphs(int ANombre);
    QColor GlyphTransparentColor() const { return FGlyph->TransparentColor(); }
    void SetGlyphTransparentColor(const QColor& ACouleur);
    TButtonGlyph& Glyphe() { return *FGlyph; }

    TOzMButtonLayout Layout = TOzMButtonLayout::blGlyphLeft;
    TOzMButtonAlign GlyphAlign = TOzMButtonAlign::baCenter;
    TOzMButtonAlign CaptionAlign = TOzMButtonAlign::baCenter;
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    int CaptionAlignment = 0x0001;
    bool WordWrap = false;
    bool WithFontDisabled = true;
    // −1: the layout's own rule.
    int Spacing = 4;
    // −1 or more; a lower value is refused.
    int CaptionHorizMargin() const { return FMarges[0]; }
    int CaptionVertMargin() const { return FMarges[1]; }
    int GlyphHorizMargin() const { return FMarges[2]; }
    int GlyphVertMargin() const { return FMarges[3]; }
    void SetCaptionHorizMargin(int AMarge) { SetMarge(0, AMarge); }
    void SetCaptionVertMargin(int AMarge) { SetMarge(1, AMarge); }
    void SetGlyphHorizMargin(int AMarge) { SetMarge(2, AMarge); }
    void SetGlyphVertMargin(int AMarge) { SetMarge(3, AMarge); }

    QColor BevelInnerLightColor;
    QColor BevelInnerShadowColor;
    QColor BevelOuterLightColor;
    QColor BevelOuterShadowColor;
    int BevelInnerWidth = 0;
    int BevelOuterWidth = 1;
    TStyleBordure BorderStyle = TStyleBordure::bsSingle;
    // Face colours by state when not transparent.
    std::array<QColor, 4> ColorBtn;

    bool Default() const { return FDefault; }
    void SetDefault(bool AValeur);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool AValeur);
    // Given to the dialog holding the button at each click (0 included).
    int ModalResult = 0;

    TOzMButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }

    std::function<void(TOzmSpeedButton& ASender)> OnClick;
    std::function<void(TOzmSpeedButton& ASender)> OnDblClick;

    // Enter with Default or Escape with Cancel, without Shift, Ctrl or Alt, clicks an enabled
    // button; true when the key was used.
    bool DialogKey(int AKey, Qt::KeyboardModifiers AModificateurs);
    // Clicking triggers the action; the action gives the button its caption, state and, while
    // the button has no strip, its picture (never a group or a checked state).
    void SetAction(QAction* AAction);
    QAction* Action() const { return FAction; }
    void Click();
    // Builds the image of the enabled or disabled state (as once the form is loaded).
    void ConstruireImageEtat();

    // Where the last painting put the glyph, the caption and the focus rectangle.
    QPoint DernierGlyphe() const { return FDernierGlyphe; }
    QRect DerniereLegende() const { return FDerniereLegende; }
    QRect DernierFocus() const { return FDernierFocus; }

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
    void enterEvent(QEnterEvent* AEvenement) override;
    void leaveEvent(QEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;

private:
    void SetMarge(int AIndex, int AMarge);
    void NotifyGroup();
    void BoutonPresse(int AGroupe, TOzmSpeedButton& AEmetteur);
    void UpdateMouseInside();
    void EntreeSouris();
    void SortieSouris();
    void InstallerRaccourcis();
    void ActionChange();

    QString FCaption;
    bool FDown = false;
    bool FDragging = false;
    bool FAllowAllUp = false;
    bool FTransparent = true;
    bool FFlat = false;
    bool FMouseInControl = false;
    int FGroupIndex = 0;
    Possede<TButtonGlyph> FGlyph;
    std::array<int, 4> FMarges{-1, -1, -1, -1};
    bool FDefault = false;
    bool FCancel = false;
    TOzMButtonState FState = TOzMButtonState::bsUp;
    std::vector<QShortcut*> FRaccourcis;
    QAction* FAction = nullptr;
    QMetaObject::Connection FConnexionAction;
    QPoint FDernierGlyphe;
    QRect FDerniereLegende;
    QRect FDernierFocus;
};

} // namespace orv
