/*
 * Keeps makers of print dialogs in a map keyed by class name and builds a dialog on request. Creer
 * looks the maker up, then runs it through the skin manager when there is one, or directly
 * otherwise, and hands ownership to the caller.
 */
#include "printing/dialogues/RegistreFichesImpression.h"

#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"

#include <utility>

namespace orv {

TRegistreFichesImpression& TRegistreFichesImpression::Programme()
{
    static TRegistreFichesImpression registre;
    return registre;
}

void TRegistreFichesImpression::Enregistrer(const QString& AClasse, TFabrique AFabrique)
{
    FFabriques[AClasse] = std::move(AFabrique);
}

void TRegistreFichesImpression::Retirer(const QString& AClasse)
{
    FFabriques.erase(AClasse);
}

bool TRegistreFichesImpression::EstEnregistree(const QString& AClasse) const
{
    return FFabriques.count(AClasse) != 0;
}

Possede<TSXSkinFormImpression> TRegistreFichesImpression::Creer(const QString& AClasse, QWidget* AProprietaire) const
{
    const auto it = FFabriques.find(AClasse);
    if (AClasse.isEmpty() || it == FFabriques.end() || !it->second)
        return nullptr;
    // A copy, so the maker stays alive if running it replaces or removes its own registration.
    const TFabrique fabrique = it->second;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        // A maker that makes nothing (its world is not there) is a print not in this version,
        // not a form the skin manager refuses.
        bool rien = false;
        const auto faire = [fabrique, &rien](QWidget* AParent) -> QWidget* {
            QWidget* faite = fabrique(AParent);
            rien = faite == nullptr;
            return faite;
        };
        Possede<QWidget> creee;
        try {
            creee.reset(gestion->CreerFicheSkinnee(faire, AProprietaire, 1));
        } catch (const EInvalidCast&) {
            // The flag was set by the maker during the call: true means it made no dialog,
            // otherwise the cast error has another cause and goes on.
            if (rien)
                return nullptr;
            throw;
        }
        // Ownership passes to the typed pointer only once the cast succeeds; a widget of another
        // type stays with creee, which frees it on return.
        if (auto* fiche = dynamic_cast<TSXSkinFormImpression*>(creee.get())) {
            (void)creee.release();
            return Possede<TSXSkinFormImpression>(fiche);
        }
        return nullptr;
    }
    return Possede<TSXSkinFormImpression>(fabrique(AProprietaire));
}

} // namespace orv
