#pragma once
// The extraction of students: the extraction command of the main menu while the student list is
// shown, and the student list's resource choice (students with or without a class or a group,
// the students of the chosen class or group). The flags are written straight into the student
// table, as every extraction is. The student table's cursor is kept.
//
//   ExecuterExtractionEleves(base, contexte, 1);    // "Extraire la sélection"
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TContexteElevesListes;

// EstExtrait := AValeur on every student that may be shown.
void ModifierExtractionElevesVisibles(TBaseXiOV& ABase, bool AValeur);
void ModifierExtractionElevesSelectionnes(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves, bool AValeur);

// After a change of the extracted students, the resource choice's entry: kind 1 (a student was
// created and extracted) forgets it (-1) unless it is 0 (every student) or 2 (students without a
// class or group); kind 3 (an extraction command) always forgets it; other kinds change nothing.
void AjusterRangRessourceEleve(int32_t& ARang, int32_t AGenre);

// The command: 0 every student, 1 only the selected ones, 2 the selected ones taken out. Kind 0
// sets the choice to every student; kinds 1 and 2 forget it. The list is made again.
void ExecuterExtractionEleves(TBaseXiOV& ABase, const TContexteElevesListes& AContexte, int32_t AGenre);

// The resource choice: AGenre 0 classes, 1 groups. Every visible student is first taken out.
void ExtraireElevesAvecClasseOuGroupe(TBaseXiOV& ABase, int32_t AGenre);
void ExtraireElevesSansClasseOuGroupe(TBaseXiOV& ABase, int32_t AGenre);
// The students of the chosen entry (rank 3 and above): present in the class at today's date
// (kept within the school year), or related to a member of the group; nothing is taken out.
void ExtraireElevesDeLaClasseChoisie(TBaseXiOV& ABase, const TContexteElevesListes& AContexte);
void ExtraireElevesDuGroupeChoisi(TBaseXiOV& ABase, const TContexteElevesListes& AContexte);

} // namespace orv
