/*
 * Turns the type description of a stored record into a tree of serialisers, and supplies the nodes
 * that check what they read. ConstruireSerialisateurNetArticle returns one raw block or hands the
 * type to TConstructeurNetArticle, whose Construire recurses through arrays and records, passing
 * down the memory each value spans and passing up the fewest bytes it takes in a stream. The
 * dynamic array serialiser keeps that minimum to refuse a count the stream cannot hold. Faults in
 * a description are raised while the tree is built, bad data later, while reading.
 */
#include "data/donnees/SerialisateurNetArticle.h"
#include "data/donnees/SerialisateurNetBooleen.h"

#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "data/donnees/Messages.h"
#include "platform/rtl/Possede.h"
#include "values/types/DescripteurType.h"

#include <QRegularExpression>

#include <cstring>

namespace orv {

namespace {

[[noreturn]] void LeverDescriptionIncorrecte(const QString& ANom, const QString& ADetail)
{
    throw EInvalidOperation(donnees::MsgDescriptionIncorrecte().arg(ANom, ADetail));
}

// The single error for a short read, a length above the capacity and a count out of range. A bad
// boolean has its own message instead.
[[noreturn]] void LeverErreurLecture()
{
    throw TCustomFormatter::CreerErreurLecture();
}

// One element of the serialiser tree and the fewest bytes it takes in a stream.
struct TElementConstruit
{
    // Null when Construire has no serialiser for the kind; the array builders then fall back on
    // raw blocks.
    IPtr<ISerialisateurParametre> Serialisateur;
    // Summed over the fields of a record and multiplied by the count of a static array, in 64 bits
    // so that the product does not wrap an int32_t.
    int64_t TailleMin = 0;
};

// A raw block has no variable part, so its minimum is its exact size.
TElementConstruit Brut(int32_t ATaille)
{
    return {IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreRaw>(ATaille)), ATaille};
}

class TConstructeurNetArticle
{
public:
    // AClasses may be null, and then no class name is collected. It is not owned and must outlive
    // the construction.
    explicit TConstructeurNetArticle(QStringList* AClasses) : FClasses(AClasses) {}

    // The serialiser of a value of type AType whose memory spans ATailleMemoire bytes (the
    // distance to what follows it), named ANomComplet.
    TElementConstruit Construire(const TTypeInfo* AType, int32_t ATailleMemoire, const QString& ANomComplet)
    {
        // A bool may hold only 0 or 1: its byte is checked before it reaches the field.
        if (AType == TypeInfoBoolean() && AType->Taille == 1)
            return {IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurNetBooleen>(ANomComplet)), 1};
        // From here the stored width of a simple value comes from its description, not from
        // ATailleMemoire: a one-byte ordinal followed by three bytes of padding is written as 1
        // byte. Only static arrays and records use the memory span.
        switch (AType->Kind) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkChar:
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkWChar:
            return Brut(TailleOrdType(AType->OrdType));
        case TTypeKind::tkFloat:
            switch (AType->FloatType) {
            case TFloatType::ftSingle: return Brut(4);
            case TFloatType::ftExtended: return Brut(10);
            case TFloatType::ftDouble:
            case TFloatType::ftComp:
            case TFloatType::ftCurr: return Brut(8);
            }
            return Brut(8);
        case TTypeKind::tkSet:
            // Without an element type there are no bounds to compute a width from, so the
            // described size is taken.
            if (!AType->CompType)
                return Brut(AType->Taille);
            return Brut(TailleEnsembleNet(AType->CompType->MinValue, AType->CompType->MaxValue));
        case TTypeKind::tkInt64:
            return Brut(8);
        case TTypeKind::tkClass:
            // Duplicates are kept: two fields of the same class give its name twice. An array of
            // objects gives it once, because its element type is built once.
            if (FClasses)
                FClasses->append(AType->Nom);
            return {IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreObject>()), 4};
        case TTypeKind::tkWString:
            return {IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreWideString>()), 4};
        case TTypeKind::tkUString:
            // An empty text still takes its 4-byte length, hence the minimum.
            return {IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreString>()), 4};
        case TTypeKind::tkInterface:
            return {IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreInterface>(AType->Guid)), 4};
        case TTypeKind::tkArray:
            return ConstruireTableau(AType, ATailleMemoire, ANomComplet);
        case TTypeKind::tkDynArray:
            return ConstruireTableauDynamique(AType, ANomComplet);
        case TTypeKind::tkRecord:
            return ConstruireRecord(AType, ATailleMemoire, ANomComplet);
        default:
            return {};
        }
    }

