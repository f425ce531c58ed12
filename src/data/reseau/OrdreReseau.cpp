/*
 * Implements the life of an order: choosing its party, executing it through a behaviour, and
 * writing or reading its request and reply parts. Executer settles the behaviour, then either
 * processes the order in place through TraiterLocalement or hands it to the behaviour together
 * with the party. Results travel in the typed parameters, parameter 0 holding that of Traiter.
 * Composite commands build on the same steps: they own their sub-commands, run each one locally
 * and append them to their request part.
 */
#include "data/reseau/OrdreReseau.h"

#include "core/serialisation/Stream.h"
#include "data/reseau/Interlocuteur.h"
#include "data/reseau/TransactionBaseReseau.h"
#include "platform/rtl/Possede.h"

#include <utility>

namespace orv {

namespace {

// Raised by the typed getters when a parameter holds an object without the requested interface; an
// empty parameter does not lead here.
[[noreturn]] void LeverTranstypageInterface()
{
    throw EInvalidCast(QStringLiteral("Transtypage d'interface invalide"));
}

// Restores the flag of an order whatever the execution does.
class TRestaurationReponseAttendue
{
public:
    // The old value is saved by the initialiser list before the body overwrites the flag. The
    // destructor puts it back on a normal return as well as on an exception. The flag is held by
    // reference, so the order must outlive this object.
    TRestaurationReponseAttendue(bool& AFlag, bool ANouvelleValeur) : FFlag(AFlag), FSauvegarde(AFlag)
    {
        FFlag = ANouvelleValeur;
    }
    ~TRestaurationReponseAttendue() { FFlag = FSauvegarde; }
    TRestaurationReponseAttendue(const TRestaurationReponseAttendue&) = delete;
    TRestaurationReponseAttendue& operator=(const TRestaurationReponseAttendue&) = delete;

private:
    bool& FFlag;
    bool FSauvegarde;
};

} // namespace

// --- TOrdreReseau -----------------------------------------------------------------------------

TOrdreReseau::TOrdreReseau(TConstructeurVirtuel) {}

TOrdreReseau::TOrdreReseau() : TOrdreReseau(static_cast<TInterlocuteur*>(nullptr)) {}

// The party is kept as a plain pointer and is not freed with the order.
TOrdreReseau::TOrdreReseau(TInterlocuteur* AInterlocuteur)
    : FInterlocuteur(AInterlocuteur ? AInterlocuteur : TGestionnaireInterlocuteurs::InterlocuteurParDefaut()),
      FAvecReponse(true)
{
}

QList<TInfoProprietePubliee> TOrdreReseau::ProprietesPubliees() const
{
    // The last field is the parameter's index; subclasses take this list first and append their
    // own entries from 1 on.
    return {{QStringLiteral("ResultatTraiter"), QStringLiteral("IResultat"), TTypeKind::tkInterface, 0}};
}

// Gives null when there is no parameter at that index. The cast passes through ICustomParametre to
// settle which base the IInterface comes from.
IInterface* TOrdreReseau::InterfaceParametre(int32_t AIndice) const
{
    TCustomParametre* p = Parametre(AIndice);
    return p ? static_cast<IInterface*>(static_cast<ICustomParametre*>(p)) : nullptr;
}

// Neither indices nor a count are written, so the reader must have the same parameters and the
// same EstParametreRequete answers. Without a format, the complete form is used.
void TOrdreReseau::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    const TypeClasseFormatSerialisation mode = AFormat ? AFormat : TFSComplet::Classe();
    // Executer changes this flag only for the duration of a call, so an order written during
    // execution carries the value valid for that call.
    AFormatter->WriteBool(FReponseAttendue);
    for (int32_t i = 0; i < NombreParametres(); ++i)
        if (EstParametreRequete(i))
            mode->SerialiserInterface(InterfaceParametre(i), AFormatter);
}

// Mirrors SerialiserRequete step by step: the flag first, then the request parameters by ascending
// index. A change to one must be made in the other.
void TOrdreReseau::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    const TypeClasseFormatSerialisation mode = AFormat ? AFormat : TFSComplet::Classe();
    AFormatter->ReadBool(FReponseAttendue);
    for (int32_t i = 0; i < NombreParametres(); ++i)
        if (EstParametreRequete(i))
            mode->DeserialiserInterface(InterfaceParametre(i), AFormatter);
}

// Unlike the request part, the reply starts directly with its parameters, without a flag. For
// TOrdreIdentifiantConnexion these are parameters 0 and 1, in that order.
void TOrdreReseau::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    const TypeClasseFormatSerialisation mode = AFormat ? AFormat : TFSComplet::Classe();
    for (int32_t i = 0; i < NombreParametres(); ++i)
        if (EstParametreReponse(i))
            mode->SerialiserInterface(InterfaceParametre(i), AFormatter);
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    const TypeClasseFormatSerialisation mode = AFormat ? AFormat : TFSComplet::Classe();
    for (int32_t i = 0; i < NombreParametres(); ++i)
        if (EstParametreReponse(i))
            mode->DeserialiserInterface(InterfaceParametre(i), AFormatter);
}

