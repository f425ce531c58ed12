#pragma once
// The kind combo of the letter-template and SMS-template lists: its rows (all the templates,
// then teachers and, where students are managed, students and parents) and the kinds of
// recipient each row keeps.
//
//   RemplirFiltreGenres(*combo, Txt_(u"EcrListeSMSTousLesSMSTypes"), monde.GestionParEleves(), monde.FiltreSMSTypes());
//   const TypeGenresIndividuMessage genres = GenresDuFiltre(combo->currentIndex());

#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <cstdint>

namespace orv {

class TSXbsSkinComboBox;

// The combo's rows, without a signal: ATous first, teachers, and with AGestionParEleves students
// and parents; the stored row AGarde is selected when it is one, the last row otherwise.
void RemplirFiltreGenres(TSXbsSkinComboBox& ACombo, const QString& ATous, bool AGestionParEleves, int32_t AGarde);

// The kind a row of one kind keeps (1 teachers, 2 students, 3 parents); none for another row.
TypeGenresIndividuMessage GenresDuFiltre(int32_t ALigne);

} // namespace orv
