#include "controls/saisie/SXEditNumerique.h"

#include "platform/rtl/FormatSettings.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>

namespace orv {

TSXEditNumerique::TSXEditNumerique(QWidget* AParent, const TFormatSettings* AFormat)
    : QLineEdit(AParent), FFormat(AFormat ? AFormat : &FormatSettingsFrancais())
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this] { TexteChange(); });
}

bool TSXEditNumerique::ValeurMultiple() const
{
    return text().compare(FChaineValeurMultiple, Qt::CaseInsensitive) == 0;
}

void TSXEditNumerique::SpecifieValeurMultiple(const QString& AChaineValeurMultiple)
{
    if (!AChaineValeurMultiple.isEmpty())
        FChaineValeurMultiple = AChaineValeurMultiple;
    ZeroValeur();
    EcrireTexte(FChaineValeurMultiple);
}

void TSXEditNumerique::EcrireTexte(const QString& ATexte)
{
    // Restores the guard whatever happens while the text is written.
    struct Garde
    {
        bool& FDrapeau;
        explicit Garde(bool& ADrapeau) : FDrapeau(ADrapeau) { FDrapeau = true; }
        ~Garde() { FDrapeau = false; }
    } garde(FStopCheck);
    setText(ATexte);
}

QString TSXEditNumerique::TexteSansSelection() const
{
    QString texte = text();
    if (hasSelectedText())
        texte.remove(selectionStart(), selectedText().length());
    return texte;
}

QString TSXEditNumerique::TexteResultant(QChar ACaractere) const
{
    const int position = hasSelectedText() ? selectionStart() : cursorPosition();
    return TexteSansSelection().insert(position, ACaractere);
}

bool TSXEditNumerique::SigneBienPlace(const QString& ATexte)
{
    const int position = ATexte.indexOf(QLatin1Char('-'));
    return position < 0 || (position == 0 && ATexte.indexOf(QLatin1Char('-'), 1) < 0);
}

int TSXEditNumerique::LongueurReference(double AMin, double AMax, bool AValeurPositive)
{
    double reference = AMax;
    if (AMin < 0 && !(AMax > 0 && AValeurPositive))
        reference = AMin;
    return QString::number(static_cast<long long>(std::trunc(reference))).length();
}

bool TSXEditNumerique::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ShortcutOverride || AEvent->type() == QEvent::KeyPress)
    {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        switch (touche->key())
        {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Kept by the field rather than moving the focus.
            if (AEvent->type() == QEvent::KeyPress)
            {
                keyPressEvent(touche);
                return true;
            }
            AEvent->accept();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (AEvent->type() == QEvent::ShortcutOverride)
            {
                AEvent->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QLineEdit::event(AEvent);
}

void TSXEditNumerique::keyPressEvent(QKeyEvent* AEvent)
{
    const QString texte = AEvent->text();
    if (texte.length() == 1 && texte[0].isPrint() && !(AEvent->modifiers() & Qt::ControlModifier))
    {
        QChar caractere = texte[0];
        if (!AccepterCaractere(caractere))
        {
            QApplication::beep();
            AEvent->accept();
            return;
        }
        if (caractere != texte[0])
        {
            insert(QString(caractere));
            AEvent->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(AEvent);
}

void TSXEditNumerique::focusOutEvent(QFocusEvent* AEvent)
{
    QLineEdit::focusOutEvent(AEvent);
    if (!ValeurMultiple())
        EcrireValeur();
}

void TSXEditNumerique::TexteChange()
{
    if (!FStopCheck && !VerifierTexte(text()))
        EcrireValeur();
    if (OnChange)
        OnChange();
}

} // namespace orv
