#pragma once
// The skinned date field: a masked one-line edit ("  /  /    " in the French format) that refuses
// every keystroke giving an impossible or forbidden date, with a drop-down button that shows
// its month calendar. The forbidden dates (bounds, days of the week, dates listed one by one)
// are shared with that calendar, which never lets them be picked either.

#include "controls/calendrier/IGestionCalendrier.h"
#include "controls/saisie/SXbsCustomSkinEdit.h"
#include "platform/rtl/FormatSettings.h"

#include <functional>

namespace orv {

class TSXbsSkinPopupMonthCalendar;

class TSXbsSkinDateEdit : public TSXbsCustomSkinEdit, public IGestionCalendrier
{
public:
    explicit TSXbsSkinDateEdit(QWidget* AParent = nullptr,
                               const TFormatSettings& AReglages = FormatSettingsFrancais());
    ~TSXbsSkinDateEdit() override;

    // The date shown; 0 while the text is not a complete date.
    TDateTime Date() const { return FDate; }
    // Writes the date (0 empties the field) and fires OnDateChange.
    void SetDate(TDateTime ADate);
    // The same without OnDateChange, to show a stored value.
    void InitDate(TDateTime ADate);

    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime ADate);
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime ADate);
    TJoursSemaine JoursInterdits() const { return FJoursInterdits; }
    void SetJoursInterdits(TJoursSemaine AJours);

    void AjouterJourInterdit(TDateTime ADate) override;
    void AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin) override;
    void AjouterJoursInterdits(const TListeDates& ADates) override;
    void SetDateInterdites(const TListeDates& ADates) override;
    void SetDateMin(TDateTime ADate) override { SetMinDate(ADate); }
    void SetDateMax(TDateTime ADate) override { SetMaxDate(ADate); }
    void AjouterJourSemaineInterdit(TJourSemaine AJour) override;

    // Whether the field accepts that text as typed (blanks where nothing is typed yet).
    bool TexteAcceptable(const QString& ATexteSaisi) const;
    // A complete date the field refuses.
    bool DateInterdite(TDateTime ADate) const;
    // The drop-down calendar, made at its first use (a screen shows many date fields that are
    // never dropped down, and a month calendar costs more to build than the field itself) with
    // the field's bounds and forbidden days of the week.
    TSXbsSkinPopupMonthCalendar& Calendrier() const;
    // Shows the calendar under the field, on the date shown (today when none).
    void Derouler() override;

    // The date changed, by the keyboard, the calendar or SetDate.
    std::function<void()> OnDateChange;
    // True while OnDateChange tells a change typed on the keyboard: the user may still be typing
    // (each key that completes a date tells one), and a screen that must act on the date as
    // typed to its end waits for the end of the input (editingFinished) instead.
    bool ChangementTape() const { return FChangementTape; }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void AfficherDate(TDateTime ADate);
    void TexteModifie();
    void DatePiqueeDansCalendrier();

    TFormatSettings FReglages;
    TDateTime FDate = 0;
    TDateTime FMinDate = 0;
    TDateTime FMaxDate = 0;
    TJoursSemaine FJoursInterdits;
    // The text as typed last accepted: a paste that gives a refused date is undone.
    QString FTexteAccepte;
    mutable TSXbsSkinPopupMonthCalendar* FCalendrier = nullptr;
    bool FChangementTape = false;
};

} // namespace orv
