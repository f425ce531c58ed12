/*
 * Answers the absence list's questions by reading the base and the user's settings at each call,
 * and hands its changes to the base's absence service. Those service calls run inside
 * StatutDeAppel, and the array forms ask the service to continue after an error, so part of a
 * batch may succeed. For a deletion, the outcome is then rebuilt by comparing the service's
 * account with what the table still holds. The column methods work on one catalogue under one list
 * type, while the sort column lives in the user's settings. Messages and mail merges are passed on
 * with the base and the dialogs held here.
 */
#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"

#include "app/mondes/absences/CatalogueAbsences.h"
#include "app/mondes/colonnes/CatalogueSurListeProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "business/familles/Familles.h"
#include "business/relations/AccesUtilisateur.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "core/trace/PublisherStd.h"
#include "data/acces/ServicesAbsences.h"
#include "data/basexi/ListeNetBases.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/matieres/Famille.h"
#include "mail/publipostage/absences/ModelesAbsences.h"
#include "mail/publipostage/absences/PublipostageAbsences.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <map>
#include <utility>

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;

} // namespace

// The table decides which absences are reported, and the account only supplies the wording. With
// absences 1, 2 and 3, a single failure "A" on 1, and 1 and 2 still present, 1 takes its own "A",
// 2 takes the account's general message and 3 is left out. The answer follows the order of
// AAbsences, and a number given twice is reported twice.
std::vector<TypeRefusAbsence> RefusDeSuppression(IResultat* AResultat, const std::vector<uint32_t>& AAbsences,
                                                 const std::function<bool(uint32_t)>& AExiste,
                                                 const QString& AParDefaut)
{
    // The account keeps each failed article's result as a child, in the order of its failures.
    std::map<uint32_t, QString> raisons;
    if (AResultat) {
        if (const IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(AResultat)) {
            // Only error results are collected, so that message i belongs to failure i. A
            // successful child kept here would shift the later reasons onto the wrong absences.
            std::vector<QString> messages;
            for (const IPtr<IResultat>& f : AResultat->Fils())
                if (f && f->GetEstUneErreur())
                    messages.push_back(f->GetStrMessage());
            const std::vector<uint32_t> echecs = tableau->Echecs();
            // The two lists may differ in length. With three failures and two messages, the third
            // failure gets no entry and falls back to the general reason below.
            for (size_t i = 0; i < echecs.size() && i < messages.size(); ++i)
                raisons[echecs[i]] = messages[i];
        }
    }
    // Worked out even when AResultat is null, since absences may remain without any account to
    // explain them.
    const TStatut general = StatutDeResultat(AResultat, AParDefaut);
    std::vector<TypeRefusAbsence> r;
    for (uint32_t a : AAbsences) {
        // An absence that has gone is not a refusal, even if the account lists it as failed.
        if (!AExiste(a))
            continue;
        const auto it = raisons.find(a);
        // An empty reason counts as no reason: the article's own text comes first, then the
        // general message, then AParDefaut. A refusal is therefore never blank as long as
        // AParDefaut has text.
        QString raison = it != raisons.end() && !it->second.isEmpty() ? it->second : general.Message();
        r.push_back({a, raison.isEmpty() ? AParDefaut : raison});
    }
    return r;
}

// FSuiviPeriode is built from FBase by its initialiser in the class, so FBase must stay declared
// before it.
TMondeListeAbsenceEleveProgramme::TMondeListeAbsenceEleveProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                                   IMondeListesEtudiants& ALignes,
                                                                   std::function<void()> AMasquerFicheCours,
                                                                   TDialoguesMessagesProgramme ADialogues)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FLignes(ALignes),
      FMasquerFicheCours(std::move(AMasquerFicheCours)), FDialogues(std::move(ADialogues))
{
}

TMondeListeAbsenceEleveProgramme::~TMondeListeAbsenceEleveProgramme()
{
}

bool TMondeListeAbsenceEleveProgramme::Consultation()
{
    return AccesUtilisateurCourant() == TypeAcces::Consultation;
}

bool TMondeListeAbsenceEleveProgramme::Droit(TypeDroitAbsences ADroit)
{
    switch (ADroit) {
    case TypeDroitAbsences::ImpressionsOuMails:
        return DroitUtilisateurImpressionsOuMails(FBase);
    case TypeDroitAbsences::EmissionSMS:
        return DroitUtilisateurActivationEmissionSMS(FBase);
    case TypeDroitAbsences::ModelesMessages:
        return DroitUtilisateurActivationLettresEtSMSTypes(FBase);
    }
    // A right that the switch does not name is refused.
    return false;
}

