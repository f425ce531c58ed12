/*
 * Holds the translations of one language under two indexes: the map by key owns the objects, the
 * map by (identifier, module) only points to them. The pair (0, 0) means not bound and is never
 * entered in the second map. Creating and rebinding look for duplicates before they write, so a
 * refused call leaves both maps as they were.
 */
#include "runtime/traduction/TableTraductions.h"

#include "core/objet/Messages.h"
#include "core/trace/Trace.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

namespace orv {

size_t TTableTraductions::HashSansCasse::operator()(QStringView s) const noexcept
{
    // FNV-1a over the case-folded UTF-16 units: the same folding as the comparison.
    size_t h = 1469598103934665603ull;
    for (QChar c : s) {
        char16_t u = c.unicode();
        // Keys are nearly all ASCII: fold those without the Unicode tables.
        if (u < 128)
            u = (u >= 'A' && u <= 'Z') ? static_cast<char16_t>(u + 32) : u;
        else
            u = c.toCaseFolded().unicode();
        h ^= u;
        h *= 1099511628211ull;
    }
    // Keys that differ only in the case of ASCII letters land on one value: 'A' is 65, becomes 65
    // + 32 = 97, and mixes in like 'a'.
    return h;
}

TTableTraductions::TTableTraductions() = default;

TTableTraductions::~TTableTraductions()
{
    // The plain pointers go before the objects they point to.
    FDictParIdRessource.clear();
    FDictParCle.clear();
}

bool TTableTraductions::CreerTraduction(const QString& ACle, int32_t AIdRessource, const QString& AValeur,
                                        HMODULE AModule)
{
    // The first entry wins. This test precedes the one on the pair, so a known key gives false and
    // does not throw.
    if (FDictParCle.find(QStringView(ACle)) != FDictParCle.end())
        return false;
    const bool lie = AIdRessource != 0 || AModule != 0;
    const TypeCleParIdRessourceEtModule paire{AIdRessource, AModule};
    if (lie && FDictParIdRessource.count(paire))
        throw EListError(QString::fromUtf8(MsgDoublonsNonAutorises));
    auto t = FairePossede<TTraduction>(ACle, AIdRessource, AValeur, AModule);
    // Taken before the move, which leaves t empty.
    TTraduction* brut = t.get();
    FDictParCle.emplace(ACle, std::move(t));
    if (lie)
        FDictParIdRessource.emplace(paire, brut);
    return true;
}

void TTableTraductions::ModifierTraduction(TTraduction* AArticleTraduction, int32_t AIdRessource, HMODULE AModule)
{
    if (!AArticleTraduction)
        return;
    const TypeCleParIdRessourceEtModule nouvelle{AIdRessource, AModule};
    const bool lie = AIdRessource != 0 || AModule != 0;
    if (lie) {
        const auto existant = FDictParIdRessource.find(nouvelle);
        // Finding the article itself under the pair is no duplicate: binding it again to its own
        // pair is allowed.
        if (existant != FDictParIdRessource.end() && existant->second != AArticleTraduction)
            throw EListError(QString::fromUtf8(MsgDoublonsNonAutorises));
    }
    // The old pair is erased while the fields still hold it; once they are overwritten, it could
    // no longer be found and would go on leading to this article.
    if (AArticleTraduction->FIdRessource != 0 || AArticleTraduction->FModule != 0)
        FDictParIdRessource.erase({AArticleTraduction->FIdRessource, AArticleTraduction->FModule});
    AArticleTraduction->FIdRessource = AIdRessource;
    AArticleTraduction->FModule = AModule;
    if (lie)
        FDictParIdRessource[nouvelle] = AArticleTraduction;
}

TTraduction* TTableTraductions::ChercherTraduction(QStringView ACle) const
{
    const auto it = FDictParCle.find(ACle);
    return it == FDictParCle.end() ? nullptr : it->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(int32_t AIdRessource, HMODULE AModule) const
{
    const auto it = FDictParIdRessource.find({AIdRessource, AModule});
    return it == FDictParIdRessource.end() ? nullptr : it->second;
}

void TTableTraductions::EffectuerChangementTraduction(const TProcModificationValeurs& AProc)
{
    // Only values are handed out for change; keys and pairs stay, so both indexes remain valid.
    for (auto& [cle, t] : FDictParCle)
        AProc(t->FValeur);
}

void TTableTraductions::VerifierCompteursDeReferences(TCustomTraceur& ATraceur) const
{
    for (const auto& [cle, t] : FDictParCle) {
        // The counter is read in place: a copy of the text would itself add a holder.
        const auto* d = const_cast<QString&>(t->FValeur).data_ptr().d_ptr();
        if (!d)
            continue; // static or empty text: never shared
        const int detenteurs = d->ref_.loadRelaxed();
        // The table counts as one holder, so sharing starts at two.
        if (detenteurs > 1)
            ATraceur.TracerChaine(QStringLiteral("Le compteur de références de Txt_('%0:s') est %1:d"),
                                  {TVarRec(t->FCle), TVarRec(detenteurs)});
    }
}

} // namespace orv
