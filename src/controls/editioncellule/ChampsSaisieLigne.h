#pragma once
// The one-line in-place editors: a plain text (or a password), a time, an integer, a real. Each
// is its edit with the end-of-input rules: Escape cancels; a key the caller's test accepts
// validates (Tab alike for the numbers; for the text and the time, Tab first goes to moving the
// focus, and reaches the test only where no other control takes it, where an accepted Tab is
// swallowed); Enter validates in any case; the focus moving to another control validates as a
// click elsewhere (it cancels the real); a mandatory editor never validates an empty text. It is
// the registered input while its routine waits (TerminerSaisie), and shows an exception raised
// while it handles an event, which ends the input unvalidated.

#include "controls/editioncellule/FinSaisie.h"

#include "controls/saisie/SXEditEntier.h"
#include "controls/saisie/SXEditHeure.h"
#include "controls/saisie/SXEditReel.h"

#include <QLineEdit>

class QRect;

namespace orv {

template <class TBase>
class TChampsSaisieLigne : public TBase, public IControleDynamiqueSaisie
{
public:
    explicit TChampsSaisieLigne(QWidget* AParent = nullptr);

    bool SaisieObligatoire() const { return FFin.Obligatoire; }
    void SetSaisieObligatoire(bool AValeur) { FFin.Obligatoire = AValeur; }
    // An empty function means ValiderSurEntree.
    void DefinirTest(TypeFctTestToucheDeValidation ATest) { FFin.DefinirTest(std::move(ATest)); }
    TypeToucheDeValidation ToucheFinale() const { return FFin.ToucheFinale; }
    // The whole text is selected when the editor takes the focus.
    bool AutoSelect = false;
    bool ObligatoireEtVide() const { return FFin.Obligatoire && this->text().isEmpty(); }

    // Lays the editor on the rectangle (less its last column and row) and gives it the focus; an
    // empty rectangle hides it.
    void Move(const QRect& ARect);

    void TerminerSaisie(bool AValider) override;
    bool EstVisible() override { return this->isVisible(); }

protected:
    bool event(QEvent* AEvenement) override;
    void keyPressEvent(QKeyEvent* AEvenement) override;
    void focusInEvent(QFocusEvent* AEvenement) override;
    void focusOutEvent(QFocusEvent* AEvenement) override;

private:
    // The edits whose value stands on its own (not a plain text) pass neither edge to the test.
    static constexpr bool EstTexte = std::is_same_v<TBase, QLineEdit>;
    static constexpr bool EstNombre = std::is_base_of_v<TSXEditNumerique, TBase>;

    TFinSaisie FFin;
};

using TChampsSaisieSimple = TChampsSaisieLigne<QLineEdit>;
using TChampsSaisieHeure = TChampsSaisieLigne<TSXEditHeure>;
using TChampsSaisieEntier = TChampsSaisieLigne<TSXEditEntier>;
using TChampsSaisieReel = TChampsSaisieLigne<TSXEditReel>;

extern template class TChampsSaisieLigne<QLineEdit>;
extern template class TChampsSaisieLigne<TSXEditHeure>;
extern template class TChampsSaisieLigne<TSXEditEntier>;
extern template class TChampsSaisieLigne<TSXEditReel>;

} // namespace orv
