#pragma once
// What the student routines of the lists are handed: the list on display, the selected students,
// the student list's resource choice and what the user's settings keep of it, the questions with
// a check box, and the extraction of the courses and groups a processing touched. A member left
// empty takes the neutral answer: no list, no selection, no resource choice, every question
// answered no, nothing extracted.
//
//   TContexteElevesListes c{.Liste = &liste};
//   c.SelectionEleves = [&] { return liste.Selection(); };
//   SupprimerElevesSelectionnes(c);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IListeCouranteRessources;

// The student list's resource choice: the classes or groups it offers (its entries from rank 3)
// and the entry chosen (FRangRessourceEleve: 0 every student, 1 every class or group, 2 the
// students without, 3 and above an entry of Ressources, -1 none).
struct TChoixRessourceEleves
{
    std::vector<uint32_t> Ressources;
    int32_t Rang = 0;
    // The choice shows groups (1) rather than classes (0).
    int32_t GenreAffichage = 0;
};

struct TContexteElevesListes
{
    // The primary list of the current display.
    IListeCouranteRessources* Liste = nullptr;
    // The selected students (the student list's selection), ascending.
    std::function<std::vector<uint32_t>()> SelectionEleves;
    // The student list's resource choice (kept by the program for the run).
    TChoixRessourceEleves* Choix = nullptr;
    // A question with a check box: the answer (a modal result: 6 yes, 1 OK…) and the box's state
    // when the user left. AQuestion: yes and no buttons; otherwise an information box with OK.
    std::function<int32_t(const QString& ATexte, const QString& ACase, bool AQuestion, bool& ACochee)> ConfirmerAvecCase;
    // The courses and groups to extract after the students-in-common processing: exactly these
    // courses become the extracted courses, groups lose their extraction but these.
    std::function<void(const std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AGroupes)> ExtraireConcernes;
};

std::vector<uint32_t> ElevesSelectionnes(const TContexteElevesListes& AContexte);

} // namespace orv
