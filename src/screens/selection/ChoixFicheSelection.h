#pragma once
// Ready-made pickers over the selection dialog handed in (the program's, made at start-up; a
// test's own): each re-initialises it, gives it its
// caption and one column, shows it next to the control that asked and reads the chosen line.
//
//   uint32_t duree = 0;
//   if (ChoisirDureeDansFicheSelection(dialogue, bouton, duree, *base.ParametresTemps())) ...   // places
//   ChoisirMaxHeuresDansFicheSelection(dialogue, false, rect, [&](int32_t places) { modifier(selection, places); }, temps);
//   std::vector<uint32_t> rangs;
//   if (ChoisirMatieresDansFicheSelection(dialogue, true, &rangs, rect) == mrOk) ...
//
// The durations are counted in the time grid the caller hands in (its base's). Threads: the
// user-interface thread.

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QRect;
class QWidget;

namespace orv {

class TFicheSelection;
class TParametresTemps;

// One row among the texts (single choice, one column ALargeur wide) over ARect: the row from 0,
// -1 when closed without a row, none when cancelled.
std::optional<int32_t> ChoisirTexteDansFicheSelection(TFicheSelection& AFiche, const QString& ACaption,
                                                      const QStringList& ALignes, int32_t ALargeur, const QRect& ARect);

// A duration of 1 to the places of a day, chosen next to the control (none: the main window);
// false when the dialog was left without a choice.
bool ChoisirDureeDansFicheSelection(TFicheSelection& AFiche, QWidget* AControle, uint32_t& ADuree, TParametresTemps& ATemps);

// A daily maximum (0 to the places of a day) or a weekly one (0 to the whole hours of a week).
// When a line is chosen AModifier receives what it stores: places a day, or the places of the
// whole hours a week; the caller applies it to the subjects selected in its list. True then.
bool ChoisirMaxHeuresDansFicheSelection(TFicheSelection& AFiche, bool AJournalier, const QRect& ARect,
                                        const std::function<void(int32_t AValeur)>& AModifier,
                                        TParametresTemps& ATemps);

// One or several subjects under their letter or sub-family rubrics; the modal result. Several:
// AChoix receives the ranks, ascending, of the chosen subjects in the subjects' name-and-code
// order (ARangDansIndex; none: each subject stands for its own rank, the choice answering
// subject numbers). One: ASeule receives the first chosen.
int32_t ChoisirMatieresDansFicheSelection(TFicheSelection& AFiche, bool AMultiple, std::vector<uint32_t>* AChoix,
                                          const QRect& ARect, uint32_t* ASeule = nullptr,
                                          const std::function<uint32_t(uint32_t AMatiere)>& ARangDansIndex = {});

} // namespace orv
