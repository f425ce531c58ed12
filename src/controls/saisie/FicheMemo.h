#pragma once
// The memo form: a small modal rounded form in which the user reads or types a text of several
// lines under a title and a label, and validates or cancels it. Enter validates; Shift+Enter
// inserts a line break. The form comes back at the size it was left at, for the rest of the run
// (TailleFicheMemo); the first time, at its smallest.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QPoint>
#include <QSize>
#include <QString>

class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXSkinMemo;

class TFicheMemo : public TSXSkinFormArrondie
{
public:
    explicit TFicheMemo(QWidget* AParent = nullptr);

    TSXSkinMemo* MemoTexte() const { return FMemo; }
    QLabel* LabelMemo() const { return FLabelMemo; }
    QLabel* LabelRetourALaLigne() const { return FLabelRetour; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnule() const { return FBtnAnnule; }
    // 0: no limit.
    void SetLongueurMax(int ALongueur);
    // Validated by the user.
    bool Valide() const { return FValide; }
    // Where the form shows; (0, 0): centred on the window in front, or on the screen.
    void SetPosition(const QPoint& APosition) { FPosition = APosition; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;

private:
    void Fermer(bool AValide);
    void Couper();

    QWidget* FPanelBoutons = nullptr;
    QLabel* FLabelMemo = nullptr;
    QLabel* FLabelRetour = nullptr;
    TSXSkinMemo* FMemo = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
    TSXbsSkinButton* FBtnAnnule = nullptr;
    QPoint FPosition;
    int FLongueurMax = 0;
    bool FValide = false;
};

// The size the memo form was last left at in this run; empty before its first use.
QSize& TailleFicheMemo();

// Shows the form modally (at ALeft, ATop when either is not 0, else centred on the active window)
// and answers true with the edited text when the user validated. AModifiable false: the text is
// only shown, and the form can only be cancelled.
bool SaisirTexteMemo(const QString& ATitre, const QString& ALibelle, int ALeft, int ATop, int ALongueurMax,
                     QString& ATexte, bool AModifiable);

} // namespace orv
