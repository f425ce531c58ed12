// The student service's record operations: creation, the field setters with their rules (unique
// keys, passwords, SMS reception), deletion and registration. The memberships are in
// AppartenancesEleve.cpp and DatesAppartenance.cpp.

#include "services/personnes/ServiceEleveOV.h"

#include "business/services/ResultatsServices.h"
#include "data/base/ResultatsBase.h"
#include "data/services/Codage.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/base/ValeursSaisies.h"
#include "data/acces/ServicesAbsences.h"
#include "data/acces/ServicesPersonnes.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <algorithm>

namespace orv {

namespace {

// The shortest password accepted when the publication sets no length of its own.
constexpr int32_t LongueurMotDePasseParDefaut = 8;

template <class R>
IPtr<IResultat> Resultat()
{
    return IPtr<IResultat>(CreerPartage<R>());
}

} // namespace

void TServiceEleve::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceEleve::IID);
}

// --- shapes ---------------------------------------------------------------------------------

void TServiceEleve::EcrireEleve(uint32_t ANumeroEleve, const std::function<bool(TypeEleve&)>& AChanger)
{
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    TypeEleve e = eleves->Get(ANumeroEleve);
    if (AChanger(e))
        eleves->ModifierCS(ANumeroEleve, e);
}

void TServiceEleve::ModifierEleve(uint32_t ANumeroEleve, const std::function<bool(TypeEleve&)>& AChanger)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
    EcrireEleve(ANumeroEleve, AChanger);
}

IPtr<IResultat> TServiceEleve::TableauEleves(const TTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                                             const std::function<void(uint32_t)>& AElement)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiEleve(), ANumeros, TypeGenreOperationTableau::Modification,
                                    AOption, AElement);
}

int32_t TServiceEleve::LongueurMotDePasse() const
{
    TXiPublicationSurInternet* publication = FBaseXiOV->XiPublicationSurInternet();
    const uint32_t longueur = publication ? publication->GetLongueurMotDePasseProfesseur() : 0;
    return longueur != 0 ? int32_t(longueur) : LongueurMotDePasseParDefaut;
}

// --- creation and deletion ------------------------------------------------------------------

void TServiceEleve::Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe,
                          uint32_t& ANumeroCree)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::CreationDeEleve);
    const QString nom = NomSaisi(ANom);
    if (nom.isEmpty())
        Refuser<TResultatBaseNomObligatoire>();
    if (!DateNaissancePlausible(ADate, Now()))
        Refuser<TResultatBaseDateNaissanceInvalide>();
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    TypeEleve e;
    eleves->InitialiserArticle(e);
    e.Nom = nom;
    e.Prenom = NomSaisi(APrenom);
    e.InfoNaissance.Date = ADate;
    e.InfoNaissance.Sexe = ASexe;
    e.IdentifiantConnexion = eleves->StrIdentifiantConnexionUniqueDEleve(nom);
    e.MotDePasse = TCustomCodage::GetRandomString(LongueurMotDePasse(), true, true, true);
    ANumeroCree = eleves->CreerCS(e);
}

void TServiceEleve::Supprimer(uint32_t ANumeroEleve)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::SuppressionDeEleve);
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    TXi::VerifierReference(eleves, ANumeroEleve, false);
    constexpr auto annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
    ExecuterDansTransaction(*this, true, [&] {
        // Its classes, TD and options: the periods of the resource's own kind.
        TXiRelationRessourceEleve* periodes = FBaseXiOV->XiRelationRessourceEleve();
        TXiRessource* ressources = FBaseXiOV->XiRessource();
        for (uint32_t r : periodes->NumerosRessourcesDEleveNumero(ANumeroEleve)) {
            const TypeGenreRessource genre = ressources->Get(r).Genre;
            const bool partie = genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option;
            if (!partie && genre != TypeGenreRessource::Classe)
                continue;
            bool duGenre = false;
            for (uint32_t p : periodes->NumerosArticlesDEleveEtRessourceNumero(ANumeroEleve, r)) {
                const TypeGenreRessource g = periodes->Get(p).GenreRessource;
                duGenre = duGenre || (partie ? (g == TypeGenreRessource::TD || g == TypeGenreRessource::Option)
                                             : g == TypeGenreRessource::Classe);
            }
            if (duGenre)
                RetirerDeLaRessource(ANumeroEleve, r, false, annuler);
        }
        if (IPtr<IServiceFamille> familles = ServiceRecense<IServiceFamille>(FListeProxies))
            familles->EnleverSousFamillesAElementDuGenre(TypeGenreFamilles::GF_Eleves, ANumeroEleve, annuler);
        if (IPtr<IServiceLettreEnvoyeeOV> lettres = ServiceRecense<IServiceLettreEnvoyeeOV>(FListeProxies))
            lettres->GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage::GIM_Etudiant, ANumeroEleve);
        if (IPtr<IServiceSMSEnvoyeOV> sms = ServiceRecense<IServiceSMSEnvoyeOV>(FListeProxies))
            sms->GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage::GIM_Etudiant, ANumeroEleve);
        const std::vector<uint32_t> absences = FBaseXiOV->XiAbsenceEleve()->NumerosArticlesDEleveNumero(ANumeroEleve);
        if (!absences.empty())
            if (IPtr<IServiceAbsenceEleve> service = ServiceRecense<IServiceAbsenceEleve>(FListeProxies))
                service->SupprimerTableau(absences, annuler);
        const std::vector<uint32_t> liens =
            FBaseXiOV->XiRelationEleveResponsable()->NumerosArticlesDEleveNumero(ANumeroEleve);
        if (!liens.empty())
            if (IPtr<IServiceRelationEleveResponsable> service =
                    ServiceRecense<IServiceRelationEleveResponsable>(FListeProxies))
                service->SupprimerTableau(liens, annuler);
        eleves->DetruireCS(ANumeroEleve);
    });
}

