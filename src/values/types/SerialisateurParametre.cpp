/*
 * Moves parameter values of many kinds between memory, containers and a formatter, one serialiser
 * class per kind: raw bytes, strings, interfaces, objects, records and three sorts of array. Each
 * works on untyped memory through the same steps: construct, copy, reset, destroy, write and read.
 * Records and arrays are composites that hand each field or element to its own serialiser, passing
 * the value through a sub-container on its way to or from the formatter. Values are written with
 * little or no description of their layout, which SerialiserTout and DeserialiserTout carry
 * separately, so both ends must hold matching descriptions. Memory must be constructed before it
 * is copied into, since strings and interfaces are assigned as live objects.
 */
#include "values/types/SerialisateurParametre.h"

#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <cstring>

namespace orv {

namespace {

// Checked downcast from the general container to the one a serialiser needs. It throws on a
// mismatch, and on null, so callers use the result without a test.
template <class C>
C* ConteneurDe(TConteneurParametre* AConteneur)
{
    auto* c = dynamic_cast<C*>(AConteneur);
    if (!c)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    return c;
}

} // namespace

// --- base -----------------------------------------------------------------------------------

Possede<TConteneurParametre> TSerialisateurParametre::CreerConteneur(TGestionnaireConteneurs&, const QString& ANom)
{
    // A plain container is enough for values without parts. Records and arrays override this to
    // ask the manager for sub-containers as well.
    return FairePossede<TConteneurParametre>(ANom, this);
}

void TSerialisateurParametre::ViderConteneur(TConteneurParametre* AConteneur, bool ALibererValeur)
{
    // Works for a value held entirely at the container's address. Serialisers with sub-containers
    // override it to empty those too.
    ReinitialiserMemoire(AConteneur->FAdresseValeur, ALibererValeur);
}

void TSerialisateurParametre::TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation)
{
    EcrireBlocTexte(F, QStringLiteral("Classe"), ClassType().Nom());
}

// --- raw --------------------------------------------------------------------------------------

void TSerialisateurParametreRaw::CopierMemoire(const void* S, void* D, bool)
{
    // memmove accepts overlapping ranges, and a copy onto itself is skipped. The release flag is
    // ignored, as raw bytes own nothing.
    if (S != D)
        std::memmove(D, S, size_t(FTaille));
}
void TSerialisateurParametreRaw::ReinitialiserMemoire(void* V, bool) { std::memset(V, 0, size_t(FTaille)); }
void TSerialisateurParametreRaw::ConstruireMemoire(void* V) { std::memset(V, 0, size_t(FTaille)); }
void TSerialisateurParametreRaw::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool)
{
    // No length goes before the bytes, so the reader must already have the same FTaille. It
    // travels in SerialiserTout.
    F->WriteBuffer(C->FAdresseValeur, FTaille);
}
void TSerialisateurParametreRaw::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool)
{
    F->ReadBuffer(C->FAdresseValeur, FTaille);
}
void TSerialisateurParametreRaw::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation) { F->WriteInteger(FTaille); }
void TSerialisateurParametreRaw::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation)
{
    int32_t t = 0;
    F->ReadInteger(t);
    // A negative size would turn into a huge one in the size_t conversions of the copy and reset
    // methods. The check comes before the assignment, so FTaille keeps its former value on
    // failure.
    if (t < 0)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    FTaille = t;
}
void TSerialisateurParametreRaw::TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TSerialisateurParametre::TracerInfoInvocation(F, AFormat);
    EcrireBlocTexte(F, QStringLiteral("Taille"), QString::number(FTaille));
}

// --- strings ----------------------------------------------------------------------------------

void TSerialisateurParametreString::CopierMemoire(const void* S, void* D, bool)
{
    *static_cast<QString*>(D) = *static_cast<const QString*>(S);
}
// Empties the string but leaves it constructed, so it can be assigned again. Ending its life is
// the job of DetruireMemoire.
void TSerialisateurParametreString::ReinitialiserMemoire(void* V, bool) { static_cast<QString*>(V)->clear(); }
// Placement new on raw memory: calling this on a live string would lose its contents without
// destroying them. Each call needs one matching DetruireMemoire.
void TSerialisateurParametreString::ConstruireMemoire(void* V) { new (V) QString(); }
void TSerialisateurParametreString::DetruireMemoire(void* V) { static_cast<QString*>(V)->~QString(); }
void TSerialisateurParametreString::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool)
{
    F->WriteString(C->Valeur<QString>());
}
void TSerialisateurParametreString::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool)
{
    // Read into a local first, so if the read throws the container keeps its old string.
    QString s;
    F->ReadString(s);
    C->Valeur<QString>() = s;
}

// --- interfaces -------------------------------------------------------------------------------

