#include "controls/calendrier/SXbsSkinDateEdit.h"

#include "controls/calendrier/SXbsSkinPopupMonthCalendar.h"
#include "controls/calendrier/VerificationTexteDate.h"
#include "platform/rtl/Possede.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <memory>

namespace orv {

namespace {

// The input mask of a numeric date format: one optional digit for each letter of the format,
// the separators kept as they are, a blank where nothing is typed yet.
QString MasqueDate(const QString& AFormat)
{
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString masque;
    for (QChar c : AFormat) {
        const QChar minuscule = c.toLower();
        if (minuscule == QLatin1Char('d') || minuscule == QLatin1Char('m') || minuscule == QLatin1Char('y'))
            masque.append(QLatin1Char('9'));
        else {
            if (meta.contains(c))
                masque.append(QLatin1Char('\\'));
            masque.append(c);
        }
    }
    return masque + QStringLiteral("; ");
}

} // namespace

TSXbsSkinDateEdit::TSXbsSkinDateEdit(QWidget* AParent, const TFormatSettings& AReglages)
    : TSXbsCustomSkinEdit(AParent), FReglages(AReglages)
{
    setInputMask(MasqueDate(FReglages.ShortDateFormat));
    FTexteAccepte = displayText();
    SetAvecBoutonDeroulant(true);
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString&) { TexteModifie(); });
}

TSXbsSkinDateEdit::~TSXbsSkinDateEdit() = default;

TSXbsSkinPopupMonthCalendar& TSXbsSkinDateEdit::Calendrier() const
{
    if (!FCalendrier) {
        // A child of the field: it goes with it.
        auto* moi = const_cast<TSXbsSkinDateEdit*>(this);
        FCalendrier = FairePossede<TSXbsSkinPopupMonthCalendar>(moi, FReglages).release();
        FCalendrier->hide();
        FCalendrier->OnNumberClick = [moi] { moi->DatePiqueeDansCalendrier(); };
        if (FMinDate.Valeur() != 0)
            FCalendrier->SetDateMin(FMinDate);
        if (FMaxDate.Valeur() != 0)
            FCalendrier->SetDateMax(FMaxDate);
        if (!FJoursInterdits.EstVide())
            FCalendrier->SetJoursInterdits(FJoursInterdits);
    }
    return *FCalendrier;
}

void TSXbsSkinDateEdit::AfficherDate(TDateTime ADate)
{
    FDate = ADate;
    if (ADate.Valeur() == 0)
        clear();
    else
        setText(FormatDateTime(FReglages.ShortDateFormat, ADate, FReglages));
    FTexteAccepte = displayText();
}

void TSXbsSkinDateEdit::SetDate(TDateTime ADate)
{
    AfficherDate(ADate);
    if (OnDateChange)
        OnDateChange();
}

void TSXbsSkinDateEdit::InitDate(TDateTime ADate)
{
    AfficherDate(ADate);
}

void TSXbsSkinDateEdit::SetMinDate(TDateTime ADate)
{
    FMinDate = ADate;
    if (FCalendrier)
        FCalendrier->SetDateMin(ADate);
}

void TSXbsSkinDateEdit::SetMaxDate(TDateTime ADate)
{
    FMaxDate = ADate;
    if (FCalendrier)
        FCalendrier->SetDateMax(ADate);
}

void TSXbsSkinDateEdit::SetJoursInterdits(TJoursSemaine AJours)
{
    FJoursInterdits = AJours;
    if (FCalendrier)
        FCalendrier->SetJoursInterdits(AJours);
}

void TSXbsSkinDateEdit::AjouterJourInterdit(TDateTime ADate)
{
    Calendrier().AjouterJourInterdit(ADate);
}

void TSXbsSkinDateEdit::AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin)
{
    Calendrier().AjouterPeriodeInterdite(ADateDebut, ADateFin);
}

void TSXbsSkinDateEdit::AjouterJoursInterdits(const TListeDates& ADates)
{
    Calendrier().AjouterJoursInterdits(ADates);
}