IPtr<IResultat> TServiceEleve::SupprimerTableau(const TTableauNumeros& ATableauEleves,
                                                TypeOptionOperationTableau AOption)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiEleve(), ATableauEleves,
                                    TypeGenreOperationTableau::Suppression, AOption,
                                    [&](uint32_t n) { Supprimer(n); });
}

IPtr<IResultat> TServiceEleve::SupprimerTous(TypeOptionOperationTableau AOption)
{
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    TTableauNumeros tous = eleves->ListeArticlesParIdent();
    return SupprimerTableau(tous, AOption);
}

// --- plain setters --------------------------------------------------------------------------

void TServiceEleve::ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
        TXi::VerifierReference(FBaseXiOV->XiCivilite(), ANumeroCivilite, false);
        return Changer(e.NumeroCivilite, ANumeroCivilite);
    });
}

IPtr<IResultat> TServiceEleve::ModifierCiviliteTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroCivilite,
                                                       TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

// Names are trimmed and their pasted tabs or line breaks blanked; a student's name is never
// emptied, a date of birth lies between 1900 and today, an e-mail holds its "@".
void TServiceEleve::ModifierNom(uint32_t ANumeroEleve, const QString& ANom)
{
    const QString nom = NomSaisi(ANom);
    if (nom.isEmpty())
        Refuser<TResultatBaseNomObligatoire>();
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Nom, nom); });
}

void TServiceEleve::ModifierNomJF(uint32_t ANumeroEleve, const QString& ANom)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.NomJF, NomSaisi(ANom)); });
}

void TServiceEleve::ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Prenom, NomSaisi(APrenom)); });
}

void TServiceEleve::ModifierDate(uint32_t ANumeroEleve, TDateTime ADate)
{
    if (!DateNaissancePlausible(ADate, Now()))
        Refuser<TResultatBaseDateNaissanceInvalide>();
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.InfoNaissance.Date, ADate); });
}

void TServiceEleve::ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
        TXi::VerifierReference(FBaseXiOV->XiLieu(), ANumeroLieu, true);
        return Changer(e.InfoNaissance.NumeroLieu, ANumeroLieu);
    });
}

IPtr<IResultat> TServiceEleve::ModifierLieuTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroLieu,
                                                   TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierLieu(n, ANumeroLieu); });
}

void TServiceEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
        TXi::VerifierReference(FBaseXiOV->XiPays(), ANumeroPays, true);
        return Changer(e.InfoNaissance.Nationalite, ANumeroPays);
    });
}

IPtr<IResultat> TServiceEleve::ModifierPaysTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroPays,
                                                   TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierPays(n, ANumeroPays); });
}

void TServiceEleve::ModifierSexe(uint32_t ANumeroEleve, bool ASexe)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.InfoNaissance.Sexe, ASexe); });
}

IPtr<IResultat> TServiceEleve::ModifierSexeTableau(const TTableauNumeros& ATableauEleves, bool ASexe,
                                                   TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierSexe(n, ASexe); });
}

void TServiceEleve::ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.InfoAnnee.Cursus, ACursus); });
}

void TServiceEleve::ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.InfoAnnee.Redoublant, ARedoublant); });
}

IPtr<IResultat> TServiceEleve::ModifierRedoublantTableau(const TTableauNumeros& ATableauEleves, bool ARedoublant,
                                                         TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierRedoublant(n, ARedoublant); });
}

