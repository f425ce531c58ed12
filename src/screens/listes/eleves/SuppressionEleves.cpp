#include "screens/listes/eleves/SuppressionEleves.h"

#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesEleves.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/PatienceVisible.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/edition/ListeCouranteRessources.h"
#include "screens/listes/eleves/ContexteElevesListes.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <memory>
#include <set>

namespace orv {

namespace {

// The resource string of the deletion's question.
QString MsgAbsencesElevesSupprimees()
{
    return QStringLiteral("Les éventuelles absences des étudiants sélectionnés seront supprimées.");
}

// Runs the call behind the waiting box, hidden on every path (the call does not raise).
template <class F>
auto AvecAttenteEleves(F AAppel)
{
    const TPatienceVisible attente(DonnerDialoguesApplication().CreerFichePatience(
        Txt_(u"SupConstTraitement_en_cours_...7"), QString(), false, false, false));
    return AAppel();
}

void Alerter(const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// How many of the students the answer says were not changed: its failures when it counts
// them, every student for an error without counts.
uint32_t NombreNonModifies(IResultat* AResultat, uint32_t ANombre)
{
    if (!AResultat)
        return 0;
    if (IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(AResultat))
        return uint32_t(std::max(0, t->NombreEchecs()));
    return AResultat->GetEstUneErreur() ? ANombre : 0;
}

} // namespace

QString TexteConfirmationSuppressionEleves(uint32_t ANombre)
{
    return Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ') +
           Txt_(ANombre == 1 ? u"SupAffEleveLEleveSelectionne" : u"SupAffEleveLesElevesSelectionnes") +
           QStringLiteral("\r\n") + MsgAbsencesElevesSupprimees();
}

bool SupprimerEleves(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves)
{
    if (AEleves.empty())
        return false;
    const std::set<uint32_t> eleves(AEleves.begin(), AEleves.end());
    if (DonnerDialoguesApplication().OzmMessage(TexteConfirmationSuppressionEleves(uint32_t(eleves.size())), QString(),
                                                TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return false;
    const TTableauNumeros numeros(eleves.begin(), eleves.end());
    const TStatut statut = AvecAttenteEleves([&] {
        return StatutDeAppel(MsgEchecSansRaison(), [&] {
            IPtr<IResultat> r =
                enveloppes::ServiceDe<IServiceEleve>(ABase)->SupprimerTableau(numeros, enveloppes::KOptionTableau);
            return StatutDeResultat(r.get(), MsgEchecSansRaison());
        });
    });
    // A refusal is told with its reason; the rows are brought up to date all the same.
    if (!statut)
        Alerter(statut.Message());
    return true;
}

void SupprimerElevesSelectionnes(TBaseXiOV& ABase, const TContexteElevesListes& AContexte)
{
    const std::vector<uint32_t> selection = ElevesSelectionnes(AContexte);
    if (SupprimerEleves(ABase, selection) && AContexte.Liste)
        AContexte.Liste->MettreAJourLignes(selection, true);
}

uint32_t AffecterCiviliteEleves(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves, uint32_t ACivilite)
{
    if (AEleves.empty())
        return 0;
    const uint32_t nombre = uint32_t(AEleves.size());
    const uint32_t nonModifies = AvecAttenteEleves([&]() -> uint32_t {
        try {
            IPtr<IResultat> r = enveloppes::ServiceDe<IServiceEleve>(ABase)->ModifierCiviliteTableau(
                AEleves, ACivilite, enveloppes::KOptionTableau);
            return NombreNonModifies(r.get(), nombre);
        } catch (...) {
            // The whole call failed (raised by the service or its transport): no student was
            // changed, which the alert below tells.
            return nombre;
        }
    });
    if (nonModifies > 0)
        Alerter(Txt_(u"SupAffEleveCivilitesNonModifiees").arg(nonModifies));
    return nonModifies;
}

void AffecterCiviliteElevesSelectionnes(TBaseXiOV& ABase, const TContexteElevesListes& AContexte,
                                        const std::function<bool(uint32_t& ACivilite)>& AChoisir)
{
    uint32_t civilite = 0;
    if (!AChoisir || !AChoisir(civilite))
        return;
    const std::vector<uint32_t> selection = ElevesSelectionnes(AContexte);
    if (selection.empty())
        return;
    (void)AffecterCiviliteEleves(ABase, selection, civilite);
    if (AContexte.Liste)
        AContexte.Liste->MettreAJourLignes(selection, true);
}

} // namespace orv