bool TMondeListeAbsenceEleveProgramme::EnvoiSMSDisponible()
{
    // Without the SMS dialogs' answer, the right alone: the sending then says it is not there.
    const std::optional<bool> disponible = FDialogues.EnvoiSMSDisponible();
    // When the dialogs do answer, their answer wins, so a false from them holds even for a user
    // who has the right.
    return disponible ? *disponible : Droit(TypeDroitAbsences::EmissionSMS);
}

TypeDomaine TMondeListeAbsenceEleveProgramme::DomaineAffichage()
{
    return FParametres.DomaineAffichage();
}

const TParametresTemps& TMondeListeAbsenceEleveProgramme::Grille()
{
    return *FBase.ParametresTemps();
}

TParametresSemaineEtPlace* TMondeListeAbsenceEleveProgramme::ContextePositions()
{
    // Null when the base has no week and place factory, so callers must test the pointer.
    return FBase.FactoryTypeSemaineEtPlace() ? FBase.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace().Parametres
                                             : nullptr;
}

void TMondeListeAbsenceEleveProgramme::DefinirSurChangementPeriode(std::function<void()> AGestionnaire)
{
    FSuiviPeriode.Definir(std::move(AGestionnaire));
}

void TMondeListeAbsenceEleveProgramme::MasquerFicheCours()
{
    // The handler may be empty, and calling an empty std::function throws.
    if (FMasquerFicheCours)
        FMasquerFicheCours();
}

std::vector<std::pair<uint32_t, QString>> TMondeListeAbsenceEleveProgramme::FamillesEleves()
{
    return IdentsEtNomsFamillesDuGenre(FBase, TypeGenreFamilles::GF_Eleves);
}

TypeColonneAbsenceEleve TMondeListeAbsenceEleveProgramme::ColonneTri()
{
    const uint8_t valeur = FParametres.TriAffichage.ChampsListeAbsenceEleve;
    // Columns are numbered from 1, so a stored 0, or a value at or past Nombre, reads as the
    // student column instead of being cast to something that names no column. The stored byte
    // itself is left as it is.
    return valeur > 0 && valeur < TColonnesAbsenceEleve::Nombre ? CA(valeur) : CA::ColAbsenceEleveEtudiant;
}

void TMondeListeAbsenceEleveProgramme::DefinirColonneTri(TypeColonneAbsenceEleve AColonne)
{
    // Choosing the same column again must not mark the settings as modified. The test uses the
    // stored byte and not ColonneTri(), so an out of range value is replaced even when the user
    // picks the column the fallback was already showing.
    if (FParametres.TriAffichage.ChampsListeAbsenceEleve == uint8_t(AColonne))
        return;
    FParametres.TriAffichage.ChampsListeAbsenceEleve = uint8_t(AColonne);
    FParametres.SetSontModifies(true);
}

bool TMondeListeAbsenceEleveProgramme::AvecCoursPresenceObligatoire()
{
    // Without the course queries the answer is false.
    return FBase.RequetesCours() && FBase.RequetesCours()->AuMoinsUnCoursAvecAppelOblig();
}

int32_t TMondeListeAbsenceEleveProgramme::ClasseResolution()
{
    return int32_t(ClasseEcranColonnes());
}

TEnsembleColonnesLignes TMondeListeAbsenceEleveProgramme::ColonnesVisibles()
{
    TEnsembleColonnesLignes visibles;
    const TCatalogueColonnes* catalogue = CatalogueColonnesAbsences(FBase);
    // Starts at 1 because 0 is no column. Without a catalogue every column counts as visible, so
    // the list still has something to show.
    for (int32_t c = 1; c < TColonnesAbsenceEleve::Nombre; ++c)
        if (!catalogue
            || catalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageAbsenceEleve,
                                                      TColonneAbsenceEleveHelper::NomColonne(CA(c))))
            visibles.Inclure(c);
    return visibles;
}

