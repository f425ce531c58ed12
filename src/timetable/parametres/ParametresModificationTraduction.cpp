/*
 * Keeps the customised texts in an owned map and turns each real change into a backup, a command
 * and a publication. Received commands go through the same setters as local edits, so both follow
 * one path and a replay that changes nothing sends nothing. The SQL description has one column per
 * key, so its two methods have to run on the same dictionary.
 */
#include "timetable/parametres/ParametresModificationTraduction.h"

#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"

namespace orv {

// The map exists from construction on, because the other methods dereference the pointer without a
// test.
TParametresModificationTraduction::TParametresModificationTraduction()
    : FTraductions(FairePossede<TypeTraductions>())
{
}

TParametresModificationTraduction::~TParametresModificationTraduction() = default;

void TParametresModificationTraduction::Initialiser()
{
    FAvecRemplacement = true;
    // A new map replaces the old one, so a reference obtained earlier from Traductions() does not
    // follow.
    FTraductions = FairePossede<TypeTraductions>();
}

void TParametresModificationTraduction::SetAvecRemplacement(bool AValeur)
{
    if (ModifierChamp(FAvecRemplacement, AValeur, cModifAvecRemplacement))
        PublierApresModification(CleAvecRemplacement(), &FAvecRemplacement);
}

QString TParametresModificationTraduction::GetTraduction(const QString& AClef) const
{
    // Searching with find, not operator[], keeps a lookup from adding an empty entry.
    const auto it = FTraductions->find(AClef);
    return it == FTraductions->end() ? QString() : it->second;
}

QList<IPtr<ICustomParametre>> TParametresModificationTraduction::ParametresTraduction(const QString& AClef,
                                                                                   const QString& ATraduction)
{
    return {MakeChaine(AClef, QStringLiteral("AClef")), MakeChaine(ATraduction, QStringLiteral("ATraduction"))};
}

void TParametresModificationTraduction::SetTraduction(const QString& AClef, const QString& ATraduction)
{
    const auto it = FTraductions->find(AClef);
    // An empty text is never stored: it means removal, which lets GetTraduction use an empty
    // result for "no entry".
    if (!ATraduction.isEmpty()) {
        if (it == FTraductions->end() || AnsiCompareStr(it->second, ATraduction) != 0)
            Modifier(
                cModifTraduction, [&] { (*FTraductions)[AClef] = ATraduction; },
                [&] { return ParametresTraduction(AClef, ATraduction); });
    } else if (it != FTraductions->end()) {
        // A removal uses the same command number with an empty text, so its replay arrives in this
        // branch too.
        Modifier(
            cModifTraduction, [&] { FTraductions->erase(AClef); },
            [&] { return ParametresTraduction(AClef, QString()); });
    }
    PublierApresModification(CleTraduction(), FTraductions.get());
}

bool TParametresModificationTraduction::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                                    const TDictionnaireParametres& AParametres)
{
    // Returning false tells the caller that the number is not one of this class.
    switch (AIdentifiantMethode) {
    case cModifAvecRemplacement: SetAvecRemplacement(AParametres.GetBoolean(QString())); break;
    case cModifTraduction:
        SetTraduction(AParametres.GetChaine(QStringLiteral("AClef")), AParametres.GetChaine(QStringLiteral("ATraduction")));
        break;
    default: return false;
    }
    return true;
}

void TParametresModificationTraduction::Assign(const TParametresBase& ASource)
{
    // A source of another class gives null here and nothing is copied.
    const auto* s = dynamic_cast<const TParametresModificationTraduction*>(&ASource);
    if (!s || s == this)
        return;
    // Fields are written directly, without backup, command or publication. The map's content is
    // copied, so the two blocks stay independent.
    FAvecRemplacement = s->FAvecRemplacement;
    *FTraductions = *s->FTraductions;
}

bool TParametresModificationTraduction::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_MODIFTRADUC"));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("AVECREMPLACEMENT")));
    for (const auto& [clef, texte] : *FTraductions)
        AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(AnsiUpperCase(clef), 30));
    return true;
}

void TParametresModificationTraduction::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t)
{
    AChamps.GetChamp(QStringLiteral("AVECREMPLACEMENT"))->SetValeur(FAvecRemplacement);
    // A key added since the columns were declared has no field and is skipped.
    for (const auto& [clef, texte] : *FTraductions)
        if (TStructureChamp* champ = AChamps.GetChamp(AnsiUpperCase(clef)))
            champ->SetValeur(texte);
}

// The meta-classes of the classes of ParametresModificationTraduction.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresModificationTraduction, TParametresBaseOV)

} // namespace orv
