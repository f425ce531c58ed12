// The teacher service: creation, identity and contact fields, password, working-day limits,
// preferred classes and the reception of SMS and e-mail.

#include "services/ressources/ServiceProfesseurOV.h"

#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/services/Codage.h"
#include "data/services/ServicesBase.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/base/ValeursSaisies.h"
#include "services/ressources/GenresRessource.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceMatiere.h"

#include <algorithm>

namespace orv {

namespace {

// A password shorter than this is refused when the publication sets no length of its own.
constexpr int32_t LongueurMotDePasseMinimum = 8;
// The bound itself is accepted: 364 days pass, 365 are refused.
constexpr int32_t JoursParAnLimite = 364;

} // namespace

void TServiceProfesseur::DefinirProxies()
{
    // The interfaces of the base service are registered first; without this call the teacher
    // service would answer for IServiceProfesseur alone.
    TServiceRessource::DefinirProxies();
    EnregistrerServiceLocal(IServiceProfesseur::IID);
}

bool TServiceProfesseur::ModeCFA() const
{
    const TParametresConfiguration* p = FBaseXiOV->ParametresConfiguration();
    // A base without configuration parameters counts as not being in this mode.
    return p && p->FActivationCFA;
}

void TServiceProfesseur::VerifierQuotite(int64_t AValeur)
{
    // A value equal to QuotiteMaximum passes; the first one above it is refused. The 64-bit
    // parameter takes any 32-bit value, signed or not, without wrapping.
    if (AValeur > QuotiteMaximum)
        Refuser<TResultatBaseContexteIncorrect>();
}

// The common path of the field changes below: right, then state of the article, then kind, and
// only then AChanger, which works on a copy. The copy is written if AChanger answers true; on
// false, or if it throws, the base keeps the article as it was. AChanger must not write the same
// article itself, since the copy would then overwrite it.
void TServiceProfesseur::ModifierProfesseur(uint32_t ANumeroRessource,
                                            const std::function<bool(TypeRessource&)>& AChanger)
{
    // Checked before the article is looked at, so a user without the right gets that refusal
    // whatever the number.
    VerifierDroit(Droits(), DroitRessource(TypeGenreRessource::Professeur, TypeActionArticle::Modification));
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    TypeRessource r = ressources->Get(ANumeroRessource);
    // Keeps the number of a class or a group from receiving fields meant for a teacher.
    if (r.Genre != TypeGenreRessource::Professeur)
        Refuser<TResultatBaseContexteIncorrect>();
    if (AChanger(r))
        ressources->ModifierCS(ANumeroRessource, r);
}

// Array form for elements that answer with a result instead of throwing. Tableau learns of a
// refusal through an exception, so a result that is not null is raised here; a null one counts as
// a success.
IPtr<IResultat> TServiceProfesseur::TableauAvecResultat(const TTableauNumeros& ANumeros,
                                                        TypeOptionOperationTableau AOption,
                                                        const std::function<IPtr<IResultat>(uint32_t)>& AElement)
{
    return Tableau(ANumeros, AOption, [&](uint32_t n) {
        if (IPtr<IResultat> r = AElement(n))
            r->DeclencherException();
    });
}

void TServiceProfesseur::Creer(const QString& ACode, const QString& ANom, const QString& APrenom,
                               int32_t AApportAnnuel, uint32_t& ANumeroCree)
{
    // The creation shared with the other kinds of resource, with the kind fixed to teacher.
    // ANumeroCree is filled by that call.
    CreerRessource(uint8_t(TypeGenreRessource::Professeur), ACode, ANom, APrenom, 0, true, 0, false, AApportAnnuel,
                   ANumeroCree);
}

void TServiceProfesseur::CreerHomonyme(const QString& ACode, const QString& ANom, const QString& APrenom,
                                       int32_t AApportAnnuel, uint32_t& ANumeroCree)
{
    // Same arguments as in Creer, but the creation is asked for as a homonym, for a teacher who
    // shares an identity with another.
    CreerRessourceSelonDoublon(TypeDoublonRessource::Homonyme, uint8_t(TypeGenreRessource::Professeur), ACode, ANom,
                               APrenom, 0, true, 0, false, AApportAnnuel, ANumeroCree);
}

IPtr<IResultat> TServiceProfesseur::AffecterMatieresEnseigneesPourTableau(const TTableauNumeros& ATableauProfesseurs,
                                                                          TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauProfesseurs, AOption, [&](uint32_t prof) {
        // The subjects of the teacher's courses within the year, each once.
        std::vector<uint32_t> matieres;
        // Courses with the subjects 4, 0, 4 and 7 give the list 4, 7: 0 stands for a course
        // without a subject and the second 4 is already there. If the teacher holds 4, only 7 is
        // left to add.
        TXiCours* cours = FBaseXiOV->XiCours();
        for (const TypeCardinalDomaine& c : FBaseXiOV->RequetesCours()->ListeCoursEtDomaineDeRessourceNumero(prof)) {
            // A number whose course is no longer in the table is passed over, as Get needs an
            // existing article.
            if (!cours->Existe(c.Numero))
                continue;
            const uint32_t m = cours->Get(c.Numero).NumeroMatiere;
            if (m != 0 && FBaseXiOV->XiMatiere()->Existe(m) &&
                std::find(matieres.begin(), matieres.end(), m) == matieres.end())
                matieres.push_back(m);
        }
        // A subject the teacher holds already is taught already: adding it again would be
        // refused, and running the assignment twice would then fail.
        TXiRelationRessourceMatiere* relations = FBaseXiOV->XiRelationRessourceMatiere();
        // Looks for the relation by kind, teacher and subject together; 0 means that it is not
        // there yet and the subject stays in the list.
        std::erase_if(matieres, [&](uint32_t m) {
            return relations->NumeroArticleDeGenreRessourceEtMatiere(TypeGenreRessource::Professeur, prof, m) != 0;
        });
        // Called for its checks alone: the function answers false, so nothing is written. They
        // thus apply even when no subject is left to add, a case in which the loop below would
        // check nothing.
        ModifierProfesseur(prof, [](TypeRessource&) { return false; });
        // The subjects go through a collector of their own; its refusal counts for the teacher.
        const IPtr<IResultat> r = ExecuterOperationTableau(
            *this, FBaseXiOV->XiMatiere(), matieres, TypeGenreOperationTableau::Modification, AOption,
            [&](uint32_t m) {
                // AjouterMatiere gives back the number of the new relation, which has no use here.
                uint32_t relation = 0;
                AjouterMatiere(prof, m, uint8_t(TypeGenreRessource::Professeur), relation, 0);
            });
        // Without this the refusal of a subject would stay in the inner result, and the outer
        // collector would count the teacher as a success.
        if (r)
            r->DeclencherException();
    });
}