void TSerialisateurParametreInterface::CopierMemoire(const void* S, void* D, bool)
{
    *static_cast<IPtr<IInterface>*>(D) = *static_cast<const IPtr<IInterface>*>(S);
}
// Drops this slot's reference and leaves a null pointer that is still a valid IPtr.
void TSerialisateurParametreInterface::ReinitialiserMemoire(void* V, bool) { static_cast<IPtr<IInterface>*>(V)->reset(); }
void TSerialisateurParametreInterface::ConstruireMemoire(void* V) { new (V) IPtr<IInterface>(); }
void TSerialisateurParametreInterface::DetruireMemoire(void* V) { static_cast<IPtr<IInterface>*>(V)->~IPtr(); }
// Out of place, the formatter writes the interface itself, null included. In place, only the
// contents of an existing object are written, and a null writes nothing at all, so the reader must
// hold an object exactly when the writer did.
void TSerialisateurParametreInterface::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    IPtr<IInterface>& v = C->Valeur<IPtr<IInterface>>();
    if (!ASurPlace)
        F->SerialiserInterface(v.get(), TFSComplet::Classe());
    else if (v)
        TFSComplet::Classe()->SerialiserInterface(v.get(), F);
}
void TSerialisateurParametreInterface::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    IPtr<IInterface>& v = C->Valeur<IPtr<IInterface>>();
    // In place, the object already held is refilled and keeps its identity. With none held,
    // nothing is read, which mirrors the writer.
    if (ASurPlace) {
        if (v)
            TFSComplet::Classe()->DeserialiserInterface(v.get(), F);
        return;
    }
    IPtr<IInterface> lu = F->DeserialiserInterface(TFSComplet::Classe());
    if (!lu) {
        v.reset();
        return;
    }
    IInterface* voulue = nullptr;
    // The object read is accepted only if it supports the interface named by FGuid.
    if (lu->QueryInterface(FGuid, &voulue) == S_OK && voulue) {
        // QueryInterface added a reference for its result. Since lu already holds one, the extra
        // reference is given back here or the object would never be freed.
        voulue->_Release();
        v = lu;
    }
    // Otherwise the container keeps its previous value and the object read goes with lu.
}
void TSerialisateurParametreInterface::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation) { F->WriteGUID(FGuid); }
void TSerialisateurParametreInterface::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation) { F->ReadGUID(FGuid); }
void TSerialisateurParametreInterface::TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TSerialisateurParametre::TracerInfoInvocation(F, AFormat);
    EcrireBlocTexte(F, QStringLiteral("Guid"), FGuid.ToString());
}

// --- objects ----------------------------------------------------------------------------------

void TSerialisateurParametreObject::CopierMemoire(const void* S, void* D, bool ALibererDestination)
{
    // Only the pointer is copied, with no reference count: afterwards both slots name the same
    // object, and only one of them may delete it.
    TObject* source = *static_cast<TObject* const*>(S);
    TObject*& destination = *static_cast<TObject**>(D);
    // With the same pointer on both sides, going on would delete the object and then store its
    // dead address.
    if (source == destination)
        return;
    if (ALibererDestination)
        delete destination;
    destination = source;
}
// Deletes the object only on request, but sets the slot to null in both cases. Without the flag,
// someone else must still own the object.
void TSerialisateurParametreObject::ReinitialiserMemoire(void* V, bool ALibererValeur)
{
    TObject*& o = *static_cast<TObject**>(V);
    if (ALibererValeur)
        delete o;
    o = nullptr;
}
void TSerialisateurParametreObject::ConstruireMemoire(void* V) { *static_cast<TObject**>(V) = nullptr; }
// Follows the same two modes as interfaces: a whole object through the formatter, or just the
// contents of one that exists.
void TSerialisateurParametreObject::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    TObject* o = C->Valeur<TObject*>();
    if (!ASurPlace)
        F->SerialiserObjet(o, TFSComplet::Classe());
    else if (o)
        TFSComplet::Classe()->SerialiserObjet(o, F);
}
void TSerialisateurParametreObject::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    TObject*& o = C->Valeur<TObject*>();
    // In place, the existing object is filled and the pointer does not change; a null slot
    // consumes nothing from the formatter.
    if (ASurPlace) {
        if (o)
            TFSComplet::Classe()->DeserialiserObjet(o, F);
        return;
    }
    // The container's value slot owns it as the container's manager decides.
    o = F->DeserialiserObjet(TFSComplet::Classe()).release();
}

// --- records ----------------------------------------------------------------------------------

TSerialisateurParametreRecord::TSerialisateurParametreRecord()
    : FInfoChamps(Creer<TListeInfoParametresServiceInvocable>())
{
}

// Delegates to the default constructor so that the field list exists before any field is added.
TSerialisateurParametreRecord::TSerialisateurParametreRecord(int32_t ATaille)
    : TSerialisateurParametreRecord()
{
    FTaille = ATaille;
}

TSerialisateurParametreRecord::~TSerialisateurParametreRecord() = default;

// The offset is counted from the start of the record, and the field must fit within FTaille, the
// only span ConstruireMemoire clears. The short name also serves as full name until SetNomComplet
// prefixes it.
TInfoParametreServiceInvocable* TSerialisateurParametreRecord::AjouterChamp(const QString& ANom, size_t AOffset,
                                                                           ISerialisateurParametre* ASerialisateur)
{
    return FInfoChamps->Ajouter(ANom, ANom, int32_t(AOffset), TypeModesParametre{TypeModeParametre::mpEntrant},
                                ASerialisateur);
}