void TOrdreReseau::Executer(TypeClasseComportementCS AComportement, int32_t AAutorisationsSpeciales,
                            IPtr<IResultat>& AResultat)
{
    // Cleared first, so the caller gets an empty result, not a stale one, when no behaviour is
    // found.
    AResultat = nullptr;
    TypeClasseComportementCS comportement = AComportement;
    if (!comportement && FInterlocuteur)
        comportement = FInterlocuteur->Comportement();
    if (!comportement)
        return;
    // A command has FAvecReponse false, yet executed synchronously it gets FReponseAttendue true
    // for this call and its former value afterwards. The guard stands before the local branch, so
    // local processing sees the adjusted flag too.
    TRestaurationReponseAttendue restauration(
        FReponseAttendue, FAvecReponse || dynamic_cast<const TComportementSynchrone*>(comportement) != nullptr);
    if (dynamic_cast<const TComportementLocal*>(comportement)) {
        TraiterLocalement(AResultat);
        return;
    }
    comportement->Traiter(this, FInterlocuteur, AResultat, AAutorisationsSpeciales);
}

void TOrdreReseau::TraiterLocalement(IPtr<IResultat>& AResultat)
{
    AResultat = nullptr;
    AvantTraitement();
    Traiter(AResultat);
    // Stored before ApresTraitement, so that an override can already read ResultatTraiter; an
    // empty result replaces whatever an earlier execution left there.
    SetValeurParametreResultat(0, AResultat.get());
    ApresTraitement();
}

// An empty return means that the parameter holds nothing; a value of the wrong kind raises
// instead, so the two cases can't be confused.
IPtr<IResultat> TOrdreReseau::GetValeurParametreResultat(int32_t AIndice) const
{
    IPtr<IInterface> v = GetValeurParametreInterface(AIndice);
    if (!v)
        return {};
    IPtr<IResultat> r = Supports<IResultat>(v);
    if (!r)
        LeverTranstypageInterface();
    return r;
}

void TOrdreReseau::SetValeurParametreResultat(int32_t AIndice, IResultat* AValeur)
{
    SetValeurParametreInterface(AIndice, IPtr<IInterface>(AValeur));
}

IPtr<IErreur> TOrdreReseau::GetValeurParametreErreur(int32_t AIndice) const
{
    IPtr<IInterface> v = GetValeurParametreInterface(AIndice);
    if (!v)
        return {};
    IPtr<IErreur> e = Supports<IErreur>(v);
    if (!e)
        LeverTranstypageInterface();
    return e;
}

void TOrdreReseau::SetValeurParametreErreur(int32_t AIndice, IErreur* AValeur)
{
    SetValeurParametreInterface(AIndice, IPtr<IInterface>(AValeur));
}

EExceptionSerialisable* TOrdreReseau::GetValeurParametreExceptionSerialisable(int32_t AIndice) const
{
    TObject* o = GetValeurParametreObject(AIndice);
    if (!o)
        return nullptr;
    auto* e = dynamic_cast<EExceptionSerialisable*>(o);
    if (!e)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    return e;
}

void TOrdreReseau::SetValeurParametreExceptionSerialisable(int32_t AIndice, EExceptionSerialisable* AValeur)
{
    SetValeurParametreObject(AIndice, AValeur);
    // The parameter will free the exception, so the caller must pass one created dynamically and
    // must not delete it.
    Parametre(AIndice)->SetLibererValeur(true);
}

// --- commands, notifications, requests -----------------------------------------------------------

TCommandeReseau::TCommandeReseau() : TCommandeReseau(static_cast<TInterlocuteur*>(nullptr)) {}

TCommandeReseau::TCommandeReseau(TInterlocuteur* AInterlocuteur) : TOrdreReseau(AInterlocuteur)
{
    // The base constructor has just set this to true, so it has to be changed here in the body.
    FAvecReponse = false;
}

TNotificationReseau::TNotificationReseau()
{
    // Whatever its creator gives: the notification party, none in this edition.
    FInterlocuteur = TGestionnaireInterlocuteurs::InterlocuteurNotifications();
}

void TRequeteReseau::Executer(TypeClasseComportementCS AComportement, int32_t AAutorisationsSpeciales,
                              IPtr<IResultat>& AResultat)
{
    // Simulation is looked at only when the caller names no behaviour; an explicit one is passed
    // on unchanged. The test must come before the base call, which would replace a null behaviour
    // with the party's own.
    if (!AComportement) {
        IPtr<IInterface> source;
        SourceSimulation(source);
        if (IPtr<IBaseTrans> base = Supports<IBaseTrans>(source); base && base->EnSimulation())
            AComportement = TComportementLocal::Classe();
    }
    TOrdreReseau::Executer(AComportement, AAutorisationsSpeciales, AResultat);
}

// --- connection identifier -------------------------------------------------------------------

QList<TInfoProprietePubliee> TOrdreIdentifiantConnexion::ProprietesPubliees() const
{
    QList<TInfoProprietePubliee> p = TCommandeReseau::ProprietesPubliees();
    p.append({QStringLiteral("IdentifiantConnexion"), QStringLiteral("Cardinal"), TTypeKind::tkInteger, 1});
    return p;
}