// ---- identity and contact

void TServiceProfesseur::ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        // Tested inside the function, hence after the right and the kind: a user without the right
        // is not told whether the title exists.
        if (!FBaseXiOV->XiCivilite()->Existe(ANumeroCivilite))
            Refuser<TResultatBaseContexteIncorrect>();
        return Changer(r.NumeroCivilite, ANumeroCivilite);
    });
}

IPtr<IResultat> TServiceProfesseur::ModifierCiviliteDuTableau(const TTableauNumeros& ATableauRessources,
                                                              uint32_t ANumeroCivilite,
                                                              TypeOptionOperationTableau AOption)
{
    // Each teacher goes through the single form, with its checks, so a refusal concerns that
    // teacher; AOption decides what it means for the others.
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

void TServiceProfesseur::ModifierMotDePasse(uint32_t ANumeroRessource, const QString& AMotDePasse)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        TXiPublicationSurInternet* publication = FBaseXiOV->XiPublicationSurInternet();
        // No publication and a publication whose length is 0 come to the same thing: the default
        // minimum applies.
        const uint32_t longueur = publication ? publication->GetLongueurMotDePasseProfesseur() : 0;
        // With a length of 10 set, 9 characters are refused and 10 accepted; with 0, the bound is
        // 8. The signed 64-bit type matches the signed size of a QString, which avoids a
        // comparison between signed and unsigned.
        const int64_t minimum = longueur != 0 ? int64_t(longueur) : LongueurMotDePasseMinimum;
        if (AMotDePasse.size() < minimum)
            Refuser<TResultatBaseModificationElementImpossible>();
        return Changer(r.MotDePasse, AMotDePasse);
    });
}

