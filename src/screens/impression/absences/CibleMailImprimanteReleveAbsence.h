#pragma once
// TCibleMailImprimanteReleveAbsence: the e-mail target of the students' absence statements.
// Unless the mode mails only, it first prints on paper the statements the mode prints (the
// students who cannot be mailed, or every student); then each student's statement goes as one
// PDF (or the images the options ask for) to the recipients chosen: the student, his guardians
// who receive absence mail, other addresses.
//
//   TCibleMailImprimanteReleveAbsence mail(rapport, imprimante, base, &envoi, imprimantes, dialogues);
//   rapport.InitInterface(panneau, std::move(mail));
//
// Threads: the user-interface thread only.

#include "printing/cibleemail/CibleMailImprimanteOV.h"

namespace orv {

class TImprimableAbsenceReleve;

class TCibleMailImprimanteReleveAbsence : public TCibleMailImprimanteOV
{
public:
    using TCibleMailImprimanteOV::TCibleMailImprimanteOV;

    // The paper copies, then the mails; true when copies were printed or documents made.
    bool Lancer() override;
    // The student of the statement printed on that page.
    bool RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource, TypeGenreRessourceGrilleImp& AGenre) override;
    TypeGenreRessourceGrilleImp GenreImp() const override { return TypeGenreRessourceGrilleImp::EleveImp; }

    // The mails handed to the sender by the last launch.
    int32_t NombreCourriersEnvoyes() const { return FNombreEnvoyes; }

private:
    TImprimableAbsenceReleve& Imprimable() const;
    bool ImprimerCopies();
    bool EnvoyerCourriers();

    int32_t FNombreEnvoyes = 0;
};

} // namespace orv