private:
    TElementConstruit ConstruireTableau(const TTypeInfo* AType, int32_t ATailleMemoire, const QString& ANomComplet)
    {
        const TTypeInfo* element = AType->CompType;
        if (!element)
            return Brut(AType->Taille > 0 ? AType->Taille : ATailleMemoire);
        int64_t nombre = 0;
        // With index types the count is the product of their sizes: 2 values by 3 values make 6
        // elements, served as one flat run. Without them it is deduced from the sizes, 12 bytes of
        // 4-byte elements giving 3.
        if (const auto* indices = AType->Attribut<TAttributIndicesTableau>()) {
            nombre = 1;
            for (const TTypeInfo* i : indices->FIndices)
                nombre *= NombreValeursIndice(i);
        } else if (element->Taille > 0) {
            nombre = AType->Taille / element->Taille;
        }
        // The stride times the count must fit before the next field: 3 elements of stride 4 are
        // refused in 8 bytes. An empty array is refused too.
        if (nombre <= 0 || AType->TailleElement <= 0 || nombre * AType->TailleElement > ATailleMemoire)
            LeverDescriptionIncorrecte(ANomComplet, AType->Nom);
        const QString nomElements = ANomComplet + QStringLiteral(".Elements");
        TElementConstruit e = Construire(element, AType->TailleElement, nomElements);
        // With no element serialiser the whole span becomes one raw block, including bytes after
        // the last element.
        if (!e.Serialisateur)
            return Brut(ATailleMemoire);
        IPtr<TSerialisateurParametreTableauTailleFixe> tableau =
            CreerPartage<TSerialisateurParametreTableauTailleFixe>(e.Serialisateur.get(), int32_t(nombre));
        IPtr<ISerialisateurParametre> resultat(tableau);
        tableau->SetNomComplet(ANomComplet);
        return {resultat, nombre * e.TailleMin};
    }

    TElementConstruit ConstruireTableauDynamique(const TTypeInfo* AType, const QString& ANomComplet)
    {
        const auto* operations = AType->Attribut<TAttributTableauDynamiqueNet>();
        // The reading and writing methods call these functions without testing them, so a missing
        // one is refused here, at construction.
        if (!operations || !AType->TableauDyn.Longueur || !AType->TableauDyn.SetLongueur || !AType->TableauDyn.Element
            || AType->TailleElement <= 0)
            LeverDescriptionIncorrecte(ANomComplet, AType->Nom);
        const QString nomElements = ANomComplet + QStringLiteral(".Elements");
        TElementConstruit e = AType->CompType ? Construire(AType->CompType, AType->TailleElement, nomElements)
                                              : Brut(AType->TailleElement);
        // Raw per element, unlike the static array: the number of elements is known only when a
        // value is written or read.
        if (!e.Serialisateur)
            e = Brut(AType->TailleElement);
        IPtr<TSerialisateurNetTableauDynamique> tableau =
            CreerPartage<TSerialisateurNetTableauDynamique>(AType, operations, e.TailleMin);
        IPtr<ISerialisateurParametre> resultat(tableau);
        tableau->SetSerialisateurElements(e.Serialisateur.get());
        tableau->SetNomComplet(ANomComplet);
        // The count alone: an empty array has no element bytes, whatever the minimum of one
        // element.
        return {resultat, 4};
    }

    // A short string: "TypeChaineCourteN" (2 + 2N bytes) or "TypeChaineCourteNAnsi" (1 + N).
    static bool EstChaineCourte(const TTypeInfo* AType, int32_t& ACapacite, bool& AAnsi)
    {
        static const QRegularExpression modele(QStringLiteral("^TypeChaineCourte(\\d+)(Ansi)?$"));
        const QRegularExpressionMatch m = modele.match(AType->Nom);
        if (!m.hasMatch())
            return false;
        ACapacite = m.captured(1).toInt();
        AAnsi = m.capturedLength(2) > 0;
        // The name is not enough, the size must agree: 12 bytes for a capacity of 5, or 6 in the
        // Ansi form. A capacity too large for an int comes back from toInt as 0 and is refused.
        // The record is then treated as a raw block.
        return ACapacite > 0 && AType->Taille == (AAnsi ? 1 + ACapacite : 2 + 2 * ACapacite);
    }

    TElementConstruit ConstruireRecord(const TTypeInfo* AType, int32_t ATailleMemoire, const QString& ANomComplet)
    {
        if (AType->Champs.empty()) {
            int32_t capacite = 0;
            bool ansi = false;
            if (EstChaineCourte(AType, capacite, ansi))
                return {IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurNetChaineCourte>(capacite, ansi)),
                        AType->Taille};
            return Brut(AType->Taille > 0 ? AType->Taille : ATailleMemoire);
        }

        // The fields taken, up to the start of a variant part.
        struct TChampRetenu
        {
            QString Nom;
            int32_t Offset;
            const TTypeInfo* Type;
        };
        std::vector<TChampRetenu> champs;
        bool partieVariable = false;
        for (const TChampTypeInfo& c : AType->Champs) {
            // With offsets 0, 4, 8 then 4, the fourth field steps back: the fields at 8 and 4 are
            // removed and a raw field at 4 replaces them. Stopping there loses nothing, since that
            // field runs to the end of the record.
            if (!champs.empty() && c.Offset <= champs.back().Offset) {
                while (!champs.empty() && champs.back().Offset >= c.Offset)
                    champs.pop_back();
                champs.push_back({QStringLiteral("PartieVariable") + AType->Nom, c.Offset, nullptr});
                partieVariable = true;
                break;
            }
            champs.push_back({c.Nom, c.Offset, c.Type});
        }

        IPtr<TSerialisateurParametreRecord> record = CreerPartage<TSerialisateurParametreRecord>(ATailleMemoire);
        IPtr<ISerialisateurParametre> resultat(record);
        int64_t tailleMin = 0;
        for (size_t i = 0; i < champs.size(); ++i) {
            const TChampRetenu& c = champs[i];
            // A field spans up to the next one kept, so its span includes any padding.
            const int32_t fin = i + 1 < champs.size() ? champs[i + 1].Offset : ATailleMemoire;
            const int32_t etendue = fin - c.Offset;
            const QString nomComplet = ANomComplet + QLatin1Char('.') + c.Nom;
            // A last field placed beyond the record gives a negative span. A zero span is accepted
            // only for a variant part that starts exactly at the end.
            if (c.Offset < 0 || etendue < 0 || (etendue == 0 && !(partieVariable && i + 1 == champs.size())))
                LeverDescriptionIncorrecte(nomComplet, AType->Nom);
            TElementConstruit e = c.Type ? Construire(c.Type, etendue, nomComplet) : Brut(etendue);
            TInfoParametreServiceInvocable* info = record->AjouterChamp(c.Nom, size_t(c.Offset), e.Serialisateur.get());
            info->FNomComplet = nomComplet;
            tailleMin += e.TailleMin;
        }
        return {resultat, tailleMin};
    }

    QStringList* FClasses;
};

} // namespace

