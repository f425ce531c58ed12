#pragma once
// ILettresEnvoyeesAffichees: what the archive of sent letters reads of the open base: the sent
// letters of a recipient kind (all, or sent between two dates), one letter's record, whether its
// archive file is registered and its template's file present, the texts of its template and
// category, a student's classes and the current names of teachers, students and parents. The
// program answers it over the base's sent-letter table; tests with a small fake.
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreEnvoyee.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeClasseDeLEleve
{
    uint32_t Numero = 0;
    QString Nom;
};

struct ILettresEnvoyeesAffichees
{
    ILettresEnvoyeesAffichees() = default;
    virtual ~ILettresEnvoyeesAffichees() = default;
    ILettresEnvoyeesAffichees(const ILettresEnvoyeesAffichees&) = delete;
    ILettresEnvoyeesAffichees& operator=(const ILettresEnvoyeesAffichees&) = delete;

    // The letters to that kind sent between the two dates, both included.
    virtual std::vector<uint32_t> NumerosLettresEnvoyeesEntreDeuxDates(TypeGenreIndividuMessage AGenre, double ADebut,
                                                                       double AFin) = 0;
    // Every letter to that kind.
    virtual std::vector<uint32_t> NumerosLettresEnvoyees(TypeGenreIndividuMessage AGenre) = 0;
    virtual bool LettreEnvoyeeExiste(uint32_t ANumero) = 0;
    // The stored record; an empty record for a missing letter.
    virtual TypeLettreEnvoyee LettreEnvoyee(uint32_t ANumero) = 0;
    // The letter's archive file is registered in the base.
    virtual bool ArchiveEnregistree(uint32_t ANumero) = 0;
    // The letter's template exists and its file is present.
    virtual bool FichierLettreTypePresent(uint32_t ANumero) = 0;
    // The label of the letter's template (the stored label once the template is gone) and the
    // text of its category.
    virtual QString LibelleLettreType(uint32_t ANumero) = 0;
    virtual QString CategorieLettreEnvoyee(uint32_t ANumero) = 0;
    // The classes of a student, in display order; none for a student without class or gone.
    virtual std::vector<TypeClasseDeLEleve> ClassesDeLEleve(uint32_t ANumeroEleve) = 0;
    virtual bool PersonneExiste(TypeGenreIndividuMessage AGenre, uint32_t ANumero) = 0;
    // A teacher's display name, a student's name per the user's settings, a parent's name then
    // first name.
    virtual QString NomPersonne(TypeGenreIndividuMessage AGenre, uint32_t ANumero) = 0;
};

} // namespace orv
