#pragma once
// TParametresModificationTraduction: the interface texts an establishment has customised: a
// dictionary from a translation key (compared exactly) to the text that replaces its standard
// translation, and a switch telling whether the replacements apply. Every SetTraduction is
// published (key "TRADUCTION"), changed or not, for the clients to refresh their texts.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/parametres/ParametresBaseOV.h"
#include "platform/rtl/Possede.h"

#include <map>
#include <memory>

namespace orv {

class TParametresModificationTraduction : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresModificationTraduction, TParametresBaseOV)

    enum : int32_t {
        cModifAvecRemplacement = 0,
        cModifTraduction = 1,
    };
    // Key -> customised text, in ascending order of key.
    using TypeTraductions = std::map<QString, QString>;

    static QString CleAvecRemplacement() { return QStringLiteral("AVECREMPLA"); }
    static QString CleTraduction() { return QStringLiteral("TRADUCTION"); }

    TParametresModificationTraduction();
    ~TParametresModificationTraduction() override;

    // Replacements applied, and a new empty dictionary.
    void Initialiser() override;
    // 0: the unnamed Boolean; 1: "AClef" and "ATraduction". Others ignored.
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_MODIFTRADUC": "AVECREMPLACEMENT", then one column per key named by
    // the key in upper case.
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;

    bool AvecRemplacement() const { return FAvecRemplacement; }
    // Nothing at all for the held value; otherwise back up, store, command, publish.
    void SetAvecRemplacement(bool AValeur);
    // Empty when the key has no customised text.
    QString GetTraduction(const QString& AClef) const;
    // A non-empty text sets the key (when it differs), an empty one removes it (when present);
    // a change is backed up and sent as command 1. Always published.
    void SetTraduction(const QString& AClef, const QString& ATraduction);
    const TypeTraductions& Traductions() const { return *FTraductions; }

    // Stored fields.
    bool FAvecRemplacement = true;
    Possede<TypeTraductions> FTraductions;

private:
    // The command's parameters: the key and its text (empty for a removal).
    static QList<IPtr<ICustomParametre>> ParametresTraduction(const QString& AClef, const QString& ATraduction);
};

} // namespace orv
