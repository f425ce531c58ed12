// The publishing commands over the open base's publication folder, and the SMS command, whose
// work no library of this version does yet: it tells the user so.

#include "app/commandesmenus/CommandesMenusProgramme.h"

#include "app/mondes/impression/MondePublicationHTMLProgramme.h"

#include "display/moteur/AccesMoteursAffichage.h"
#include "printing/publication/Messages.h"
#include "printing/publication/Module.h"
#include "printing/publication/RepertoirePublication.h"
#include "runtime/application/Dialogues.h"
#include "timetable/base/BaseXiOV.h"

#include <optional>

namespace orv {

namespace {

// The root file of the open base's publication; none without a base.
std::optional<TRepertoirePublication> RepertoireBaseOuverte(const TBaseXiOV* ABase)
{
    const QString racine = ABase ? FichierRacineHTMLBase(*ABase) : QString();
    if (racine.isEmpty())
        return std::nullopt;
    return TRepertoirePublication(racine);
}

} // namespace

bool TCommandesIndisponiblesProgramme::RepertoireDisponible()
{
    InitialiserModule_printing_publication();
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    const std::optional<TRepertoirePublication> repertoire = RepertoireBaseOuverte(base);
    TDialoguesPublicationProgramme dialogues(base);
    if (!repertoire) {
        dialogues.Alerter(LoadResString(Publication_RS_GestionImpossible), LoadResString(Publication_RS_SansDestination));
        return false;
    }
    return VerifierRepertoireDestination(*repertoire, true, dialogues);
}

void TCommandesIndisponiblesProgramme::PreparerRepertoire(bool AGarderAnciennes)
{
    InitialiserModule_printing_publication();
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    if (const std::optional<TRepertoirePublication> repertoire = RepertoireBaseOuverte(base)) {
        TDialoguesPublicationProgramme dialogues(base);
        TraiterPagesHTMLObsoletes(*repertoire, AGarderAnciennes, dialogues);
    }
}

void TCommandesIndisponiblesProgramme::OuvrirCommandeSMS()
{
    SignalerCommandeIndisponible(QStringLiteral("Imprimer le bon de commande SMS"));
}

} // namespace orv
