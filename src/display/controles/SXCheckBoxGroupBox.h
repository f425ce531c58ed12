#pragma once
// A group box whose title is a check box. The check box sits in the title strip that the group
// box keeps above its client area, and does not take the mouse itself: the group box hit-tests
// the strip and hands it the press and release, so that a click there toggles it as if clicked
// directly, while a double click there reaches nothing. Every change of the check box's look
// posts one repaint of the title.

#include "controls/cases/SXCustomCBRB.h"
#include "controls/mobilier/SXGroupBox.h"

#include <QEvent>
#include <QRect>

namespace orv {

class TSXCustomCheckBox;

class TSXCustomCheckBoxGroupBox : public TSXCustomGroupBox
{
public:
    // The event type of the title repaint the writers post.
    static constexpr QEvent::Type EvenementPeintureTitre = QEvent::Type(QEvent::User + 1);

    explicit TSXCustomCheckBoxGroupBox(QWidget* AParent = nullptr);

    TSXCustomCheckBox& CheckBox() const { return *FCheckBox; }
    // The check box's bounds in the group box.
    const QRect& RectangleCB() const { return FRectangleCB; }

    // The title is the check box's text; the group box's own caption stays empty.
    QString Caption() const;
    void SetCaption(const QString& ACaption);
    bool CBChecked() const;
    void SetCBChecked(bool AValeur);
    TCheckBoxState CBState() const;
    void SetCBState(TCheckBoxState AValeur);
    bool CBAllowGrayed() const;
    void SetCBAllowGrayed(bool AValeur);
    bool CBEnabled() const;
    void SetCBEnabled(bool AValeur);
    void SetOnCBClick(TEvenementCBRB AEvenement);
    // Without firing the click event.
    void InitialiserChecked(bool AChecked);

    void SetCouleurCocheCB(int32_t AValeur);
    void SetCouleurCadreCB(int32_t AValeur);
    void SetCouleurFondCB(int32_t AValeur);
    void SetCouleurInactiveCB(int32_t AValeur);
    void SetCouleurClickCB(int32_t AValeur);
    int HauteurCadreCB() const;
    void SetLargeurCadreCB(int AValeur);
    void SetHauteurCadreCB(int AValeur);
    void SetLargeurCocheCB(int AValeur);
    void SetHauteurCocheCB(int AValeur);

protected:
    bool event(QEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;

private:
    void DemanderPeintureTitre();
    // Places the check box in the title strip and makes the strip high enough for its frame.
    void PlacerCheckBox();
    bool DansTitre(const QPointF& APosition) const;
    void TransmettreSouris(QMouseEvent* AEvenement);

    TSXCustomCheckBox* FCheckBox;
    QRect FRectangleCB;
    bool FPlacementEnCours = false;
    bool FTransmissionEnCours = false;
};

} // namespace orv
