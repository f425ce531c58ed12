#pragma once
// TRessourcesPublicationProgramme: the resources of a web publication as the open base answers
// them: a file's resource found by its kind and stable ident in the resources table (its
// article number, its display name HTML-encoded and the weeks its timetable changed in since it
// was last published), the weeks of the school year and of a month set from the base's first
// date, and the period labels the browser lists (the weeks as dates between the base's first and
// last working days, or the last month's name and year).
//
//   TRessourcesPublicationProgramme ressources(base);
//   NombreFichiersParametresModifies(repertoire, TypeGenreRessource::Professeur, ressources);
//
// Threads: the user-interface thread only.

#include "printing/publication/FichiersWeb.h"

namespace orv {

class TBaseXiOV;

class TRessourcesPublicationProgramme final : public IRessourcesPublication
{
public:
    // The base outlives this object.
    explicit TRessourcesPublicationProgramme(const TBaseXiOV& ABase) : FBase(ABase) {}

    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource AGenre, uint32_t AIdent) const override;
    TypeDomaine SemainesAnnee() const override;
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel& AMois) const override;
    QString LibellePeriode(const TypeDomaine& ASemaines, const TypeDomaineMensuel& AMois) const override;

private:
    const TBaseXiOV& FBase;
};

} // namespace orv
