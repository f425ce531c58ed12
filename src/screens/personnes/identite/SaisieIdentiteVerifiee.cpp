#include "screens/personnes/identite/SaisieIdentiteVerifiee.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "screens/personnes/identite/ChampsIdentite.h"
#include "services/base/Messages.h"
#include "services/base/ValeursSaisies.h"

namespace orv {

namespace {

template <class Champ>
QStringList Refus(const QString& ANom, const QString& AEmail, TDateTime ANaissance, TDateTime AAujourdhui,
                  Champ ANomChamp, Champ AEmailChamp, Champ ADateChamp)
{
    QStringList r;
    const auto refuser = [&r](Champ AChamp, const QString& ARaison) {
        r << LibelleChamp(AChamp) + QStringLiteral(" : ") + ARaison;
    };
    if (ANom.isEmpty())
        refuser(ANomChamp, servicesbase::MsgNomObligatoire());
    if (!EmailPlausible(AEmail))
        refuser(AEmailChamp, servicesbase::MsgEmailInvalide());
    if (!DateNaissancePlausible(ANaissance, AAujourdhui))
        refuser(ADateChamp, servicesbase::MsgDateNaissanceInvalide());
    return r;
}

} // namespace

QStringList PreparerIdentiteProfesseur(TypeRessource& ACopie, TDateTime AAujourdhui)
{
    using C = TypeChampIdentiteProfesseur;
    ACopie.Nom = NomSaisi(ACopie.Nom);
    ACopie.NomJF = NomSaisi(ACopie.NomJF);
    ACopie.Prenom = NomSaisi(ACopie.Prenom);
    ACopie.Email = ACopie.Email.trimmed();
    return Refus(ACopie.Nom, ACopie.Email, ACopie.InfoNaissance.Date, AAujourdhui, C::Nom, C::Email, C::DateNaissance);
}

QStringList PreparerIdentiteEleve(TypeEleve& ACopie, TDateTime AAujourdhui)
{
    using C = TypeChampIdentiteEleve;
    ACopie.Nom = NomSaisi(ACopie.Nom);
    ACopie.NomJF = NomSaisi(ACopie.NomJF);
    ACopie.Prenom = NomSaisi(ACopie.Prenom);
    ACopie.Email = ACopie.Email.trimmed();
    return Refus(ACopie.Nom, ACopie.Email, ACopie.InfoNaissance.Date, AAujourdhui, C::Nom, C::Email, C::DateNaissance);
}

} // namespace orv
