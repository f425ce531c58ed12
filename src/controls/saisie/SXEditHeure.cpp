/*
 * Edits a time of day as hours, a separator and minutes, kept in shape by an input mask, and
 * converts it to and from a fraction of a day. A typed character goes from keyPressEvent through
 * OnKeyPress, which the constructor points at FiltrerChiffre, before QLineEdit sees it. The
 * separator is held in the mask and in the format settings, and SetSeparateurHeure changes them
 * together.
 */
#include "controls/saisie/SXEditHeure.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/IntText.h"
#include "platform/rtl/Possede.h"

#include <QKeyEvent>

namespace orv {

namespace {

// The characters a mask reads as commands; a separator among them is written escaped.
bool EstCommandeMasque(QChar ACaractere)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;").contains(ACaractere);
}

// Unfilled positions count as zeros: a blank followed by 9 reads as 09.
QString SansBlancs(const QString& ATexte)
{
    QString texte = ATexte;
    texte.replace(QLatin1Char(' '), QLatin1Char('0'));
    return texte;
}

} // namespace

TSXEditHeure::TSXEditHeure(QWidget* AParent, const TFormatSettings* AFormat)
    : QLineEdit(AParent),
      FParametresRegionaux(FairePossede<TFormatSettings>(AFormat ? *AFormat : FormatSettingsFrancais()))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Writes into FParametresRegionaux, the field's own copy, so the caller's format is untouched.
    SetSeparateurHeure(FParametresRegionaux->TimeSeparator);
    OnKeyPress = [this](QChar& ACaractere) { return FiltrerChiffre(ACaractere); };
}

TSXEditHeure::~TSXEditHeure() = default;

void TSXEditHeure::SetSeparateurHeure(QChar ASeparateur)
{
    FSeparateur = ASeparateur;
    FParametresRegionaux->TimeSeparator = ASeparateur;
    const QString litteral = EstCommandeMasque(ASeparateur) ? QStringLiteral("\\") + ASeparateur
                                                              : QString(ASeparateur);
    setInputMask(QStringLiteral("!90") + litteral + QStringLiteral("00; "));
}

void TSXEditHeure::SetValeur(double AHeure)
{
    const QString format = QStringLiteral("hh\"") + FSeparateur + QStringLiteral("\"nn");
    setText(FormatDateTime(format, TDateTime(AHeure), *FParametresRegionaux));
}

// Relies on the fixed columns of the mask: hours at 0 and 1, minutes at 3 and 4. The outputs
// change only when both parts parse, and their ranges are not checked here.
bool TSXEditHeure::LireHeure(const QString& ATexte, int& AHeures, int& AMinutes)
{
    int32_t heures = 0;
    int32_t minutes = 0;
    if (!TryStrToInt(SansBlancs(ATexte.mid(0, 2)), heures) || !TryStrToInt(SansBlancs(ATexte.mid(3, 2)), minutes))
        return false;
    AHeures = heures;
    AMinutes = minutes;
    return true;
}

double TSXEditHeure::Valeur()
{
    // displayText keeps the blanks that text() would drop, so the columns hold. With 9 in the
    // second hour column and 5 in the first minute column, the result is 590 / 1440, and the field
    // is rewritten as 09:50.
    const QString texte = displayText();
    const int heures = StrToInt(SansBlancs(texte.mid(0, 2)));
    const int minutes = StrToInt(SansBlancs(texte.mid(3, 2)));
    const double valeur = (heures * 60 + minutes) / 1440.0;
    SetValeur(valeur);
    return valeur;
}

bool TSXEditHeure::FiltrerChiffre(QChar& ACaractere)
{
    if (ACaractere == QLatin1Char('\r') || ACaractere == QLatin1Char('\b'))
        return true;
    // A digit typed over a longer selection replaces just its first position.
    if (selectedText().length() > 1)
        setSelection(selectionStart(), 1);
    const int position = hasSelectedText() ? selectionStart() : cursorPosition();
    QString texte = displayText();
    if (ACaractere.isDigit() && position < texte.length())
        texte[position] = ACaractere;
    int heures = 0;
    int minutes = 0;
    if (!LireHeure(texte, heures, minutes))
        return false;
    if (heures <= 23 && minutes <= 59)
        return true;
    if (heures < 24 || position != 0)
        return false;
    if (minutes <= 59)
    {
        // A first hour digit that makes 24 or more: the hours become 23.
        QString actuel = displayText();
        // With 19:30, a 2 typed first would make 29: the text becomes 13:30 and the 2 then gives
        // 23:30. A 7 would make 79 and is itself turned into 2, with the same result.
        actuel[1] = QLatin1Char('3');
        setText(actuel);
        setCursorPosition(0);
        if (heures >= 30)
            ACaractere = QLatin1Char('2');
    }
    return true;
}

void TSXEditHeure::keyPressEvent(QKeyEvent* AEvent)
{
    QString texte = AEvent->text();
    if (texte.length() == 1 && OnKeyPress && !(AEvent->modifiers() & Qt::ControlModifier)
        && (texte[0].isPrint() || texte[0] == QLatin1Char('\r') || texte[0] == QLatin1Char('\b')))
    {
        QChar caractere = texte[0];
        if (!OnKeyPress(caractere))
        {
            AEvent->accept();
            return;
        }
        if (caractere != texte[0])
        {
            // The filter may change the character, so QLineEdit gets an event carrying the new
            // one.
            QKeyEvent remplacement(AEvent->type(), AEvent->key(), AEvent->modifiers(), QString(caractere));
            QLineEdit::keyPressEvent(&remplacement);
            AEvent->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(AEvent);
}

} // namespace orv