// Rebuilds the full names from the owner's name downwards. With owner "Cours", a field "Salle"
// becomes "Cours.Salle"; if it is a record, its field "Nom" becomes "Cours.Salle.Nom", and if it
// is an array its element becomes "Cours.Salle.Elements".
void TSerialisateurParametreRecord::SetNomComplet(const QString& AProprietaire)
{
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i) {
        TInfoParametreServiceInvocable* c = FInfoChamps->Parametre(i);
        c->FNomComplet = AProprietaire + QLatin1Char('.') + c->FNom;
        if (auto* r = dynamic_cast<TSerialisateurParametreRecord*>(c->Serialisateur()))
            r->SetNomComplet(c->FNomComplet);
        else if (auto* t = dynamic_cast<TSerialisateurParametreTableau*>(c->Serialisateur()))
            t->SetNomComplet(c->FNomComplet);
    }
}

TInfoParametreServiceInvocable* TSerialisateurParametreRecord::GetInfoSousParametreDeNom(const QString& ANom)
{
    return FInfoChamps->GetInfoParametreDeNom(ANom);
}

void TSerialisateurParametreRecord::Enregistrer(TInfosParametresParNomComplet& D)
{
    FInfoChamps->Enregister(D);
}

Possede<TConteneurParametre> TSerialisateurParametreRecord::CreerConteneur(TGestionnaireConteneurs& G, const QString& ANom)
{
    auto c = FairePossede<TConteneurParametreRecord>(ANom, this);
    // Field i and container i belong together, and the other methods index both lists with the
    // same i. All fields must therefore be declared before a container is created, or the
    // container list would be too short.
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i)
        c->FConteneursChamps.push_back(G.GetOrCreate(FInfoChamps->Parametre(i)));
    return c;
}

void TSerialisateurParametreRecord::ViderConteneur(TConteneurParametre* C, bool L)
{
    auto* c = ConteneurDe<TConteneurParametreRecord>(C);
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i)
        FInfoChamps->Parametre(i)->ViderConteneurEx(c->FConteneursChamps[size_t(i)], L);
    ReinitialiserMemoire(c->FAdresseValeur, L);
}

void TSerialisateurParametreRecord::LireAutresParametresSurPile(void* P, int32_t T, TConteneurParametre* C)
{
    auto* c = ConteneurDe<TConteneurParametreRecord>(C);
    // Each field gets the same stack address and size; nothing is advanced between fields.
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i)
        FInfoChamps->Parametre(i)->LireAutresParametresSurPileEx(P, T, c->FConteneursChamps[size_t(i)]);
}

void TSerialisateurParametreRecord::EcrireAutresParametresSurPile(void* P, int32_t T, TConteneurParametre* C)
{
    auto* c = ConteneurDe<TConteneurParametreRecord>(C);
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i)
        FInfoChamps->Parametre(i)->EcrireAutresParametresSurPileEx(P, T, c->FConteneursChamps[size_t(i)]);
}

void TSerialisateurParametreRecord::CopierMemoire(const void* S, void* D, bool L)
{
    // Goes field by field at the same offset on both sides, not as one block, so that each field
    // can apply its own copy rule. Bytes that belong to no declared field are not copied.
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i) {
        TInfoParametreServiceInvocable* champ = FInfoChamps->Parametre(i);
        champ->CopierMemoireEx(static_cast<const char*>(S) + champ->FOffset, static_cast<char*>(D) + champ->FOffset, L);
    }
}

void TSerialisateurParametreRecord::ReinitialiserMemoire(void* V, bool L)
{
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i) {
        TInfoParametreServiceInvocable* champ = FInfoChamps->Parametre(i);
        champ->ReinitialiserMemoireEx(static_cast<char*>(V) + champ->FOffset, L);
    }
}

void TSerialisateurParametreRecord::ConstruireMemoire(void* V)
{
    // Clears the whole record first, so padding and fields without a serialiser start at zero.
    // Doing it after the loop would wipe the fields just constructed.
    std::memset(V, 0, size_t(FTaille));
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i) {
        TInfoParametreServiceInvocable* champ = FInfoChamps->Parametre(i);
        if (champ->Serialisateur())
            champ->Serialisateur()->ConstruireMemoire(static_cast<char*>(V) + champ->FOffset);
    }
}

void TSerialisateurParametreRecord::DetruireMemoire(void* V)
{
    // Last field first, the reverse of construction, as C++ does for members. Fields without a
    // serialiser were never constructed and are skipped.
    for (int32_t i = FInfoChamps->GetNombreParametres() - 1; i >= 0; --i) {
        TInfoParametreServiceInvocable* champ = FInfoChamps->Parametre(i);
        if (champ->Serialisateur())
            champ->Serialisateur()->DetruireMemoire(static_cast<char*>(V) + champ->FOffset);
    }
}

