#pragma once
// The in-place date editor of the lists: the skinned date field with its drop-down calendar, laid
// over a cell while SaisirDateDansListe waits. Escape cancels; a key the caller's test accepts
// validates (Tab is asked first, and when refused moves the focus as usual), Enter validates,
// neither on an empty mandatory field; Delete empties and validates a field that is not mandatory;
// Backspace over the whole text empties it; a date picked in the calendar validates. Leaving for
// another control validates, the window losing the focus cancels; an input ended from outside
// never keeps an empty mandatory field.

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/editioncellule/FinSaisie.h"
#include "platform/rtl/Possede.h"

class QRect;

namespace orv {

class TChampsSkinSaisieDate : public TSXbsSkinDateEdit, public IControleDynamiqueSaisie
{
public:
    explicit TChampsSkinSaisieDate(QWidget* AParent = nullptr);
    ~TChampsSkinSaisieDate() override;

    bool SaisieObligatoire() const { return FFin.Obligatoire; }
    void SetSaisieObligatoire(bool AValeur) { FFin.Obligatoire = AValeur; }
    void DefinirTest(TypeFctTestToucheDeValidation ATest) { FFin.DefinirTest(std::move(ATest)); }
    TypeToucheDeValidation ToucheFinale() const { return FFin.ToucheFinale; }
    // An incomplete date counts as empty: it is no date to validate.
    bool ObligatoireEtVide() const { return FFin.Obligatoire && Date().Valeur() == 0; }

    // Lays the editor two pixels in from the cell's left edge and one from its top, as wide as the
    // cell less four pixels, at its own height, and gives it the focus; an empty rectangle hides it.
    void Move(const QRect& ARect);

    void TerminerSaisie(bool AValider) override;
    bool EstVisible() override { return isVisible(); }

protected:
    bool event(QEvent* AEvenement) override;
    void keyPressEvent(QKeyEvent* AEvenement) override;
    void focusOutEvent(QFocusEvent* AEvenement) override;

private:
    class TSuiviCalendrier;

    bool Tester(QKeyEvent* AEvenement);
    // The calendar closed: the date it shows is the one validated.
    void CalendrierFerme();

    TFinSaisie FFin;
    Possede<TSuiviCalendrier> FSuiviCalendrier;
};

} // namespace orv
