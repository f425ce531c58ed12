/*
 * Flattens a record type into a catalogue of fields, then uses it to find fields by name, compare
 * two values and turn a value into text. Building is recursive: sub-records and elements of
 * enumeration-indexed arrays get entries of their own, placed after their parent. Offsets are
 * counted from the start of the outermost record, so the data pointers given to the catalogue must
 * point there. The catalogue owns the entries, and the pointers it returns are valid while it
 * lives.
 */
#include "values/types/InfosChamps.h"

#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseSerializer.h"
#include "core/serialisation/BaseStringRepr.h"
#include "platform/rtl/Possede.h"
#include "values/types/DebugStream.h"
#include "values/types/DescripteurType.h"
#include "values/types/ValeurTypee.h"

namespace orv {

TInfoChamp::TInfoChamp(TInfoChamp* AParent, const QString& ANom, int32_t AOffset, int32_t ASize,
                       const TTypeInfo* ATypeInfo)
    : FNomChamp(ANom), FParent(AParent), FOffset(AOffset), FSize(ASize), FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : TTypeKind::tkUnknown)
{
    // Without a descriptor the three lookups are skipped and the kind stays tkUnknown.
    if (ATypeInfo) {
        FComparateur = TInfosGlobalesComparateurs::GetInfo(ATypeInfo, ASize);
        FSerialiseur = TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, ASize);
        FStringRepr = TInfosGlobalesStringRepr::GetInfo(ATypeInfo, ASize);
    }
}

bool TInfoChamp::Parent_Has_Repr() const
{
    // Starts at the parent, so the field's own representation does not count, and climbs through
    // all ancestors.
    for (const TInfoChamp* p = FParent; p; p = p->FParent)
        if (p->FStringRepr)
            return true;
    return false;
}

QString TInfoChamp::StrContenuChamp(const void* AData) const
{
    // An exception becomes a fixed text, so one unreadable field does not cut short the list being
    // built and still takes its place in it.
    try {
        const void* valeur = static_cast<const char*>(AData) + FOffset;
        if (FStringRepr)
            return FStringRepr->ToStringRepr(valeur);
        return TexteValeurTypee(valeur, FTypeInfo);
    } catch (...) {
        return QStringLiteral("<Invalide, exception dans TInfoChamp.StrContenuChamp>");
    }
}

QString TInfoChamp::ToString() const
{
    return FNomChamp + QStringLiteral(" @") + QString::number(FOffset) + QStringLiteral(" : ")
           + NomTypeKind(FTypeKind);
}

bool TInfoChamp::PasseFiltre(TypeModeFiltreChamps AFiltre) const
{
    if (AFiltre == TypeModeFiltreChamps::mfRaw)
        return true;
    // A field below an ancestor with a text representation is left out, because the ancestor's
    // text stands for it. A record without one is left out too, its sub-fields having their own
    // entries.
    if (Parent_Has_Repr())
        return false;
    return FStringRepr || FTypeKind != TTypeKind::tkRecord;
}

Possede<TInfosChamps> TInfosChamps::CreerDepuisType(const TTypeInfo* AType)
{
    auto catalogue = FairePossede<TInfosChamps>();
    // The root type gets no entry of its own; a null type or one that is not a record gives an
    // empty catalogue.
    catalogue->AjouterChamps(AType, nullptr, 0, QString());
    return catalogue;
}

TInfoChamp* TInfosChamps::Ajouter(Possede<TInfoChamp> AChamp)
{
    // The raw pointer is taken before the move and stays valid when FChamps grows, since the list
    // holds pointers. Names are indexed in lower case: of two that differ by case alone, the later
    // wins the lookup while both stay in the list.
    TInfoChamp* c = AChamp.get();
    FChampsParNom.insert(c->FNomChamp.toLower(), c);
    FChamps.push_back(std::move(AChamp));
    return c;
}

