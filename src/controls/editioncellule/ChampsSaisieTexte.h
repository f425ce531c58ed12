#pragma once
// The multi-line in-place editor. Escape cancels; a key the caller's test accepts validates (Tab
// is asked first, and when refused moves the focus as usual); Enter refused by the test validates
// when Enter validates (ValiderSurEntree) unless Shift is down with WantReturns, which inserts a
// line break. Losing the focus cancels, or validates with ValiderSurClickAilleurs; a mandatory
// editor never validates an empty text. It is the registered input while its routine waits.

#include "controls/editioncellule/FinSaisie.h"

#include <QPlainTextEdit>

class QRect;

namespace orv {

class TChampsSaisieTexte : public QPlainTextEdit, public IControleDynamiqueSaisie
{
public:
    explicit TChampsSaisieTexte(QWidget* AParent = nullptr);

    bool SaisieObligatoire() const { return FFin.Obligatoire; }
    void SetSaisieObligatoire(bool AValeur) { FFin.Obligatoire = AValeur; }
    void DefinirTest(TypeFctTestToucheDeValidation ATest) { FFin.DefinirTest(std::move(ATest)); }
    TypeToucheDeValidation ToucheFinale() const { return FFin.ToucheFinale; }
    bool ObligatoireEtVide() const { return FFin.Obligatoire && toPlainText().isEmpty(); }

    bool WantReturns = true;
    bool ValiderSurEntree = true;
    bool ValiderSurClickAilleurs = false;
    // 0: no limit.
    int LongueurMax() const { return FLongueurMax; }
    void SetLongueurMax(int AValeur);

    // Lays the editor on the rectangle (less its last column and row), the text two pixels from
    // its left edge, and gives it the focus; an empty rectangle hides it.
    void Move(const QRect& ARect);

    void TerminerSaisie(bool AValider) override;
    bool EstVisible() override { return isVisible(); }

protected:
    bool event(QEvent* AEvenement) override;
    void keyPressEvent(QKeyEvent* AEvenement) override;
    void focusOutEvent(QFocusEvent* AEvenement) override;

private:
    bool Tester(QKeyEvent* AEvenement);
    void Couper();

    TFinSaisie FFin;
    bool FShift = false;
    int FLongueurMax = 0;
};

} // namespace orv