void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    auto* c = ConteneurDe<TConteneurParametreRecord>(C);
    const int32_t n = FInfoChamps->GetNombreParametres();
    // Brings the field containers up to date from the record's memory. Without this pass the
    // second loop would write whatever the containers held from an earlier use.
    for (int32_t i = 0; i < n; ++i) {
        TInfoParametreServiceInvocable* champ = FInfoChamps->Parametre(i);
        // With false, a pointer left in the field container is overwritten, not deleted: the
        // container only borrows what the record holds.
        champ->CopierMemoireEx(static_cast<char*>(c->FAdresseValeur) + champ->FOffset,
                               c->FConteneursChamps[size_t(i)]->FAdresseValeur, false);
    }
    for (int32_t i = 0; i < n; ++i)
        FInfoChamps->Parametre(i)->ConteneurVersFormateurEx(c->FConteneursChamps[size_t(i)], F, ASurPlace);
}

void TSerialisateurParametreRecord::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    auto* c = ConteneurDe<TConteneurParametreRecord>(C);
    // Reads the fields in the order in which they are written, each into its own container first
    // and then to its offset in the record.
    for (int32_t i = 0; i < FInfoChamps->GetNombreParametres(); ++i) {
        TInfoParametreServiceInvocable* champ = FInfoChamps->Parametre(i);
        TConteneurParametre* cc = c->FConteneursChamps[size_t(i)];
        champ->FormateurVersConteneurEx(cc, F, ASurPlace);
        champ->CopierMemoireEx(cc->FAdresseValeur, static_cast<char*>(c->FAdresseValeur) + champ->FOffset, false);
    }
}

void TSerialisateurParametreRecord::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    // The size goes first, then the field list as an object; DeserialiserTout reads them back in
    // that order.
    F->WriteInteger(FTaille);
    F->SerialiserObjet(FInfoChamps.get(), AFormat);
}

void TSerialisateurParametreRecord::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    F->ReadInteger(FTaille);
    auto liste = TranstyperPossession<TListeInfoParametresServiceInvocable>(F->DeserialiserObjet(AFormat));
    if (!liste)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    // Replaced only after the class check, so an object of the wrong class leaves the old list in
    // place. Containers created from the old list no longer match the new one.
    FInfoChamps = std::move(liste);
}

void TSerialisateurParametreRecord::TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TSerialisateurParametre::TracerInfoInvocation(F, AFormat);
    EcrireBlocTexte(F, QStringLiteral("Taille"), QString::number(FTaille));
    // The field descriptions are nested in a block of their own, so that they stay apart from the
    // record's class and size.
    F->WriteStartingBlock(QStringLiteral("InfoChamps"));
    FInfoChamps->TracerInfoInvocation(F, AFormat);
    F->WriteEndingBlock();
}

// --- arrays (common) --------------------------------------------------------------------------

TSerialisateurParametreTableau::TSerialisateurParametreTableau()
    : FSousParametreElements(Creer<TInfoParametreServiceInvocable>(
          QStringLiteral("Elements"), QStringLiteral("Elements"), 0,
          TypeModesParametre{TypeModeParametre::mpEntrant}, nullptr))
{
}

TSerialisateurParametreTableau::~TSerialisateurParametreTableau() = default;

// The element takes the owner's name plus a fixed suffix: "Notes" gives "Notes.Elements". When the
// elements are records, their fields continue from there, as in "Notes.Elements.Valeur".
void TSerialisateurParametreTableau::SetNomComplet(const QString& AProprietaire)
{
    FSousParametreElements->FNomComplet = AProprietaire + QStringLiteral(".Elements");
    if (auto* r = dynamic_cast<TSerialisateurParametreRecord*>(GetSerialisateurElements()))
        r->SetNomComplet(FSousParametreElements->FNomComplet);
}

TInfoParametreServiceInvocable* TSerialisateurParametreTableau::GetInfoSousParametreDeNom(const QString& ANom)
{
    // The part before the first dot stands for the element and is not compared. "Elements" alone
    // returns the element's description; for "Elements.Nom" the dot is at index 8, and "Nom" is
    // looked up within the element.
    const qsizetype point = ANom.indexOf(QLatin1Char('.'));
    if (point < 0)
        return FSousParametreElements.get();
    return FSousParametreElements->GetInfoSousParametreDeNomEx(ANom.mid(point + 1));
}

void TSerialisateurParametreTableau::Enregistrer(TInfosParametresParNomComplet& D)
{
    FSousParametreElements->Enregister(D);
}

void TSerialisateurParametreTableau::LireAutresParametresSurPile(void* P, int32_t T, TConteneurParametre* C)
{
    // One element container serves the whole array, so this is forwarded once and not per element.
    FSousParametreElements->LireAutresParametresSurPileEx(P, T, ConteneurElement(C));
}

void TSerialisateurParametreTableau::EcrireAutresParametresSurPile(void* P, int32_t T, TConteneurParametre* C)
{
    FSousParametreElements->EcrireAutresParametresSurPileEx(P, T, ConteneurElement(C));
}