IPtr<IResultat> TServiceProfesseur::ModifierMotDePasseDuTableau(const TTableauNumeros& ATableauRessources,
                                                                const QString& AMotDePasse,
                                                                TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierMotDePasse(n, AMotDePasse); });
}

IPtr<IResultat> TServiceProfesseur::GenererAutomatiquementMotDePasseTableau(const TTableauNumeros& ATableau,
                                                                            uint32_t ANbCarcateres,
                                                                            TypeOptionOperationTableau AOption)
{
    return Tableau(ATableau, AOption, [&](uint32_t n) {
        ModifierProfesseur(n, [&](TypeRessource& r) {
            // Drawn inside the element, so each teacher gets a password of their own and not one
            // shared by the whole array.
            r.MotDePasse = TCustomCodage::GetRandomString(int32_t(ANbCarcateres), true, true, true);
            // No comparison with the old password: the new one is written in every case.
            return true;
        });
    });
}

void TServiceProfesseur::ModifierPrenom(uint32_t ANumeroRessource, const QString& APrenom)
{
    // Normalised before the comparison, so that an entry which comes down to the present first
    // name changes nothing and does not reach the key check.
    const QString prenom = NomSaisi(APrenom);
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        if (r.Prenom == prenom)
            return false;
        // The first name is part of the key, with the kind, the name and the code. If the new
        // combination already has a holder, the change is refused before the copy is touched.
        if (DetenteurCle(r.Genre, r.Nom, prenom, r.Code, 0, ANumeroRessource) != 0)
            Refuser<TResultatBaseCleDejaTenue>();
        r.Prenom = prenom;
        return true;
    });
}

void TServiceProfesseur::ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail)
{
    // Spaces around the address are dropped before both the test and the storage, so they neither
    // cause a refusal nor end up in the base.
    const QString email = AEmail.trimmed();
    // This test does not depend on the teacher and comes before the right: an implausible address
    // is refused first, whoever asks.
    if (!EmailPlausible(email))
        Refuser<TResultatBaseEmailInvalide>();
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) { return Changer(r.Email, email); });
}

void TServiceProfesseur::ModifierNomJF(uint32_t ANumeroRessource, const QString& ANom)
{
    // The name is normalised before Changer compares it, so a difference that NomSaisi removes
    // causes no write.
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) { return Changer(r.NomJF, NomSaisi(ANom)); });
}

void TServiceProfesseur::ModifierDate(uint32_t ANumeroRessource, TDateTime ADate)
{
    // The current date is passed in as the reference for the test, so the same date of birth can
    // be judged differently from one day to another.
    if (!DateNaissancePlausible(ADate, Now()))
        Refuser<TResultatBaseDateNaissanceInvalide>();
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        r.InfoNaissance.Date = ADate;
        // Answers true without comparing: an identical date is written again, unlike the fields
        // that go through Changer.
        return true;
    });
}

void TServiceProfesseur::ModifierAdresse1(uint32_t ANumeroRessource, const QString& AAdresse)
{
    // The four address lines are stored as given, without trimming or normalising; Changer only
    // spares the write when the text is the same.
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) { return Changer(r.Adresse.Adresse1, AAdresse); });
}

void TServiceProfesseur::ModifierAdresse2(uint32_t ANumeroRessource, const QString& AAdresse)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) { return Changer(r.Adresse.Adresse2, AAdresse); });
}

void TServiceProfesseur::ModifierAdresse3(uint32_t ANumeroRessource, const QString& AAdresse)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) { return Changer(r.Adresse.Adresse3, AAdresse); });
}

void TServiceProfesseur::ModifierAdresse4(uint32_t ANumeroRessource, const QString& AAdresse)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) { return Changer(r.Adresse.Adresse4, AAdresse); });
}

