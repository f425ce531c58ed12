#pragma once
// Deleting students and giving a civility to the selected students, through the student
// service: a confirmation before the deletion (it names the students' absences, deleted with
// them), a waiting box while the service works, and the list's rows brought up to date. A
// refusal of the service is told once, with how many students kept their former state; the
// others keep their change.
//
//   if (SupprimerEleves({12, 14})) liste.MettreAJourLignes({12, 14}, true);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TContexteElevesListes;

// The confirmation text of the deletion of ANombre students.
QString TexteConfirmationSuppressionEleves(uint32_t ANombre);
// False for no student or when the user does not confirm; true once the service was called.
bool SupprimerEleves(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves);
// The selected students; the list's rows of them are made again after a confirmed deletion.
void SupprimerElevesSelectionnes(TBaseXiOV& ABase, const TContexteElevesListes& AContexte);

// The civility given to the students through the service, going on past a refused student;
// the students the service did not change are counted and told in one alert. The number of
// students left unchanged.
uint32_t AffecterCiviliteEleves(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves, uint32_t ACivilite);
// The command: AChoisir asks the civility (false: the user left without a choice); the selected
// students get it and the list's rows of them are made again.
void AffecterCiviliteElevesSelectionnes(TBaseXiOV& ABase, const TContexteElevesListes& AContexte,
                                        const std::function<bool(uint32_t& ACivilite)>& AChoisir);

} // namespace orv
