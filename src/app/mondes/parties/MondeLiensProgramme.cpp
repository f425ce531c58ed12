/*
 * Carries out for the links screen the reads and changes it asks on the open base. Link operations
 * and settings go through the services, whose refusals come back as a TStatut, while the rights,
 * flags and selection are read directly from the base and the user's lists. Turning on links that
 * follow the students first passes through ConfirmerLiensSelonEleves, where the user may cancel.
 * The base-wide setting takes two services in turn, so ModifierLiensAutresClasses undoes the first
 * step when the second does not follow.
 */
#include "app/mondes/parties/MondeLiensProgramme.h"

#include "business/services/ServicesRessources.h"
#include "core/serialisation/StatutResultat.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesOV.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "screens/selection/PartieElevesEnCommun.h"
#include "rules/ressources/AppelClientService.h"
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/AvecPatience.h"
#include "runtime/application/Dialogues.h"
#include "screens/parties/appartenances/FicheParamLiens.h"
#include "screens/parties/appartenances/FicheSaisieLien.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

// Links follow the students: the parts of these promotions that share students are reviewed
// first; the user may cancel.
bool ConfirmerLiensSelonEleves(TBaseXiOV& ABase, const TTableauNumeros& AClasses)
{
    // The call takes the index of the last class and a flag for an empty table: one promotion
    // gives 0 and false, an empty table gives -1 and true. Its return value is dropped, as only a
    // cancellation recorded in bilan stops the caller.
    TypeBilanElevesEnCommun bilan;
    const Possede<IFicheElevesEnCommuns> fiche = CreerFichePartieElevesEnCommun(ABase);
    (void)VerifierElevesEnCommun(ABase, AClasses, int32_t(AClasses.size()) - 1, AClasses.empty(), bilan, fiche.get(),
                                 AvecPatienceDes(DonnerDialoguesApplication()));
    return !bilan.Annule;
}

} // namespace

// FClient is built on the same settings object that FParametres refers to, so those settings must
// outlive this one.
TMondeLiensProgramme::TMondeLiensProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres))
{
}

// Defined here, where the header of IParametresUtilisateurClient is included, so that FClient is
// destroyed with its type known.
TMondeLiensProgramme::~TMondeLiensProgramme() = default;

std::vector<uint32_t> TMondeLiensProgramme::RelationsSelectionnees()
{
    // These are numbers of relations, the rows of the promotions list, and not numbers of
    // resources. The caller gets its own table, which later changes of the selection do not touch.
    return InfosListes()[size_t(TypeGenreListe::GL_Classe)].Selection.CopierVersTableau();
}

bool TMondeLiensProgramme::DroitModificationDiplome()
{
    return DroitUtilisateurModificationDeDiplome(FBase);
}

bool TMondeLiensProgramme::DroitModificationTD()
{
    return DroitUtilisateurModificationDeTD(FBase);
}

const IParametresUtilisateurClient& TMondeLiensProgramme::ParametresClient()
{
    // The reference stays valid as long as this object lives.
    return *FClient;
}