void TSerialisateurParametreTableau::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    // Describes the element type only. The number of elements belongs to the value, except for
    // fixed-size arrays, which add it in their override.
    FSousParametreElements->SerialiserTout(F, AFormat);
}

void TSerialisateurParametreTableau::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    FSousParametreElements->DeserialiserTout(F, AFormat);
}

void TSerialisateurParametreTableau::TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TSerialisateurParametre::TracerInfoInvocation(F, AFormat);
    F->WriteStartingBlock(QStringLiteral("SousParametreElements"));
    FSousParametreElements->TracerInfoInvocation(F, AFormat);
    F->WriteEndingBlock();
}

void TSerialisateurParametreTableau::VerifierNombreLu(IFormatter* F, int64_t ANombre)
{
    // Counts each element as at least one byte: with 5 bytes left, a count of 5 passes and 6
    // throws. Without a stream only the sign can be checked. Callers run this before they
    // allocate, so a damaged count does not lead to a huge allocation.
    if (ANombre < 0 || (F->GetStream() && ANombre > F->GetStream()->TailleRestante()))
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
}

// --- dynamic arrays ---------------------------------------------------------------------------

namespace {
constexpr size_t TailleEntete = 8; // reference count, element count
// An array value points at its first element, with the header just before it. Index 0 is the
// reference count and index 1 the element count. The argument must not be null.
int32_t* Entete(const void* ATableau)
{
    return reinterpret_cast<int32_t*>(static_cast<char*>(const_cast<void*>(ATableau)) - TailleEntete);
}
} // namespace

void* TSerialisateurParametreTableauDynamique::Allouer(int32_t ANombre)
{
    // An empty array is a null pointer, with no block and no header. Longueur and
    // CompteurReferences return 0 for it.
    if (ANombre <= 0)
        return nullptr;
    const size_t n = size_t(TailleElement());
    // Header and elements share one block: three elements of 4 bytes take 8 + 12 = 20 bytes. The
    // alignment given here must be repeated in the operator delete of Liberer.
    char* bloc = static_cast<char*>(::operator new(TailleEntete + n * size_t(ANombre), std::align_val_t(16)));
    std::memset(bloc, 0, TailleEntete + n * size_t(ANombre));
    // The one reference belongs to the slot in which the caller stores the result.
    reinterpret_cast<int32_t*>(bloc)[0] = 1;
    reinterpret_cast<int32_t*>(bloc)[1] = ANombre;
    char* elements = bloc + TailleEntete;
    for (int32_t i = 0; i < ANombre; ++i)
        GetSerialisateurElements()->ConstruireMemoire(elements + size_t(i) * n);
    // Returns the address past the header, which is what a slot holds. The block can only be freed
    // through Liberer, which steps back to its real start.
    return elements;
}

// Applies a change to the reference count and frees the block when none is left. With -1, a count
// of 2 becomes 1 and the block stays; a count of 1 becomes 0 and the elements go. The release flag
// matters only in that last case.
void TSerialisateurParametreTableauDynamique::Liberer(void* ATableau, int32_t ADelta, bool ALibererValeurs)
{
    if (!ATableau)
        return;
    int32_t* entete = Entete(ATableau);
    const int32_t compteur = entete[0] + ADelta;
    if (compteur > 0) {
        entete[0] = compteur;
        return;
    }
    const size_t n = size_t(TailleElement());
    char* elements = static_cast<char*>(ATableau);
    for (int32_t i = 0; i < entete[1]; ++i) {
        // Reset comes before destruction, because only the reset takes the flag that says whether
        // the values held by the element are freed too.
        FSousParametreElements->ReinitialiserMemoireEx(elements + size_t(i) * n, ALibererValeurs);
        GetSerialisateurElements()->DetruireMemoire(elements + size_t(i) * n);
    }
    ::operator delete(entete, std::align_val_t(16));
}

int32_t TSerialisateurParametreTableauDynamique::Longueur(const void* ATableau)
{
    return ATableau ? Entete(ATableau)[1] : 0;
}

int32_t TSerialisateurParametreTableauDynamique::CompteurReferences(const void* ATableau)
{
    return ATableau ? Entete(ATableau)[0] : 0;
}

