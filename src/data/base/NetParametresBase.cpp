#include "data/base/NetParametresBase.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/CommandeModificationParametreBase.h"
#include "data/base/Messages.h"
#include "data/base/NetBaseTrans.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/PublisherBaseXi.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"

namespace orv {

// ---------------------------------------------------------------------------------------------
// TNetParametresBase

TNetParametresBase::TNetParametresBase(TNetBase* ANetBase, TParametresBase* AParametresBase, const QString& ANom)
    : FNom(ANom), FNetBase(ANetBase), FParametresBase(AParametresBase)
{
    if (FParametresBase && !EstCopieNonProprietaire())
        FParametresBase->SetPersistanceParametresBase(this);
}

TNetParametresBase::~TNetParametresBase()
{
    if (FParametresBase && !EstCopieNonProprietaire() && FParametresBase->PersistanceParametresBase() == this)
        FParametresBase->SetPersistanceParametresBase(nullptr);
}

bool TNetParametresBase::EstCopieNonProprietaire() const
{
    return FNetBase && FNetBase->EtatActif(TypeEtatBase::ebCopieNonProprietaire);
}

void TNetParametresBase::Ecrire(IFormatter* AFormatter)
{
    AFormatter->WriteString(FNom);
}

void TNetParametresBase::Lire(IFormatter* AFormatter)
{
    QString nom;
    bool lu = false;
    try {
        lu = AFormatter->ReadString(nom) >= 0;
    } catch (...) {
        lu = false;
    }
    if (!lu || nom.compare(FNom, Qt::CaseInsensitive) != 0)
        base::LeverAvecErreur<EExceptionLectureFichier>(base::MsgNomParametresIncorrect);
}

void TNetParametresBase::EcrireCanary(IFormatter* AFormatter)
{
    AFormatter->WriteCardinal(CanaryParametresBase);
}

void TNetParametresBase::LireCanary(IFormatter* AFormatter)
{
    uint32_t valeur = 0;
    bool lu = false;
    try {
        lu = AFormatter->ReadCardinal(valeur) >= 0;
    } catch (...) {
        lu = false;
    }
    if (!lu || valeur != CanaryParametresBase)
        base::LeverAvecErreur<EExceptionLectureFichier>(base::MsgCanaryParametres);
}

void TNetParametresBase::CheckInitTransaction()
{
    auto* base = dynamic_cast<TNetBaseTrans*>(FNetBase);
    if (!base || !base->EnTransaction())
        return;
    // Every open level keeps the block as it was before that level first changed it.
    for (IPtr<ITransactionBase> t = base->GetTransactionCourante(); t; t = t->GetTransactionMere())
        if (auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(t->GetInfos(base::NomInfosTransParametresBase)))
            infos->AddBackupSiNecessaire(this);
}

void TNetParametresBase::NetModifier(int32_t AIdentifiantMethode, const QList<IPtr<ICustomParametre>>& AParametres,
                                     bool AForcerEcriture)
{
    if (auto* base = dynamic_cast<TNetBaseTrans*>(FNetBase))
        base->NetModifierParametreBase(FNom, AIdentifiantMethode, AParametres, AForcerEcriture);
}

bool TNetParametresBase::GestionLocale()
{
    if (!FNetBase)
        return true;
    if (FNetBase->GetSauverModifications())
        return false;
    // The change is not journalled: the whole base is to be saved.
    if (FNetBase->GetEstChargee())
        FNetBase->SessionDeTravail()->DeclencherSessionModifiee();
    return true;
}

int32_t TNetParametresBase::GetRangBase()
{
    return FNetBase ? int32_t(FNetBase->RangBase()) : -1;
}

QString TNetParametresBase::GetNomFichier()
{
    return FNetBase ? FNetBase->GetNomBase() : QString();
}

bool TNetParametresBase::NetBaseEstChargee()
{
    return FNetBase && FNetBase->GetEstChargee();
}

TPublisherParametresBase* TNetParametresBase::GetPublisher() const
{
    return FNetBase && FNetBase->BaseXi() ? FNetBase->BaseXi()->Publisher() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Dictionary and data item

TNetParametresBase* TDictionnaireNetParametresBase::AjouterNetParametresBase(Possede<TNetParametresBase> ABloc)
{
    const QString nom = ABloc->Nom();
    if (FBlocs.count(nom) != 0)
        throw EListError(QStringLiteral("Doublons non autorisés"));
    TNetParametresBase* bloc = ABloc.get();
    FBlocs.emplace(nom, std::move(ABloc));
    return bloc;
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const QString& ANom) const
{
    const auto it = FBlocs.find(ANom);
    return it == FBlocs.end() ? nullptr : it->second.get();
}

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase)
    : TCustomNetDonnee(ANetBase, base::NomDonneeParametresBase),
      FDictionnaireNetParametresBase(FairePossede<TDictionnaireNetParametresBase>())
{
}

TNetDonneeParametresBase::~TNetDonneeParametresBase()
{
    FDictionnaireNetParametresBase.reset();
}

TNetParametresBase* TNetDonneeParametresBase::AjouterNetParametresBase(Possede<TNetParametresBase> ABloc)
{
    if (!ABloc)
        return nullptr;
    return FDictionnaireNetParametresBase->AjouterNetParametresBase(std::move(ABloc));
}

IPtr<IErreur> TNetDonneeParametresBase::TraiterCommandeModification(TCommandeModification* ACommande)
{
    IPtr<IErreur> erreur;
    auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
    if (!commande)
        return erreur;
    TNetParametresBase* bloc = FDictionnaireNetParametresBase->GetParametre(commande->NomParametresBase());
    // Not dropped in silence: a command this base cannot apply (a block or a setter it does not
    // have) is reported by the reading, shown and journalled with its warnings.
    if (!bloc || !bloc->ParametresBase())
        erreur = base::NouvelleErreur(Format(base::MsgCommandeBlocInconnu,
                                              {commande->NomParametresBase(), commande->IdentifiantMethode()}));
    else if (!bloc->ParametresBase()->TraiterCommandeModification(commande->IdentifiantMethode(), commande->Parametres()))
        erreur = base::NouvelleErreur(Format(base::MsgCommandeMethodeInconnue,
                                              {commande->NomParametresBase(), commande->IdentifiantMethode()}));
    return erreur;
}

TNetDonneeParametresBaseOV::TNetDonneeParametresBaseOV(TNetBase* ANetBase) : TNetDonneeParametresBase(ANetBase)
{
    SetVersionCreation(7, 0, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Rollback backups

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres)
    : TInfosTransactionSupplementaire(base::NomInfosTransParametresBase), FDictParametres(ADictParametres)
{
}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ABloc)
{
    if (!ABloc || ABackup(ABloc->Nom()))
        return;
    Possede<TBinaryFormatter> sauvegarde = Creer<TBinaryFormatter>(TEncodage::UTF8(), true);
    try {
        ABloc->Ecrire(sauvegarde.get());
    } catch (...) {
        IPtr<IErreur> e = base::NouvelleErreur(Format(base::MsgSauvegardeParametresImpossible, {ABloc->Nom()}));
        e->Add(base::NouvelleErreur(base::MessageDeException(std::current_exception())).get());
        base::LeverAvecResultat<EExceptionSerializationNetDonnee>(e.get());
    }
    FAssociationNomParametreStreamBackup.emplace(ABloc->Nom(), std::move(sauvegarde));
}

void TInfosRollbackParametresBase::Rollback()
{
    std::exception_ptr premiere;
    for (auto& [nom, sauvegarde] : FAssociationNomParametreStreamBackup) {
        TNetParametresBase* bloc = FDictParametres ? FDictParametres->GetParametre(nom) : nullptr;
        if (!bloc)
            continue;
        try {
            sauvegarde->GetStream()->SetPosition(0);
            bloc->Lire(sauvegarde.get());
        } catch (...) {
            if (!premiere)
                premiere = std::current_exception();
        }
    }
    if (premiere)
        std::rethrow_exception(premiere);
}

// The meta-classes of the classes of NetParametresBase.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetDonneeParametresBase, TCustomNetDonnee)
ORV_META_CLASSE_DEFINIE(TNetDonneeParametresBaseOV, TNetDonneeParametresBase)

} // namespace orv
