#pragma once
// The serialiser of a stored article (net article), built once per stored table from the type
// description of the stored record, its size in bytes and the table's TypeInfosArticle.
//
// Without ChampsContigus the article is one raw block of the record's size. With it, the record
// is served field by field from its description, each element named after its parent ("Rec.Champ",
// "Rec.Tab.Elements"): ordinals, floats, sets and Int64 as raw blocks of their stored width (a
// set from the byte of its lowest element to the byte of its highest:
// ((max - (min div 8) * 8) div 8) + 1 bytes), strings and wide strings as counted texts, objects
// and interfaces as serialised objects, static arrays element by element, dynamic arrays as a
// count then their elements, records field by field. A field without a description is raw up to
// the next field (the record's end for the last). A field whose offset does not move forward
// starts a variant part: the fields from that offset on give way to one raw field named
// "PartieVariable" followed by the record type's name, up to the record's end.
//
// Records whose description lists no fields (value types such as week sets) are raw blocks of
// their stored size; short strings (TypeChaineCourteN, TypeChaineCourteNAnsi) are their length
// then all their characters, and a length read above the capacity is a read error. A dynamic
// array is read only when its count fits the bytes left and a sane maximum.
//
//   struct TypeNetSite { uint32_t Ident; QString Nom; };
//   auto s = ConstruireSerialisateurNetArticle(TypeInfoNetSite(), sizeof(TypeNetSite), TypeInfosArticle{});

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/TypeInfo.h"
#include "platform/rtl/Possede.h"
#include "values/types/SerialisateurParametre.h"

#include <QStringList>

#include <memory>
#include <new>
#include <vector>

namespace orv {

// How a stored table's articles are stored: hand-written, with a canary before each article,
// field by field, and whether an article may be a hole (all bytes 0xFF).
struct TypeInfosArticle
{
    bool SerialisationManuelle = false;
    bool GestionCanaryArticle = true;
    bool ChampsContigus = true;
    bool PeutEtreUnTrou = false;
};

// The serialiser of a stored article; the names of the classes of the object fields met are
// appended to AClassesRencontrees when given. Raises EInvalidOperation for a description that
// cannot be served (a field extending beyond its record, a dynamic array without the
// operations of TypeInfoTableauDynamiqueNet).
IPtr<ISerialisateurParametre> ConstruireSerialisateurNetArticle(const TTypeInfo* ATypeInfo, int32_t ATaille,
                                                                const TypeInfosArticle& AInfos,
                                                                QStringList* AClassesRencontrees = nullptr);

// The stored width of a set type, from the bounds of its elements.
int32_t TailleEnsembleNet(int64_t AMin, int64_t AMax);

// The memory operations of a dynamic array held in a std::vector, carried by its description.
class TAttributTableauDynamiqueNet : public TCustomAttribute
{
public:
    int32_t TailleMemoire = 0;
    void (*Construire)(void* AValeur) = nullptr;
    void (*Detruire)(void* AValeur) = nullptr;
    void (*Copier)(const void* ASource, void* ADestination) = nullptr;
};

// The description of a dynamic array held in a std::vector<T> that a stored article can carry.
template <class T, class Tag = void>
const TTypeInfo* TypeInfoTableauDynamiqueNet(const QString& ANom, const TTypeInfo* AElement)
{
    static const TTypeInfo ti = [&] {
        TTypeInfo t = *TypeInfoTableauDynamique<T, Tag>(ANom, AElement);
        auto a = std::make_shared<TAttributTableauDynamiqueNet>();
        a->TailleMemoire = int32_t(sizeof(std::vector<T>));
        a->Construire = [](void* v) { new (v) std::vector<T>(); };
        a->Detruire = [](void* v) { static_cast<std::vector<T>*>(v)->~vector(); };
        a->Copier = [](const void* s, void* d) {
            *static_cast<std::vector<T>*>(d) = *static_cast<const std::vector<T>*>(s);
        };
        t.Attributs.push_back(std::move(a));
        return t;
    }();
    return &ti;
}

// A short string: its raw image (length, then every character); reading refuses a length above
// the capacity.
class TSerialisateurNetChaineCourte : public TSerialisateurParametreRaw
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurNetChaineCourte, TSerialisateurParametreRaw)
    TSerialisateurNetChaineCourte() = default;
    TSerialisateurNetChaineCourte(int32_t ACapacite, bool AAnsi);

    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;

    int32_t FCapacite = 0;
    bool FAnsi = false;
};

// A dynamic array held in a std::vector: a 32-bit count, then the elements.
class TSerialisateurNetTableauDynamique : public TSerialisateurParametreTableau
{
public:
    // The largest count a read accepts.
    static constexpr int32_t NombreMaxElements = 16 * 1024 * 1024;

    ORV_META_CLASSE_DECLAREE(TSerialisateurNetTableauDynamique, TSerialisateurParametre)

    TSerialisateurNetTableauDynamique(const TTypeInfo* AType, const TAttributTableauDynamiqueNet* AOperations,
                                      int64_t ATailleMinElement);

    Possede<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const QString& ANom) override;
    TConteneurParametre* ConteneurElement(TConteneurParametre* C) override;
    void ViderConteneur(TConteneurParametre* C, bool ALibererValeur) override;
    void CopierMemoire(const void* S, void* D, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* V, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* C, IFormatter* F, bool ASurPlace) override;
    int32_t TailleMemoire() override { return FOperations->TailleMemoire; }
    void ConstruireMemoire(void* V) override { FOperations->Construire(V); }
    void DetruireMemoire(void* V) override { FOperations->Detruire(V); }

private:
    const TTypeInfo* FType;
    const TAttributTableauDynamiqueNet* FOperations;
    int64_t FTailleMinElement;
};

} // namespace orv