Possede<TConteneurParametre> TSerialisateurParametreTableauDynamique::CreerConteneur(TGestionnaireConteneurs& G, const QString& ANom)
{
    auto c = FairePossede<TConteneurParametreTableau>(ANom, this);
    // A single element container is reused for every element, so it holds just the one being moved
    // at the time.
    c->FConteneurElement = G.GetOrCreate(FSousParametreElements.get());
    return c;
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::ConteneurElement(TConteneurParametre* C)
{
    return ConteneurDe<TConteneurParametreTableau>(C)->FConteneurElement;
}

void TSerialisateurParametreTableauDynamique::ViderConteneur(TConteneurParametre* C, bool L)
{
    FSousParametreElements->ViderConteneurEx(ConteneurElement(C), L);
    ReinitialiserMemoire(C->FAdresseValeur, L);
}

// Copying shares the block: the slot receives the pointer and the count goes up, while no element
// is duplicated. A later write through either slot is visible in both.
void TSerialisateurParametreTableauDynamique::CopierMemoire(const void* S, void* D, bool L)
{
    void* source = *static_cast<void* const*>(S);
    void*& destination = *static_cast<void**>(D);
    // Counted up before the destination is released. If both slots hold the same block with a
    // count of 1, it goes to 2 and back to 1; in the other order it would be freed and then
    // stored.
    if (source)
        Entete(source)[0] += 1;
    Liberer(destination, -1, L);
    destination = source;
}

void TSerialisateurParametreTableauDynamique::ReinitialiserMemoire(void* V, bool L)
{
    void*& tableau = *static_cast<void**>(V);
    Liberer(tableau, -1, L);
    // Clearing the slot makes a second reset harmless, since Liberer ignores null.
    tableau = nullptr;
}

void TSerialisateurParametreTableauDynamique::ConstruireMemoire(void* V) { *static_cast<void**>(V) = nullptr; }

void TSerialisateurParametreTableauDynamique::DetruireMemoire(void* V)
{
    // A block still referenced here belongs to nobody else once the value goes: drop it.
    ReinitialiserMemoire(V, false);
}

void TSerialisateurParametreTableauDynamique::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    void* tableau = C->Valeur<void*>();
    const int32_t n = Longueur(tableau);
    // The count goes first because the reader must allocate before it reads elements. A null array
    // writes 0 and nothing more.
    F->WriteInteger(n);
    TConteneurParametre* e = ConteneurElement(C);
    const size_t pas = size_t(TailleElement());
    for (int32_t i = 0; i < n; ++i) {
        // Each element passes through the shared container, overwriting the previous one without
        // freeing it, as the array still holds that value.
        FSousParametreElements->CopierMemoireEx(static_cast<char*>(tableau) + size_t(i) * pas, e->FAdresseValeur, false);
        FSousParametreElements->ConteneurVersFormateurEx(e, F, ASurPlace);
    }
}

void TSerialisateurParametreTableauDynamique::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    void*& tableau = C->Valeur<void*>();
    Liberer(tableau, -1, false);
    // Cleared before anything is read: if the count is unreadable or refused, the container is
    // left with an empty array and not with a released block.
    tableau = nullptr;
    int32_t n = 0;
    F->ReadInteger(n);
    VerifierNombreLu(F, n);
    // Stored in the container before the elements are read, so if one of them fails the block is
    // still reachable and can be released. A count of 0 gives null.
    tableau = Allouer(n);
    TConteneurParametre* e = ConteneurElement(C);
    const size_t pas = size_t(TailleElement());
    for (int32_t i = 0; i < n; ++i) {
        FSousParametreElements->FormateurVersConteneurEx(e, F, ASurPlace);
        FSousParametreElements->CopierMemoireEx(e->FAdresseValeur, static_cast<char*>(tableau) + size_t(i) * pas, false);
    }
}

// --- open arrays ------------------------------------------------------------------------------

