#pragma once
// The program's month calendar: a rounded header holding a list of months and a year field, and
// a grid of six weeks that shows the days of the neighbouring months too. Dates can be
// forbidden (outside DateMin and DateMax, on days of the week, or listed one by one): they are
// drawn apart and never picked. The month list offers only the months within the bounds.

#include "controls/boutons/ControleSkinPack.h"
#include "controls/calendrier/DatesInterdites.h"
#include "controls/calendrier/IGestionCalendrier.h"
#include "controls/skin/JeuxCouleurs.h"
#include "platform/rtl/FormatSettings.h"

#include <QWidget>

#include <array>
#include <functional>

namespace orv {

class TSXCustomPanelArrondi;
class TSXbsSkinComboBox;
class TSXbsSkinSpinEdit;

// The grid as the calendar lays it out in its client area (edges: right and bottom excluded).
struct TGeometrieCalendrier
{
    int Gauche = 0;
    int Haut = 0;
    int Droite = 0;
    int Bas = 0;
    int HautNomsJours = 0;
    int HautGrille = 0;
    int LargeurCellule = 0;
    int HauteurCellule = 0;
};

class TSXbsSkinMonthCalendar : public TControleSkinPack<QWidget>, public IGestionCalendrier
{
public:
    // AReglages: the month and day names and the date texts.
    explicit TSXbsSkinMonthCalendar(QWidget* AParent = nullptr,
                                    const TFormatSettings& AReglages = FormatSettingsFrancais());
    ~TSXbsSkinMonthCalendar() override;

    TDateTime Date() const { return FDate; }
    // Brought within the bounds, then shown (year, month list, grid).
    void SetDate(TDateTime ADate);
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }
    TJoursSemaine JoursInterdits() const { return FJoursInterdits; }
    // Written as is, without repaint.
    void SetJoursInterdits(TJoursSemaine AJours) { FJoursInterdits = AJours; }
    const TDatesInterdites& DateInterdites() const { return FDateInterdites; }
    // Outside the bounds, on a forbidden day of the week or a forbidden day.
    bool EstInterdite(TDateTime ADate) const;

    // None of these repaints.
    void AjouterJourInterdit(TDateTime ADate) override;
    void AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin) override;
    void AjouterJoursInterdits(const TListeDates& ADates) override;
    void SetDateInterdites(const TListeDates& ADates) override;
    void AjouterJourSemaineInterdit(TJourSemaine AJour) override;
    // A bound the date has passed moves the date to it; the year field is bounded by its year.
    void SetDateMin(TDateTime ADate) override;
    void SetDateMax(TDateTime ADate) override;

    TJourSemaine FirstDayOfWeek() const { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(TJourSemaine AJour);
    bool BoldDays() const { return FBoldDays; }
    void SetBoldDays(bool AValeur);
    // A calendar placed on a form takes today when its loading ends.
    bool TodayDefault() const { return FTodayDefault; }
    void SetTodayDefault(bool AValeur) { FTodayDefault = AValeur; }
    void Loaded();

    // The months the list offers for a year (1 to 12, in increasing order).
    QList<int> MoisProposes(int AAnnee) const;
    // The months the list offers now.
    QList<int> MoisListe() const;
    TSXbsSkinComboBox* ListeMois() const { return FListeMois; }
    TSXbsSkinSpinEdit* ChampAnnee() const { return FChampAnnee; }
    TSXCustomPanelArrondi* Entete() const { return FEntete; }
    const TJeuxCouleurs& JeuCouleurs() const { return FJeu; }

    // The grid: its geometry, the date of the first cell, the date of a cell (column and row
    // from 0), the rectangle a click hits a cell in, and the cell under a point.
    TGeometrieCalendrier Geometrie() const;
    TDateTime DatePremiereCellule() const;
    TDateTime DateCellule(int AColonne, int ALigne) const;
    QRect RectCliqueCellule(int AColonne, int ALigne) const;
    QPoint CentreCellule(int AColonne, int ALigne) const;
    bool CelluleSousPoint(const QPoint& APoint, int& AColonne, int& ALigne) const;

    // Moves the date by a number of days (months with AMois), within the bounds, stepping over
    // forbidden days in the same direction (back from a bound); the date stays when no allowed
    // day lies within a year.
    void Deplacer(int ANombre, bool AMois = false);

    // A day picked in the grid (by the mouse, or Enter on an allowed date).
    std::function<void()> OnNumberClick;
    // The month or the year changed from the header.
    std::function<void()> OnClick;

protected:
    // Whether the calendar frames its client area.
    virtual bool AvecCadre() const { return true; }
    // Draws the calendar, then the grid, into the picture of its size.
    virtual void DessinerFond(QPainter& APeintre);
    void DessinerGrille(QPainter& APeintre);
    void ChangeSkinData() override;
    virtual void AppliquerSkin();

    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    // Arrows move by a day or a week, Page Up and Page Down by a month, Enter picks the date.
    void keyPressEvent(QKeyEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

    // For the drop-down calendar: the skin record's kind.
    TSXbsSkinMonthCalendar(const QString& AGenre, QWidget* AParent, const TFormatSettings& AReglages);

private:
    void Construire();
    void DisposerEntete();
    // Rebuilds the month list for a year; true when it changed.
    bool ReconstruireListeMois(int AAnnee);
    void Rafraichir();
    void ChangementMois();
    void ChangementAnnee(int AAnnee);
    // The selection mark (filled) or today's (an open loop) around a cell's centre.
    void DessinerMarque(QPainter& APeintre, const QPoint& ACentre, bool ASelection, const QColor& ACouleur) const;

    TFormatSettings FReglages;
    TDateTime FDate;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    TJoursSemaine FJoursInterdits;
    TDatesInterdites FDateInterdites;
    TJourSemaine FFirstDayOfWeek = TJourSemaine::Mon;
    bool FBoldDays = false;
    bool FTodayDefault = true;
    TJeuxCouleurs FJeu;
    std::array<int, 12> FMoisOfferts{};
    TSXCustomPanelArrondi* FEntete = nullptr;
    TSXbsSkinComboBox* FListeMois = nullptr;
    TSXbsSkinSpinEdit* FChampAnnee = nullptr;
};

} // namespace orv