void TServiceEleve::ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
        TXi::VerifierReference(FBaseXiOV->XiModaliteAdmission(), ANumeroModaliteAdmission, true);
        return Changer(e.InfoAnnee.NumeroModaliteAdmission, ANumeroModaliteAdmission);
    });
}

IPtr<IResultat> TServiceEleve::ModifierModaliteAdmissionTableau(const TTableauNumeros& ATableauEleves,
                                                                uint32_t ANumeroModaliteAdmission,
                                                                TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption,
                         [&](uint32_t n) { ModifierModaliteAdmission(n, ANumeroModaliteAdmission); });
}

void TServiceEleve::ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail)
{
    const QString email = AEmail.trimmed();
    if (!EmailPlausible(email))
        Refuser<TResultatBaseEmailInvalide>();
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Email, email); });
}

void TServiceEleve::ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse1)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Adresse.Adresse1, AAdresse1); });
}

void TServiceEleve::ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse2)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Adresse.Adresse2, AAdresse2); });
}

void TServiceEleve::ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse3)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Adresse.Adresse3, AAdresse3); });
}

void TServiceEleve::ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse4)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Adresse.Adresse4, AAdresse4); });
}

void TServiceEleve::ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Adresse.CodePostal, ACodePostal); });
}

void TServiceEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
        TXi::VerifierReference(FBaseXiOV->XiLieu(), ANumeroVille, true);
        return Changer(e.Adresse.Ville, ANumeroVille);
    });
}

IPtr<IResultat> TServiceEleve::ModifierVilleTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroVille,
                                                    TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierVille(n, ANumeroVille); });
}

void TServiceEleve::ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
        TXi::VerifierReference(FBaseXiOV->XiPays(), ANumeroPays, true);
        return Changer(e.Adresse.NumeroPays, ANumeroPays);
    });
}

void TServiceEleve::ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) {
        TXi::VerifierReference(FBaseXiOV->XiProvince(), ANumeroProvince, true);
        return Changer(e.Adresse.NumeroProvince, ANumeroProvince);
    });
}

void TServiceEleve::ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephone)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Telephone.Fixe, ATelephone); });
}

void TServiceEleve::ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephone)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Telephone.Portable.Numero, ATelephone); });
}

void TServiceEleve::ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Telephone.Portable.Indicatif, AIndicatif); });
}

IPtr<IResultat> TServiceEleve::ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& ATableauEleves,
                                                                         const QString& AIndicatif,
                                                                         TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption,
                         [&](uint32_t n) { ModifierTelephonePortableIndicatif(n, AIndicatif); });
}

void TServiceEleve::ModifierProprio(uint32_t ANumeroEleve, uint32_t ANumeroCopieUtilisateur)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Proprietaire, ANumeroCopieUtilisateur); });
}

IPtr<IResultat> TServiceEleve::ModifierProprioTableau(const TTableauNumeros& ATableauEleves,
                                                      uint32_t ANumeroCopieUtilisateur,
                                                      TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierProprio(n, ANumeroCopieUtilisateur); });
}

void TServiceEleve::ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo)
{
    ModifierEleve(ANumeroEleve,
                  [&](TypeEleve& e) { return Changer(e.DestinataireEnvoiInfo, ADestinataireEnvoiInfo); });
}

IPtr<IResultat> TServiceEleve::ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableauNumeros& ATableauEleves,
                                                                                  bool ADestinataireEnvoiInfo,
                                                                                  TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption,
                         [&](uint32_t n) { ModifierDestinataireEnvoiInfo(n, ADestinataireEnvoiInfo); });
}

void TServiceEleve::ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie)
{
    ModifierEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.EstPublie, AEstPublie); });
}

IPtr<IResultat> TServiceEleve::ModifierPublicationTableau(const TTableauNumeros& ATableauEleves, bool AEstPublie,
                                                          TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierPublication(n, AEstPublie); });
}

// --- setters with a rule of their own -------------------------------------------------------

IPtr<IResultat> TServiceEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    TypeEleve e = eleves->Get(ANumeroEleve);
    if (e.NumeroNational == ANumeroNational)
        return {};
    if (!ANumeroNational.isEmpty()) {
        TypeEleve masque;
        masque.NumeroNational = ANumeroNational;
        if (eleves->FIndexParNumeroNational->TrouverNumero(masque) != 0)
            return Resultat<TResultatBaseModificationElementImpossible>();
    }
    e.NumeroNational = ANumeroNational;
    eleves->ModifierCS(ANumeroEleve, e);
    return {};
}

