/*
 * Keeps the users file in step with the tables in memory by rewriting it whole. A change reported
 * by a table is written at once, or attached to the outermost transaction and written by its
 * commit. Every write goes through Ecrire, which records a failure in two flags: one keeps the
 * write pending, the other prevents repeated messages. The next change or the closing of the base
 * then tries again.
 */
#include "users/fichier/NetBaseUtilisateursOV.h"

#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetFichier.h"
#include "data/base/OutilsErreurs.h"
#include "data/stockagexi/ObjetTransactionnel.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/JournauxEvenements.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/InterventionsBaseUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichier/DonneesMemoireProfils.h"
#include "users/fichier/Messages.h"
#include "users/fichier/NetTablesUtilisateurs.h"

namespace orv {

namespace {

namespace msgn = utilisateursfichier;

// The same key registers the pending write and finds it again, which is how a transaction gets
// only one.
const QString NomInfosEcriture = QStringLiteral("EcritureFichierUtilisateurs");

} // namespace

// Carried by the outermost transaction that changed the users base: its commit writes the file.
class TInfosEcritureFinTransaction : public TInfosTransactionSupplementaire
{
public:
    explicit TInfosEcritureFinTransaction(TNetBaseUtilisateursOV* ABase)
        : TInfosTransactionSupplementaire(NomInfosEcriture), FBase(ABase)
    {
    }
    void Commit() override { FBase->Ecrire(); }
    // The tables are back as they were, and so is the file: it was not written meanwhile.
    void Rollback() override {}

private:
    // Not owned: the database object must outlive any transaction that carries this information.
    TNetBaseUtilisateursOV* FBase;
};

TNetBaseUtilisateursOV::TNetBaseUtilisateursOV(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                               TypeClasseFormatterFichier AFormatterClass,
                                               const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                                               TMulticastEventsManager* AGestionnaireEvenementsExterne)
    : TNetBaseUtilisateurs(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                           AGestionnaireEvenementsExterne)
{
    // The fourth number is provisional until InitVersion replaces it.
    FVersionEcriture = TypeVersion::FaireVersion(3, 0, 0, 0xFFFFFFFFu);
    FAutoriseVerrouillageLectureSeule = false;
    // The file is written whole after each change: commands would only repeat it.
    SetSauverModifications(false);
}

void TNetBaseUtilisateursOV::InitVersion(const QString& ANomApplication, uint32_t ANoSousRelease)
{
    FVersionEcriture.SetNomApplication(ANomApplication);
    FVersionEcriture.NoSousRelease = ANoSousRelease;
}

TypeVersion TNetBaseUtilisateursOV::GetVersionEcriture()
{
    const TypeVersion& v = FVersionEcritureGardee;
    return v.NoVersion || v.NoSousVersion || v.NoRelease || v.NoSousRelease ? v : FVersionEcriture;
}

void TNetBaseUtilisateursOV::DefinirInterventions(const IPtr<IInterventionsBaseUtilisateurs>& AInterventions)
{
    FInterventions = AInterventions;
}

// Gives null when the attached base is of another type, so callers must test the result.
TBaseXiUtilisateursOV* TNetBaseUtilisateursOV::BaseUtilisateurs() const
{
    return dynamic_cast<TBaseXiUtilisateursOV*>(BaseXi());
}

// Only the profiles table contributes a block, and the partial flag is ignored. Reading must
// mirror this exactly, since both sides work on the same sequence.
void TNetBaseUtilisateursOV::SerialiserDonneesMemoire(IFormatter* AFormatter, bool)
{
    if (TBaseXiUtilisateursOV* b = BaseUtilisateurs())
        SerialiserDonneesMemoireProfils(AFormatter, b->FXiProfilServeur);
}

void TNetBaseUtilisateursOV::DeserialiserDonneesMemoire(IFormatter* AFormatter)
{
    if (TBaseXiUtilisateursOV* b = BaseUtilisateurs())
        DeserialiserDonneesMemoireProfils(AFormatter, b->FXiProfilServeur);
}

void TNetBaseUtilisateursOV::CreerNetDonnees()
{
    TNetBaseUtilisateurs::CreerNetDonnees();
    AjouterNetXiMF(&FabriqueNetXi<TNetXiProfilServeurUTI>, MetaClasseDe<TXiProfilServeur>(), 0, 0, 0, 0,
                   QStringLiteral("ProfilServeur"));
    AjouterNetXiMF(&FabriqueNetXi<TNetXiUtilisateurUTI>, MetaClasseDe<TXiUtilisateur>(), 0, 0, 0, 0,
                   QStringLiteral("Utilisateur"));
    AjouterNetXiMF(&FabriqueNetXi<TNetXiGroupeUtilisateursUTI>, MetaClasseDe<TXiGroupeUtilisateurs>(), 0, 0, 0, 0,
                   QStringLiteral("GroupeUtilisateurs"));
    AjouterNetXiMF(&FabriqueNetXi<TNetXiAffectationUtilisateurUTI>, MetaClasseDe<TXiAffectationUtilisateur>(), 0, 0,
                   0, 0, QStringLiteral("AffectationUtilisateur"));
}

// The interventions run even when the parent step returned an error, and that error is passed on
// unchanged.
IPtr<IErreur> TNetBaseUtilisateursOV::FaireApresChargementBase(IProgression* AProgression)
{
    IPtr<IErreur> erreur = TNetBaseUtilisateurs::FaireApresChargementBase(AProgression);
    if (FInterventions)
        FInterventions->FaireApresChargementBaseUtilisateurs(GetVersionLue());
    return erreur;
}

// An open mode that permits writing is not enough: the first file must also exist and hold an open
// file object.
bool TNetBaseUtilisateursOV::FichierEnEcriture() const
{
    switch (ModeOuvertureFichier()) {
    case TypeModeOuvertureFichier::GOF_Aucun:
    case TypeModeOuvertureFichier::GOF_LectureSeule:
    case TypeModeOuvertureFichier::GOF_LectureSeuleExclusive:
        return false;
    default:
        return GetNbNetFichiers() > 0 && GetNetFichier(0)->GetFichier() != nullptr;
    }
}

void TNetBaseUtilisateursOV::EcrireApresModification()
{
    // Articles arriving during a load would otherwise cause the file being read to be rewritten,
    // and a change signalled during a write would start a second one inside it.
    if (EtatActif(TypeEtatBase::ebEnChargement) || EtatActif(TypeEtatBase::enEnEcriture) || EnSimulation()
        || !FichierEnEcriture())
        return;
    IPtr<ITransactionBase> t = GetTransactionCourante();
    if (!t) {
        Ecrire();
        return;
    }
    // The climb to the root is needed because an inner commit can still be undone by its parent's
    // rollback.
    while (IPtr<ITransactionBase> mere = t->GetTransactionMere())
        t = mere;
    // Ten changes in one transaction add the information once, so the commit writes the file once.
    if (!t->GetInfos(NomInfosEcriture)) {
        std::vector<Possede<TInfosTransactionSupplementaire>> infos;
        infos.push_back(FairePossede<TInfosEcritureFinTransaction>(this));
        t->AddInfos(std::move(infos));
    }
}

// False means that changes are still only in memory, either because the file is not open for
// writing or because the new attempt failed too.
bool TNetBaseUtilisateursOV::EcrireSiEnAttente()
{
    if (FEcritureEnAttente && FichierEnEcriture())
        Ecrire();
    return !FEcritureEnAttente;
}

// A write can fail by a returned error or by an exception; both end as a cause text, so a failure
// of EcrireBase does not propagate to the table or the commit that asked for it.
void TNetBaseUtilisateursOV::Ecrire()
{
    QString cause;
    try {
        IPtr<IErreur> erreur = EcrireBase(nullptr);
        if (!erreur) {
            FEcritureEnAttente = false;
            FEchecSignale = false;
            return;
        }
        cause = erreur->GetStrMessage();
    } catch (...) {
        cause = base::MessageDeException(std::current_exception());
    }
    FEcritureEnAttente = true;
    // Only a successful write clears this flag. If changes 1 to 3 fail, only the first is
    // reported; if 4 succeeds and 5 fails, 5 is reported again.
    if (FEchecSignale)
        return;
    // Once per run of failures: the user learns it, the journal keeps it.
    FEchecSignale = true;
    const QString message = msgn::MsgEcritureFichierUtilisateurs(cause);
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(QStringLiteral("Utilisateurs"), QStringLiteral("Erreur"), message, GetNomBase(), 1);
    (void)DonnerDialoguesApplication().OzmMessage(message, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TNetBaseUtilisateursOV::FermerBase()
{
    // The retry must come before the parent closes the base, while the file is still open. Its
    // result is ignored, so a new failure does not prevent closing.
    if (FEcritureEnAttente && GetEstChargee())
        (void)EcrireSiEnAttente();
    TNetBaseUtilisateurs::FermerBase();
}

Possede<TNetBase> TNetBaseUtilisateursOV::CreateCopie()
{
    // The copy works on the same memory base, and its state marks it as not the owner.
    Possede<TNetBaseUtilisateursOV> c = Creer<TNetBaseUtilisateursOV>(
        RangBase(), BaseXi(), EtatBase(TypeEtatBase::ebCopieNonProprietaire), FormatterClass(), nullptr, nullptr);
    c->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(ListeNetFormatterClass()));
    // The constructor only sets the provisional version, so the copy needs the configured one. The
    // pending-write flags are not carried over: retrying stays with the original.
    c->FVersionEcriture = FVersionEcriture;
    c->FInterventions = FInterventions;
    c->CopierDepuisNetBase(this);
    return c;
}

} // namespace orv
