// The world of the student and parent services' tests (ServicesPersonnesEssai.h).

#include "services/testing/ServicesPersonnesEssai.h"

#include "domain/eleves/AbsenceEleve.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/temps/ParametresTemps.h"

namespace orv::test {

// Builds and tears down the world in which the student and parent services are tested: real
// resource and person services over a test base, with test doubles for their neighbours. The
// constructor installs transactions and a default calendar before creating the services, and the
// destructor undoes this in reverse. The absence double really destroys the articles it is given,
// so a test can observe the effect in the base.
IPtr<IResultat> TAbsencesEssai::SupprimerTableau(const TNumeros& AAbsences, TypeOptionOperationTableau)
{
    for (uint32_t n : AAbsences)
        FBase->XiAbsenceEleve()->DetruireCS(n);
    return {};
}

TMondePersonnesEssai::TMondePersonnesEssai()
{
    Transactions = CreerPartage<TBaseTransEssai>(F.Base);
    TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
    TypeCalendrier c;
    c.Libelle = QStringLiteral("Annuel");
    c.EstParDefaut = true;
    B.XiCalendrier()->CreerCS(c);
    const IPtr<ISourceDroitsUtilisateur> droits(Droits.get());
    CreerServicesRessources(&Liste, nullptr, F.Base, droits);
    CreerServicesPersonnes(&Liste, nullptr, F.Base, droits);
    // One Messages object answers for both letters and SMS, so a test finds the calls to either in
    // the same place.
    EnregistrerService<IServiceLettreEnvoyeeOV>(Liste, Messages);
    EnregistrerService<IServiceSMSEnvoyeOV>(Liste, Messages);
    EnregistrerService<IServiceAbsenceEleve>(Liste, CreerPartage<TAbsencesEssai>(F.Base));
    EnregistrerService<IServiceFamille>(Liste, Familles);
    EnregistrerService<IServiceRessourceCursus>(Liste, CreerPartage<TServiceRessourceCursusEssai>());
    Eleves = DonnerServiceEleve(&Liste);
    Responsables = DonnerServiceResponsable(&Liste);
    Liens = DonnerServiceRelationEleveResponsable(&Liste);
}

TMondePersonnesEssai::~TMondePersonnesEssai()
{
    // The service pointers are released before the list is emptied, and the base loses its
    // transactions only after both.
    Eleves = {};
    Responsables = {};
    Liens = {};
    Liste.Vider();
    TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
}

TDateTime TMondePersonnesEssai::Jour(int AJour)
{
    // Days count from 31 August 2026: Jour(0) is that day, Jour(1) is 1 September, and a negative
    // number goes back.
    return TDateTime(EncodeDate(2026, 8, 31).Valeur() + AJour);
}

void TMondePersonnesEssai::DefinirLongueurMotDePasse(uint32_t ALongueur)
{
    TXiPublicationSurInternet* publication = B.XiPublicationSurInternet();
    // A path not found gives 0, and the parent category is then created.
    uint32_t espace = publication->IdentDuChemin({{QStringLiteral("Espace"), 0}});
    if (espace == 0) {
        TypePublicationSurInternet categorie;
        publication->InitialiserArticle(categorie);
        categorie.Nom = QStringLiteral("Espace");
        categorie.TypeVariable = TypeHttpVariable::TypeHttpCategorie;
        // CreerCS returns an article number, whereas children refer to their parent by ident,
        // hence the conversion.
        espace = publication->NumeroEnIdent(publication->CreerCS(categorie));
    }
    TypePublicationSurInternet longueur;
    // An existing setting is modified in place, so calling this twice leaves one article with the
    // latest length.
    const uint32_t n = publication->NumeroArticleDIdentPereNomEtIndice(espace, QStringLiteral("LongueurMotDePasse"), 0);
    if (n != 0)
        longueur = publication->Get(n);
    else
        publication->InitialiserArticle(longueur);
    longueur.IdentPere = espace;
    longueur.Nom = QStringLiteral("LongueurMotDePasse");
    longueur.TypeVariable = TypeHttpVariable::TypeHttpCardinal;
    longueur.Valeur = QString::number(ALongueur);
    if (n != 0)
        publication->ModifierCS(n, longueur);
    else
        publication->CreerCS(longueur);
}

} // namespace orv::test