void TConteneurParametreTableauOuvert::AllouerStockage(int32_t ANombre)
{
    // Must come first: it uses FNombreStockes and the old block, both of which are replaced below.
    LibererStockage();
    const size_t pas = size_t(FSerialisateurElements->TailleMemoire());
    // Rounds the byte size up to whole max_align_t units, which also gives the block an alignment
    // fit for ordinary types. Three elements of 12 bytes need 36; where the unit is 16 bytes, (36
    // + 15) / 16 = 3 units, or 48 bytes.
    const size_t mots = (pas * size_t(ANombre) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    // At least one unit, so the storage pointer is not null even for zero elements.
    FStockage = std::make_unique<std::max_align_t[]>(mots > 0 ? mots : 1);
    for (int32_t i = 0; i < ANombre; ++i)
        FSerialisateurElements->ConstruireMemoire(reinterpret_cast<char*>(FStockage.get()) + size_t(i) * pas);
    FNombreStockes = ANombre;
}

void TConteneurParametreTableauOuvert::LibererStockage()
{
    if (!FStockage)
        return;
    const size_t pas = size_t(FSerialisateurElements->TailleMemoire());
    // The storage is an array of plain units, so freeing it would not run the element destructors.
    // They have to be called here, while the memory still exists.
    for (int32_t i = 0; i < FNombreStockes; ++i)
        FSerialisateurElements->DetruireMemoire(reinterpret_cast<char*>(FStockage.get()) + size_t(i) * pas);
    FStockage.reset();
    FNombreStockes = 0;
}

Possede<TConteneurParametre> TSerialisateurParametreTableauOuvert::CreerConteneur(TGestionnaireConteneurs& G, const QString& ANom)
{
    // The container also receives the element serialiser, which it needs to construct and destroy
    // the elements it stores.
    auto c = FairePossede<TConteneurParametreTableauOuvert>(ANom, this, GetSerialisateurElements());
    c->FConteneurElement = G.GetOrCreate(FSousParametreElements.get());
    return c;
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::ConteneurElement(TConteneurParametre* C)
{
    return ConteneurDe<TConteneurParametreTableau>(C)->FConteneurElement;
}

void TSerialisateurParametreTableauOuvert::ViderConteneur(TConteneurParametre* C, bool L)
{
    FSousParametreElements->ViderConteneurEx(ConteneurElement(C), L);
    ReinitialiserMemoire(C->FAdresseValeur, L);
}

// Copies just the pointer and the bound. Both values then refer to the same elements, which must
// outlive the copy.
void TSerialisateurParametreTableauOuvert::CopierMemoire(const void* S, void* D, bool)
{
    *static_cast<TypeTableauOuvert*>(D) = *static_cast<const TypeTableauOuvert*>(S);
}

void TSerialisateurParametreTableauOuvert::ReinitialiserMemoire(void* V, bool L)
{
    auto* t = static_cast<TypeTableauOuvert*>(V);
    // Acts only when the values are to be freed; without the flag, nothing changes. The elements
    // are reset where they are, and the pointer and bound stay as they were.
    if (L && t->PtrValeurs) {
        const size_t pas = size_t(TailleElement());
        for (int32_t i = 0; i <= t->TailleMoinsUn; ++i)
            FSousParametreElements->ReinitialiserMemoireEx(static_cast<char*>(t->PtrValeurs) + size_t(i) * pas, true);
    }
}

void TSerialisateurParametreTableauOuvert::ConstruireMemoire(void* V) { new (V) TypeTableauOuvert(); }

void TSerialisateurParametreTableauOuvert::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    const TypeTableauOuvert& t = C->Valeur<TypeTableauOuvert>();
    // The bound is the index of the last element: 2 for three elements and -1 for none. A null
    // pointer counts as empty whatever its bound says.
    const int32_t borne = t.PtrValeurs ? t.TailleMoinsUn : -1;
    // What is written is this bound and not a count, unlike dynamic arrays, so the two forms
    // cannot be read for one another.
    F->WriteInteger(borne);
    TConteneurParametre* e = ConteneurElement(C);
    const size_t pas = size_t(TailleElement());
    for (int32_t i = 0; i <= borne; ++i) {
        FSousParametreElements->CopierMemoireEx(static_cast<char*>(t.PtrValeurs) + size_t(i) * pas, e->FAdresseValeur, false);
        FSousParametreElements->ConteneurVersFormateurEx(e, F, ASurPlace);
    }
}

void TSerialisateurParametreTableauOuvert::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    auto* c = ConteneurDe<TConteneurParametreTableauOuvert>(C);
    int32_t borne = -1;
    F->ReadInteger(borne);
    // -1 is valid and means empty; anything lower cannot have been written by
    // ConteneurVersFormateur.
    if (borne < -1)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    // Widened before adding one, so that the largest int32_t bound does not overflow in this
    // check.
    VerifierNombreLu(F, int64_t(borne) + 1);
    c->AllouerStockage(borne + 1);
    TConteneurParametre* e = ConteneurElement(C);
    const size_t pas = size_t(TailleElement());
    char* stockage = reinterpret_cast<char*>(c->FStockage.get());
    for (int32_t i = 0; i <= borne; ++i) {
        FSousParametreElements->FormateurVersConteneurEx(e, F, ASurPlace);
        FSousParametreElements->CopierMemoireEx(e->FAdresseValeur, stockage + size_t(i) * pas, false);
    }
    TypeTableauOuvert& t = c->Valeur<TypeTableauOuvert>();
    // The container owns the elements and the value only points into its storage, so the pointer
    // holds until the storage is next allocated or released.
    t.PtrValeurs = borne >= 0 ? stockage : nullptr;
    t.TailleMoinsUn = borne;
}

// --- fixed-size arrays ------------------------------------------------------------------------

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(ISerialisateurParametre* AElements,
                                                                                   int32_t ANombre)
    : FNombreElements(ANombre)
{
    SetSerialisateurElements(AElements);
}

Possede<TConteneurParametre> TSerialisateurParametreTableauTailleFixe::CreerConteneur(TGestionnaireConteneurs& G, const QString& ANom)
{
    auto c = FairePossede<TConteneurParametreTableau>(ANom, this);
    // As with dynamic arrays, one element container is shared by the whole array.
    c->FConteneurElement = G.GetOrCreate(FSousParametreElements.get());
    return c;
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::ConteneurElement(TConteneurParametre* C)
{
    return ConteneurDe<TConteneurParametreTableau>(C)->FConteneurElement;
}

void TSerialisateurParametreTableauTailleFixe::ViderConteneur(TConteneurParametre* C, bool L)
{
    FSousParametreElements->ViderConteneurEx(ConteneurElement(C), L);
    ReinitialiserMemoire(C->FAdresseValeur, L);
}

// The elements lie directly in the value, with no pointer or header: with 4-byte elements, number
// 2 is at offset 8. Copying therefore duplicates each element by its own rule, and the release
// flag applies to each destination element.
void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* S, void* D, bool L)
{
    const size_t pas = size_t(TailleElement());
    for (int32_t i = 0; i < FNombreElements; ++i)
        FSousParametreElements->CopierMemoireEx(static_cast<const char*>(S) + size_t(i) * pas,
                                                static_cast<char*>(D) + size_t(i) * pas, L);
}

