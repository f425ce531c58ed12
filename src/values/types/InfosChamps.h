#pragma once
// The catalogue of the fields of a record type (TInfosChamps), derived from its descriptor:
// every field, every field of nested records and every element of arrays indexed by an
// enumeration, each with its dotted name ("Adresse.Ville", "Heures[Lundi]"), its offset in
// memory, its stored size, its type, and the comparer, serialiser and string representation
// the registries give for that type.
//
//   Possede<TInfosChamps> c = TInfosChamps::CreerDepuisType(TypeInfoPersonne());
//   TInfoChamp* nom = c->GetInfoChamp("nom");
//   QStringList lignes = c->StrContenu(&personne, true);   // "Nom:Durand", ...

#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/AttributsType.h"
#include "core/serialisation/TypeInfo.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace orv {

// The debugging lists the catalogue writes into (values/types/DebugStream.h).
class TDebugStream;

enum class TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

class TInfoChamp : public TObject
{
public:
    TInfoChamp(TInfoChamp* AParent, const QString& ANom, int32_t AOffset, int32_t ASize,
               const TTypeInfo* ATypeInfo);

    bool Parent_Has_Repr() const;
    QString StrContenuChamp(const void* AData) const;
    QString ToString() const;
    // Whether the filter lets this field through.
    bool PasseFiltre(TypeModeFiltreChamps AFiltre) const;

    QString FNomChamp;
    TInfoChamp* FParent = nullptr;
    int32_t FOffset = 0;
    int32_t FSize = -1;
    const TTypeInfo* FTypeInfo = nullptr;
    TTypeKind FTypeKind = TTypeKind::tkUnknown;
    TComparateur_ FComparateur = nullptr;
    TSerialiseur_ FSerialiseur = nullptr;
    TClassStringReprDecl FStringRepr = nullptr;
    QStringList FValeursEnum;
};

class TInfosChamps : public TObject
{
public:
    TInfosChamps() = default;
    // The catalogue of a record type; empty for no type or a type that is not a record.
    [[nodiscard]] static Possede<TInfosChamps> CreerDepuisType(const TTypeInfo* AType);

    // Ignoring case; nothing when absent (also when asked of no catalogue).
    static TInfoChamp* GetInfoChamp(const TInfosChamps* ACatalogue, const QString& ANomChamp);
    TInfoChamp* GetInfoChamp(const QString& ANomChamp) const { return GetInfoChamp(this, ANomChamp); }
    // "T[*].X" answers one entry per enumeration value (nullptr where none exists).
    QList<TInfoChamp*> GetChamps(const QString& ANomChamp) const;
    QList<TInfoChamp*> GetListeChamps() const;

    QList<TInfoChamp*> CompareContenus(const void* AContenu1, const void* AContenu2) const;
    QStringList StrContenu(const void* AData, bool AAvecNomChamp) const;
    void AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    void AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    void AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    QString ToString() const;

private:
    void AjouterChamps(const TTypeInfo* AType, TInfoChamp* AParent, int32_t ABase, const QString& APrefixe);
    TInfoChamp* Ajouter(Possede<TInfoChamp> AChamp);

    QHash<QString, TInfoChamp*> FChampsParNom;
    std::vector<Possede<TInfoChamp>> FChamps;
};

} // namespace orv
