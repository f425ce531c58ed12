#pragma once
// Articles: the fixed-layout records of an in-memory table. Each live article is one object
// taken from its table's block allocator: a transaction tag, the article's number, then the
// content, a record of the table's type, at the same offset in every article of the table.
//
// A table knows nothing of its record type beyond the content descriptor below, filled once
// from the typed article class TArticle<T>: the record's description (for indexes declared by
// field names), its size, where it lies in the article object, and the routines that build,
// copy, empty and end a content.
//
// A record type describes its fields with a static TypeInfo() (DescripteurType.h):
//
//   struct TypeMatiere
//   {
//       uint32_t ident;
//       QString Libelle;
//       static const TTypeInfo* TypeInfo();
//   };

#include "core/serialisation/TypeInfo.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace orv {

struct TArticleXi_
{
    // Transaction tag: 0 never touched by a transaction, -1 released, -2 created in a
    // transaction committed at the outermost level, level + 1 created in that level, level + 2
    // modified in that level.
    int32_t FTag = 0;
    uint32_t FNumero = 0;
};

struct TypeGestionContenuArticle
{
    const TTypeInfo* FTypeInfo = nullptr;
    // The record holds fields that need finalisation or managed copying.
    bool FIsManaged = false;
    // Destroy each article on release even when the record is plain (false everywhere).
    bool FForcerDestructeur = false;
    int32_t FOffsetContenu = 0;
    int32_t FTailleContenu = 0;
    // The article object: its size and alignment.
    int32_t FTailleArticle = 0;
    int32_t FAlignementArticle = 8;
    // Copies one content into another (record assignment, or raw bytes for a plain record).
    void (*FProcCopie)(const void* ASource, void* ADestination) = nullptr;
    // Empties a content: managed fields released, then (AEffacer) every field zero.
    void (*FProcFinalise)(void* AContenu, bool AEffacer) = nullptr;
    // Builds an article object, or a bare content, in zeroed memory; and ends it.
    void (*FProcConstruireArticle)(void* AArticle) = nullptr;
    void (*FProcDetruireArticle)(void* AArticle) = nullptr;
    void (*FProcConstruireContenu)(void* AContenu) = nullptr;
    void (*FProcDetruireContenu)(void* AContenu) = nullptr;

    bool DestructeurNecessaire() const { return FIsManaged || FForcerDestructeur; }
};

// The description of a record type: T::TypeInfo() when the type has one, else none (the table
// then has no field catalogue, and indexes by field names cannot be declared on it).
template <class T>
const TTypeInfo* DescripteurArticle()
{
    if constexpr (requires { { T::TypeInfo() } -> std::convertible_to<const TTypeInfo*>; })
        return T::TypeInfo();
    else
        return nullptr;
}

// The typed article object of a record type T.
template <class T>
struct TArticle : TArticleXi_
{
    T Contenu{};

    // True for no article; callable on a null pointer.
    static bool IsNil(const TArticle* AArticle) { return AArticle == nullptr; }

    // The content descriptor of T, made once.
    static const TypeGestionContenuArticle& Gestion()
    {
        static const TypeGestionContenuArticle g = [] {
            TypeGestionContenuArticle d;
            DecrireContenu(d);
            return d;
        }();
        return g;
    }

    static void DecrireContenu(TypeGestionContenuArticle& AGestion)
    {
        constexpr bool gere = !(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        AGestion.FForcerDestructeur = false;
        AGestion.FTypeInfo = DescripteurArticle<T>();
        AGestion.FIsManaged = gere;
        {
            // Where the content lies, read from a real article object.
            const TArticle a;
            AGestion.FOffsetContenu = static_cast<int32_t>(reinterpret_cast<const char*>(&a.Contenu)
                                                           - reinterpret_cast<const char*>(static_cast<const TArticleXi_*>(&a)));
        }
        AGestion.FTailleContenu = static_cast<int32_t>(sizeof(T));
        AGestion.FTailleArticle = static_cast<int32_t>(sizeof(TArticle));
        AGestion.FAlignementArticle = static_cast<int32_t>(alignof(TArticle) < 8 ? 8 : alignof(TArticle));
        if constexpr (gere) {
            AGestion.FProcCopie = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
            AGestion.FProcFinalise = [](void* c, bool) { *static_cast<T*>(c) = T{}; };
        } else {
            AGestion.FProcCopie = [](const void* s, void* d) { std::memcpy(d, s, sizeof(T)); };
            AGestion.FProcFinalise = [](void* c, bool AEffacer) {
                if (AEffacer)
                    std::memset(c, 0, sizeof(T));
            };
        }
        AGestion.FProcConstruireArticle = [](void* p) { new (p) TArticle(); };
        AGestion.FProcDetruireArticle = [](void* p) { static_cast<TArticle*>(static_cast<TArticleXi_*>(p))->~TArticle(); };
        AGestion.FProcConstruireContenu = [](void* p) { new (p) T{}; };
        AGestion.FProcDetruireContenu = [](void* p) { static_cast<T*>(p)->~T(); };
    }
};

} // namespace orv
