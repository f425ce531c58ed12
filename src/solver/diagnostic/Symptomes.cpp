/*
 * Turns a cause into its name or its group by using its numeric value as an index into two
 * parallel tables, and writes a set as text by testing its bits from cause 0 upwards.
 */
#include "solver/diagnostic/Symptomes.h"

#include <array>

namespace orv {

namespace {

// Entries follow the order of TypeSymptome. Too many fail to compile, but a missing one compiles
// and leaves a null name at the end, so a new cause must be added here, below and in the count
// together.
constexpr std::array<const char*, NombreSymptomes> NomsSymptomes = {
    "DAucune", "DOccupe", "DOccupeVerrouille", "DOccupeVerrouilleSouple", "DOccupeProtege", "DGroupeSature",
    "DEspacementCours", "DIndispoCours", "DIndispoRessource", "DVoeuCours", "DVoeuRessource",
    "DMatieresIncompatibles", "DMaxHeureJourMatiere", "DMaxHeureHebdoMatiere", "DDemiPension", "DJourFerie",
    "DMaxHeureJourRessource", "DMaxHeureHebdoRessource", "DHorsGrille", "DSitesHeureTransition",
    "DSitesDureeTrajet", "DSitesNbTransitions", "DSitesInterdiction", "DSitesIncoherence",
    "DMaxJoursAnnuelsRessource", "DMaxJoursTravailles", "DMaxDemiJoursTravailles", "DPauses"};

using G = TypeGroupeDiagnostic;
// Same order as the names: index 15 is DJourFerie, hence G::Ferie. A missing last entry would
// silently read as Aucun.
constexpr std::array<G, NombreSymptomes> GroupesSymptomes = {
    G::Aucun,    G::Bloquant, G::Bloquant, G::Bloquant, G::Bloquant, G::Bloquant, G::Bloquant,
    G::Tolere,   G::Bloquant, G::CauseSeule, G::CauseSeule, G::Tolere, G::Tolere, G::Tolere,
    G::Bloquant, G::Ferie,    G::Tolere,   G::Tolere,   G::Bloquant, G::Bloquant, G::Bloquant,
    G::Bloquant, G::Bloquant, G::Bloquant, G::Tolere,   G::Tolere,   G::Tolere,   G::Tolere};

} // namespace

QString NomSymptome(TypeSymptome ASymptome)
{
    const size_t i = size_t(ASymptome);
    return i < NomsSymptomes.size() ? QString::fromLatin1(NomsSymptomes[i]) : QString();
}

QString TypeSymptomes::EnChaine() const
{
    QString texte = QStringLiteral("[");
    bool premier = true;
    for (int32_t i = 0; i < NombreSymptomes; ++i) {
        if (!Contient(TypeSymptome(i)))
            continue;
        if (!premier)
            texte += QStringLiteral(", ");
        texte += NomSymptome(TypeSymptome(i));
        premier = false;
    }
    return texte + QStringLiteral("]");
}

TypeGroupeDiagnostic GroupeDiagnostic(TypeDiagnostic ACause)
{
    const size_t i = size_t(ACause);
    // A value of 28 or more feeds no group.
    return i < GroupesSymptomes.size() ? GroupesSymptomes[i] : G::Aucun;
}

} // namespace orv
