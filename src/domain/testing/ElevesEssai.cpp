/*
 * Builds the student and absence tables over the reference tables they point to, then numbers the
 * idents of all ten tables but declares references for these two alone.
 */
#include "domain/testing/ElevesEssai.h"
#include "platform/rtl/Possede.h"

namespace orv::test {

// Members are built in the header's declaration order, not in the order written here, so a table
// must stay declared after those whose pointers it receives: Lieux after Pays, Eleves after Lieux,
// Absences after Eleves.
TTablesElevesEssai::TTablesElevesEssai()
    : Connecte(CreerPartage<TUtilisateurConnecteFactice>()), Configuration(Creer<TParametresConfiguration>()),
      Copies(FairePossede<TXiCopieUtilisateur>(Connecte.get())), Lieux(FairePossede<TXiLieu>(&Pays)),
      LettresTypes(FairePossede<TXiLettreType>(nullptr)),
      Eleves(FairePossede<TXiEleve>(Connecte.get(), Configuration.get(), &Civilites, Copies.get(),
                                    Lieux.get(), &Modalites, &Pays, &Provinces)),
      Absences(FairePossede<TXiAbsenceEleve>(Eleves.get(), LettresTypes.get(), &SMSTypes))
{
    Configuration->Initialiser();
    // The templates' own references (their documents) are not the subject here.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Copies.get(), &Civilites, Lieux.get(), &Modalites, &Pays, &Provinces, LettresTypes.get(), &SMSTypes})
        NumeroterIdents(*t);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Eleves.get(), Absences.get()}) {
        NumeroterIdents(*t);
        t->InitialiserReferencement();
    }
}

TTablesElevesEssai::~TTablesElevesEssai() = default;

} // namespace orv::test