void TServiceProfesseur::ModifierCodePostal(uint32_t ANumeroRessource, const QString& ACodePostal)
{
    ModifierProfesseur(ANumeroRessource,
                       [&](TypeRessource& r) { return Changer(r.Adresse.CodePostal, ACodePostal); });
}

void TServiceProfesseur::ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        // ExisteOuNul and not Existe: number 0 is accepted and leaves the teacher without a town.
        // Another number must be that of an existing place.
        if (!FBaseXiOV->XiLieu()->ExisteOuNul(ANumeroVille))
            Refuser<TResultatBaseContexteIncorrect>();
        return Changer(r.Adresse.Ville, ANumeroVille);
    });
}

void TServiceProfesseur::ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        // As for the town, 0 empties the field and an unknown number is refused.
        if (!FBaseXiOV->XiPays()->ExisteOuNul(ANumeroPays))
            Refuser<TResultatBaseContexteIncorrect>();
        return Changer(r.Adresse.NumeroPays, ANumeroPays);
    });
}

void TServiceProfesseur::ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        // Tested on its own, without comparing it with the country recorded for the teacher.
        if (!FBaseXiOV->XiProvince()->ExisteOuNul(ANumeroProvince))
            Refuser<TResultatBaseContexteIncorrect>();
        return Changer(r.Adresse.NumeroProvince, ANumeroProvince);
    });
}

void TServiceProfesseur::ModifierTelephonePortable(uint32_t ANumeroRessource, const QString& ATelephonePortable)
{
    // The number and its dialling prefix are two separate fields: changing one leaves the other as
    // it is. ModifierReception looks at the number alone.
    ModifierProfesseur(ANumeroRessource,
                       [&](TypeRessource& r) { return Changer(r.Telephone.Portable.Numero, ATelephonePortable); });
}

void TServiceProfesseur::ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource,
                                                            const QString& AIndicatifPortable)
{
    ModifierProfesseur(ANumeroRessource,
                       [&](TypeRessource& r) { return Changer(r.Telephone.Portable.Indicatif, AIndicatifPortable); });
}

IPtr<IResultat> TServiceProfesseur::ModifierTelephonePortableIndicatifTableau(
    const TTableauNumeros& ATableauRessources, const QString& AIndicatif, TypeOptionOperationTableau AOption)
{
    // Only the prefix is set for the whole array; each teacher keeps their own number.
    return Tableau(ATableauRessources, AOption,
                   [&](uint32_t n) { ModifierTelephonePortableIndicatif(n, AIndicatif); });
}

void TServiceProfesseur::ModifierTelephoneFixe(uint32_t ANumeroRessource, const QString& ATelephoneFixe)
{
    ModifierProfesseur(ANumeroRessource,
                       [&](TypeRessource& r) { return Changer(r.Telephone.Fixe, ATelephoneFixe); });
}

void TServiceProfesseur::ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois)
{
    // No bound is applied here, unlike the limits on days below; the value is stored as given if
    // it differs.
    ModifierProfesseur(ANumeroRessource,
                       [&](TypeRessource& r) { return Changer(r.NombreMoisDeTravail, ANombreMois); });
}

void TServiceProfesseur::ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) { return Changer(r.ModeCalculHS, AModeCalculHS); });
}

// ---- working-day limits

void TServiceProfesseur::ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        // The bound is tested within the function, so a wrong kind or a missing right is reported
        // before an excessive value.
        if (AValeur > JoursParAnLimite)
            Refuser<TResultatBaseContexteIncorrect>();
        return Changer(r.JoursParAnMaximum, AValeur);
    });
}

IPtr<IResultat> TServiceProfesseur::ModifierJoursParAnMaximumTableau(const TTableauNumeros& ATableau,
                                                                     int32_t AValeur,
                                                                     TypeOptionOperationTableau AOption)
{
    return Tableau(ATableau, AOption, [&](uint32_t n) { ModifierJoursParAnMaximum(n, AValeur); });
}

