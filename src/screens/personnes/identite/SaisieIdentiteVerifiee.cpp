#include "screens/personnes/identite/SaisieIdentiteVerifiee.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "screens/personnes/identite/ChampsIdentite.h"
#include "services/base/Messages.h"
#include "services/base/ValeursSaisies.h"

namespace orv {

namespace {

template <class Champ>
QStringList Refus(const QString& ANom, const QString& AEmail, TDateTime ANaissance, TDateTime AAujourdhui)
{
    QStringList r;
    const auto refuser = [&r](Champ AChamp, const QString& ARaison) {
        r << LibelleChamp(AChamp) + QStringLiteral(" : ") + ARaison;
    };
    if (ANom.isEmpty())
        refuser(Champ::Nom, servicesbase::MsgNomObligatoire());
    if (!EmailPlausible(AEmail))
        refuser(Champ::Email, servicesbase::MsgEmailInvalide());
    if (!DateNaissancePlausible(ANaissance, AAujourdhui))
        refuser(Champ::DateNaissance, servicesbase::MsgDateNaissanceInvalide());
    return r;
}

// The names as typed (NomSaisi), the e-mail trimmed, then the refusals of the identity (a teacher's
// or a student's, whose fields are named by Champ).
template <class Champ, class Fiche>
QStringList PreparerIdentite(Fiche& ACopie, TDateTime AAujourdhui)
{
    ACopie.Nom = NomSaisi(ACopie.Nom);
    ACopie.NomJF = NomSaisi(ACopie.NomJF);
    ACopie.Prenom = NomSaisi(ACopie.Prenom);
    ACopie.Email = ACopie.Email.trimmed();
    return Refus<Champ>(ACopie.Nom, ACopie.Email, ACopie.InfoNaissance.Date, AAujourdhui);
}

} // namespace

QStringList PreparerIdentiteProfesseur(TypeRessource& ACopie, TDateTime AAujourdhui)
{
    return PreparerIdentite<TypeChampIdentiteProfesseur>(ACopie, AAujourdhui);
}

QStringList PreparerIdentiteEleve(TypeEleve& ACopie, TDateTime AAujourdhui)
{
    return PreparerIdentite<TypeChampIdentiteEleve>(ACopie, AAujourdhui);
}

} // namespace orv
