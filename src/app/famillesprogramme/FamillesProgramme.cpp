/*
 * Runs the table's rows against this object to build the program's screens, and undoes their work
 * in stages on destruction. The rows fill the named pointers, which the accessors then follow to a
 * world, answering null where a link is absent.
 */
#include "app/famillesprogramme/FamillesProgramme.h"

#include "app/famillesprogramme/LignesFamillesProgramme.h"
#include "app/mondes/etudiants/EcransListesEtudiants.h"
#include "app/mondes/impression/EcransImpression.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/messagerie/EnvoiMailFicheCoursProgramme.h"
#include "app/mondes/occupation/EcransOccupation.h"
#include "printing/listes/DefinitionImpressionOV.h"

namespace orv {

TFamillesProgramme::TFamillesProgramme(TContexteFamillesProgramme AContexte, TRegistreClassesCadres& ARegistre,
                                   TRegistreFichesImpression& AImpressions)
    : FContexte(std::move(AContexte)), FRegistre(ARegistre), FImpressions(AImpressions), FFamilles(FContexte.Signaler)
{
    // Rows call back into this object, so they run in the body, once every member is constructed.
    for (const TLigneFamilleProgramme& ligne : LignesFamillesProgramme())
        ligne.Ajouter(*this);
}

TFamillesProgramme::~TFamillesProgramme()
{
    for (auto retrait = FRetraits.rbegin(); retrait != FRetraits.rend(); ++retrait)
        (*retrait)();
    // Cleared before anything is freed: callbacks that test a named pointer then get null, not a
    // dangling address.
    Nommees = {};
    // Popped singly because a vector's own destruction promises no last-to-first order.
    while (!FGardes.empty())
        FGardes.pop_back();
    // Emptied explicitly: FAuDela is declared later, so implicit destruction would free it first.
    FFamilles.Vider();
    while (!FAuDela.empty())
        FAuDela.pop_back();
}

IPtr<IDefinitionImpressionOV> TFamillesProgramme::Catalogue() const
{
    return FContexte.Catalogue;
}

IMondeListesEtudiants* TFamillesProgramme::LignesEtudiants() const
{
    // Qualified because the member's name hides the free function.
    return Nommees.ListesEtudiants ? orv::LignesEtudiants(*Nommees.ListesEtudiants) : nullptr;
}

TModeleOccupation* TFamillesProgramme::ModeleOccupation() const
{
    return Nommees.Occupation ? ModeleOccupationOuvert(*Nommees.Occupation) : nullptr;
}

TMondeImpressionEmploiProgramme* TFamillesProgramme::ImpressionsEmploi() const
{
    TImpressionsDeBase* monde = Nommees.Impression ? Nommees.Impression->Monde() : nullptr;
    return monde ? monde->Emploi() : nullptr;
}

Possede<IListesImpression> TFamillesProgramme::ListesImpression(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                             const TTrisImpression* ATris)
{
    return FairePossede<TListesImpressionProgramme>(ABase, AParametres, ATris);
}

} // namespace orv