void TSXbsSkinDateEdit::SetDateInterdites(const TListeDates& ADates)
{
    Calendrier().SetDateInterdites(ADates);
}

void TSXbsSkinDateEdit::AjouterJourSemaineInterdit(TJourSemaine AJour)
{
    FJoursInterdits.Ajouter(AJour);
    if (FCalendrier)
        FCalendrier->AjouterJourSemaineInterdit(AJour);
}

bool TSXbsSkinDateEdit::DateInterdite(TDateTime ADate) const
{
    if (FMinDate.Valeur() != 0 && ADate < FMinDate)
        return true;
    if (FMaxDate.Valeur() != 0 && ADate > FMaxDate)
        return true;
    // Dates listed one by one live in the calendar, made by the first of them.
    return FJoursInterdits.Contient(JourSemaineDe(ADate)) || (FCalendrier && FCalendrier->DateInterdites().Contient(ADate));
}

bool TSXbsSkinDateEdit::TexteAcceptable(const QString& ATexteSaisi) const
{
    return TexteDateAcceptable(ATexteSaisi, FReglages, [this](TDateTime ADate) { return DateInterdite(ADate); });
}

void TSXbsSkinDateEdit::keyPressEvent(QKeyEvent* AEvent)
{
    const QString texte = AEvent->text();
    const bool caractere = texte.size() == 1 && texte[0].isPrint()
        && !(AEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!caractere || isReadOnly()) {
        TSXbsCustomSkinEdit::keyPressEvent(AEvent);
        return;
    }
    // The separator is written by the mask; typing it is refused.
    if (texte[0] == FReglages.DateSeparator) {
        AEvent->accept();
        return;
    }
    // The character goes over the one at the caret (a separator is stepped over).
    QString saisi = displayText();
    int position = hasSelectedText() ? selectionStart() : cursorPosition();
    while (position < saisi.size() && saisi[position] == FReglages.DateSeparator)
        ++position;
    if (position >= saisi.size() || !TexteAcceptable(saisi.replace(position, 1, texte[0]))) {
        AEvent->accept();
        return;
    }
    TSXbsCustomSkinEdit::keyPressEvent(AEvent);
}

void TSXbsSkinDateEdit::TexteModifie()
{
    // What the keystroke check did not see (a paste, a deletion) is checked here: a refused text
    // gives way to the last accepted one.
    const QString saisi = displayText();
    if (!TexteAcceptable(saisi)) {
        const int position = cursorPosition();
        setText(FTexteAccepte);
        setCursorPosition(position);
        return;
    }
    FTexteAccepte = saisi;
    // The date follows the text once it is complete.
    TDateTime date = 0;
    if (saisi.contains(QLatin1Char(' ')) || !TryStrToDate(saisi, date, FReglages))
        date = 0;
    if (date.Valeur() == FDate.Valeur())
        return;
    FDate = date;
    if (OnDateChange) {
        FChangementTape = true;
        OnDateChange();
        FChangementTape = false;
    }
}

void TSXbsSkinDateEdit::Derouler()
{
    TSXbsSkinPopupMonthCalendar& calendrier = Calendrier();
    calendrier.SetDate(FDate.Valeur() != 0 ? FDate : ::orv::Date());
    QPoint position = mapToGlobal(QPoint(0, height()));
    // Kept on the screen: above the field when there is no room below.
    if (const QScreen* ecran = screen()) {
        const QRect zone = ecran->availableGeometry();
        if (position.y() + calendrier.height() > zone.bottom() + 1)
            position.setY(mapToGlobal(QPoint(0, 0)).y() - calendrier.height());
        position.setX(qBound(zone.left(), position.x(), qMax(zone.left(), zone.right() + 1 - calendrier.width())));
    }
    calendrier.move(position);
    calendrier.show();
    calendrier.setFocus(Qt::PopupFocusReason);
}

void TSXbsSkinDateEdit::DatePiqueeDansCalendrier()
{
    FCalendrier->hide();
    SetDate(FCalendrier->Date().Valeur());
    setFocus(Qt::PopupFocusReason);
}

} // namespace orv
