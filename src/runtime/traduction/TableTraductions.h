#pragma once
// The translations of one language: each reachable by its text key (without regard to case)
// and, for the translations of resource strings, by the pair (resource identifier, module).
//
// Lookups by key neither lower-case nor copy the key: the dictionary hashes and compares keys
// case-insensitively in place, so that a hit allocates nothing.

#include "platform/rtl/Possede.h"
#include "runtime/traduction/ModulesProcessus.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <unordered_map>

namespace orv {

class TCustomTraceur;

class TTraduction
{
public:
    TTraduction(QString ACle, int32_t AIdRessource, QString AValeur, HMODULE AModule)
        : FCle(std::move(ACle)), FIdRessource(AIdRessource), FModule(AModule), FValeur(std::move(AValeur))
    {
    }
    QString FCle;
    int32_t FIdRessource = 0;
    HMODULE FModule = 0;
    QString FValeur;
};

struct TypeCleParIdRessourceEtModule
{
    int32_t IdRessource = 0;
    HMODULE Module = 0;
    bool operator==(const TypeCleParIdRessourceEtModule&) const = default;
};

// A procedure that may replace the text it is given.
using TProcModificationValeurs = std::function<void(QString&)>;

class TTableTraductions
{
public:
    TTableTraductions();
    ~TTableTraductions();
    TTableTraductions(const TTableTraductions&) = delete;
    TTableTraductions& operator=(const TTableTraductions&) = delete;

    bool CreerTraduction(const QString& ACle, int32_t AIdRessource, const QString& AValeur, HMODULE AModule);
    void ModifierTraduction(TTraduction* AArticleTraduction, int32_t AIdRessource, HMODULE AModule);
    int32_t NombreArticles() const { return static_cast<int32_t>(FDictParCle.size()); }
    TTraduction* ChercherTraduction(QStringView ACle) const;
    TTraduction* ChercherTraduction(int32_t AIdRessource, HMODULE AModule) const;
    void EffectuerChangementTraduction(const TProcModificationValeurs& AProc);
    // Traces every translation whose text is shared with other holders at this moment.
    void VerifierCompteursDeReferences(TCustomTraceur& ATraceur) const;

private:
    struct HashSansCasse
    {
        using is_transparent = void;
        size_t operator()(QStringView s) const noexcept;
        size_t operator()(const QString& s) const noexcept { return (*this)(QStringView(s)); }
    };
    struct EgalSansCasse
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept
        {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };
    struct HashParId
    {
        size_t operator()(const TypeCleParIdRessourceEtModule& k) const noexcept
        {
            return std::hash<int64_t>()((static_cast<int64_t>(k.Module) << 32) ^ static_cast<uint32_t>(k.IdRessource));
        }
    };

    std::unordered_map<QString, Possede<TTraduction>, HashSansCasse, EgalSansCasse> FDictParCle;
    std::unordered_map<TypeCleParIdRessourceEtModule, TTraduction*, HashParId> FDictParIdRessource;
};

} // namespace orv