void TServiceProfesseur::ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        // The bound follows the base's working days: with 5 of them, 5 is accepted and 6 refused.
        // It is read again at each call and so follows a change of the settings.
        if (AValeur > FBaseXiOV->ParametresTemps()->JoursOuvres().Count())
            Refuser<TResultatBaseContexteIncorrect>();
        return Changer(r.JoursParSemaineMaximum, AValeur);
    });
}

IPtr<IResultat> TServiceProfesseur::ModifierJoursParSemaineMaximumTableau(const TTableauNumeros& ATableau,
                                                                          int32_t AValeur,
                                                                          TypeOptionOperationTableau AOption)
{
    return Tableau(ATableau, AOption, [&](uint32_t n) { ModifierJoursParSemaineMaximum(n, AValeur); });
}

void TServiceProfesseur::ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur)
{
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        // Two half-days to a working day: with 5 working days, 10 is accepted and 11 refused.
        if (AValeur > 2 * FBaseXiOV->ParametresTemps()->JoursOuvres().Count())
            Refuser<TResultatBaseContexteIncorrect>();
        return Changer(r.DemiJoursParSemaineMaximum, AValeur);
    });
}

IPtr<IResultat> TServiceProfesseur::ModifierDemiJoursParSemaineMaximumTableau(const TTableauNumeros& ATableau,
                                                                              int32_t AValeur,
                                                                              TypeOptionOperationTableau AOption)
{
    // The bound is the same for the whole array, so a value that is too high is refused for each
    // teacher reached, not just for the first.
    return Tableau(ATableau, AOption, [&](uint32_t n) { ModifierDemiJoursParSemaineMaximum(n, AValeur); });
}

// ---- preferred classes

void TServiceProfesseur::ModifierPreference(uint32_t AProfesseur, uint32_t ADiplome, bool AAjout)
{
    // What changes here is a relation and not the teacher's article, so ModifierProfesseur does
    // not fit and its checks are made again by hand, for both ends of the relation.
    VerifierDroit(Droits(), DroitRessource(TypeGenreRessource::Professeur, TypeActionArticle::Modification));
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, AProfesseur);
    VerifierModifiable(ressources, ADiplome);
    // The first end must be a teacher and the second a class or a part of one; exchanging the two
    // numbers is therefore refused and does not create a reversed relation.
    if (ressources->Get(AProfesseur).Genre != TypeGenreRessource::Professeur ||
        !EstClasseOuPartie(ressources->Get(ADiplome).Genre))
        Refuser<TResultatBaseContexteIncorrect>();
    TXiRelationProfesseurDiplome* relations = FBaseXiOV->XiRelationProfesseurDiplome();
    // 0 when the two are not linked. The tests below make the call repeatable: adding a link that
    // is there, or removing one that is not, does nothing and refuses nothing.
    const uint32_t existante = relations->NumeroArticleDeProfesseurDiplome(AProfesseur, ADiplome);
    if (AAjout && existante == 0) {
        TypeRelationProfesseurDiplome lien;
        lien.NumeroProfesseur = AProfesseur;
        lien.NumeroDiplome = ADiplome;
        relations->CreerCS(lien);
    } else if (!AAjout && existante != 0) {
        relations->DetruireCS(existante);
    }
}

IPtr<IResultat> TServiceProfesseur::AjouterDiplomePreferentielTableau(const TTableauNumeros& ATableau,
                                                                      uint32_t ANumeroDiplome,
                                                                      TypeOptionOperationTableau AOption)
{
    // Calls ExecuterOperationTableau directly so as to give it the relation table, while the
    // numbers of the array are those of the teachers.
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRelationProfesseurDiplome(), ATableau,
                                    TypeGenreOperationTableau::Modification, AOption,
                                    [&](uint32_t n) { ModifierPreference(n, ANumeroDiplome, true); });
}

