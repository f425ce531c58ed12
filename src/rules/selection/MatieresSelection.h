#pragma once
// Subject routines the subject screens, the main menu and the course sheet share: the subjects
// chosen in the selection dialog, the lines of the daily and weekly maximum-hours pickers and the
// value a chosen line stores, and the question a deletion of subjects asks first (on the open
// base; the screen asks it, then deletes through SupprimerMatieres).
//
//   std::vector<uint32_t> rangs = RangsMatieresChoisies(table, {3, 1}, rangDansIndexNomCode);
//   const TypeMessageSuppressionMatieres m = MessageSuppressionMatieres({4, 7});

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

class TXiSelection;
using TNumerosMatieresChoisies = std::vector<uint32_t>;

// The ranks, ascending and without duplicates, of the subjects of the chosen display lines (from
// 1), title rows left out; ARangDansIndex gives a subject's rank in the name-and-code index.
std::vector<uint32_t> RangsMatieresChoisies(TXiSelection& ATable, const std::vector<uint32_t>& ALignes,
                                            const std::function<uint32_t(uint32_t AMatiere)>& ARangDansIndex);

// Maximum-hours pickers: how many lines (daily: 0 to the places of a day; weekly: 0 to the whole
// hours of a week), the duration a line shows (in places, for the duration text), and what the
// chosen line (from 1) stores (daily: places; weekly: places of the whole hours).
struct TypeParametresMaxHeures
{
    int32_t PlacesParJour = 0;
    int32_t PlacesParSemaine = 0;
    int32_t PlacesParHeure = 1;
};
int32_t NombreLignesMaxHeures(bool AJournalier, const TypeParametresMaxHeures& AParam);
int32_t DureeAfficheeMaxHeures(bool AJournalier, int32_t ALigne, const TypeParametresMaxHeures& AParam);
int32_t ValeurMaxHeuresDeLigne(bool AJournalier, int32_t ALigneChoisie, const TypeParametresMaxHeures& AParam);

// The message of a deletion of subjects: a question (Yes deletes ASupprimer) or an alert.
struct TypeMessageSuppressionMatieres
{
    QString Texte;
    bool Question = false;
    std::vector<uint32_t> ASupprimer;
    bool MatiereDisparue = false; // the one subject no longer exists: its list rows are refreshed
};
TypeMessageSuppressionMatieres MessageSuppressionMatieres(TBaseXiOV& ABase, const std::vector<uint32_t>& AMatieres);

QString DonnerNomMatiere(TBaseXiOV& ABase, uint32_t AMatiere);

} // namespace orv
