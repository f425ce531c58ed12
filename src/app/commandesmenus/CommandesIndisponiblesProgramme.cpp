// The publishing commands over the open base's publication folder, and the SMS command, whose
// work no library of this version does yet: it tells the user so.

#include "app/commandesmenus/CommandesMenusProgramme.h"

#include "domain/parametres/NomFichierComplet.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "printing/publication/Messages.h"
#include "printing/publication/Module.h"
#include "printing/publication/RepertoirePublication.h"
#include "runtime/application/Dialogues.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include <optional>

namespace orv {

namespace {

// The messages of the publication in the program's message box.
class TDialoguesPublicationProgramme : public IDialoguesPublication
{
public:
    void Alerter(const QString& ATitre, const QString& ATexte) override
    {
        (void)DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    void ModifierRepertoireDestination() override
    {
        SignalerCommandeIndisponible(QStringLiteral("Répertoire de destination des pages Web"));
    }
};

// The root file of the open base's publication; none without a base.
std::optional<TRepertoirePublication> RepertoireBaseOuverte()
{
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    const TParametresConfiguration* configuration = base ? base->ParametresConfiguration() : nullptr;
    if (!configuration || !configuration->FNomFichierCompletHTML ||
        configuration->FNomFichierCompletHTML->FNomComplet.trimmed().isEmpty())
        return std::nullopt;
    return TRepertoirePublication(FichierRacineEffectif(configuration->FNomFichierCompletHTML->FNomComplet));
}

} // namespace

bool TCommandesIndisponiblesProgramme::RepertoireDisponible()
{
    InitialiserModule_printing_publication();
    const std::optional<TRepertoirePublication> repertoire = RepertoireBaseOuverte();
    TDialoguesPublicationProgramme dialogues;
    if (!repertoire) {
        dialogues.Alerter(LoadResString(Publication_RS_GestionImpossible), LoadResString(Publication_RS_SansDestination));
        return false;
    }
    return VerifierRepertoireDestination(*repertoire, true, dialogues);
}

void TCommandesIndisponiblesProgramme::PreparerRepertoire(bool AGarderAnciennes)
{
    InitialiserModule_printing_publication();
    if (const std::optional<TRepertoirePublication> repertoire = RepertoireBaseOuverte()) {
        TDialoguesPublicationProgramme dialogues;
        TraiterPagesHTMLObsoletes(*repertoire, AGarderAnciennes, dialogues);
    }
}

void TCommandesIndisponiblesProgramme::OuvrirCommandeSMS()
{
    SignalerCommandeIndisponible(QStringLiteral("Imprimer le bon de commande SMS"));
}

} // namespace orv