IPtr<IResultat> TServiceProfesseur::SupprimerDiplomePreferentielTableau(const TTableauNumeros& ATableau,
                                                                        uint32_t ANumeroDiplome,
                                                                        TypeOptionOperationTableau AOption)
{
    // A teacher who does not have this preference counts as a success, since ModifierPreference
    // then has nothing to remove.
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRelationProfesseurDiplome(), ATableau,
                                    TypeGenreOperationTableau::Modification, AOption,
                                    [&](uint32_t n) { ModifierPreference(n, ANumeroDiplome, false); });
}

void TServiceProfesseur::SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    // Checked here as well as in ModifierPreference, so that a wrong number is refused even when
    // no teacher prefers the class and the loop does not run.
    VerifierModifiable(ressources, ANumeroDiplome);
    if (!EstClasseOuPartie(ressources->Get(ANumeroDiplome).Genre))
        Refuser<TResultatBaseContexteIncorrect>();
    // The teachers are listed once, before the first removal; each link is then found again from
    // the teacher and the class.
    for (uint32_t prof : FBaseXiOV->XiRelationProfesseurDiplome()->NumerosProfesseursDeDiplomeNumero(ANumeroDiplome))
        ModifierPreference(prof, ANumeroDiplome, false);
}

// ---- reception of SMS and e-mail

IPtr<IResultat> TServiceProfesseur::ModifierReception(uint32_t ANumeroRessource, bool AValeur, bool ASMS)
{
    // Carries a refusal out of the function below. A missing number or address is returned as a
    // result, whereas the refusals of ModifierProfesseur are thrown; a caller has both to deal
    // with. Null means that the value is now the one asked for.
    IPtr<IResultat> refus;
    ModifierProfesseur(ANumeroRessource, [&](TypeRessource& r) {
        // A reference into the copy: one body serves both flags, and assigning to it changes the
        // article that ModifierProfesseur will write.
        bool& champ = ASMS ? r.AvecReceptionSMS : r.AvecReceptionEMAIL;
        // Comes before the contact checks: asking for the value already in place succeeds even if
        // the number or the address is missing.
        if (champ == AValeur)
            return false;
        // Only switching on needs a mobile number; switching off is accepted without one.
        if (AValeur && ASMS && r.Telephone.Portable.Numero.isEmpty()) {
            refus = CreerPartage<TResultatBaseSMSimpossibleSansNoTelephone>();
            // Answering false keeps the article from being written; the refusal set just above is
            // what tells the caller.
            return false;
        }
        // The same rule for e-mail, with its own refusal: each flag depends on its own contact
        // field, so a teacher without a mobile number can still receive e-mail.
        if (AValeur && !ASMS && r.Email.isEmpty()) {
            refus = CreerPartage<TResultatBaseReceptionEmailimpossibleSansEmail>();
            return false;
        }
        champ = AValeur;
        return true;
    });
    return refus;
}

IPtr<IResultat> TServiceProfesseur::ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS)
{
    return ModifierReception(ANumeroRessource, AAvecReceptionSMS, true);
}

IPtr<IResultat> TServiceProfesseur::ModifierReceptionSMSTableau(const TTableauNumeros& ATableauRessources,
                                                                bool AAvecReceptionSMS,
                                                                TypeOptionOperationTableau AOption)
{
    // TableauAvecResultat is needed because ModifierReception returns its refusal: with plain
    // Tableau the result would be dropped and a teacher without a number counted as a success.
    return TableauAvecResultat(ATableauRessources, AOption,
                               [&](uint32_t n) { return ModifierReception(n, AAvecReceptionSMS, true); });
}

IPtr<IResultat> TServiceProfesseur::ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL)
{
    // The last argument picks the field: false for e-mail, true for SMS.
    return ModifierReception(ANumeroRessource, AAvecReceptionEMAIL, false);
}

IPtr<IResultat> TServiceProfesseur::ModifierReceptionEMAILTableau(const TTableauNumeros& ATableauRessources,
                                                                  bool AAvecReceptionEMAIL,
                                                                  TypeOptionOperationTableau AOption)
{
    // Goes through the returned result as the SMS form does, here for teachers without an address.
    return TableauAvecResultat(ATableauRessources, AOption,
                               [&](uint32_t n) { return ModifierReception(n, AAvecReceptionEMAIL, false); });
}

} // namespace orv
