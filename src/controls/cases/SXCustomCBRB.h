#pragma once
// What the program's check boxes and radio buttons share: the check state, the colours of the
// box, the mouse, keyboard and focus behaviour, and the layout of the caption. The derived
// classes draw the box or the button, size themselves and say what a click does.
//
// Changes made through State or Checked are notified (the check box fires OnClick for each of
// them, user's or code's); InitialiserEtat and InitialiserChecked show a value without any
// notification, for screens that display a stored value without running their own handlers.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QColor;
class QImage;
class QPainter;

namespace orv {

enum class TCheckBoxState : uint8_t
{
    cbUnchecked,
    cbChecked,
    cbGrayed,
};

class TSXCustomCBRB;
using TEvenementCBRB = std::function<void(TSXCustomCBRB& AEmetteur)>;

class TSXCustomCBRB : public QWidget
{
public:
    explicit TSXCustomCBRB(QWidget* AParent = nullptr);
    ~TSXCustomCBRB() override;

    TCheckBoxState State() const { return FState; }
    // Sets the state, repaints and notifies, even when the state does not change; ignored while
    // the control is being destroyed.
    void SetState(TCheckBoxState AValeur);
    bool Checked() const { return FChecked; }
    // Nothing when the value is already held and the state is not grey; else as SetState.
    void SetChecked(bool AValeur);
    // The same changes without notification.
    void InitialiserEtat(TCheckBoxState AValeur);
    void InitialiserChecked(bool AValeur);

    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool AValeur) { FAllowGrayed = AValeur; }
    // The caption; "&" marks the letter that, with Alt, clicks the control.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& AValeur);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AValeur);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool AValeur);
    // In the tab order (the control still takes the focus by the mouse when not).
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool AValeur);
    // The parent's background painted under the control.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);

    // Colours are 0x00BBGGRR values.
    int32_t CouleurCoche() const { return FCouleurCoche; }
    void SetCouleurCoche(int32_t AValeur);
    int32_t CouleurCadre() const { return FCouleurCadre; }
    void SetCouleurCadre(int32_t AValeur);
    int32_t CouleurFondcadre() const { return FCouleurFondcadre; }
    void SetCouleurFondcadre(int32_t AValeur);
    int32_t CouleurInactive() const { return FCouleurInactive; }
    void SetCouleurInactive(int32_t AValeur);
    int32_t CouleurClick() const { return FCouleurClick; }
    void SetCouleurClick(int32_t AValeur);
    // The background: the parent's while ParentColor holds, else the control's own colour.
    int32_t Color() const;
    // Gives the control its own colour (ParentColor becomes false).
    void SetColor(int32_t AValeur);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool AValeur);
    int32_t CouleurPolice() const { return FCouleurPolice; }
    void SetCouleurPolice(int32_t AValeur);

    // A form that sets several properties at once brackets them: no automatic sizing between
    // the two, one at the end.
    void DebutChargement() { FEnChargement = true; }
    void Loaded();
    bool EnChargement() const { return FEnChargement; }

    // What the mouse, the keyboard and the accelerator do: the control's own action.
    void Click();
    bool CliqueGauche() const { return FCliqueGauche; }

    // Every change of state (check boxes) or the checking of the button (radio buttons).
    TEvenementCBRB OnClick;
    TEvenementCBRB OnDblClick;

protected:
    // Whether the focus rectangle shows: in the tab order and focused.
    virtual bool AfficherFocus() const;
    // After every change made through State or Checked.
    virtual void NotifierChangement() = 0;
    // What a click does.
    virtual void ActionClic() = 0;
    // Whether releasing Space or Enter clicks the control.
    virtual bool AccepteToucheValidation() const = 0;
    // The automatic sizing to the caption (only called while AutoSize holds).
    virtual void AjusterTaille() {}
    // A second press of a double click: a press like the first by default.
    virtual bool AvecDoubleClic() const { return false; }

    // The gap between the box or the button and a caption that is not empty.
    static constexpr int KEcartLegende = 12;

    void Redimensionner();
    void FireOnClick();
    bool EnDestruction() const { return FEnDestruction; }

    // Measures in the control's font: the height of "W", the width of the caption on one line,
    // and the height of the caption laid out with word breaks in a width.
    int HauteurLigne() const;
    int LargeurLegende() const;
    int HauteurLegendeSurLargeur(int ALargeur) const;
    // The background of the off-screen picture: the parent's or the control's colour.
    void PeindreFond(QPainter& APeintre);
    // The caption in a rectangle, on one line or with word breaks, aligned left or right.
    void DessinerLegende(QPainter& APeintre, const QRect& ARect, bool ADroite, int32_t ACouleur) const;
    // The system's dotted focus rectangle.
    static void DessinerFocus(QPainter& APeintre, const QRect& ARect);
    // A rectangle given by its edges, the right and bottom ones excluded.
    static QRect RectBords(int AGauche, int AHaut, int ADroite, int ABas);
    // A one-pixel frame along the inside of the rectangle.
    static void Cadrer(QPainter& APeintre, const QRect& ARect, int32_t ACouleur);
    static QColor CouleurQt(int32_t ACouleur);
    // Right-to-left layout.
    bool DroiteAGauche() const { return layoutDirection() == Qt::RightToLeft; }

    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void AppliquerEtat(TCheckBoxState AValeur);
    void ActualiserRaccourci();

    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FChecked = false;
    bool FAllowGrayed = false;
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    int32_t FCouleurCoche;
    int32_t FCouleurCadre;
    int32_t FCouleurFondcadre = 0x00FFFFFF;
    int32_t FCouleurInactive;
    int32_t FCouleurClick;
    int32_t FColor;
    bool FParentColor = true;
    int32_t FCouleurPolice = 0;
    bool FEnCreation = true;
    bool FEnChargement = false;
    bool FEnDestruction = false;
    bool FTransparent = false;
    bool FCliqueGauche = false;
    // The left button went down on the control (its release there is a click).
    bool FClicEnCours = false;
    bool FTabStop = true;
    QString FCaption;
    int FIdRaccourci = 0;
};

} // namespace orv
