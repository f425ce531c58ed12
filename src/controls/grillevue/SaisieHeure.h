#pragma once
// TSaisieHeure: the time editor opened over an hour label of a grid's legend. It shows the label
// as a time, and ends on Enter (the edited time goes to its callback, written with the separator
// of the former label, "08h30" staying "09h45") or Escape (nothing stored). While it is open the
// grid under it does not take the focus when the pointer enters. It frees itself once closed, by
// a posted message, never inside its own key handler.

#include "controls/saisie/SXbsSkinTimeEdit.h"

#include <QChar>
#include <QString>

#include <functional>

namespace orv {

class TSaisieHeure : public TSXbsSkinTimeEdit
{
public:
    // Answers whether the text is accepted; a refused text leaves the editor open.
    using TypeCommitLibelle = std::function<bool(const QString& ALibelle)>;

    explicit TSaisieHeure(QWidget* AParent = nullptr);

    // Opens over the label's caption on the parent, with the commit callback.
    void Declencher(QWidget* AParent, const QString& ACaption, TypeCommitLibelle AOnEdit);
    bool Annule() const { return FAnnule; }
    // The edited time with the former separator, given to the callback; true without callback.
    bool Valider();

protected:
    void keyPressEvent(QKeyEvent* AEvenement) override;
    void focusOutEvent(QFocusEvent* AEvenement) override;
    bool event(QEvent* AEvenement) override;

private:
    void PosterFermeture();

    bool FAnnule = false;
    bool FFermeturePostee = false;
    bool FValide = false;
    TypeCommitLibelle FOnEdit;
    QChar FSeparateur = QLatin1Char(':');
};

} // namespace orv
