/*
 * Registers the general preference pages by class name, each with a function that makes the page
 * on demand. The context is asked for when a page is created, not when it is registered, so its
 * content may be filled in between. Each page has a small predicate naming the parts it cannot do
 * without; if the context or a part is absent, a placeholder is made instead. The colour page
 * takes another path, over its own world, but is withdrawn together with the others.
 */
#include "screens/preferences/FichesPreferencesGenerales.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "screens/preferences/ContextePreferencesGenerales.h"
#include "screens/preferences/FicheParametrePreferencesGeneralesAffichage.h"
#include "screens/preferences/FicheParametrePreferencesGeneralesImpression.h"
#include "screens/preferences/FichesPreferencesPlannings.h"
#include "screens/preferences/FramePreferenceCouleur.h"
#include "screens/preferences/FramePreferenceLangue.h"

namespace orv {

namespace {

// The default selector: returns the context itself by reference, so pages that take the whole
// context go through the same template as those that take a part.
const TContextePreferencesGenerales& ContexteGeneralEntier(const TContextePreferencesGenerales& AContexte)
{
    return AContexte;
}

// APret: whether the context holds what the page needs.
// ASonContexte: the part of the general context the page is made over (the whole by default).
template <class TFiche, class TPartie = TContextePreferencesGenerales>
void EnregistrerPageGenerale(TRegistreClassesCadres& ARegistre, const TFournisseurPreferencesGenerales& AContexte,
                             bool (*APret)(const TContextePreferencesGenerales&),
                             const TPartie& (*ASonContexte)(const TContextePreferencesGenerales&) = &ContexteGeneralEntier)
{
    const QString classe = QString::fromLatin1(TFiche::NomClasse);
    // Everything is captured by value, because the function outlives this call; a reference to the
    // AContexte parameter would dangle.
    ARegistre.Enregistrer(classe, [AContexte, classe, APret, ASonContexte](QWidget* AProprietaire) -> QWidget* {
        // An empty provider is treated like one that returns null: both lead to the placeholder.
        const TContextePreferencesGenerales* contexte = AContexte ? AContexte() : nullptr;
        // The null test must stay first, as the predicate dereferences the context.
        if (!contexte || !APret(*contexte))
            return TRegistreClassesCadres::CreerProvisoire(classe, AProprietaire);
        // The selector returns a reference into the provider's context, so that context has to
        // stay alive while the page is constructed.
        return TImplFrameAffichage::Construire<TFiche>(AProprietaire, ASonContexte(*contexte));
    });
}

bool AffichagePret(const TContextePreferencesGenerales& c)
{
    return c.Parametres != nullptr;
}

bool ImpressionPrete(const TContextePreferencesGenerales& c)
{
    return c.OptionsImpression != nullptr;
}

bool DispositionPrete(const TContextePreferencesGenerales& c)
{
    return c.Affichage != nullptr;
}

bool ContenuCoursPret(const TContextePreferencesGenerales& c)
{
    // Both parts are required: with the display settings alone, the placeholder is made.
    return c.Affichage != nullptr && c.InfosAffichees != nullptr;
}

bool LanguePrete(const TContextePreferencesGenerales& c)
{
    // Tests whether the callback is set, without calling it; the explicit cast is needed because
    // std::function converts to bool only explicitly.
    return static_cast<bool>(c.Langue.AppliquerModificationTraduction);
}

const TContexteChangementDeLangue& ContexteLangue(const TContextePreferencesGenerales& c)
{
    return c.Langue;
}

} // namespace

void EnregistrerFichesPreferencesGenerales(TRegistreClassesCadres& ARegistre, TFournisseurPreferencesGenerales AContexte)
{
    EnregistrerPageGenerale<TFicheParametrePreferencesGeneralesAffichage>(ARegistre, AContexte, &AffichagePret);
    EnregistrerPageGenerale<TFicheParametrePreferencesGeneralesImpression>(ARegistre, AContexte, &ImpressionPrete);
    EnregistrerPageGenerale<TFicheParametresGrilleDisposition>(ARegistre, AContexte, &DispositionPrete);
    EnregistrerPageGenerale<TFicheParametresPlanningsContenuCours>(ARegistre, AContexte, &ContenuCoursPret);
    // The language page is made over one member of the context, so both the part's type and its
    // selector are given; the default selector returns the whole context and would not match this
    // type.
    EnregistrerPageGenerale<TFramePreferenceLangue, TContexteChangementDeLangue>(ARegistre, AContexte, &LanguePrete,
                                                                                 &ContexteLangue);
}

void EnregistrerFramePreferenceCouleur(TRegistreClassesCadres& ARegistre,
                                       std::function<IMondePreferenceCouleur*()> AMonde)
{
    EnregistrerEcranMonde<TFramePreferenceCouleur>(ARegistre, TFramePreferenceCouleur::NomClasse, std::move(AMonde));
}

void RetirerFichesPreferencesGenerales(TRegistreClassesCadres& ARegistre)
{
    // Has to name each class registered by the two functions above, the colour page included; a
    // page added there needs its entry here, or it stays registered.
    for (const char* classe : {TFicheParametrePreferencesGeneralesAffichage::NomClasse,
                               TFicheParametrePreferencesGeneralesImpression::NomClasse,
                               TFicheParametresGrilleDisposition::NomClasse,
                               TFicheParametresPlanningsContenuCours::NomClasse, TFramePreferenceLangue::NomClasse,
                               TFramePreferenceCouleur::NomClasse})
        ARegistre.Retirer(QString::fromLatin1(classe));
}

} // namespace orv
