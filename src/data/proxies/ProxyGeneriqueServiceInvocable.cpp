/*
 * Turns calls on a service into bytes and back, guided by a list of method descriptions. The
 * calling side writes a frame of arguments as a request, has the base class send it, and reads the
 * reply into the same frame. The serving side reads the request into a new frame, lets the typed
 * adapter run the call, then writes the frame out as the reply. A proxy read from a stream must go
 * through AttacherOperations before it can serve calls, because reading clears the operation list.
 */
#include "data/proxies/ProxyGeneriqueServiceInvocable.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "core/trace/Tracable.h"
#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/Messages.h"
#include "data/proxies/OperationsDeclarees.h"
#include "data/proxies/SerialisateurNumeroArticle.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "values/types/AppelService.h"

namespace orv {

namespace {

// A frame of ANombreCases slots, zeroed.
class TCadre
{
public:
    explicit TCadre(int32_t ANombreCases)
        : FStockage(size_t(std::max(ANombreCases, 1)) * proxies::cTailleCase / sizeof(std::max_align_t))
    {
    }
    char* Octets() { return reinterpret_cast<char*>(FStockage.data()); }
    int32_t Taille() const { return int32_t(FStockage.size() * sizeof(std::max_align_t)); }

private:
    // Held as max_align_t units, which aligns the start of the frame for any scalar type placed in
    // it.
    std::vector<std::max_align_t> FStockage;
};

// Empties the holders of a call when it leaves, by any path.
class TVidageConteneurs
{
public:
    // Keeps references only, so the list and the manager must outlive this guard: declare them
    // before it.
    TVidageConteneurs(TListeInfoParametresServiceInvocable& AListe, TGestionnaireConteneurs& AGestionnaire,
                      bool ALibererValeurs)
        : FListe(AListe), FGestionnaire(AGestionnaire), FLibererValeurs(ALibererValeurs)
    {
    }
    ~TVidageConteneurs() { ViderConteneurs(FListe, FGestionnaire, FLibererValeurs); }
    // A copy would empty the same holders a second time.
    TVidageConteneurs(const TVidageConteneurs&) = delete;
    TVidageConteneurs& operator=(const TVidageConteneurs&) = delete;

private:
    TListeInfoParametresServiceInvocable& FListe;
    TGestionnaireConteneurs& FGestionnaire;
    bool FLibererValeurs;
};

// Marked noreturn because callers go straight on after the test, with no return of their own.
[[noreturn]] void RefuserIndice(int32_t AIndice)
{
    throw EInvalidOperation(Format(proxies::MsgIndiceMethodeInvalide(), {AIndice}));
}

} // namespace

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable() = default;

// Defaulted here because the header only forward declares the concentrator's class. Members are
// destroyed in reverse order, so the concentrator, declared last, goes before the descriptions it
// was made over.
TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() = default;

bool TProxyGeneriqueServiceInvocable::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    // The concentrator is asked only for this proxy's own service GUID. If there is none, or it
    // declines, the base class answers as for any other interface.
    if (FConcentrateur && AIID == GetService() && FConcentrateur->TrouverInterface(AIID, AObjet))
        return true;
    return TProxyServiceInvocable::TrouverInterface(AIID, AObjet);
}

void TProxyGeneriqueServiceInvocable::SetNombreMethodes(int32_t ANombre)
{
    const size_t n = size_t(std::max(ANombre, 0));
    FInfoMethodes.resize(n);
    // resize leaves the added slots null. Filling them keeps the rule that no slot is null, on
    // which InfoMethodeParNom and the serialising loops rely.
    for (auto& m : FInfoMethodes)
        if (!m)
            m = Creer<TInfoMethodeServiceInvocable>();
}