void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* V, bool L)
{
    const size_t pas = size_t(TailleElement());
    for (int32_t i = 0; i < FNombreElements; ++i)
        FSousParametreElements->ReinitialiserMemoireEx(static_cast<char*>(V) + size_t(i) * pas, L);
}

void TSerialisateurParametreTableauTailleFixe::ConstruireMemoire(void* V)
{
    const size_t pas = size_t(TailleElement());
    // The element serialiser is called directly here and in DetruireMemoire, so it must be set
    // before a value is constructed.
    for (int32_t i = 0; i < FNombreElements; ++i)
        GetSerialisateurElements()->ConstruireMemoire(static_cast<char*>(V) + size_t(i) * pas);
}

void TSerialisateurParametreTableauTailleFixe::DetruireMemoire(void* V)
{
    const size_t pas = size_t(TailleElement());
    for (int32_t i = 0; i < FNombreElements; ++i)
        GetSerialisateurElements()->DetruireMemoire(static_cast<char*>(V) + size_t(i) * pas);
}

void TSerialisateurParametreTableauTailleFixe::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    TConteneurParametre* e = ConteneurElement(C);
    const size_t pas = size_t(TailleElement());
    // No count is written, as it is part of the type. Both ends need the same FNombreElements,
    // which SerialiserTout transmits.
    for (int32_t i = 0; i < FNombreElements; ++i) {
        FSousParametreElements->CopierMemoireEx(static_cast<char*>(C->FAdresseValeur) + size_t(i) * pas, e->FAdresseValeur, false);
        FSousParametreElements->ConteneurVersFormateurEx(e, F, ASurPlace);
    }
}

void TSerialisateurParametreTableauTailleFixe::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    TConteneurParametre* e = ConteneurElement(C);
    const size_t pas = size_t(TailleElement());
    for (int32_t i = 0; i < FNombreElements; ++i) {
        // The shared container is filled and emptied into its place before the next element is
        // read, otherwise that one would overwrite it.
        FSousParametreElements->FormateurVersConteneurEx(e, F, ASurPlace);
        FSousParametreElements->CopierMemoireEx(e->FAdresseValeur, static_cast<char*>(C->FAdresseValeur) + size_t(i) * pas, false);
    }
}

void TSerialisateurParametreTableauTailleFixe::SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    // Element description first, then the count. DeserialiserTout depends on this order.
    TSerialisateurParametreTableau::SerialiserTout(F, AFormat);
    F->WriteInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TSerialisateurParametreTableau::DeserialiserTout(F, AFormat);
    int32_t n = 0;
    F->ReadInteger(n);
    // Checked before the assignment, so a negative count leaves the former number in place. Zero
    // is accepted and makes the loops do nothing.
    if (n < 0)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    FNombreElements = n;
}

void TSerialisateurParametreTableauTailleFixe::TracerInfoInvocation(IFormatter* F, TypeClasseFormatSerialisation AFormat)
{
    TSerialisateurParametreTableau::TracerInfoInvocation(F, AFormat);
    EcrireBlocTexte(F, QStringLiteral("NombreElements"), QString::number(FNombreElements));
}

// Registers the concrete serialisers along with the two classes that describe parameters. Those
// belong here because a record's description contains its field list, written and read back as an
// object.
void DeclarerClassesSerialisateursParametre()
{
    EnregistrerClasse<TInfoParametreServiceInvocable>();
    EnregistrerClasse<TListeInfoParametresServiceInvocable>();
    EnregistrerClasse<TSerialisateurParametreRaw>();
    EnregistrerClasse<TSerialisateurParametreString>();
    EnregistrerClasse<TSerialisateurParametreWideString>();
    EnregistrerClasse<TSerialisateurParametreInterface>();
    EnregistrerClasse<TSerialisateurParametreObject>();
    EnregistrerClasse<TSerialisateurParametreRecord>();
    EnregistrerClasse<TSerialisateurParametreTableauDynamique>();
    EnregistrerClasse<TSerialisateurParametreTableauOuvert>();
    EnregistrerClasse<TSerialisateurParametreTableauTailleFixe>();
}

// The meta-classes of the classes of SerialisateurParametre.h, made here once.
ORV_META_CLASSE_DEFINIE(TSerialisateurParametre, TObjetSerialisable)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreRaw, TSerialisateurParametre)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreString, TSerialisateurParametre)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreWideString, TSerialisateurParametreString)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreInterface, TSerialisateurParametre)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreObject, TSerialisateurParametre)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreRecord, TSerialisateurParametre)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreTableauDynamique, TSerialisateurParametre)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreTableauOuvert, TSerialisateurParametre)
ORV_META_CLASSE_DEFINIE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametre)

} // namespace orv
