#include "controls/saisie/SXbsSkinMaskEdit.h"

namespace orv {

TSXbsSkinMaskEdit::TSXbsSkinMaskEdit(QWidget* AParent) : TSXbsCustomSkinEdit(AParent) {}

void TSXbsSkinMaskEdit::SetEditMask(const QString& AMasque)
{
    const QString valeur = Texte();
    FMasque = TEditMask(AMasque);
    setInputMask(FMasque.MasqueQt());
    SetTexte(valeur);
}

QString TSXbsSkinMaskEdit::Texte() const
{
    return FMasque.EstVide() ? text() : FMasque.Texte(displayText());
}

void TSXbsSkinMaskEdit::SetTexte(const QString& ATexte)
{
    if (FMasque.EstVide()) {
        setText(ATexte);
        return;
    }
    // A space the value holds at a typed position is shown as a blank, which Qt accepts at an
    // optional position where it would refuse a space.
    QString t = FMasque.EditText(ATexte);
    qsizetype k = 0;
    for (const TElementMasque& e : FMasque.Elements()) {
        if (e.Genre == TypeElementMasque::Casse)
            continue;
        if (k >= t.size())
            break;
        if (e.Genre != TypeElementMasque::Litteral && t.at(k) == QLatin1Char(' '))
            t[k] = FMasque.Blanc();
        ++k;
    }
    setText(t);
}

} // namespace orv