// The lowest element is first rounded down to the start of its byte. For 10..20 that is 8, then
// (20 - 8) / 8 + 1 = 2 bytes. For 7..8 it is 0, and 8 / 8 + 1 = 2 bytes, because the two elements
// lie in different bytes. The bounds must not be negative, as the division rounds toward zero.
int32_t TailleEnsembleNet(int64_t AMin, int64_t AMax)
{
    return int32_t(((AMax - (AMin / 8) * 8) / 8) + 1);
}

IPtr<ISerialisateurParametre> ConstruireSerialisateurNetArticle(const TTypeInfo* ATypeInfo, int32_t ATaille,
                                                                const TypeInfosArticle& AInfos,
                                                                QStringList* AClassesRencontrees)
{
    // The description is neither walked nor checked on this path, and AClassesRencontrees is left
    // as it was.
    if (!AInfos.ChampsContigus || !ATypeInfo)
        return IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreRaw>(ATaille));
    TConstructeurNetArticle constructeur(AClassesRencontrees);
    return constructeur.Construire(ATypeInfo, ATaille, ATypeInfo->Nom).Serialisateur;
}

// --- short strings ------------------------------------------------------------------------------

TSerialisateurNetChaineCourte::TSerialisateurNetChaineCourte(int32_t ACapacite, bool AAnsi)
    : TSerialisateurParametreRaw(AAnsi ? 1 + ACapacite : 2 + 2 * ACapacite), FCapacite(ACapacite), FAnsi(AAnsi)
{
}

// The image is read into a local buffer and copied only once its length is accepted, so a refused
// read leaves the container's value unchanged.
void TSerialisateurNetChaineCourte::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool)
{
    QByteArray image(FTaille, '\0');
    if (F->ReadBuffer(image.data(), FTaille) != FTaille)
        LeverErreurLecture();
    const auto* octets = reinterpret_cast<const uint8_t*>(image.constData());
    // The 16-bit length is stored low byte first: bytes 0 and 1 give 256, not 0.
    const int32_t longueur = FAnsi ? octets[0] : int32_t(octets[0] | (octets[1] << 8));
    if (longueur > FCapacite)
        LeverErreurLecture();
    std::memcpy(C->FAdresseValeur, image.constData(), size_t(FTaille));
}

// --- booleans -----------------------------------------------------------------------------------

