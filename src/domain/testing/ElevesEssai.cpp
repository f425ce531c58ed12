#include "domain/testing/ElevesEssai.h"

namespace orv::test {

TTablesElevesEssai::TTablesElevesEssai()
    : Connecte(CreerPartage<TUtilisateurConnecteFactice>()), Configuration(Creer<TParametresConfiguration>()),
      Copies(std::make_unique<TXiCopieUtilisateur>(Connecte.get())), Lieux(std::make_unique<TXiLieu>(&Pays)),
      LettresTypes(std::make_unique<TXiLettreType>(nullptr)),
      Eleves(std::make_unique<TXiEleve>(Connecte.get(), Configuration.get(), &Civilites, Copies.get(),
                                        Lieux.get(), &Modalites, &Pays, &Provinces)),
      Absences(std::make_unique<TXiAbsenceEleve>(Eleves.get(), LettresTypes.get(), &SMSTypes))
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
