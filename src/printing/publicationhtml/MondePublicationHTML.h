#pragma once
// IMondePublicationHTML: what the publication target asks of the open base beside the base
// itself: the destination (the base's root HTML file), the resources the scans and the shared
// pages read, the messages of the destination, what the parameter files record of the base,
// the report's identity for a regeneration, and the removal of published weeks from a
// resource's modified weeks (the resource service). The program answers it over the open base
// (app/mondes/impression); tests hand in one over a copy of a base.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "printing/publication/OutilsHTMLEmploi.h"
#include "printing/rapport/RapportOV.h"

#include <cstdint>

namespace orv {

class IDialoguesPublication;
class IImprimantes;
class IRessourcesPublication;
class TRepertoirePublication;
struct TypeDomaine;

class IMondePublicationHTML
{
public:
    virtual ~IMondePublicationHTML() = default;
    virtual const TRepertoirePublication& Repertoire() const = 0;
    virtual const IRessourcesPublication& Ressources() const = 0;
    virtual IDialoguesPublication& DialoguesPublication() = 0;
    virtual TypeParametresBasePublication ParametresBase() const = 0;
    virtual TIdentiteRapportOV IdentiteRapport() const = 0;
    // The printers the pages are laid out for (the screen's resolution without one).
    virtual const IImprimantes& Imprimantes() const = 0;
    // The weeks no longer modified for the resource: its timetable is published over them.
    virtual TStatut RetirerSemainesModifiees(uint32_t ANumeroRessource, const TypeDomaine& ASemaines) = 0;
};

} // namespace orv
