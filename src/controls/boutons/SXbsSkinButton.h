#pragma once
// The program's push button, drawn from the skin's "button" record: its own states (normal,
// mouse over, pressed, disabled), glyph and caption, default and cancel keys, button groups,
// and the graphic charter: a button sized to its caption that keeps the other buttons of its
// alignment group side by side.

#include "controls/boutons/ControleSkinPack.h"

#include <QAction>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace orv {

enum class TButtonLayout : uint8_t
{
    blGlyphLeft,
    blGlyphRight,
    blGlyphTop,
    blGlyphBottom,
};

enum class TAlignementGroupe : uint8_t
{
    taLeftJustify,
    taRightJustify,
};

class TSXbsSkinButton : public TControleSkinPack<QWidget>
{
public:
    explicit TSXbsSkinButton(QWidget* AParent = nullptr);
    ~TSXbsSkinButton() override;

    // The skin's size and outline apply (the size its record's resize mode allows, the outline
    // of its mask picture); set aside, the button keeps the size it is given and its states are
    // stretched over it.
    bool UseSkinSize() const { return FUseSkinSize; }
    void SetUseSkinSize(bool AValeur);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool AValeur) { FAllowAllUp = AValeur; }
    // The button takes the focus (and is a tab stop); one that cannot never closes its form.
    bool CanFocused() const { return FCanFocused; }
    void SetCanFocused(bool AValeur);
    bool Down() const { return FDown; }
    // A group button that goes down releases the others of its group (unless AllowAllUp).
    void SetDown(bool AValeur);
    // The button group among the buttons of the same parent; not 0 also clears CanFocused.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int AValeur);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    // A strip of NumGlyphs equal pictures side by side: normal, disabled, pressed, mouse over.
    const QImage& Glyph() const { return FGlyph; }
    void SetGlyph(const QImage& AGlyph);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int AValeur);
    // -1 centres glyph and caption together; values below -1 are ignored.
    int Margin() const { return FMargin; }
    void SetMargin(int AValeur);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int AValeur);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout AValeur);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool AValeur) { FCancel = AValeur; }
    bool Default() const { return FDefault; }
    void SetDefault(bool AValeur);
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int AValeur) { FModalResult = AValeur; }
    bool CharteGraphique() const { return FCharteGraphique; }
    void SetCharteGraphique(bool AValeur);
    TAlignementGroupe GroupeAlignement() const { return FGroupeAlignement; }
    // Written into every member of the alignment group, without re-aligning.
    void SetGroupeAlignement(TAlignementGroupe AValeur);
    int GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
    void SetGroupeAlignementIndex(int AValeur);
    std::function<void()> OnClick;
    // The linked action: clicked when the button has no OnClick of its own; its icon gives the
    // glyph of a button without one (over magenta, the glyph's transparent colour).
    QAction* Action() const { return FAction; }
    void SetAction(QAction* AAction);

    // The width the charter gives: the caption's width + 30 (+ 60 past 25 characters), at least 75.
    int LargeurDuBouton() const;
    // A click: the modal result to the dialog (when the button can take the focus), then OnClick.
    void ButtonClick();
    // Answers Enter: the default button, or the button that has the focus.
    bool Actif() const { return FActif; }

    // Values read from the skin record.
    QString FontName;
    int FontHeight = 0;
    bool FontBold = false;
    int32_t FontColor = 0;
    int32_t ActiveFontColor = 0;
    int32_t DownFontColor = 0;
    int32_t DisabledFontColor = 0;
    QRect ActiveSkinRect;
    QRect DownSkinRect;
    QRect DisabledSkinRect;

protected:
    void LireEnregistrement(const TEnregistrementSkin& AEnregistrement) override;
    void ChangeSkinData() override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    // The outline of the skin's mask picture (while the skin's size applies), else none.
    void AppliquerMasque();
    // Gives the button the size its skin record allows for the size it has; true when resized.
    bool AdapterTailleAuSkin();
    void DessinerEtatSkin(QImage& AImage, const QRect& AEtat, bool AActif, bool ADown);
    void DessinerImageParDefaut(QPainter& APeintre);
    void DessinerGlypheEtTexte(QPainter& APeintre, const QRect& AZone, int AIndexGlyphe, bool ADecale);
    int IndexGlyphe(bool AEnfonce, bool AActif) const;
    bool AspectEnfonce() const;
    void AjusterLargeur();
    void RealignerGroupe();
    QList<TSXbsSkinButton*> GroupeAlignementMembres() const;
    void MettreAJourActif(QWidget* AFocus);
    void SuivreFenetre();
    bool PeutPrendreLeFocus() const;

    bool FUseSkinSize = true;
    bool FAllowAllUp = false;
    bool FCanFocused = true;
    bool FDown = false;
    int FGroupIndex = 0;
    QString FCaption;
    QImage FGlyph;
    int FNumGlyphs = 1;
    int FMargin = -1;
    int FSpacing = 0;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    bool FCancel = false;
    bool FDefault = false;
    int FModalResult = 0;
    bool FCharteGraphique = true;
    TAlignementGroupe FGroupeAlignement = TAlignementGroupe::taRightJustify;
    int FGroupeAlignementIndex = -1;

    bool FActif = false;
    bool FSourisDessus = false;
    bool FSourisEnfoncee = false;
    bool FVerifierToutRelache = false;
    QPointer<QAction> FAction;
    QPointer<QWidget> FFenetreSuivie; // the window whose dialog keys the button watches
    int FIdRaccourci = 0;
    QRect FRectFocus;
};

} // namespace orv
