#include "printing/cibles/CibleRapportIcal.h"

#include "printing/cibles/DialoguesCible.h"
#include "printing/cibles/Messages.h"

#include "platform/rtl/Possede.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/ical/ExportIcal.h"
#include "printing/ical/ListeExportIcal.h"
#include "printing/ical/Messages.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"

namespace orv {

TCibleRapportIcal::TCibleRapportIcal(TRapport& ARapport, IDialoguesCible& ADialogues)
    : TCibleRapport(ARapport, FairePossede<TOptionsCibleICAL>()), FDialogues(ADialogues)
{
}

TCibleRapportIcal::~TCibleRapportIcal() = default;

TOptionsCibleICAL& TCibleRapportIcal::OptionsICAL() const
{
    return static_cast<TOptionsCibleICAL&>(Options());
}

void TCibleRapportIcal::InitIcal()
{
    FExportIcal.reset();
    FExportIcal = CreerExportIcal();
}

void TCibleRapportIcal::LibererIcal()
{
    FExportIcal.reset();
}

bool TCibleRapportIcal::Lancer()
{
    TOptionsCibleICAL& options = OptionsICAL();
    QString dossier = options.Repertoire;
    if (options.ConfirmationRepertoire && !FDialogues.EnregistrerLesFichiersDans(dossier, QStringLiteral("iCal"))) {
        // Nothing generated; the converter of an earlier generation goes with the pages.
        Rapport().LibererPages();
        return false;
    }
    options.Repertoire = dossier;
    bool resultat = false;
    QStringList echecs;
    try {
        InitIcal();
        const Possede<TListeExportIcal> liste = CreerListeAExporter();
        if (FExportIcal && liste) {
            resultat = FExportIcal->GenererICAL(*liste, GetFiltreCours(), options.NomFichierAvecUID,
                                                options.NomFichierAvecCleUnique);
            echecs = FExportIcal->EchecsEcriture();
        }
    } catch (...) {
        LibererIcal();
        throw;
    }
    LibererIcal();
    // The calendars written stay; those that could not be are told once, each with its reason.
    if (!echecs.isEmpty()) {
        TExceptionImpression::AfficherMessage(
            LoadResString(ExportIcal_RS_CalendriersNonEcrits) + QLatin1Char('\n') + echecs.join(QLatin1Char('\n')),
            LoadResString(CiblesImpression_RS_Attention));
        resultat = false;
    }
    if (options.OuvertureDossier)
        FDialogues.OuvrirDossier(dossier);
    return resultat;
}

} // namespace orv