void TInfosChamps::AjouterChamps(const TTypeInfo* AType, TInfoChamp* AParent, int32_t ABase,
                                 const QString& APrefixe)
{
    if (!AType || AType->Kind != TTypeKind::tkRecord)
        return;
    for (const TChampTypeInfo& champ : AType->Champs) {
        const TTypeInfo* type = champ.Type;
        const int32_t taille = type ? type->Taille : -1;
        const QString nom = APrefixe + champ.Nom;
        // ABase makes the offset absolute: a field at 8 in a sub-record at 16 is entered at 24.
        TInfoChamp* info = Ajouter(FairePossede<TInfoChamp>(AParent, nom, ABase + champ.Offset, taille, type));
        if (!type)
            continue;
        if (type->Kind == TTypeKind::tkRecord) {
            AjouterChamps(type, info, info->FOffset, nom + QLatin1Char('.'));
        } else if (type->Kind == TTypeKind::tkArray) {
            const auto* indices = type->Attribut<TAttributIndicesTableau>();
            // Other arrays, with several dimensions or an index that is not an enumeration, keep
            // their single entry without elements.
            if (!indices || indices->FIndices.size() != 1)
                continue;
            const TTypeInfo* indice = indices->FIndices.front();
            if (!indice || indice->Kind != TTypeKind::tkEnumeration)
                continue;
            const TTypeInfo* element = type->CompType;
            for (int64_t v = indice->MinValue; v <= indice->MaxValue; ++v) {
                const int64_t j = v - indice->MinValue;
                // Names are counted from MinValue, and a value beyond the names is shown as its
                // number: with MinValue 1 and two names, value 3 gives j = 2 and the text "3".
                info->FValeursEnum.append(j < indice->NomsValeurs.size() ? indice->NomsValeurs.at(j)
                                                                         : QString::number(v));
            }
            // Elements are spaced by their step in memory, not by their stored size: with a step
            // of 4, an array at 16 has its second element at 20.
            for (int64_t j = 0; j < info->FValeursEnum.size(); ++j) {
                const QString nomElement = nom + QLatin1Char('[') + info->FValeursEnum.at(j) + QLatin1Char(']');
                TInfoChamp* e = Ajouter(FairePossede<TInfoChamp>(
                    info, nomElement, info->FOffset + static_cast<int32_t>(j) * type->TailleElement,
                    element ? element->Taille : -1, element));
                // Does nothing unless the element is a record, so an array held directly in an
                // array is not expanded.
                AjouterChamps(element, e, e->FOffset, nomElement + QLatin1Char('.'));
            }
        }
    }
}

TInfoChamp* TInfosChamps::GetInfoChamp(const TInfosChamps* ACatalogue, const QString& ANomChamp)
{
    if (!ACatalogue)
        return nullptr;
    return ACatalogue->FChampsParNom.value(ANomChamp.toLower(), nullptr);
}

QList<TInfoChamp*> TInfosChamps::GetChamps(const QString& ANomChamp) const
{
    static const QString joker = QStringLiteral("[*]");
    const qsizetype p = ANomChamp.indexOf(joker);
    // Without the joker the list has exactly one entry, which is null for an unknown name.
    if (p < 0)
        return {GetInfoChamp(ANomChamp)};
    QList<TInfoChamp*> resultat;
    const TInfoChamp* tableau = GetInfoChamp(ANomChamp.left(p));
    // The part before the joker must name an array with element entries, otherwise the list is
    // empty.
    if (!tableau || tableau->FValeursEnum.isEmpty())
        return resultat;
    for (const QString& v : tableau->FValeursEnum) {
        QString nom = ANomChamp;
        // Replaces every joker in the name by the same value: "Heures[*]" gives "Heures[Lundi]"
        // then "Heures[Mardi]". A name not found adds a null entry, so callers must test the
        // pointers.
        nom.replace(joker, QLatin1Char('[') + v + QLatin1Char(']'));
        resultat.append(GetInfoChamp(nom));
    }
    return resultat;
}

QList<TInfoChamp*> TInfosChamps::GetListeChamps() const
{
    QList<TInfoChamp*> l;
    for (const auto& c : FChamps)
        l.append(c.get());
    return l;
}

QList<TInfoChamp*> TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const
{
    QList<TInfoChamp*> differents;
    for (const auto& c : FChamps) {
        // A field without a descriptor or with a negative size cannot be compared and is not
        // reported as different.
        if (!c->FTypeInfo || c->FSize < 0)
            continue;
        if (!ValeursTypeesEgales(static_cast<const char*>(AContenu1) + c->FOffset,
                                 static_cast<const char*>(AContenu2) + c->FOffset, c->FTypeInfo))
            differents.append(c.get());
    }
    return differents;
}

QStringList TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const
{
    QStringList l;
    for (const auto& c : FChamps)
        l.append(AAvecNomChamp ? c->FNomChamp + QLatin1Char(':') + c->StrContenuChamp(AData)
                               : c->StrContenuChamp(AData));
    return l;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const
{
    // The same order and filter serve the names, the contents and the "<>" placeholders, so for
    // one filter the strings at the same rank describe the same field.
    for (const auto& c : FChamps)
        if (c->PasseFiltre(AFiltre))
            AListe.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const
{
    for (const auto& c : FChamps)
        if (c->PasseFiltre(AFiltre))
            AListe.AjouterChaine(c->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const
{
    for (const auto& c : FChamps)
        if (c->PasseFiltre(AFiltre))
            AListe.AjouterChaine(QStringLiteral("<>"));
}

QString TInfosChamps::ToString() const
{
    QString s;
    for (const auto& c : FChamps)
        s += c->ToString() + QStringLiteral("; ");
    return s;
}

} // namespace orv