// The index counts the three IInterface descriptions, so declared operation k is found at k + 3.
// The proxy keeps ownership, and the pointer dies when AttacherOperations or DeserialiserTout
// replaces the description.
TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::InfoMethode(int32_t AIndice) const
{
    if (AIndice < 0 || size_t(AIndice) >= FInfoMethodes.size())
        RefuserIndice(AIndice);
    return FInfoMethodes[size_t(AIndice)].get();
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::InfoMethodeParNom(const QString& ANom) const
{
    for (const auto& m : FInfoMethodes)
        if (m->Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return m.get();
    return nullptr;
}

// DeserialiserTout reads in this same order, so a change here needs its match there. The operation
// list and the concentrator are not written.
void TProxyGeneriqueServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TProxyServiceInvocable::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteString(FNomService);
    AFormatter->WriteInteger(NombreMethodes());
    for (const auto& m : FInfoMethodes)
        m->SerialiserTout(AFormatter, AFormat);
}

void TProxyGeneriqueServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TProxyServiceInvocable::DeserialiserTout(AFormatter, AFormat);
    FNomService.clear();
    AFormatter->ReadString(FNomService);
    int32_t nombre = 0;
    AFormatter->ReadInteger(nombre);
    // A count from outside: each description takes several bytes.
    if (nombre < 0 || (AFormatter->GetStream() && nombre > AFormatter->GetStream()->TailleRestante()))
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    // The concentrator goes before the descriptions it was made over. The operation list is
    // forgotten too, so InvoquerLocalement refuses calls until AttacherOperations has checked the
    // new descriptions.
    FConcentrateur.reset();
    FOperations = nullptr;
    // Emptied first because SetNombreMethodes fills only null slots: without this, old
    // descriptions would be kept and read over.
    FInfoMethodes.clear();
    SetNombreMethodes(nombre);
    for (const auto& m : FInfoMethodes)
        m->DeserialiserTout(AFormatter, AFormat);
    CreerConcentrateur();
}

void TProxyGeneriqueServiceInvocable::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TProxyServiceInvocable::TracerInfoInvocation(AFormatter, AFormat);
    EcrireBlocTexte(AFormatter, QStringLiteral("NomService"), FNomService);
    AFormatter->WriteStartingBlock(QStringLiteral("Methodes"));
    // Skips the three IInterface descriptions. With three or fewer in all, the block is written
    // empty.
    for (size_t i = 3; i < FInfoMethodes.size(); ++i) {
        AFormatter->WriteStartingBlock(QStringLiteral("Methode"));
        FInfoMethodes[i]->TracerInfoInvocation(AFormatter, AFormat);
        AFormatter->WriteEndingBlock();
    }
    AFormatter->WriteEndingBlock();
}

void TProxyGeneriqueServiceInvocable::InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                                                         const QByteArray& ARequete, QByteArray& AReponse)
{
    TInfoMethodeServiceInvocable* methode = InfoMethode(AIndiceMethode);
    // InfoMethode accepts 0 to 2, but those have no adapter: index 3 takes adapter 0, while index
    // 2 would ask for adapter -1.
    if (AIndiceMethode < 3)
        RefuserIndice(AIndiceMethode);
    if (!FOperations)
        throw EInvalidOperation(Format(proxies::MsgOperationsAbsentes(), {FNomService}));
    const IAdaptateurOperation& adaptateur = FOperations->Adaptateur(AIndiceMethode - 3);
    IPtr<IInterface> implementation = GetServiceImpl();

    TListeInfoParametresServiceInvocable& parametres = *methode->InfoParametres();
    // Declared before the prepared call and the guard, so the frame's memory is freed only after
    // both are done with it.
    TCadre cadre(methode->NombreCases);
    TMemoryStream flux(ARequete);
    TBinaryFormatter formateur(TEncodage::UTF8(), true, &flux, false);
    formateur.SetContexte(AContexte);
    // Holders first, then the frame's slots: left in reverse, the holders are emptied first.
    TGestionnaireConteneurs conteneurs;
    Possede<IAdaptateurOperation::ICadreServeur> appel = adaptateur.PreparerCadre(cadre.Octets(), *methode);
    TVidageConteneurs vidage(parametres, conteneurs, true);
    LireRequete(parametres, &formateur, conteneurs, cadre.Octets(), cadre.Taille());
    appel->Executer(implementation.get());
    // The same stream and formatter serve for the reply, so the request's bytes are dropped first.
    flux.Clear();
    EcrireReponse(parametres, &formateur, conteneurs, cadre.Octets(), cadre.Taille());
    // Set only once the whole reply is written: if reading, running or writing throws, the
    // caller's AReponse stays as it was.
    AReponse = flux.Donnees();
}

