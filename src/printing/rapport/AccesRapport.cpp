/*
 * Walks from a report to its first printable, then to that printable's options or grid sources,
 * checking the class at each step. The narrower accessors build on the broader ones, so a mismatch
 * is raised by the first step that fails and the message names the class expected there. The
 * references returned point at the report's live objects, not copies: a change made through them
 * changes the report, and they must not outlive it.
 */
#include "printing/rapport/AccesRapport.h"

#include "platform/rtl/Exception.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimableGrilleOV.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/moteur/Imprimable.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/options/OptionsImprimable.h"

namespace orv {

namespace {

// Never returns, which lets callers dereference straight after their check. The sentence speaks of
// the first printable even when options or sources failed to convert; ACible tells which step it
// was.
[[noreturn]] void EchecConversion(const char* ACible)
{
    throw EInvalidCast(QStringLiteral("Le premier imprimable du rapport n'est pas un %1").arg(QLatin1String(ACible)));
}

// A dynamic_cast of a null pointer gives null, so an absent object and one of the wrong class both
// end in the same exception. T is named by the caller, S is deduced.
template <class T, class S>
T& Convertir(S* AObjet, const char* ACible)
{
    T* r = dynamic_cast<T*>(AObjet);
    if (!r)
        EchecConversion(ACible);
    return *r;
}

TImprimable& PremierImprimable(const TRapport& ARapport)
{
    TImprimable* imprimable = ARapport.GetImprimable(0);
    if (!imprimable)
        EchecConversion("imprimable");
    return *imprimable;
}

} // namespace

TOptionsImprimable& DonnerOptionsImprimable(const TRapport& ARapport)
{
    // Options may be absent from a printable; that case gets its own wording, distinct from a
    // report with no printable.
    TOptionsImprimable* options = PremierImprimable(ARapport).Options();
    if (!options)
        EchecConversion("imprimable avec options");
    return *options;
}

TImprimableGrille& DonnerImprimableGrille(const TRapport& ARapport)
{
    return Convertir<TImprimableGrille>(&PremierImprimable(ARapport), "TImprimableGrille");
}

TImprimableGrilleOV& DonnerImprimableGrilleOV(const TRapport& ARapport)
{
    return Convertir<TImprimableGrilleOV>(&PremierImprimable(ARapport), "TImprimableGrilleOV");
}

TImprimableEmploi& DonnerImprimableEmploi(const TRapport& ARapport)
{
    return Convertir<TImprimableEmploi>(&PremierImprimable(ARapport), "TImprimableEmploi");
}

TImprimablePlanning& DonnerImprimablePlanning(const TRapport& ARapport)
{
    return Convertir<TImprimablePlanning>(&PremierImprimable(ARapport), "TImprimablePlanning");
}

TOptionsImprimableGrille& DonnerOptionsGrille(const TRapport& ARapport)
{
    // Called for its check alone, the result being dropped: a first printable that is not a grid
    // is reported as such before its options are looked at.
    DonnerImprimableGrille(ARapport);
    return Convertir<TOptionsImprimableGrille>(&DonnerOptionsImprimable(ARapport), "TOptionsImprimableGrille");
}

TRenduGrille& DonnerRenduGrille(const TRapport& ARapport)
{
    return DonnerOptionsGrille(ARapport).RenduGrille;
}

TOptionsImprimableGrilleOV& DonnerOptionsGrilleOV(const TRapport& ARapport)
{
    return Convertir<TOptionsImprimableGrilleOV>(&DonnerOptionsGrille(ARapport), "TOptionsImprimableGrilleOV");
}

TOptionsImprimableEmploi& DonnerOptionsEmploi(const TRapport& ARapport)
{
    // Three checks run in order: grid printable, grid options, then timetable options. A
    // planning's options pass the first two and fail here, with "TOptionsImprimableEmploi" in the
    // message.
    return Convertir<TOptionsImprimableEmploi>(&DonnerOptionsGrille(ARapport), "TOptionsImprimableEmploi");
}

TOptionsImprimablePlanning& DonnerOptionsPlanning(const TRapport& ARapport)
{
    return Convertir<TOptionsImprimablePlanning>(&DonnerOptionsGrille(ARapport), "TOptionsImprimablePlanning");
}

TOptionsImprimableEtiquette& DonnerOptionsEtiquette(const TRapport& ARapport)
{
    // Starts from the general options, since going through DonnerOptionsGrille would demand a grid
    // printable.
    return Convertir<TOptionsImprimableEtiquette>(&DonnerOptionsImprimable(ARapport), "TOptionsImprimableEtiquette");
}

TRessourcesGrilles& DonnerRessourcesGrilles(const TRapport& ARapport)
{
    // Resource grids and day grids come from the same SourcesGrilles() call, so the caller must
    // know which kind the report was built with; asking for the wrong one raises.
    return Convertir<TRessourcesGrilles>(&DonnerImprimableGrille(ARapport).SourcesGrilles(), "TRessourcesGrilles");
}

TJoursGrilles& DonnerJoursGrilles(const TRapport& ARapport)
{
    return Convertir<TJoursGrilles>(&DonnerImprimableGrille(ARapport).SourcesGrilles(), "TJoursGrilles");
}

TypeGenreRessourceGrilleImp DonnerGenreImp(const TRapport& ARapport)
{
    return DonnerRessourcesGrilles(ARapport).GenreImp();
}

} // namespace orv
