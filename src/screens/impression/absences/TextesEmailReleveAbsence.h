#pragma once
// The e-mail texts the absence statements offer before the user's saved settings are read: the
// student, the guardians or other addresses as recipients (the student chosen), and for each
// kind its subject, body and attached document name, naming the student through the student's
// name tag so that each mail and each document is named after its own student.
//
//   AppliquerTextesEmailReleveAbsence(cibleMail.OptionsEmailOV());
//   cadre.LireOptions(reglages);   // the saved texts replace these

namespace orv {

class TOptionsEmailOV;

void AppliquerTextesEmailReleveAbsence(TOptionsEmailOV& AOptions);

} // namespace orv
