#pragma once
// TFrameExportDomaine: the period of an export, for the kinds that have one: a week set (the
// week-set panel), a first day in its first week and a last day in its last week (two lists of
// the grid's working days, dated in those weeks). The dates are counted from the base's first
// date: a week-day's date in week n is its date in the first week + (n - 1) x 7 days. A last day
// before the first becomes the first; an empty week set leaves both lists empty and disabled.
// Every change of the weeks or of either day calls the dialog's callback, and so does the
// set-up once, when the panel's calendars are bound.
//
//   frame->Init(semainesAffichees, avecSemainesCalendaires, [this] { PostModificationDomaine(); });
//   options.SetDomaine(frame->Domaine()); options.SetJourDebut(frame->JourDebut()); ...
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "domain/temps/JourOV.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <functional>
#include <vector>

class QLabel;

namespace orv {

class IMondeExport;
class TParametresTemps;
class TSXbsSkinComboBox;
class TSXSkinObjetDomaine;

class TFrameExportDomaine : public TSXSkinFrame
{
public:
    // ATemps (lent): the base's first date and working days.
    TFrameExportDomaine(IMondeExport& AMonde, const TParametresTemps& ATemps, QWidget* AParent);
    ~TFrameExportDomaine() override;

    // The first day is the grid's first working day in the first week of the set.
    void Init(const TypeDomaine& ADomaine, bool AAvecSemainesCalendaires, std::function<void()> AProcPostModif);
    void Init(const TypeDomaine& ADomaine, bool AAvecSemainesCalendaires, std::function<void()> AProcPostModif,
              TDateTime AJourDebut);

    TypeDomaine Domaine() const;
    void SetDomaine(const TypeDomaine& ADomaine);
    TDateTime JourDebut() const { return FJourDebut; }
    TDateTime JourFin() const { return FJourFin; }

    QLabel* LabelDuDateDebut = nullptr;
    QLabel* LabelAuDateFin = nullptr;
    TSXbsSkinComboBox* CBDateDebut = nullptr;
    TSXbsSkinComboBox* CBDateFin = nullptr;
    TSXSkinObjetDomaine* DomaineImp = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    TDateTime DateDe(TypeJourOV AJour, uint32_t ASemaine) const;
    // The working day at that entry of a list; none (0) outside.
    TypeJourOV JourDeLEntree(int AEntree) const;
    // Refills a list with the working days of the week, that day's entry selected (else the
    // last); answers the date selected (none for an empty set).
    TDateTime Remplir(TSXbsSkinComboBox& AListe, uint32_t ASemaine, TypeJourOV AJour, bool AVide);
    void Recalculer();
    void Modifie();

    IMondeExport& FMonde;
    const TParametresTemps& FTemps;
    std::function<void()> FProcPostModif;
    std::vector<TypeJourOV> FJours;
    TDateTime FJourDebut;
    TDateTime FJourFin;
    bool FRemplissage = false;
};

} // namespace orv
