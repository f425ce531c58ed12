/*
 * Describes the parameters of a service call and moves their values between a call's stack memory,
 * containers and formatters. A description holds name, offset, modes and a serialiser, and hands
 * the type-dependent work to that serialiser. TGestionnaireConteneurs makes one container per
 * description on demand and owns it. A list of descriptions can be streamed, searched by dotted
 * name and traced. EnregistrerEtLierParametres must see the complete list, since serialisers are
 * linked through a dictionary of full names.
 */
#include "values/types/ParametreServiceInvocable.h"

#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <cstring>

namespace orv {

// Without a serialiser the container still gets a small zeroed block, so FAdresseValeur is never
// null.
TConteneurParametre::TConteneurParametre(const QString& ANom, ISerialisateurParametre* ASerialisateur)
    : FNom(ANom), FSerialisateur(ASerialisateur)
{
    const int32_t taille = ASerialisateur ? ASerialisateur->TailleMemoire() : 0;
    // Rounds the size up to whole max_align_t units, so the block is aligned for any ordinary
    // type. With 16-byte units, 20 bytes give (20 + 15) / 16 = 2 units, or 32 bytes; a size of 0
    // or less counts as 1 byte and gives one unit.
    const size_t n = (size_t(taille > 0 ? taille : 1) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    FStockage = std::make_unique<std::max_align_t[]>(n);
    FAdresseValeur = FStockage.get();
    // The memory is zero before ConstruireMemoire builds the value in it.
    std::memset(FAdresseValeur, 0, n * sizeof(std::max_align_t));
    if (ASerialisateur)
        ASerialisateur->ConstruireMemoire(FAdresseValeur);
}

TConteneurParametre::~TConteneurParametre()
{
    // Must run here, while FStockage still exists: the member is freed after this body, and
    // freeing raw storage would not destroy the value built in it.
    if (FSerialisateur)
        FSerialisateur->DetruireMemoire(FAdresseValeur);
}

TGestionnaireConteneurs::~TGestionnaireConteneurs()
{
    // Destroys containers from the last added to the first, an order that clearing the sequence in
    // one go would not promise.
    while (!FOrdre.empty())
        FOrdre.pop_back();
}

// Repeated calls with the same description return the same container, which stays owned by this
// manager; the caller must not delete it.
TConteneurParametre* TGestionnaireConteneurs::GetOrCreate(TInfoParametreServiceInvocable* AInfo)
{
    if (TConteneurParametre* c = FConteneurs.value(AInfo, nullptr))
        return c;
    // The serialiser receives this manager and may ask it for further containers during the call.
    // Those are added first, so they come before this one in FOrdre and are destroyed after it.
    Possede<TConteneurParametre> c = AInfo->CreerConteneurEx(*this);
    // Taken before the move, which leaves c empty.
    TConteneurParametre* r = c.get();
    FOrdre.push_back(std::move(c));
    FConteneurs.insert(AInfo, r);
    return r;
}

// Full names must be unique within a dictionary. The test comes before the insertion, so a
// duplicate raises EListError and leaves the first description registered. The dictionary stores
// the plain pointer and does not own the description.
void TInfosParametresParNomComplet::EnregistrerParametre(TInfoParametreServiceInvocable* AInfo)
{
    if (contains(AInfo->FNomComplet))
        throw EListError(QStringLiteral("Doublon de clé : %1").arg(AInfo->FNomComplet));
    insert(AInfo->FNomComplet, AInfo);
}

// --- descriptions ---------------------------------------------------------------------------

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable(const QString& ANom, const QString& ANomComplet,
                                                               int32_t AOffset, TypeModesParametre AModes,
                                                               ISerialisateurParametre* ASerialisateur)
    : FNom(ANom), FNomComplet(ANomComplet), FOffset(AOffset), FModes(AModes),
      FSerialisateur(ASerialisateur)
{
}

// Common gate for operations that cannot work without a serialiser: the error names the parameter
// instead of letting a null pointer be called. Name lookup, registration, streaming and tracing
// accept a missing serialiser and do not pass through here.
ISerialisateurParametre* TInfoParametreServiceInvocable::Ser() const
{
    if (!FSerialisateur)
        throw EInvalidOperation(QStringLiteral("Paramètre \"%1\" sans sérialiseur").arg(FNomComplet));
    return FSerialisateur.get();
}

TInfoParametreServiceInvocable* TInfoParametreServiceInvocable::GetInfoSousParametreDeNomEx(const QString& ANom)
{
    return FSerialisateur ? FSerialisateur->GetInfoSousParametreDeNom(ANom) : nullptr;
}

Possede<TConteneurParametre> TInfoParametreServiceInvocable::CreerConteneurEx(TGestionnaireConteneurs& AGestionnaire)
{
    return Ser()->CreerConteneur(AGestionnaire, FNom);
}

void TInfoParametreServiceInvocable::LireAutresParametresSurPileEx(void* P, int32_t T, TConteneurParametre* C)
{
    Ser()->LireAutresParametresSurPile(P, T, C);
}

void TInfoParametreServiceInvocable::EcrireAutresParametresSurPileEx(void* P, int32_t T, TConteneurParametre* C)
{
    Ser()->EcrireAutresParametresSurPile(P, T, C);
}

void TInfoParametreServiceInvocable::ConteneurVersFormateurEx(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    Ser()->ConteneurVersFormateur(C, F, ASurPlace);
}

void TInfoParametreServiceInvocable::FormateurVersConteneurEx(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    Ser()->FormateurVersConteneur(C, F, ASurPlace);
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx()
{
    return Ser()->TailleMemoire();
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* S, void* D, bool ALibererDestination)
{
    // The old value is released only if the caller asks for it and the description does not forbid
    // it: FNePasLibererLaValeur wins over a true argument. The two methods below apply the same
    // rule.
    Ser()->CopierMemoire(S, D, ALibererDestination && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* V, bool ALibererValeur)
{
    Ser()->ReinitialiserMemoire(V, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ViderConteneurEx(TConteneurParametre* C, bool ALibererValeur)
{
    Ser()->ViderConteneur(C, ALibererValeur && !FNePasLibererLaValeur);
}

// Registers this description first, then lets its serialiser add its own, so a parameter precedes
// its sub-parameters and a duplicate among them is caught too.
void TInfoParametreServiceInvocable::Enregister(TInfosParametresParNomComplet& ADictionnaire)
{
    ADictionnaire.EnregistrerParametre(this);
    if (FSerialisateur)
        FSerialisateur->Enregistrer(ADictionnaire);
}

// For a parameter passed by reference the slot holds a pointer, and the address stored there is
// returned; otherwise the slot itself is the value. With FOffset 8, the result is either the
// pointer read at APile + 8 or APile + 8 itself.
void* TInfoParametreServiceInvocable::GetAdresseValeurSurPile(void* APile, int32_t) const
{
    char* emplacement = static_cast<char*>(APile) + FOffset;
    if (FModes.Contient(TypeModeParametre::mpParReference)) {
        void* adresse = nullptr;
        // A byte copy reads the pointer without assuming that the slot is aligned for one.
        std::memcpy(&adresse, emplacement, sizeof adresse);
        return adresse;
    }
    return emplacement;
}

// Writes the address into the slot without looking at FModes, so it suits slots that hold a
// pointer; on a by-value slot it would overwrite the value.
void TInfoParametreServiceInvocable::SetAdresseValeurSurPile(void* APile, int32_t, void* AAdresse) const
{
    std::memcpy(static_cast<char*>(APile) + FOffset, &AAdresse, sizeof AAdresse);
}

bool TInfoParametreServiceInvocable::RetourSurPlace() const
{
    // Compares the whole set, so a further mode such as mpParReference makes the answer false.
    return FModes == TypeModesParametre{TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant};
}

int32_t TInfoParametreServiceInvocable::TailleSurPile()
{
    // Rounds up to a multiple of 4: 5 bytes take 8, 4 take 4 and 0 take 0.
    return (TailleMemoireEx() + 3) / 4 * 4;
}

void TInfoParametreServiceInvocable::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    F->WriteString(FNom);
    F->WriteString(FNomComplet);
    F->WriteInteger(FOffset);
    // The mode set travels as its raw byte, so renumbering the modes would change the meaning of
    // existing streams.
    F->WriteByte(FModes.Octet);
    F->SerialiserInterface(FSerialisateur.get(), AFormat);
}

void TInfoParametreServiceInvocable::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    FNom.clear();
    F->ReadString(FNom);
    FNomComplet.clear();
    F->ReadString(FNomComplet);
    F->ReadInteger(FOffset);
    F->ReadByte(FModes.Octet);
    IPtr<IInterface> lu = F->DeserialiserInterface(AFormat);
    // A null interface in the stream means a description without serialiser, so one held from
    // before must be dropped.
    if (!lu) {
        FSerialisateur.reset();
        return;
    }
    IPtr<ISerialisateurParametre> s = Supports<ISerialisateurParametre>(lu);
    // An object of another kind raises EInvalidCast. The serialiser held before stays, but the
    // name, offset and modes have already been replaced by then.
    if (!s)
        throw EInvalidCast(QStringLiteral("Transtypage d'interface invalide"));
    FSerialisateur = s;
}

void TInfoParametreServiceInvocable::TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    EcrireBlocTexte(F, QStringLiteral("Classe"), ClassType().Nom());
    EcrireBlocTexte(F, QStringLiteral("Nom"), FNom);
    const TypeModesParametre entrant{TypeModeParametre::mpEntrant};
    const TypeModesParametre entrantSortant{TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant};
    // The two plain cases, in alone and exactly in plus out, get no Mode block. Of the rest, a set
    // without mpEntrant is OUT, one with mpEntrant but not mpSortant is CONST, and one with both
    // is VAR; in, out and by reference together thus give VAR.
    if (!(FModes == entrant) && !(FModes == entrantSortant)) {
        QString mode;
        if (!FModes.Contient(TypeModeParametre::mpEntrant))
            mode = QStringLiteral("OUT");
        else if (!FModes.Contient(TypeModeParametre::mpSortant))
            mode = QStringLiteral("CONST");
        else
            mode = QStringLiteral("VAR");
        EcrireBlocTexte(F, QStringLiteral("Mode"), mode);
    }
    // The block is opened and closed even when the serialiser is missing or cannot trace itself,
    // which keeps the layout the same for each parameter.
    F->WriteStartingBlock(QStringLiteral("Serialisateur"));
    if (IPtr<IFSTraceInfoInvocation> t = Supports<IFSTraceInfoInvocation>(FSerialisateur))
        t->TracerInfoInvocation(F, AFormat);
    F->WriteEndingBlock();
}

// --- lists ----------------------------------------------------------------------------------

TListeInfoParametresServiceInvocable::~TListeInfoParametresServiceInvocable()
{
    SetNombreParametres(0);
}

// Shrinking destroys descriptions from the end, so pointers to them become invalid; growing
// appends blank ones. A negative count is taken as 0.
void TListeInfoParametresServiceInvocable::SetNombreParametres(int32_t ANombre)
{
    if (ANombre < 0)
        ANombre = 0;
    while (GetNombreParametres() > ANombre)
        FInfoParametres.pop_back();
    while (GetNombreParametres() < ANombre)
        FInfoParametres.emplace_back(Creer<TInfoParametreServiceInvocable>());
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::Ajouter(
    const QString& ANom, const QString& ANomComplet, int32_t AOffset, TypeModesParametre AModes,
    ISerialisateurParametre* ASerialisateur)
{
    FInfoParametres.emplace_back(
        Creer<TInfoParametreServiceInvocable>(ANom, ANomComplet, AOffset, AModes, ASerialisateur));
    // The list keeps ownership. Each description is allocated on its own, so the returned pointer
    // survives later additions and ends when its entry is removed.
    return FInfoParametres.back().get();
}

// Resolves a dotted path one level at a time: for "A.B.C" it finds "A" here and passes "B.C" to
// that parameter's serialiser. A name without a dot returns the entry itself.
TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::GetInfoParametreDeNom(const QString& ANom) const
{
    const qsizetype point = ANom.indexOf(QLatin1Char('.'));
    const QString premier = point < 0 ? ANom : ANom.left(point);
    for (const auto& p : FInfoParametres) {
        // The first match decides: if its sub-parameter is not found, the result is null and later
        // entries are not tried.
        if (TBaseComparer::ComparerTextesLocale(p->FNom, premier, false) == 0)
            return point < 0 ? p.get() : p->GetInfoSousParametreDeNomEx(ANom.mid(point + 1));
    }
    return nullptr;
}

void TListeInfoParametresServiceInvocable::Enregister(TInfosParametresParNomComplet& ADictionnaire)
{
    for (const auto& p : FInfoParametres)
        p->Enregister(ADictionnaire);
}

void TListeInfoParametresServiceInvocable::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    F->WriteInteger(GetNombreParametres());
    for (const auto& p : FInfoParametres)
        p->SerialiserTout(F, AFormat);
}

void TListeInfoParametresServiceInvocable::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    int32_t n = 0;
    F->ReadInteger(n);
    // Never more descriptions than bytes left: a count from a stream is not trusted.
    if (n < 0 || (F->GetStream() && n > F->GetStream()->TailleRestante()))
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    // Emptying first makes each description a new one, so nothing from the previous content
    // remains in fields that the stream does not set.
    SetNombreParametres(0);
    SetNombreParametres(n);
    for (const auto& p : FInfoParametres)
        p->DeserialiserTout(F, AFormat);
}

void TListeInfoParametresServiceInvocable::TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    for (const auto& p : FInfoParametres) {
        F->WriteStartingBlock(QStringLiteral("Parametre"));
        p->TracerInfoInvocation(F, AFormat);
        F->WriteEndingBlock();
    }
}

// Works in two passes because a serialiser may refer to a parameter that comes later in the list:
// each name is registered before the first link is made. The dictionary is local, so a serialiser
// may keep pointers found in it but not the dictionary itself.
void EnregistrerEtLierParametres(TListeInfoParametresServiceInvocable& AListe)
{
    TInfosParametresParNomComplet dictionnaire;
    AListe.Enregister(dictionnaire);
    // The const view keeps Qt from detaching the container for the loop. Nested parameters are in
    // the dictionary as well, so their serialisers are linked too.
    for (TInfoParametreServiceInvocable* p : std::as_const(dictionnaire))
        if (ISerialisateurParametre* s = p->Serialisateur())
            s->LierParametres(dictionnaire);
}

// Writes one text as a named block of its own, the form used for the simple fields of an
// invocation trace.
void EcrireBlocTexte(IFormatter* AFormatter, const QString& ABloc, const QString& ATexte)
{
    AFormatter->WriteStartingBlock(ABloc);
    AFormatter->WriteString(ATexte);
    AFormatter->WriteEndingBlock();
}

// The meta-classes of the classes of ParametreServiceInvocable.h, made here once.
ORV_META_CLASSE_DEFINIE(TInfoParametreServiceInvocable, TObjetSerialisable)
ORV_META_CLASSE_DEFINIE(TListeInfoParametresServiceInvocable, TObjetSerialisable)

} // namespace orv
