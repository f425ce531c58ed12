/*
 * Keeps a registry of record layouts by type descriptor, and works out from a descriptor the width
 * its fields take when coded one by one. Two functions that call each other do the measuring: one
 * sizes a single value by its kind, the other splits a record into fields and adds up their
 * widths. Layouts must be registered before they are looked up by type, whereas measuring and
 * creating a serializer work straight from the layout passed in.
 */
#include "storage/base/DispositionsNet.h"

#include "core/serialisation/NetException.h"
#include "data/base/OutilsErreurs.h"
#include "data/donnees/SerialisateurNetArticle.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "storage/base/Messages.h"
#include "values/types/DescripteurType.h"

#include <QHash>
#include <QRegularExpression>

namespace orv {

namespace {

// ParType holds positions in Liste rather than pointers, since positions stay right when the
// vector moves its elements. Entries are replaced but not removed, so a position does not shift.
struct TRegistreDispositions
{
    std::vector<TypeDispositionNet> Liste;
    QHash<const TTypeInfo*, size_t> ParType;
};

// Built on first use, so a layout can be registered even while other static objects are being
// initialised.
TRegistreDispositions& Registre()
{
    static TRegistreDispositions r;
    return r;
}

// A short string's capacity from its type's name ("TypeChaineCourte13Ansi"), 0 for another type.
int32_t CapaciteChaineCourte(const TTypeInfo* AType)
{
    static const QRegularExpression modele(QStringLiteral("^TypeChaineCourte(\\d+)(Ansi)?$"));
    const QRegularExpressionMatch m = modele.match(AType->Nom);
    if (!m.hasMatch())
        return 0;
    const int32_t capacite = m.captured(1).toInt();
    const bool ansi = m.capturedLength(2) > 0;
    // The name alone is not enough, the size must agree: a capacity of 13 needs 14 bytes with the
    // Ansi suffix and 28 without. Otherwise 0 makes the caller treat the type as raw.
    return AType->Taille == (ansi ? 1 + capacite : 2 + 2 * capacite) ? capacite : 0;
}

// Declared ahead because ChampDeType needs it for nested records. A null AChamps asks for the
// width alone.
int32_t LargeurRecord(const TTypeInfo* AType, int32_t ATailleMemoire, std::vector<TypeChampDisposition>* AChamps);

// The field-by-field width of a value of AType spanning AEtendue bytes of memory.
TypeChampDisposition ChampDeType(const QString& ANom, const TTypeInfo* AType, int32_t AOffset, int32_t AEtendue)
{
    // A field without type information, such as a variant part, keeps this raw entry over its
    // whole extent. The typed cases below mostly replace the width by one taken from the type,
    // which leaves padding out.
    TypeChampDisposition c{ANom, TypeGenreChampNet::gcBrut, AOffset, AEtendue, 0};
    if (!AType)
        return c;
    switch (AType->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkWChar:
        c.Genre = TypeGenreChampNet::gcOrdinal;
        c.Largeur = TailleOrdType(AType->OrdType);
        break;
    case TTypeKind::tkFloat:
        c.Genre = TypeGenreChampNet::gcFlottant;
        c.Largeur = AType->FloatType == TFloatType::ftSingle ? 4 : AType->FloatType == TFloatType::ftExtended ? 10 : 8;
        break;
    case TTypeKind::tkSet:
        c.Genre = TypeGenreChampNet::gcEnsemble;
        // The bounds of the element type decide the width when known; failing that, the size in
        // memory is used.
        c.Largeur = AType->CompType ? TailleEnsembleNet(AType->CompType->MinValue, AType->CompType->MaxValue)
                                    : AType->Taille;
        break;
    case TTypeKind::tkInt64:
        c.Genre = TypeGenreChampNet::gcInt64;
        c.Largeur = 8;
        break;
    case TTypeKind::tkUString:
    case TTypeKind::tkWString:
        c.Genre = TypeGenreChampNet::gcChaine;
        // The same width whatever the length of the text, so the total does not depend on content;
        // dynamic arrays do likewise.
        c.Largeur = 4;
        break;
    case TTypeKind::tkDynArray:
        c.Genre = TypeGenreChampNet::gcTableau;
        c.Largeur = 4;
        break;
    case TTypeKind::tkArray:
        if (AType->CompType && AType->TailleElement > 0) {
            int64_t nombre = 0;
            // Index types give the count by multiplication: 3 values by 4 make 12 elements, and
            // 4-byte ordinals then take 48. Without them the count is the array's size divided by
            // the element's, and it stays 0 if the element has no size.
            if (const auto* indices = AType->Attribut<TAttributIndicesTableau>()) {
                nombre = 1;
                for (const TTypeInfo* i : indices->FIndices)
                    nombre *= NombreValeursIndice(i);
            } else if (AType->CompType->Taille > 0) {
                nombre = AType->Taille / AType->CompType->Taille;
            }
            c.Genre = TypeGenreChampNet::gcTableau;
            // Only the width of this inner result is used, so the name and offset passed have no
            // effect.
            c.Largeur = int32_t(nombre) * ChampDeType(ANom, AType->CompType, 0, AType->TailleElement).Largeur;
        } else {
            c.Largeur = AType->Taille > 0 ? AType->Taille : AEtendue;
        }
        break;
    case TTypeKind::tkRecord:
        if (AType->Champs.empty()) {
            // A record that describes no fields is either a short string, recognised by its
            // capacity, or raw bytes; both take the type's size, or the extent if that is not set.
            c.Capacite = CapaciteChaineCourte(AType);
            c.Genre = c.Capacite > 0 ? TypeGenreChampNet::gcChaineCourte : TypeGenreChampNet::gcBrut;
            c.Largeur = AType->Taille > 0 ? AType->Taille : AEtendue;
        } else {
            c.Genre = TypeGenreChampNet::gcRecord;
            // Nested fields count towards the width but are not added to the caller's list, where
            // the record stays one entry.
            c.Largeur = LargeurRecord(AType, AEtendue, nullptr);
        }
        break;
    default:
        c.Largeur = 4;
        break;
    }
    return c;
}

// The fields of a record as the field-by-field coding takes them (a field whose offset does not
// move forward starts a variant part, raw up to the record's end); answers their total width.
int32_t LargeurRecord(const TTypeInfo* AType, int32_t ATailleMemoire, std::vector<TypeChampDisposition>* AChamps)
{
    struct TRetenu
    {
        QString Nom;
        int32_t Offset;
        const TTypeInfo* Type;
        bool Variable;
    };
    std::vector<TRetenu> retenus;
    for (const TChampTypeInfo& c : AType->Champs) {
        if (!retenus.empty() && c.Offset <= retenus.back().Offset) {
            // Fields overlapped by the variant part are dropped so that it starts at the shared
            // offset. With offsets 0, 4, 8, 4 in 16 bytes, those at 8 and 4 go, and one raw part
            // covers bytes 4 to 15.
            while (!retenus.empty() && retenus.back().Offset >= c.Offset)
                retenus.pop_back();
            retenus.push_back({QStringLiteral("PartieVariable") + AType->Nom, c.Offset, nullptr, true});
            // The remaining fields lie in the raw part, which runs to the end of the record.
            break;
        }
        retenus.push_back({c.Nom, c.Offset, c.Type, false});
    }
    int32_t total = 0;
    for (size_t i = 0; i < retenus.size(); ++i) {
        // A field extends to the next retained one, or to the end of the record for the last, so
        // the extent may include padding.
        const int32_t fin = i + 1 < retenus.size() ? retenus[i + 1].Offset : ATailleMemoire;
        TypeChampDisposition c = ChampDeType(retenus[i].Nom, retenus[i].Type, retenus[i].Offset, fin - retenus[i].Offset);
        if (retenus[i].Variable)
            c.Genre = TypeGenreChampNet::gcPartieVariable;
        total += c.Largeur;
        if (AChamps)
            AChamps->push_back(std::move(c));
    }
    return total;
}

} // namespace

void EnregistrerDisposition(const TypeDispositionNet& ADisposition)
{
    TRegistreDispositions& r = Registre();
    const auto it = r.ParType.constFind(ADisposition.Type);
    if (it != r.ParType.constEnd()) {
        // Registering a type again replaces its layout in place and keeps its rank in the list.
        r.Liste[*it] = ADisposition;
        return;
    }
    r.ParType.insert(ADisposition.Type, r.Liste.size());
    r.Liste.push_back(ADisposition);
}

// The reference points into the registry's vector: registering a new type may move the elements,
// so it should not be held across a registration. An unknown type raises an exception.
const TypeDispositionNet& DispositionDeType(const TTypeInfo* AType)
{
    const TRegistreDispositions& r = Registre();
    const auto it = r.ParType.constFind(AType);
    if (it == r.ParType.constEnd())
        throw EInvalidOperation(QStringLiteral("Disposition non enregistrée : %1").arg(AType ? AType->Nom : QString()));
    return r.Liste[*it];
}

// Answers a copy, which later registrations do not change.
std::vector<TypeDispositionNet> DispositionsEnregistrees()
{
    return Registre().Liste;
}

std::vector<TypeChampDisposition> ChampsDisposition(const TypeDispositionNet& ADisposition)
{
    std::vector<TypeChampDisposition> champs;
    // The list is what is wanted here, so the total is ignored; a layout without a type gives an
    // empty list.
    if (ADisposition.Type)
        LargeurRecord(ADisposition.Type, ADisposition.TailleMemoire, &champs);
    return champs;
}

int32_t TailleChampParChamp(const TypeDispositionNet& ADisposition)
{
    return ADisposition.Type ? LargeurRecord(ADisposition.Type, ADisposition.TailleMemoire, nullptr) : 0;
}

IPtr<ISerialisateurParametre> CreerSerialisateurDisposition(const TypeDispositionNet& ADisposition,
                                                            const TypeInfosArticle& AInfos, const QString& ANomTable)
{
    // Either condition is enough: contiguous fields, or a layout marked as a memory image. With
    // neither, an error naming the table is raised before any serializer is built.
    if (!AInfos.ChampsContigus && !ADisposition.ImageMemoire)
        base::LeverAvecErreur<EExceptionLectureFichier>(Format(stockagebase::MsgDispositionBruteImpossible, {ANomTable}));
    return ConstruireSerialisateurNetArticle(ADisposition.Type, ADisposition.TailleMemoire, AInfos);
}

} // namespace orv
