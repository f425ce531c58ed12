/*
 * Registers a maker for each of three presence print dialogs and withdraws them on destruction.
 * Each maker is tied to a world built for one genre, which it asks for availability at the moment
 * a dialog is wanted. The worlds belong to this object and the makers hold only raw pointers to
 * them, which fixes the order: worlds are made before the registrations, and makers are withdrawn
 * in the destructor's body, before the worlds go.
 */
#include "app/mondes/typologies/ImpressionDomainesDePresence.h"

#include "app/mondes/typologies/MondeImpressionDomaineDePresenceProgramme.h"
#include "domain/enums/Enumerations.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/presence/FicheImpDiplomeDomaineDePresence.h"
#include "screens/impression/presence/FicheImpEleveDomaineDePresence.h"
#include "screens/impression/presence/FicheImpEnseignantDomaineDePresence.h"

#include <utility>

namespace orv {

namespace {

template <class TFiche>
void EnregistrerPresence(TRegistreFichesImpression& ARegistre, const char* ANomClasse,
                         TMondeImpressionDomaineDePresenceProgramme& AMonde)
{
    TMondeImpressionDomaineDePresenceProgramme* monde = &AMonde;
    // The catalogue's own entry names the dialog's class.
    ARegistre.Enregistrer(QString::fromLatin1(ANomClasse), [monde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        // release() gives up ownership: the dialog passes to whoever called the maker, and nothing
        // here frees it afterwards.
        return monde->Disponible() ? FairePossede<TFiche>(*monde, AProprietaire).release() : nullptr;
    });
}

} // namespace

TImpressionDomainesDePresence::TImpressionDomainesDePresence(TRegistreFichesImpression& ARegistre,
                                                             IPtr<IDefinitionImpressionOV> ACatalogue,
                                                             std::function<TBaseXiOV*()> ABase,
                                                             std::function<TParametresUtilisateur*()> AParametres)
    : FRegistre(ARegistre)
{
    const std::array<TypeGenreListe, 3> genres{TypeGenreListe::GL_Classe, TypeGenreListe::GL_Eleve,
                                               TypeGenreListe::GL_Professeur};
    // The index ties a world to its genre: 0 for classes, 1 for students, 2 for teachers, and the
    // registrations below rely on these positions. The sources and the catalogue are copied, not
    // moved, because three worlds need them.
    for (size_t g = 0; g < genres.size(); ++g)
        FMondes[g] = FairePossede<TMondeImpressionDomaineDePresenceProgramme>(genres[g], ABase, AParametres, ACatalogue);
    EnregistrerPresence<TFicheImpDiplomeDomaineDePresence>(FRegistre, NomClasseFicheImpDiplomeDomaineDePresence, *FMondes[0]);
    EnregistrerPresence<TFicheImpEleveDomaineDePresence>(FRegistre, NomClasseFicheImpEleveDomaineDePresence, *FMondes[1]);
    EnregistrerPresence<TFicheImpEnseignantDomaineDePresence>(FRegistre, NomClasseFicheImpEnseignantDomaineDePresence,
                                                             *FMondes[2]);
}

TImpressionDomainesDePresence::~TImpressionDomainesDePresence()
{
    for (const char* nom : {NomClasseFicheImpDiplomeDomaineDePresence, NomClasseFicheImpEleveDomaineDePresence,
                            NomClasseFicheImpEnseignantDomaineDePresence})
        FRegistre.Retirer(QString::fromLatin1(nom));
}

} // namespace orv
