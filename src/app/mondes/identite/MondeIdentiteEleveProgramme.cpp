/*
 * Answers the student identity screens over the open base. Single records are read through
 * LireEleve, and changes go to the TEnveloppesEleve functions with the base and the student
 * numbers. ModifierChamp sends one field of an edited copy and, when that is refused, looks in the
 * base again to turn the failure into a reason the screen can tell. The selection and its refresh
 * both use the students entry of InfosListes. The base is held by reference and must stay alive as
 * long as this object.
 */
#include "app/mondes/identite/MondeIdentiteEleveProgramme.h"

#include "app/mondes/hote/SelectionListeProgramme.h"
#include "data/acces/EnveloppesEleve.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutException.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdentEdition.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/InfosListes.h"

#include <algorithm>

namespace orv {

TMondeIdentiteEleveProgramme::TMondeIdentiteEleveProgramme(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)
    : TMondeIdentiteCommuneProgramme(ABase, AParametres), FBase(ABase)
{
}

void TMondeIdentiteEleveProgramme::MettreAJourLignesSelection()
{
    const TypeInfosListe& infos = InfosListes()[size_t(TypeGenreListe::GL_Eleve)];
    // The entry may have no list attached, in which case there are no rows to refresh.
    if (infos.FInfosListe)
        infos.FInfosListe->MettreAJourLignes();
}

bool TMondeIdentiteEleveProgramme::DroitModification()
{
    return DroitUtilisateurModificationDeEleve(FBase);
}

// The students list's selection, in the order of the students by name, first name and birth date.
std::vector<uint32_t> TMondeIdentiteEleveProgramme::ElevesSelectionnes()
{
    std::vector<uint32_t> numeros = NumerosSelectionnesOuCourant(InfosListes()[size_t(TypeGenreListe::GL_Eleve)]);
    // Without a student table the numbers stay in the order the list gave them.
    if (TXiEleve* eleves = FBase.XiEleve())
        numeros = eleves->FIndexParNomPrenomEtDateNaissance->TrierNumeros(numeros);
    return numeros;
}

QString TMondeIdentiteEleveProgramme::NomEleve(uint32_t ANumero)
{
    TypeEleve e;
    // Number 0 or a student who can't be read gives an empty name, not an error.
    return LireEleve(ANumero, e) ? e.Nom + u' ' + e.Prenom : QString();
}

bool TMondeIdentiteEleveProgramme::EstMajeur(uint32_t ANumero)
{
    // The answer is also false when the base has no student table, so false alone doesn't prove a
    // minor.
    return FBase.XiEleve() && FBase.XiEleve()->LEleveNumeroEstMajeur(ANumero);
}

TStatut TMondeIdentiteEleveProgramme::ModifierReceptionSMS(uint32_t ANumero, bool AValeur)
{
    return TEnveloppesEleve::ModifierReceptionSMS(FBase, ANumero, AValeur);
}

TStatut TMondeIdentiteEleveProgramme::ModifierDestinataireEnvoiInfo(uint32_t ANumero, bool AValeur)
{
    return TEnveloppesEleve::ModifierDestinataireEnvoiInfo(FBase, ANumero, AValeur);
}

TStatut TMondeIdentiteEleveProgramme::ModifierSexeTableau(const std::vector<uint32_t>& AEleves, bool AFeminin)
{
    return TEnveloppesEleve::ModifierSexeTableau(FBase, AEleves, AFeminin);
}

TStatut TMondeIdentiteEleveProgramme::ModifierLieuTableau(const std::vector<uint32_t>& AEleves, uint32_t ALieu)
{
    return TEnveloppesEleve::ModifierLieuTableau(FBase, AEleves, ALieu);
}

TStatut TMondeIdentiteEleveProgramme::ModifierPaysTableau(const std::vector<uint32_t>& AEleves, uint32_t APays)
{
    return TEnveloppesEleve::ModifierPaysTableau(FBase, AEleves, APays);
}

TStatut TMondeIdentiteEleveProgramme::ModifierDestinataireEnvoiInfoTableau(const std::vector<uint32_t>& AEleves, bool AValeur)
{
    return TEnveloppesEleve::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(FBase, AEleves, AValeur);
}

TStatut TMondeIdentiteEleveProgramme::ModifierReceptionSMSTableau(const std::vector<uint32_t>& AEleves, bool AValeur)
{
    // The screen tells the refused students' messages.
    return TEnveloppesEleve::ModifierReceptionSMSTableau(FBase, AEleves, AValeur);
}

void TMondeIdentiteEleveProgramme::ActualiserListePrimaire()
{
    orv::RafraichirAffichageCourant(true, true);
}

void TMondeIdentiteEleveProgramme::EditerIdentite()
{
    // The dialog works over this same world and lives only for the call; its result is not used.
    TFicheAffichageInfosEleveIdentEdition dialogue(*this);
    (void)dialogue.Executer();
}

bool TMondeIdentiteEleveProgramme::LireEleve(uint32_t ANumero, TypeEleve& AEleve)
{
    // The tests run left to right: 0 means no student, and the table pointer is checked before it
    // is used. AEleve is to be relied on only when the answer is true.
    return ANumero != 0 && FBase.XiEleve() && FBase.XiEleve()->TryGet(ANumero, AEleve);
}

// Sends the one field named by AChamp, taken from ACopie; the other edited fields of the copy are
// not written. An empty answer means success. A failure is sorted in a fixed order: missing rights
// first, then a duplicate national number or identity, then any other refusal with its reason.
TReponseChampIdentite TMondeIdentiteEleveProgramme::ModifierChamp(uint32_t ANumero, TypeChampIdentiteEleve AChamp,
                                                                  const TypeEleve& ACopie)
{
    using C = TypeChampIdentiteEleve;
    using E = TEnveloppesEleve;
    const TypeAdresse& a = ACopie.Adresse;
    TStatut ok;
    // There is no default branch, so a new field of the enumeration needs its own case here to
    // reach the base.
    switch (AChamp) {
    case C::Nom: ok = E::ModifierNom(FBase, ANumero, ACopie.Nom); break;
    case C::NomJF: ok = E::ModifierNomJF(FBase, ANumero, ACopie.NomJF); break;
    case C::Prenom: ok = E::ModifierPrenom(FBase, ANumero, ACopie.Prenom); break;
    case C::Email: ok = E::ModifierEmail(FBase, ANumero, ACopie.Email); break;
    case C::NumeroNational: ok = E::ModifierNumeroNational(FBase, ANumero, ACopie.NumeroNational); break;
    case C::Adresse1: ok = E::ModifierAdresse1(FBase, ANumero, a.Adresse1); break;
    case C::Adresse2: ok = E::ModifierAdresse2(FBase, ANumero, a.Adresse2); break;
    case C::Adresse3: ok = E::ModifierAdresse3(FBase, ANumero, a.Adresse3); break;
    case C::Adresse4: ok = E::ModifierAdresse4(FBase, ANumero, a.Adresse4); break;
    case C::CodePostal: ok = E::ModifierCodePostal(FBase, ANumero, a.CodePostal); break;
    case C::TelephoneFixe: ok = E::ModifierTelephoneFixe(FBase, ANumero, ACopie.Telephone.Fixe); break;
    case C::TelephonePortable: ok = E::ModifierTelephonePortable(FBase, ANumero, ACopie.Telephone.Portable.Numero); break;
    case C::IndicatifPortable:
        ok = E::ModifierTelephonePortableIndicatif(FBase, ANumero, ACopie.Telephone.Portable.Indicatif);
        break;
    case C::ReceptionSMS: ok = E::ModifierReceptionSMS(FBase, ANumero, ReceptionSMSEnvoyee(ACopie)); break;
    case C::DestinataireEnvoiInfo: ok = E::ModifierDestinataireEnvoiInfo(FBase, ANumero, ACopie.DestinataireEnvoiInfo); break;
    case C::Sexe: ok = E::ModifierSexe(FBase, ANumero, ACopie.InfoNaissance.Sexe); break;
    case C::LieuNaissance: ok = E::ModifierLieu(FBase, ANumero, ACopie.InfoNaissance.NumeroLieu); break;
    case C::Civilite: ok = E::ModifierCivilite(FBase, ANumero, ACopie.NumeroCivilite); break;
    case C::DateNaissance: ok = E::ModifierDate(FBase, ANumero, ACopie.InfoNaissance.Date); break;
    case C::Ville: ok = E::ModifierVille(FBase, ANumero, a.Ville); break;
    case C::Province: ok = E::ModifierProvinceAdresse(FBase, ANumero, a.NumeroProvince); break;
    case C::PaysAdresse: ok = E::ModifierPaysAdresse(FBase, ANumero, a.NumeroPays); break;
    // The nationality is a country number and goes through ModifierPays, while the country of the
    // address goes through ModifierPaysAdresse above. Swapping the two would write the wrong
    // field.
    case C::Nationalite: ok = E::ModifierPays(FBase, ANumero, ACopie.InfoNaissance.Nationalite); break;
    }
    if (ok)
        return {};
    // The summary's own line tells a refusal for lack of rights, so its reason is not kept; nor is
    // the text of a failure that gave no reason, which adds nothing to the summary's lines.
    if (!DroitModification())
        return {TypeRefusIdentite::DroitsInsuffisants, {}};
    const QString raison = RaisonDonnee(ok);
    // The base tells which of the service's checks refused.
    TXiEleve* eleves = FBase.XiEleve();
    // The stored record is read again because the copy may hold other edits that were not sent. If
    // it can't be read, the refusal ends as Autre.
    TypeEleve stocke;
    if (eleves && LireEleve(ANumero, stocke)) {
        // An empty national number is not searched for, so clearing the field is never reported as
        // a duplicate.
        if (AChamp == C::NumeroNational && !ACopie.NumeroNational.isEmpty()) {
            TypeEleve masque;
            // Only the national number is filled in, as it is the key this index is searched with.
            masque.NumeroNational = ACopie.NumeroNational;
            const uint32_t autre = eleves->FIndexParNumeroNational->TrouverNumero(masque);
            // 0 means nobody has the number, and finding the student himself is no conflict. For
            // student 7, a search that gives 12 is a duplicate, one that gives 7 is not.
            if (autre != 0 && autre != ANumero)
                return {TypeRefusIdentite::NumeroNationalExistant, raison};
        }
        if (AChamp == C::Nom || AChamp == C::Prenom || AChamp == C::DateNaissance) {
            // The identity searched for is the one the change would have produced: the new value
            // for the changed field, the stored ones for the other two. If Martin Paul is renamed
            // Durand, the search is for Durand Paul with the stored birth date.
            const QString nom = AChamp == C::Nom ? ACopie.Nom : stocke.Nom;
            const QString prenom = AChamp == C::Prenom ? ACopie.Prenom : stocke.Prenom;
            const TDateTime date = AChamp == C::DateNaissance ? ACopie.InfoNaissance.Date : stocke.InfoNaissance.Date;
            const uint32_t autre = eleves->NumeroArticleDeNomPrenomEtDateNaissance(nom, prenom, date);
            if (autre != 0 && autre != ANumero)
                return {TypeRefusIdentite::IdentiteExistante, raison};
        }
    }
    return {TypeRefusIdentite::Autre, raison};
}

} // namespace orv
