#include "data/base/NetBaseTrans.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/JournauxEvenements.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/fichiers/DisqueInfos.h"
#include "core/serialisation/NetException.h"
#include "data/base/CommandeModificationParametreBase.h"
#include "data/base/Messages.h"
#include "data/base/ModeCommit.h"
#include "data/base/NetParametresBase.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/PublisherBaseXi.h"
#include "data/reseau/NotifiantReseau.h"
#include "platform/rtl/Format.h"

namespace orv {

namespace {

// The message an exception of the commands file carries.
QString MessageEcritureCommandes(const EExceptionEcritureFichier& AException)
{
    IPtr<IResultat> r = const_cast<EExceptionEcritureFichier&>(AException).GetResultat();
    if (r && !r->GetStrMessage().isEmpty())
        return r->GetStrMessage();
    if (!AException.Message().isEmpty())
        return AException.Message();
    return base::MsgErreurEcritureArticleCS;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TNetBaseTrans

TNetBaseTrans::~TNetBaseTrans()
{
    while (FTransactionCourante) {
        IPtr<ITransactionBase> t = FTransactionCourante;
        try {
            t->Rollback();
        } catch (...) {
            // The rollback reset the current transaction whatever happened.
        }
        if (FTransactionCourante == t)
            FTransactionCourante.reset();
    }
    if (FBaseXi && !EtatActif(TypeEtatBase::ebCopieNonProprietaire))
        TSetupBaseXi::SetBaseTrans(FBaseXi, nullptr);
    FNetFichierCommandes = nullptr;
}

bool TNetBaseTrans::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    return detail::TrouverParmi<TNetBaseTrans, IBaseTrans, IGestionNetModifParametreBase>(this, AIID, AObjet)
           || TNetBase::TrouverInterface(AIID, AObjet);
}

IPtr<ITransactionBase> TNetBaseTrans::CreerTransaction(bool APourSimulation)
{
    IPtr<ITransactionBase> transaction(CreerPartage<TNetTransaction>(this, APourSimulation));
    FTransactionCourante = transaction;
    if (auto* donnee = dynamic_cast<TNetDonneeParametresBase*>(ChercherNetDonnee(base::NomDonneeParametresBase))) {
        std::vector<Possede<TInfosTransactionSupplementaire>> infos;
        infos.push_back(FairePossede<TInfosRollbackParametresBase>(&donnee->Dictionnaire()));
        transaction->AddInfos(std::move(infos));
    }
    return transaction;
}

bool TNetBaseTrans::EnSimulation()
{
    return TNetBase::EnSimulation() || (FTransactionCourante && FTransactionCourante->GetPourSimulation());
}

void TNetBaseTrans::RollbackSiSimulation()
{
    if (EnSimulation() && FTransactionCourante) {
        IPtr<ITransactionBase> t = FTransactionCourante;
        t->Rollback();
    }
}

bool TNetBaseTrans::NetModifierAutorise()
{
    return !EnSimulation() && !CommitSansCommandes() && !EtatActif(TypeEtatBase::enEnEcriture)
           && !EtatActif(TypeEtatBase::ebEnChargement) && GetEstChargee();
}

void TNetBaseTrans::GestionCommande(Possede<TCommandeModification> ACommandeModification, bool AForcerEcriture)
{
    TListeCommandesModif commandes;
    commandes.push_back(std::move(ACommandeModification));
    if (FTransactionCourante)
        FTransactionCourante->AddCommandes(commandes);
    else
        CommitCommandes(std::move(commandes), true, AForcerEcriture);
}

void TNetBaseTrans::EcrireCommandes(const TListeCommandesModif& ACommandes)
{
    std::vector<TCommandeModification*> vue;
    vue.reserve(ACommandes.size());
    for (const auto& c : ACommandes)
        vue.push_back(c.get());
    IPtr<IErreur> e = FNetFichierCommandes->EcrireCommandes(vue);
    if (e)
        base::LeverAvecResultat<EExceptionEcritureFichier>(e.get());
}

void TNetBaseTrans::EchecJournal(const QString& ACause, const QString& ASuite)
{
    SignalerEchecJournal();
    IPtr<IErreur> e = base::NouvelleErreur(Format(base::MsgJournalEnEchec, {GetNomBase()}));
    if (!ACause.isEmpty())
        e->Add(base::NouvelleErreur(ACause).get());
    if (!ASuite.isEmpty())
        e->Add(base::NouvelleErreur(ASuite).get());
    base::LeverAvecResultat<EExceptionEcritureFichier>(e.get());
}

void TNetBaseTrans::CommitCommandes(TListeCommandesModif ACommandes, bool ATentativeReconnexion, bool AForcerEcriture)
{
    // The commands are freed when this ends, unless handed to the notifier.
    if (ACommandes.empty())
        return;
    const bool sauver = GetSauverModifications();
    const bool force = AForcerEcriture && !sauver;
    // Nothing to write; and once the journal failed, the file waits for a whole save.
    if ((!sauver && !force) || GetEcritureCompleteNecessaire() || !FNetFichierCommandes)
        return;
    // A base that was never written has no file to journal in, and a base read in another
    // version must not journal into a file of the former layout (that version could not read
    // it back): its next save writes it whole.
    const TypeVersion lue = GetVersionLue();
    const bool autreVersion = (lue.NoVersion || lue.NoSousVersion || lue.NoRelease) && !lue.Egale(GetVersion(), 3);
    // A base opened read-only keeps its changes in memory: its files are not written.
    const bool lectureSeule = ModeOuvertureFichier() == TypeModeOuvertureFichier::GOF_LectureSeule ||
                              ModeOuvertureFichier() == TypeModeOuvertureFichier::GOF_LectureSeuleExclusive;
    if (autreVersion || lectureSeule || (!FNetFichierCommandes->EstOuvert() && FNetFichierCommandes->GetNomFichier().isEmpty())) {
        MarquerEcritureCompleteNecessaire();
        return;
    }
    bool ajoutees = false;
    try {
        EcrireCommandes(ACommandes);
        ajoutees = true;
        FNetFichierCommandes->Flush();
    } catch (const EExceptionEcritureCommande&) {
        EchecJournal(base::MsgEExceptionEcritureCommande);
    } catch (const EExceptionEcritureFichier& ex) {
        const QString message = MessageEcritureCommandes(ex);
        // Once appended, the records are in the file but may not be on the disk: nothing to
        // write again.
        if (ajoutees)
            EchecJournal(message);
        if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
            journaux->TracerEvenement(base::MsgSourceJournal, base::MsgPrioriteAnomalie, base::MsgErreurEcritureArticleCS,
                                      message, 1);
        if (!ATentativeReconnexion)
            EchecJournal(message);
        // One more try on a file opened again when its handle died (the failed append was cut
        // back, so the batch goes whole).
        try {
            FNetFichierCommandes->VerifierValiditeFichierOuvert(true);
            EcrireCommandes(ACommandes);
            FNetFichierCommandes->Flush();
        } catch (...) {
            // The first failure is the cause the user can act on (a full disk, a lost share);
            // the failed second try only follows it.
            EchecJournal(message, base::MsgTentativeReconnexionEchec);
        }
    } catch (...) {
        EchecJournal(base::MsgExceptionInattendueCommit);
    }
    if (!force && NotifiantReseau())
        NotifiantReseau()->AjouterCommandesModif(std::move(ACommandes));
    // Otherwise, written and nobody to notify: they are done with.
}

void TNetBaseTrans::NetModifierParametreBase(const QString& ANomParametresBase, int32_t AIdentifiantMethode,
                                             const QList<IPtr<ICustomParametre>>& AParametres, bool AForcerEcriture)
{
    if (!NetModifierAutorise() || !(GetSauverModifications() || AForcerEcriture))
        return;
    TCustomNetDonnee* donnee = ChercherNetDonnee(base::NomDonneeParametresBase);
    if (!donnee)
        return;
    GestionCommande(Creer<TCommandeModificationParametreBase>(donnee, nullptr, AParametres, AIdentifiantMethode,
                                                              ANomParametresBase),
                    AForcerEcriture);
}

bool TNetBaseTrans::Ecrire(IFormatter* AFormatter, const void* ABuffer, int32_t ASize)
{
    int32_t ecrits = -1;
    try {
        ecrits = AFormatter->WriteBuffer(ABuffer, ASize);
    } catch (...) {
        ecrits = -1;
    }
    if (ecrits < ASize)
        base::LeverAvecErreur<EExceptionEcritureFichier>(base::MsgErreurDEcriture);
    return true;
}

IPtr<IErreur> TNetBaseTrans::EnregistrerBase(IProgression* AProgression)
{
    if (const TStatut pret = TDisqueInfos::LeDisqueEstPret(GetNomBase(), false); !pret)
        base::LeverAvecErreur<EExceptionEcritureDisqueNonPret>(pret.Message());
    return EcrireBase(AProgression);
}

TPublisherBaseXi* TNetBaseTrans::Publisher() const
{
    return FBaseXi ? FBaseXi->Publisher() : nullptr;
}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi)
{
    const bool copie = EtatActif(TypeEtatBase::ebCopieNonProprietaire);
    if (!copie && FBaseXi && FBaseXi != ABaseXi)
        TSetupBaseXi::SetBaseTrans(FBaseXi, nullptr);
    TNetBase::SetBaseXi(ABaseXi);
    if (!copie && ABaseXi)
        TSetupBaseXi::SetBaseTrans(ABaseXi, IPtr<IBaseTrans>(static_cast<IBaseTrans*>(this)));
}

IPtr<IErreur> TNetBaseTrans::FaireAvantChargementBase()
{
    if (TPublisherBaseXi* p = Publisher())
        p->ViderAbonnes();
    return TNetBase::FaireAvantChargementBase();
}

void TNetBaseTrans::NotifierDestructionNetFichier(TNetFichier* AFichier)
{
    TNetBase::NotifierDestructionNetFichier(AFichier);
    if (AFichier == FNetFichierCommandes)
        FNetFichierCommandes = nullptr;
}

void TNetBaseTrans::TerminerTraitementServeur()
{
    while (FTransactionCourante) {
        IPtr<ITransactionBase> t = FTransactionCourante;
        try {
            t->Rollback();
        } catch (...) {
            // A forgotten transaction is undone as far as it can be; the others follow.
        }
        if (FTransactionCourante == t)
            FTransactionCourante.reset();
    }
    TNetBase::TerminerTraitementServeur();
}

// ---------------------------------------------------------------------------------------------
// TNetTransaction

TNetTransaction::TNetTransaction(TNetBaseTrans* ANetBase, bool APourSimulation)
    : FNetBase(ANetBase), FTransactionMere(ANetBase->GetTransactionCourante())
{
    FPourSimulation = APourSimulation || (FTransactionMere && FTransactionMere->GetPourSimulation());
    if (ANetBase->BaseXi())
        FTransactionBaseXi = TSetupBaseXi::InitTransaction(ANetBase->BaseXi());
    if (FPourSimulation)
        ANetBase->VerrouillerServicesLocaux();
    ANetBase->DefinirTransactionCourante(IPtr<ITransactionBase>(static_cast<ITransactionBase*>(this)));
}

TNetTransaction::~TNetTransaction()
{
    FTransactionBaseXi.Abandonner();
    FCommandesAPropager.clear();
    FInfosTransactionSupplementaire.clear();
    FNetBase = nullptr;
}

void TNetTransaction::Terminer()
{
    FTerminee = true;
    TNetBaseTrans* base = FNetBase;
    if (FPourSimulation)
        base->DeverrouillerServicesLocaux();
    // May release the last reference the base held: nothing of this object is used after.
    base->DefinirTransactionCourante(FTransactionMere);
}

void TNetTransaction::VerifierOubliFinTransaction()
{
    if (FTerminee)
        throw EInvalidOperation(base::MsgTransactionTerminee);
    IPtr<ITransactionBase> courante = FNetBase->GetTransactionCourante();
    if (courante.get() == static_cast<ITransactionBase*>(this))
        return;
    // The children left open are undone innermost first, then this one, and the caller learns
    // that it ended a transaction before its children.
    IPtr<ITransactionBase> garde(static_cast<ITransactionBase*>(this));
    while (courante && courante.get() != static_cast<ITransactionBase*>(this)) {
        try {
            courante->Rollback();
        } catch (...) {
        }
        courante = FNetBase->GetTransactionCourante();
    }
    if (!FTerminee) {
        try {
            FTransactionBaseXi.Rollback();
            for (const auto& infos : FInfosTransactionSupplementaire)
                infos->Rollback();
        } catch (...) {
        }
        FCommandesAPropager.clear();
        if (FNetBase->GetTransactionCourante().get() == static_cast<ITransactionBase*>(this))
            Terminer();
        else
            FTerminee = true;
    }
    // Ended by a failure: the base is let go (see Rollback).
    FNetBase = nullptr;
    throw Exception(base::MsgGestionOubliFinTransaction);
}

void TNetTransaction::Commit()
{
    VerifierOubliFinTransaction();
    IPtr<ITransactionBase> garde(static_cast<ITransactionBase*>(this));
    try {
        FTransactionBaseXi.Commit();
        for (const auto& infos : FInfosTransactionSupplementaire)
            infos->Commit();
        if (!FCommandesAPropager.empty()) {
            TListeCommandesModif commandes = std::exchange(FCommandesAPropager, {});
            if (FTransactionMere)
                FTransactionMere->AddCommandes(commandes);
            else
                FNetBase->CommitCommandes(std::move(commandes), true, false);
        }
    } catch (...) {
        Terminer();
        // Ended by a failure: the base is let go (see Rollback).
        FNetBase = nullptr;
        throw;
    }
    Terminer();
}

void TNetTransaction::Rollback()
{
    // A transaction whose own end raised is over, and the caller knows why: the rollback of its
    // catch (`try { ...; t->Commit(); } catch (...) { t->Rollback(); throw; }`) does nothing, so
    // that the failure it passes on is the end's, not a second one about an ended transaction.
    if (FTerminee && !FNetBase)
        return;
    VerifierOubliFinTransaction();
    IPtr<ITransactionBase> garde(static_cast<ITransactionBase*>(this));
    std::exception_ptr premiere;
    try {
        FTransactionBaseXi.Rollback();
    } catch (...) {
        premiere = std::current_exception();
    }
    for (const auto& infos : FInfosTransactionSupplementaire) {
        try {
            infos->Rollback();
        } catch (...) {
            if (!premiere)
                premiere = std::current_exception();
        }
    }
    FCommandesAPropager.clear();
    // Whatever happened above, the transaction is over and its parent is current again.
    Terminer();
    if (premiere) {
        // Ended by a failure: the base is let go (see above).
        FNetBase = nullptr;
        std::rethrow_exception(premiere);
    }
}

IPtr<ITransactionBase> TNetTransaction::CreerSousTransaction()
{
    if (!FNetBase)
        throw EInvalidOperation(base::MsgTransactionTerminee);
    return FNetBase->CreerTransaction(false);
}

void TNetTransaction::AddInfos(std::vector<Possede<TInfosTransactionSupplementaire>> AInfos)
{
    for (auto& i : AInfos)
        FInfosTransactionSupplementaire.push_back(std::move(i));
}

TInfosTransactionSupplementaire* TNetTransaction::GetInfos(const QString& ANom)
{
    for (const auto& i : FInfosTransactionSupplementaire)
        if (i->Nom() == ANom)
            return i.get();
    return nullptr;
}

void TNetTransaction::AddCommandes(TListeCommandesModif& ACommandes)
{
    for (auto& c : ACommandes)
        FCommandesAPropager.push_back(std::move(c));
    ACommandes.clear();
}

} // namespace orv
