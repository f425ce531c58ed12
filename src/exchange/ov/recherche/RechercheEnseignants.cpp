/*
 * Resolves the teacher an import line names to a resource number, and creates one through the
 * teacher service when nobody on file answers. The entry point by identifiers searches by CAS
 * identifier or UID-identifier, then hands over to the entry point by names, which lists the
 * teachers of that name and narrows them by first name and code. Searches return numbers, so a
 * record is read where a blank code or first name decides.
 */
#include "exchange/ov/recherche/RechercheEnseignants.h"

#include "business/services/ServicesRessources.h"
#include "domain/ressources/Ressource.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"
#include "exchange/ov/recherche/internal/AppelsRecherche.h"
#include "timetable/base/BaseXiOV.h"

#include <vector>

namespace orv {

using recherche::MemeTexte;

namespace {

using TIndex = TIndexComparaison<TypeRessource>;

// The teachers whose first ANiveau fields of the index's key are those of the mask.
std::vector<uint32_t> Professeurs(TIndex* AIndex, const QString& ANom, const QString& APrenom, const QString& ACode,
                                  int32_t ANiveau)
{
    // The genre opens the index keys used here. Level 2 on the name index thus compares genre and
    // name, and the mask's blank first name and code are ignored; level 3 on the code index
    // compares genre, code and name.
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    masque.Nom = ANom;
    masque.Prenom = APrenom;
    masque.Code = ACode;
    return AIndex->TrouverNumeros(masque, ANiveau);
}

TypeRessource RessourceDeNumero(const TContexteRechercheImport& AContexte, uint32_t ANumero)
{
    TypeRessource r;
    (void)AContexte.Base.XiRessource()->TryGet(ANumero, r);
    return r;
}

TypeReponseEnseignant TrouveEnseignant(uint32_t ANumero)
{
    TypeReponseEnseignant reponse;
    reponse.Numero = ANumero;
    return reponse;
}

// The three texts share one type and change order, so the compiler accepts a swap: name, code,
// first name here; name, first name, code in Professeurs; code, name, first name in the service.
TypeReponseEnseignant CreerEnseignant(const TContexteRechercheImport& AContexte, const QString& ANom,
                                      const QString& ACode, const QString& APrenom, int32_t AApportAnnuel,
                                      bool AHomonyme)
{
    TypeReponseEnseignant reponse;
    // The helper fills the base part of the answer; Homonyme is set afterwards. The last function
    // answers 0 instead of searching again, because a search by name could return a homonym as the
    // teacher just created.
    static_cast<TypeReponseRecherche&>(reponse) = recherche::CreerParService(
        AHomonyme ? cles_rapport::ProfHomonyme : cles_rapport::Professeur,
        [&](uint32_t& ANumero) {
            // A homonym is wanted beside the teachers of that name: the service's refusal of a
            // duplicate key, the check of what a user types, would make none.
            IPtr<IServiceProfesseur> service = DonnerServiceProfesseur(AContexte.Base.ListeProxies());
            if (AHomonyme)
                service->CreerHomonyme(ACode, ANom, APrenom, AApportAnnuel, ANumero);
            else
                service->Creer(ACode, ANom, APrenom, AApportAnnuel, ANumero);
        },
        [] { return uint32_t(0); });
    reponse.Homonyme = reponse.Cree && AHomonyme;
    if (reponse.Cree && AContexte.Extraction != nullptr)
        AContexte.Extraction->MarquerRessourceExtraite(reponse.Numero);
    return reponse;
}

// Whether the teacher found by an identifier is the one the line names.
bool NomsConcordent(const TypeRessource& AProfesseur, const QString& ANom, const QString& APrenom, const QString& ACode)
{
    // A missing code counts as agreeing, so a line without code is accepted even if its name
    // differs. With a code given, a differing name passes only when the code matches.
    const bool codeConcorde = ACode.isEmpty() || MemeTexte(ACode, AProfesseur.Code);
    if (!ANom.isEmpty())
        return MemeTexte(ANom, AProfesseur.Nom) || codeConcorde;
    if (!APrenom.isEmpty())
        return MemeTexte(APrenom, AProfesseur.Prenom) || codeConcorde;
    return true;
}

} // namespace

TypeReponseEnseignant TrouverOuCreerEnseignant(const TContexteRechercheImport& AContexte, const QString& ANom,
                                               const QString& ACode, const QString& APrenom, int32_t AApportAnnuel)
{
    const QString nom = ANom.trimmed();
    const QString code = ACode.trimmed();
    const QString prenom = APrenom.trimmed();
    if (nom.isEmpty())
        return {};
    TXiRessource* ressources = AContexte.Base.XiRessource();
    TIndex* parNomPrenomCode = ressources->FIndexParGenreEtNomEtPrenomEtCode;
    const std::vector<uint32_t> deCeNom = Professeurs(parNomPrenomCode, nom, QString(), QString(), 2);
    if (deCeNom.empty())
        return CreerEnseignant(AContexte, nom, code, prenom, AApportAnnuel, false);

    if (prenom.isEmpty() && code.isEmpty()) {
        if (deCeNom.size() == 1)
            return TrouveEnseignant(deCeNom.front());
        return CreerEnseignant(AContexte, nom, QString(), QString(), AApportAnnuel, true);
    }
    if (code.isEmpty()) {
        const std::vector<uint32_t> deCePrenom = Professeurs(parNomPrenomCode, nom, prenom, QString(), 3);
        if (deCePrenom.size() == 1)
            return TrouveEnseignant(deCePrenom.front());
        // A sole teacher with another first name on file is taken for someone else. When two
        // teachers share both names, deCeNom holds at least two, this test fails and a homonym is
        // created.
        if (deCeNom.size() == 1 && RessourceDeNumero(AContexte, deCeNom.front()).Prenom.trimmed().isEmpty())
            return TrouveEnseignant(deCeNom.front());
        return CreerEnseignant(AContexte, nom, QString(), prenom, AApportAnnuel, true);
    }
    if (!prenom.isEmpty()) {
        const std::vector<uint32_t> exacts = Professeurs(parNomPrenomCode, nom, prenom, code, 4);
        // Several exact matches are not told apart: the first one answers.
        if (!exacts.empty())
            return TrouveEnseignant(exacts.front());
        if (deCeNom.size() == 1) {
            const TypeRessource seul = RessourceDeNumero(AContexte, deCeNom.front());
            if (seul.Code.trimmed().isEmpty() && seul.Prenom.trimmed().isEmpty())
                return TrouveEnseignant(deCeNom.front());
        }
        // If the teacher on file has first name P1 and code C1 and the line gives P2 and C2, both
        // searches come back empty and the new teacher is created as an ordinary one, although the
        // name is shared.
        const bool homonyme = !Professeurs(ressources->FIndexParGenreEtCodeEtNom, nom, QString(), code, 3).empty() ||
                              !Professeurs(ressources->FIndexParGenrePrenomEtNom, nom, prenom, QString(), 3).empty();
        return CreerEnseignant(AContexte, nom, code, prenom, AApportAnnuel, homonyme);
    }
    // Name and code, no first name.
    const std::vector<uint32_t> deCeCode = Professeurs(ressources->FIndexParGenreEtCodeEtNom, nom, QString(), code, 3);
    if (deCeCode.size() == 1)
        return TrouveEnseignant(deCeCode.front());
    uint32_t sansCode = 0;
    int32_t nombreSansCode = 0;
    // With codes A, blank and B on file and a line giving C, the count is 1 and the blank one
    // answers. With two blanks, a homonym is created.
    for (uint32_t n : deCeNom)
        if (RessourceDeNumero(AContexte, n).Code.trimmed().isEmpty()) {
            sansCode = n;
            ++nombreSansCode;
        }
    if (nombreSansCode == 1)
        return TrouveEnseignant(sansCode);
    return CreerEnseignant(AContexte, nom, code, QString(), AApportAnnuel, true);
}

TypeReponseEnseignant TrouverOuCreerEnseignantParIdentifiants(const TContexteRechercheImport& AContexte,
                                                              const QString& AIdentifiantCAS,
                                                              const QString& AIdentifiant, const QString& ANom,
                                                              const QString& APrenom, const QString& ACode,
                                                              int32_t AApportAnnuel)
{
    const QString cas = AIdentifiantCAS.trimmed();
    const QString uid = AIdentifiant.trimmed();
    const QString nom = ANom.trimmed();
    const QString prenom = APrenom.trimmed();
    const QString code = ACode.trimmed();
    if (cas.isEmpty() && uid.isEmpty())
        return TrouverOuCreerEnseignant(AContexte, nom, code, prenom, AApportAnnuel);

    TypeRessource professeur;
    // The CAS identifier takes precedence: when it finds nobody, the UID-identifier is not
    // searched. The search also fills professeur, which the checks below compare with the line.
    const uint32_t numero = cas.isEmpty() ? TrouverEnseignantParIdentifiant(AContexte.Base, uid, &professeur)
                                          : TrouverEnseignantParIdentifiantCAS(AContexte.Base, cas, &professeur);
    if (numero != 0) {
        // Found by the CAS identifier, the line's UID-identifier must be his.
        if (!cas.isEmpty() && !uid.isEmpty() && !MemeTexte(uid, professeur.Identifiant))
            return {};
        // A mismatch ends in an empty answer, without the search by names that could create a
        // second teacher for a known identifier.
        return NomsConcordent(professeur, nom, prenom, code) ? TrouveEnseignant(numero) : TypeReponseEnseignant{};
    }
    if (nom.isEmpty())
        return {};
    TypeReponseEnseignant reponse = TrouverOuCreerEnseignant(AContexte, nom, code, prenom, AApportAnnuel);
    // A teacher found by names keeps his identifiers unchanged. For a created one, Statut becomes
    // the result of this second call while Numero and Cree stay, so a refusal still leaves him
    // created.
    if (reponse.Cree)
        reponse.Statut = recherche::Appeler([&] {
            IPtr<IServiceProfesseur> service = DonnerServiceProfesseur(AContexte.Base.ListeProxies());
            if (cas.isEmpty())
                service->ModifierIdentifiant(reponse.Numero, uid);
            else
                service->ModifierIdentifiantCAS(reponse.Numero, cas);
        });
    return reponse;
}

} // namespace orv