void TProxyGeneriqueServiceInvocable::InvoquerADistance(int32_t AIndiceMethode, int32_t, void* AArguments)
{
    TInfoMethodeServiceInvocable* methode = InfoMethode(AIndiceMethode);
    TListeInfoParametresServiceInvocable& parametres = *methode->InfoParametres();
    // Worked out from the description; the stack size passed in is not used. A description with 0
    // slots counts as 1.
    const int32_t taille = std::max(methode->NombreCases, 1) * int32_t(proxies::cTailleCase);
    TGestionnaireConteneurs conteneurs;
    // Passes false where the serving side passes true: here the frame belongs to the caller.
    TVidageConteneurs vidage(parametres, conteneurs, false);

    TMemoryStream requete;
    TBinaryFormatter ecriture(TEncodage::UTF8(), true, &requete, false);
    // The holders filled here stay in place during the call and are used again by LireReponse.
    EcrireRequete(parametres, AArguments, taille, &ecriture, conteneurs);
    QByteArray octetsReponse;
    // If this throws, LireReponse is not reached and no reply value is put in the frame.
    TProxyServiceInvocable::InvoquerADistance(AIndiceMethode, requete.Donnees(), methode->AutorisationsSpeciales,
                                              octetsReponse);
    TMemoryStream reponse(octetsReponse);
    TBinaryFormatter lecture(TEncodage::UTF8(), true, &reponse, false);
    LireReponse(parametres, &lecture, conteneurs, AArguments, taille);
}

void TProxyGeneriqueServiceInvocable::AttacherOperations(const TOperationsService& AOperations)
{
    // The count is checked before the names, which keeps the index in range: 4 operations need 7
    // descriptions, and i + 3 runs from 3 to 6. Names must match in letter case, unlike in
    // InfoMethodeParNom. A mismatch throws before anything is changed.
    bool conforme = AOperations.Service() == GetService() && AOperations.Nombre() + 3 == NombreMethodes();
    for (int32_t i = 0; conforme && i < AOperations.Nombre(); ++i)
        conforme = AOperations.Nom(i) == FInfoMethodes[size_t(i) + 3]->Nom;
    if (!conforme)
        throw EInvalidOperation(Format(proxies::MsgOperationsDifferentes(), {FNomService}));
    // The descriptions read are only trusted for their bindings: each operation is described
    // again by its adapter (slots, modes, serialisers of this process), then every number
    // serialiser read is carried to the 4-byte parameter of the same full name.
    for (int32_t i = 0; i < AOperations.Nombre(); ++i) {
        Possede<TInfoMethodeServiceInvocable>& lue = FInfoMethodes[size_t(i) + 3];
        auto neuve = Creer<TInfoMethodeServiceInvocable>(lue->Nom);
        AOperations.Adaptateur(i).Decrire(*neuve);
        // Kept from the description read, since InvoquerADistance sends it with the call.
        neuve->AutorisationsSpeciales = lue->AutorisationsSpeciales;
        TInfosParametresParNomComplet lus, neufs;
        lue->InfoParametres()->Enregister(lus);
        neuve->InfoParametres()->Enregister(neufs);
        for (auto it = lus.cbegin(); it != lus.cend(); ++it) {
            auto* numero = dynamic_cast<TSerialisateurParametreCardinal*>(it.value()->Serialisateur());
            TInfoParametreServiceInvocable* cible = neufs.value(it.key(), nullptr);
            auto* brut = cible ? dynamic_cast<TSerialisateurParametreRaw*>(cible->Serialisateur()) : nullptr;
            // A binding is taken only where the adapter itself chose a plain 4-byte copy. One read
            // for an 8-byte parameter, or for a name the adapter does not describe, is ignored.
            if (numero && brut && brut->FTaille == 4)
                cible->SetSerialisateur(numero);
        }
        // Comes after the serialisers are exchanged and before the old description is dropped: a
        // number-and-genre serialiser points at its genre parameter, which must now be one of the
        // new description.
        EnregistrerEtLierParametres(*neuve->InfoParametres());
        lue = std::move(neuve);
    }
    // Set after the loop, so an exception in it leaves the previous operation list in place.
    FOperations = &AOperations;
    CreerConcentrateur();
}

void TProxyGeneriqueServiceInvocable::CreerConcentrateur()
{
    FConcentrateur.reset();
    // After DeserialiserTout there is no operation list, so the concentrator is the one that
    // serves by index. AttacherOperations calls this again, and the interface's own class can then
    // take its place.
    if (FOperations && FOperations->FabriqueConcentrateur())
        FConcentrateur = FOperations->FabriqueConcentrateur()(this);
    else
        FConcentrateur = Creer<TConcentrateurServiceInvocable>(this);
}

// The meta-classes of the classes of ProxyGeneriqueServiceInvocable.h, made here once.
ORV_META_CLASSE_DEFINIE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)

} // namespace orv