void TSerialisateurNetBooleen::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool)
{
    uint8_t octet = 0;
    if (F->ReadBuffer(&octet, 1) != 1)
        LeverErreurLecture();
    // Thrown before the assignment, so the field keeps its former value.
    if (octet > 1)
        throw EReadError(donnees::MsgBooleenIllisible().arg(FNomChamp, QString::number(octet)));
    *static_cast<bool*>(C->FAdresseValeur) = octet == 1;
}

// --- dynamic arrays -----------------------------------------------------------------------------

TSerialisateurNetTableauDynamique::TSerialisateurNetTableauDynamique(const TTypeInfo* AType,
                                                                     const TAttributTableauDynamiqueNet* AOperations,
                                                                     int64_t ATailleMinElement)
    : FType(AType), FOperations(AOperations),
      FTailleMinElement(ATailleMinElement > 0 ? ATailleMinElement : 1)
{
}

Possede<TConteneurParametre> TSerialisateurNetTableauDynamique::CreerConteneur(TGestionnaireConteneurs& G,
                                                                                     const QString& ANom)
{
    auto c = FairePossede<TConteneurParametreTableau>(ANom, this);
    // One element container serves every element in turn, so elements pass through it one at a
    // time.
    c->FConteneurElement = G.GetOrCreate(FSousParametreElements.get());
    return c;
}

TConteneurParametre* TSerialisateurNetTableauDynamique::ConteneurElement(TConteneurParametre* C)
{
    auto* c = dynamic_cast<TConteneurParametreTableau*>(C);
    if (!c)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    return c->FConteneurElement;
}

void TSerialisateurNetTableauDynamique::ViderConteneur(TConteneurParametre* C, bool L)
{
    FSousParametreElements->ViderConteneurEx(ConteneurElement(C), L);
    ReinitialiserMemoire(C->FAdresseValeur, L);
}

void TSerialisateurNetTableauDynamique::CopierMemoire(const void* S, void* D, bool)
{
    // Copying an array onto itself is skipped.
    if (S != D)
        FOperations->Copier(S, D);
}

void TSerialisateurNetTableauDynamique::ReinitialiserMemoire(void* V, bool)
{
    FType->TableauDyn.SetLongueur(V, 0);
}

void TSerialisateurNetTableauDynamique::ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    void* tableau = C->FAdresseValeur;
    const int64_t n = FType->TableauDyn.Longueur(tableau);
    // The same limit as for reading, so no count is written that a read would refuse for its size;
    // it also keeps the cast to int32_t exact.
    if (n > NombreMaxElements)
        throw TCustomFormatter::CreerErreurEcriture();
    F->WriteInteger(int32_t(n));
    TConteneurParametre* e = ConteneurElement(C);
    for (int64_t i = 0; i < n; ++i) {
        // The element is copied into the shared container first, because the element serialiser
        // writes from a container and not from an address.
        FSousParametreElements->CopierMemoireEx(FType->TableauDyn.Element(tableau, i), e->FAdresseValeur, false);
        FSousParametreElements->ConteneurVersFormateurEx(e, F, ASurPlace);
    }
}

void TSerialisateurNetTableauDynamique::FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace)
{
    int32_t n = 0;
    if (F->ReadInteger(n) < 0)
        LeverErreurLecture();
    // The count is never trusted: every element takes at least FTailleMinElement bytes.
    const TStream* flux = F->GetStream();
    // The product is made in 64 bits, as the largest count times a few hundred bytes exceeds an
    // int32_t. When the formatter gives no stream, only the fixed maximum limits the count.
    if (n < 0 || n > NombreMaxElements || (flux && int64_t(n) * FTailleMinElement > flux->TailleRestante()))
        LeverErreurLecture();
    void* tableau = C->FAdresseValeur;
    // Going through 0 drops the elements of the previous value, so none of them is reused under
    // the new length.
    FType->TableauDyn.SetLongueur(tableau, 0);
    FType->TableauDyn.SetLongueur(tableau, n);
    TConteneurParametre* e = ConteneurElement(C);
    for (int32_t i = 0; i < n; ++i) {
        FSousParametreElements->FormateurVersConteneurEx(e, F, ASurPlace);
        // Copied out before the next turn, which overwrites the shared container.
        FSousParametreElements->CopierMemoireEx(e->FAdresseValeur, FType->TableauDyn.Element(tableau, i), false);
    }
}

// The meta-classes of the classes of SerialisateurNetArticle.h, made here once.
ORV_META_CLASSE_DEFINIE(TSerialisateurNetChaineCourte, TSerialisateurParametreRaw)
ORV_META_CLASSE_DEFINIE(TSerialisateurNetTableauDynamique, TSerialisateurParametre)

} // namespace orv