void TOrdreIdentifiantConnexion::Traiter(IPtr<IResultat>& AResultat)
{
    AResultat = nullptr;
    // Copies the order's own identifier, 0 unless SetIdentConnexion was called, into the parameter
    // that EstParametreReponse includes in the reply.
    SetValeurParametreCardinal(1, FIdentConnexion);
}

// The synchronous behaviour is required because the answer is read from parameter 1 as soon as
// Executer returns. A null party means the default one.
uint32_t DonnerIdentifiantConnexion(TInterlocuteur* AInterlocuteur)
{
    Possede<TOrdreIdentifiantConnexion> ordre(Creer<TOrdreIdentifiantConnexion>(AInterlocuteur));
    IPtr<IResultat> resultat;
    ordre->Executer(TComportementSynchrone::Classe(), 0, resultat);
    return ordre->IdentifiantConnexion();
}

// --- composites --------------------------------------------------------------------------------

TCommandeReseauComposee::TCommandeReseauComposee(bool AAvecReponse, TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur)
{
    // TCommandeReseau's constructor always sets false, so the caller's choice is applied after it.
    FAvecReponse = AAvecReponse;
}

TCommandeReseauComposee::~TCommandeReseauComposee() = default;

void TCommandeReseauComposee::AjouterSousCommande(Possede<TOrdreReseau> ACommande)
{
    // Null commands are dropped here because Traiter dereferences each entry without testing it.
    if (ACommande)
        FSousCommandes.push_back(std::move(ACommande));
}

std::vector<Possede<TOrdreReseau>> TCommandeReseauComposee::ExtraireSousCommandes()
{
    // The exchange puts a new empty vector in place, so the composite can be filled again.
    return std::exchange(FSousCommandes, {});
}

void TCommandeReseauComposee::Traiter(IPtr<IResultat>& AResultat)
{
    AResultat = nullptr;
    // Each sub-command runs with the local behaviour, whatever behaviour the composite was given.
    // The enclosing error is created at the first non-empty result: with results empty, A, B it
    // holds A then B, and with three empty ones AResultat stays null.
    for (const Possede<TOrdreReseau>& commande : FSousCommandes) {
        IPtr<IResultat> r;
        commande->Executer(TComportementLocal::Classe(), 0, r);
        if (!r)
            continue;
        if (!AResultat)
            AResultat = CreerPartage<TErreur>(QString());
        AResultat->Add(r.get());
    }
}

void TCommandeReseauComposee::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
    // The count follows the composite's own request part and tells the reader how many objects to
    // expect.
    AFormatter->WriteInteger(NombreSousCommandes());
    for (const Possede<TOrdreReseau>& commande : FSousCommandes)
        AFormatter->SerialiserObjet(commande.get(), AFormat);
}

void TCommandeReseauComposee::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
    // Frees the sub-commands already held, so reading replaces the content and does not add to it.
    FSousCommandes.clear();
    int32_t nombre = 0;
    if (AFormatter->ReadInteger(nombre) < 0)
        throw TCustomFormatter::CreerErreurLecture();
    // Each sub-command takes at least the count of its class name.
    const TStream* flux = AFormatter->GetStream();
    // Refuses an impossible count before any object is read: with 10 bytes left, 2 passes (8
    // bytes) and 3 is refused (12). The product is computed in 64 bits because a count of
    // 1000000000 would overflow 32. Without a stream, only negative counts are refused.
    if (nombre < 0 || (flux && int64_t(nombre) * 4 > flux->TailleRestante()))
        throw TCustomFormatter::CreerErreurLecture();
    for (int32_t i = 0; i < nombre; ++i) {
        // lu owns the object until its class is known, so one that is not an order is freed when
        // the exception leaves. A null object fails the same test.
        Possede<TObject> lu(AFormatter->DeserialiserObjet(AFormat));
        auto* commande = dynamic_cast<TOrdreReseau*>(lu.get());
        if (!commande)
            throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
        lu.release();
        FSousCommandes.emplace_back(commande);
    }
}

TNotificationsReseau::TNotificationsReseau() : TCommandeReseauComposee(false, nullptr)
{
    // The null party given to the base constructor selected the default party, so the notification
    // party must be assigned afterwards; it can be null.
    FInterlocuteur = TGestionnaireInterlocuteurs::InterlocuteurNotifications();
}

// The meta-classes of the classes of OrdreReseau.h, made here once.
ORV_META_CLASSE_DEFINIE(TOrdreReseau, TSerializable)
ORV_META_CLASSE_DEFINIE(TCommandeReseau, TOrdreReseau)
ORV_META_CLASSE_DEFINIE(TNotificationReseau, TCommandeReseau)
ORV_META_CLASSE_DEFINIE(TRequeteReseau, TOrdreReseau)
ORV_META_CLASSE_DEFINIE(TOrdreIdentifiantConnexion, TCommandeReseau)
ORV_META_CLASSE_DEFINIE(TCommandeReseauComposee, TCommandeReseau)
ORV_META_CLASSE_DEFINIE(TNotificationsReseau, TCommandeReseauComposee)

} // namespace orv