// The title comes first here but second in OzmMessage, so the two texts change places in the call.
// The button pressed is of no use with a lone OK.
void TMondeLiensProgramme::Alerte(const QString& ATitre, const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TMondeLiensProgramme::Information(const QString& ATitre, const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

TStatut TMondeLiensProgramme::AjouterLien(uint32_t S, uint32_t C)
{
    return AppelerService([&] {
        // Required by the service's signature; the caller is told of the outcome by the status
        // alone.
        uint32_t n = 0;
        enveloppes::ServiceDe<IServiceRessource>(FBase)->AjouterLien(S, C, false, n);
    });
}

TStatut TMondeLiensProgramme::SupprimerLien(uint32_t S, uint32_t C)
{
    return AppelerService([&] { enveloppes::ServiceDe<IServiceRessource>(FBase)->SupprimerLien(S, C, false); });
}

uint32_t TMondeLiensProgramme::AjouterLiens(uint32_t S, const std::vector<uint32_t>& ARessources)
{
    // Starts at 0, so a call that fails before the service writes its count answers that no link
    // was made.
    uint32_t faits = 0;
    // Told by the screen: fewer links made than asked is its alert.
    (void)AppelerServiceTableau(ARessources, [&] {
        return enveloppes::ServiceDe<IServiceRessource>(FBase)->AjouterLiensAvecTableau(
            ARessources, S, faits, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
    return faits;
}

TStatut TMondeLiensProgramme::SupprimerLiens(uint32_t S, const std::vector<uint32_t>& ARessources)
{
    // The option asks the service to go on after an error, so a failure status does not mean that
    // no link was removed.
    return AppelerServiceTableau(ARessources, [&] {
        return enveloppes::ServiceDe<IServiceRessource>(FBase)->SupprimerLiensAvecTableau(
            ARessources, S, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

bool TMondeLiensProgramme::LiensSelonEleves(uint32_t APromotion)
{
    TypeRessource r;
    // A promotion the base does not know reads as not following the students.
    return FBase.XiRessource()->TryGet(APromotion, r) && r.LiensSelonEleves;
}

bool TMondeLiensProgramme::LienSelonAutresClasses()
{
    return FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FLienSelonAutresClasses;
}

// Declined by the user: a failure without a message; refused by the service: its reason.
TStatut TMondeLiensProgramme::ModifierLiensSelonEleves(uint32_t APromotion, bool AValeur)
{
    // The check concerns switching on only; switching off goes straight to the service. A
    // cancellation returns before the service is called, so nothing has to be undone.
    if (AValeur && !ConfirmerLiensSelonEleves(FBase, {APromotion}))
        return TStatut::Echec(QString());
    // Failure can come in two ways: the call itself, handled by StatutDeAppel, or the result it
    // returns, turned into a status by StatutDeResultat. Both are given the same message for a
    // failure without a reason.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IResultat> r = enveloppes::ServiceDe<IServiceClasse>(FBase)->ModifierLiensSelonEleves(APromotion, AValeur);
        return StatutDeResultat(r.get(), MsgEchecSansRaison());
    });
}

TStatut TMondeLiensProgramme::ModifierLiensAutresClasses(bool AValeur)
{
    // Fetched before anything is changed: without this service the setting could be neither
    // written nor put back.
    const IPtr<IServiceParametresConfiguration> configuration =
        DonnerServiceOV<IServiceParametresConfiguration>(FBase.ListeProxies());
    if (!configuration)
        return TStatut::Echec(MsgEchecSansRaison());
    // The setting is written first. If it is refused, the method ends with that reason, and there
    // is nothing to put back.
    if (TStatut s = AppelerService([&] { configuration->ModifierLienSelonAutresClasses(AValeur); }); !s)
        return s;
    // With AValeur true and a user who cancels, statut is a failure with no message: the class
    // service is skipped and the setting goes back to false. With AValeur false no question is
    // asked and the class service is called at once.
    TStatut statut = AValeur && !ConfirmerLiensSelonEleves(FBase, {}) ? TStatut::Echec(QString()) : TStatut::Succes();
    if (statut)
        statut = AppelerService([&] { enveloppes::ServiceDe<IServiceClasse>(FBase)->ModifierLiensAutresClasses(AValeur); });
    // The links were not changed: the base's setting goes back. The refusal told is the first
    // one; putting back the value the service has just accepted to change cannot be refused.
    if (!statut)
        (void)AppelerService([&] { configuration->ModifierLienSelonAutresClasses(!AValeur); });
    return statut;
}

void TMondeLiensProgramme::MettreAJourLignesPromotions()
{
    orv::RafraichirAffichageCourant(true, true);
}

void TMondeLiensProgramme::ActualiserListePromotions()
{
    orv::RafraichirAffichageCourant(true, true);
}

void TMondeLiensProgramme::ExecuterSaisieLien(TFicheSaisieLien& AFiche)
{
    AFiche.Executer();
}

void TMondeLiensProgramme::ExecuterParamLiens(TFicheParamLiens& AFiche)
{
    AFiche.Executer();
}

} // namespace orv
