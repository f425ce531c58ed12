/*
 * Registers makers for the student and teacher sheets' print dialogs, and withdraws them on
 * destruction. A maker looks up the identity family's world when it is called, gets from it the
 * print world it keeps, and builds the dialog over that. Nothing is therefore tied to the base
 * open at registration.
 */
#include "app/mondes/identite/ImpressionFichesRenseignement.h"

#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"
#include "app/mondes/identite/MondeImpressionFichesRenseignementProgramme.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/listes/FicheImpEleveFicheIdent.h"
#include "screens/impression/listes/FicheImpEnseignantFicheIdent.h"

#include <QString>

#include <utility>

namespace orv {

namespace {

template <class TFiche>
void EnregistrerFiche(TRegistreFichesImpression& ARegistre, const char* AClasse,
                      TMondeDeBase<TMondeIdentiteProfesseurProgramme>* AFamille,
                      const std::function<TMondeImpressionEmploiProgramme*()>& AEmploi,
                      const TFabriqueAppartenancesEleve& AFabrique)
{
    // The lambda copies the two functions but keeps AFamille as a plain pointer, so the family has
    // to outlive the registration.
    ARegistre.Enregistrer(QString::fromLatin1(AClasse),
                          [AFamille, AEmploi, AFabrique](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              // Base() is tested first, so Monde() is not asked for between bases.
                              TMondeIdentiteProfesseurProgramme* monde = AFamille->Base() ? AFamille->Monde() : nullptr;
                              if (!monde)
                                  return nullptr;
                              TMondeImpressionFichesRenseignementProgramme& impression =
                                  monde->ImpressionFiches(AFabrique, AEmploi);
                              // release() hands the dialog over to the caller as a raw pointer; no
                              // smart pointer frees it after this.
                              return impression.Disponible()
                                         ? FairePossede<TFiche>(impression, AProprietaire).release()
                                         : nullptr;
                          });
}

} // namespace

TImpressionFichesRenseignement::TImpressionFichesRenseignement(
    TRegistreFichesImpression& ARegistre, TMondeDeBase<TMondeIdentiteProfesseurProgramme>& AFamille,
    std::function<TMondeImpressionEmploiProgramme*()> AEmploi, TFabriqueAppartenancesEleve AFabrique)
    : FRegistre(ARegistre)
{
    EnregistrerFiche<TFicheImpEleveFicheIdent>(FRegistre, NomClasseFicheImpEleveFicheIdent, &AFamille, AEmploi,
                                               AFabrique);
    EnregistrerFiche<TFicheImpEnseignantFicheIdent>(FRegistre, NomClasseFicheImpEnseignantFicheIdent, &AFamille,
                                                    AEmploi, AFabrique);
}

TImpressionFichesRenseignement::~TImpressionFichesRenseignement()
{
    // The makers point to the family, so they must leave the registry before it goes.
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEnseignantFicheIdent));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEleveFicheIdent));
}

} // namespace orv