IPtr<IResultat> TServiceEleve::ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    TypeEleve e = eleves->Get(ANumeroEleve);
    if (e.AvecReceptionSMS == AAvecReceptionSMS)
        return {};
    if (AAvecReceptionSMS && e.Telephone.Portable.Numero.isEmpty())
        return Resultat<TResultatBaseSMSimpossibleSansNoTelephone>();
    e.AvecReceptionSMS = AAvecReceptionSMS;
    eleves->ModifierCS(ANumeroEleve, e);
    return {};
}

IPtr<IResultat> TServiceEleve::ModifierReceptionSMSTableau(const TTableauNumeros& ATableauEleves,
                                                           bool AAvecReceptionSMS, TypeOptionOperationTableau AOption)
{
    // The refusal one student returns is that student's failure.
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) {
        if (IPtr<IResultat> r = ModifierReceptionSMS(n, AAvecReceptionSMS))
            r->DeclencherException();
    });
}

namespace {

// Whether another article than ANumero is found in the index with the value.
uint32_t Detenteur(TIndexComparaison<TypeEleve>* AIndex, QString TypeEleve::*AChamp, const QString& AValeur)
{
    TypeEleve masque;
    masque.*AChamp = AValeur;
    return AIndex->TrouverNumero(masque);
}

} // namespace

void TServiceEleve::ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant)
{
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    (void)eleves->Get(ANumeroEleve);
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
    // A value some student holds already (this one too) is left as it is, silently.
    if (!AIdentifiant.isEmpty() && Detenteur(eleves->FIndexParIdentifiant, &TypeEleve::Identifiant, AIdentifiant) != 0)
        return;
    EcrireEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.Identifiant, AIdentifiant); });
}

IPtr<IResultat> TServiceEleve::EffacerIdentifiantTableau(const TTableauNumeros& ATableauEleves,
                                                         TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierIdentifiant(n, QString()); });
}

void TServiceEleve::ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AIdentifiantCAS)
{
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    (void)eleves->Get(ANumeroEleve);
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
    if (!AIdentifiantCAS.isEmpty() &&
        Detenteur(eleves->FIndexParIdentifiantCAS, &TypeEleve::IdentifiantCAS, AIdentifiantCAS) != 0)
        return;
    EcrireEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.IdentifiantCAS, AIdentifiantCAS); });
}

IPtr<IResultat> TServiceEleve::EffacerIdentifiantCASTableau(const TTableauNumeros& ATableauEleves,
                                                            TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierIdentifiantCAS(n, QString()); });
}

void TServiceEleve::ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AIdentifiant)
{
    TXiEleve* eleves = FBaseXiOV->XiEleve();
    (void)eleves->Get(ANumeroEleve);
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
    QString login = AIdentifiant;
    login.remove(QLatin1Char(' '));
    const uint32_t detenteur = eleves->NumeroArticleDIdentifiantConnexion(login);
    if (detenteur == ANumeroEleve)
        return;
    if (detenteur != 0)
        Refuser<TResultatBaseIdentifiantDejaAffecte>();
    EcrireEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.IdentifiantConnexion, login); });
}

IPtr<IResultat> TServiceEleve::EffacerIdentifiantConnexionTableau(const TTableauNumeros& ATableauEleves,
                                                                  TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierIdentifiantConnexion(n, QString()); });
}

void TServiceEleve::ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AMotDePasse)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
    VerifierModifiable(FBaseXiOV->XiEleve(), ANumeroEleve);
    if (AMotDePasse.size() < LongueurMotDePasse())
        Refuser<TResultatBaseModificationElementImpossible>();
    EcrireEleve(ANumeroEleve, [&](TypeEleve& e) { return Changer(e.MotDePasse, AMotDePasse); });
}

IPtr<IResultat> TServiceEleve::ModifierMotDePasseDuTableau(const TTableauNumeros& ATableauEleves,
                                                           const QString& AMotDePasse,
                                                           TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableauEleves, AOption, [&](uint32_t n) { ModifierMotDePasse(n, AMotDePasse); });
}

IPtr<IResultat> TServiceEleve::GenererAutomatiquementMotDePasseTableau(const TTableauNumeros& ATableau,
                                                                       uint32_t ANbCaracteres,
                                                                       TypeOptionOperationTableau AOption)
{
    return TableauEleves(ATableau, AOption, [&](uint32_t n) {
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeEleve);
        VerifierModifiable(FBaseXiOV->XiEleve(), n);
        EcrireEleve(n, [&](TypeEleve& e) {
            e.MotDePasse = TCustomCodage::GetRandomString(int32_t(ANbCaracteres), true, true, true);
            return true;
        });
    });
}

} // namespace orv
