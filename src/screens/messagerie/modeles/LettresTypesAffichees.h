#pragma once
// ILettresTypesAffichees: what the letter-template list reads of the open base: its letter
// templates by recipient kind and category, one template's record, whether its file is
// present, and whether the base manages students one by one (without it, only the teachers'
// templates are shown). The program answers it over the base's template table; tests with a
// small fake.
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreType.h"

#include <cstdint>
#include <vector>

namespace orv {

struct ILettresTypesAffichees
{
    ILettresTypesAffichees() = default;
    virtual ~ILettresTypesAffichees() = default;
    ILettresTypesAffichees(const ILettresTypesAffichees&) = delete;
    ILettresTypesAffichees& operator=(const ILettresTypesAffichees&) = delete;

    virtual bool GestionParEleves() = 0;
    // For each kind in value order and, inside, each category in value order, the templates in
    // label order.
    virtual std::vector<uint32_t> NumerosLettresTypes(const TypeGenresIndividuMessage& AGenres,
                                                      const TypeCategoriesMessage& ACategories) = 0;
    // Every template of the kind, whatever its category.
    virtual std::vector<uint32_t> NumerosLettresTypesDuGenre(TypeGenreIndividuMessage AGenre) = 0;
    virtual bool LettreTypeExiste(uint32_t ANumero) = 0;
    // The stored record; an empty record for a missing template.
    virtual TypeLettreType LettreType(uint32_t ANumero) = 0;
    virtual bool FichierPresent(uint32_t ANumero) = 0;
};

} // namespace orv