// The sort name comes through ColonneTri(), so an out of range setting is already replaced by the
// student column before it reaches the catalogue.
void TMondeListeAbsenceEleveProgramme::AppliquerColonnes(TSXSkinListe& AListe)
{
    (void)AppliquerCatalogueSurListe(CatalogueColonnesAbsences(FBase), AListe, TypeEnumereListe::ListeAffichageAbsenceEleve,
                                     TColonneAbsenceEleveHelper::NomColonne(ColonneTri()),
                                     TColonneAbsenceEleveHelper::NomColonne(CA::ColAbsenceEleveEtudiant));
}

// The catalogue and list type must stay those of ColonnesVisibles and AppliquerColonnes, so that
// saving and reading address the same list.
void TMondeListeAbsenceEleveProgramme::EnregistrerColonnes(TSXSkinListe& AListe)
{
    ReporterListeAuCatalogue(CatalogueColonnesAbsences(FBase), AListe, TypeEnumereListe::ListeAffichageAbsenceEleve);
}

void TMondeListeAbsenceEleveProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    OuvrirPersonnalisationDesListesSurListe(Base(), AListe, TypeEnumereListe::ListeAffichageAbsenceEleve);
}

TStatut TMondeListeAbsenceEleveProgramme::ModifierReglement(uint32_t AAbsence, bool AReglee)
{
    // Nothing the service returns is read here, so success means only that the call came back
    // without throwing.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        DonnerServiceAbsenceEleve(FBase.ListeProxies())->ModifierReglement(AAbsence, AReglee);
        return TStatut::Succes();
    });
}

TStatut TMondeListeAbsenceEleveProgramme::ModifierReglementTableau(const std::vector<uint32_t>& AAbsences, bool AReglee)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        // One refused absence does not stop the others, so a call that returns normally may still
        // hold failures. The status is therefore taken from the account and not from the call
        // having ended.
        const IPtr<IResultat> r = DonnerServiceAbsenceEleve(FBase.ListeProxies())
                                      ->ModifierReglementTableau(AAbsences, AReglee,
                                                                 TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgEchecSansRaison());
    });
}

std::vector<TypeRefusAbsence> TMondeListeAbsenceEleveProgramme::SupprimerAbsences(const std::vector<uint32_t>& AAbsences)
{
    // Declared outside the lambda so that the account survives the call. It stays null if the
    // service throws, which RefusDeSuppression accepts.
    IPtr<IResultat> resultat;
    TStatut appel = StatutDeAppel(MsgEchecSansRaison(), [&] {
        resultat = DonnerServiceAbsenceEleve(FBase.ListeProxies())
                       ->SupprimerTableau(AAbsences, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return TStatut::Succes();
    });
    TXiAbsenceEleve* table = FBase.XiAbsenceEleve();
    // Existence is asked after the call, so it reflects what was really deleted. If the call
    // throws before deleting 4 and 5, both are reported with the message of that failure; if it
    // returned, the generic text is the last resort.
    return RefusDeSuppression(resultat.get(), AAbsences, [table](uint32_t a) { return table->Existe(a); },
                              appel ? MsgEchecSansRaison() : appel.Message());
}

bool TMondeListeAbsenceEleveProgramme::VerifierImprimante()
{
    return FDialogues.ImprimanteDisponible();
}

bool TMondeListeAbsenceEleveProgramme::ChoisirModeles(const std::vector<uint32_t>& AAbsences, TypeMediaMessage AMedia)
{
    return AffecterModelesAbsences(FBase, FDialogues, AAbsences, AMedia);
}

bool TMondeListeAbsenceEleveProgramme::EnvoyerMessages(const std::vector<uint32_t>& AAbsences, TypeMediaMessage AMedia)
{
    return PubliposterAbsences(FBase, FDialogues, AAbsences, AMedia);
}

// Both sets of templates are gathered before the call and for the same medium, so an empty
// selection still has its entry beside the full one. The outcome is dropped because this method
// has no way to return it.
void TMondeListeAbsenceEleveProgramme::Publiposter(TypeMediaMessage AMedia, const std::vector<uint32_t>& ASelection,
                                                   const std::vector<uint32_t>& ATous)
{
    // The dialog offers the selected absences and all those shown.
    (void)PubliposterDictionnaireAbsences(FBase, FDialogues, AMedia,
                                          {{TypeFiltrageAffichage::FA_Selection, ModelesMessagesAbsences(FBase, ASelection, AMedia)},
                                           {TypeFiltrageAffichage::FA_Tous, ModelesMessagesAbsences(FBase, ATous, AMedia)}});
}

} // namespace orv
