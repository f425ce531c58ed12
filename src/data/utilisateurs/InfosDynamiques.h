#pragma once
// What the application layer needs of the news service (dynamic information from the maker's
// web service): the targets of the news, the request that identifies the application, the news
// manager registered in the extension registry, and the factory through which the news service
// gives its manager and the status stored by the last session. The news service implements
// them; without a factory the application runs without news.
//
//   DefinirFabriqueInfosDynamiques({[] { return IPtr<IGestionInfosDynamiques>(...); },
//                                   [] { return TInfosDynamiques::LireStatut(); }});
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "core/objet/IPtr.h"
#include "core/objet/TypeVersion.h"
#include "values/numerique/LoginCrypte.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;

namespace orv {

// The targets of the news messages, as bits of a set (bit n for the target of ordinal n).
enum class TypeCibleInfosDyn : uint8_t
{
    CID_Tous,
    CID_Professeur,
    CID_Administrateur,
    CID_ZIR,
    CID_Consultant,
    CID_Autre,
};
using TypeEnsCibleInfosDyn = uint32_t;
constexpr TypeEnsCibleInfosDyn CibleInfosDyn(TypeCibleInfosDyn ACible)
{
    return TypeEnsCibleInfosDyn(1u << uint32_t(ACible));
}

// The request that identifies the application to the news service.
struct TypeDemandeInfosDynamiques
{
    QString Produit;
    QString Composant;
    QString IDLangue;
    QString PaysDistribution;
    bool Vs = false;
    TypeVersion Version;
};

struct IGestionInfosDynamiques : virtual IInterface
{
    ORV_INTERFACE("{EDC47E24-E551-47FE-AEDD-FD39FD8F4516}")
    // A status other than 0 means the news are active.
    virtual int32_t GetStatut() = 0;
    virtual void SetStatut(int32_t AStatut) = 0;
    virtual void InitialiserDemande(const TypeDemandeInfosDynamiques& ADemande) = 0;
    // Shows the news of those priorities (1, 2, 3; none: every message, with AForceAffichage
    // even when there is none). A manager without a news window shows nothing.
    virtual void AfficherNews(const QList<int32_t>& /*APriorites*/, bool /*AForceAffichage*/) {}
    // Builds (or with ASupprimer removes) the news items of the help menu AMenu before APlace.
    virtual void GererMenusDynamiques(QMenu* /*AMenu*/, QAction* /*APlace*/, bool /*ABaseChargee*/,
                                      bool /*ASupprimer*/)
    {
    }
    // The connected user changed: his target kinds and his scrambled login.
    virtual void NotifierChangementUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin) = 0;
};

struct TFabriqueInfosDynamiques
{
    // A new news manager.
    std::function<IPtr<IGestionInfosDynamiques>()> CreerGestion;
    // The status of the news stored by the last session.
    std::function<int32_t()> LireStatut;
};

// Installs the news service's factory (an empty one: no news).
void DefinirFabriqueInfosDynamiques(TFabriqueInfosDynamiques AFabrique);
const TFabriqueInfosDynamiques& FabriqueInfosDynamiques();

} // namespace orv
