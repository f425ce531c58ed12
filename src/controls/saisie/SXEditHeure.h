#pragma once
// The edit of a time of day, hours and minutes, through the mask "!90:00" (the first hour digit
// optional, blanks shown as spaces). Its digit filter keeps the text a possible time: a digit
// that would make more than 59 minutes is dropped, and a first hour digit of 3 or more gives
// 23 hours. An incomplete time never raises an error nor takes the focus back.

#include "platform/rtl/Possede.h"

#include <QLineEdit>

#include <functional>
#include <memory>

class QKeyEvent;

namespace orv {

struct TFormatSettings;
class TDateTime;

class TSXEditHeure : public QLineEdit
{
public:
    // AFormat: the settings the time is written with; the program's French settings when none
    // is given. The separator starts as their time separator.
    explicit TSXEditHeure(QWidget* AParent = nullptr, const TFormatSettings* AFormat = nullptr);
    ~TSXEditHeure() override;

    // The filter every typed key goes through first; set at creation to the edit's digit
    // filter. It may change the key or drop it (return false). A caller who replaces it
    // replaces the filter.
    std::function<bool(QChar& ACaractere)> OnKeyPress;

    QChar SeparateurHeure() const { return FSeparateur; }
    void SetSeparateurHeure(QChar ASeparateur);
    // The time as a fraction of a day. Reading it normalises the text (blanks become zeros);
    // raise EConvertError when the hours or the minutes are no number.
    double Valeur();
    void SetValeur(double AHeure);

    // The digit filter: Enter and Backspace pass; otherwise whether the key may go in.
    bool FiltrerChiffre(QChar& ACaractere);

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    // Hours and minutes of a text, blanks counting as zeros.
    static bool LireHeure(const QString& ATexte, int& AHeures, int& AMinutes);

    Possede<TFormatSettings> FParametresRegionaux;
    QChar FSeparateur;
};

} // namespace orv
