/*
 * Turns a static list of rows, one per table, into working table verifiers. A row pairs field
 * names with the kind of correction for a dangling reference, and may carry a function that builds
 * the per-article rules. CreerVerificateurTableOV constructs a verifier bound to its row and then
 * runs Initialiser, which makes one corrector per field, resolving symbolic values against the
 * base, and afterwards adds the rules. The list is shared by every verifier and holds no data of a
 * particular base, which is why it names corrective values instead of giving numbers.
 */
#include "operations/verification/VerificateursTablesOV.h"

#include "core/objet/ObjetInterfacable.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Civilite.h"
#include "operations/verification/VerificationsArticlesOV.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

namespace {

using V = TypeValeurCorrective;
using TListeVerifications = std::vector<Possede<TVerificationArticle>>;

// Returns the rule under its base type, so rules of different classes can sit in one list. It
// passes no constructor argument; rules that need one are built with FairePossede directly.
template <class T>
Possede<TVerificationArticle> Cree()
{
    return FairePossede<T>();
}

// Takes ownership of the rules given and keeps their order, which is the order they are later
// added to the verifier.
template <class... T>
TListeVerifications Liste(T... AVerifications)
{
    // Elements of a braced initializer list are const and could only be copied into the vector, so
    // the owners are moved in one by one. The comma fold runs left to right, which preserves the
    // argument order.
    TListeVerifications l;
    (l.push_back(std::move(AVerifications)), ...);
    return l;
}

} // namespace

// The reference stays valid until the program ends, and verifiers depend on that: each keeps a
// reference to its own row, not a copy.
const std::vector<TypeVerificateurDeclare>& VerificateursTablesDeclares()
{
    // Built once, on the first call, and const from then on, so rows never move in memory. The
    // kind chosen for a field decides whether data is lost: an AbsenceEleve whose NumeroEleve
    // dangles is deleted, while a dangling NumeroSMSTypeEleve is set to 0 and the absence stays. A
    // dotted name such as "Adresse.Ville" designates a field inside a member. A nullptr in third
    // place leaves the function empty, meaning no rules, and an omitted fourth value leaves
    // TableDerivee false.
    static const std::vector<TypeVerificateurDeclare> declares = {
        {"LettreEnvoyee", {{"NumeroFichierExterne", V::Zero}, {"NumeroLettreType", V::Zero}}, nullptr, true},
        {"LettreType", {{"IdentLettreTypeSuivante", V::Zero}, {"NumeroFichierExterne", V::Zero}}, nullptr, true},
        {"SMSEnvoye", {{"NumeroSMSType", V::Zero}}, nullptr, true},
        {"AbsenceEleve",
         {{"NumeroEleve", V::Suppression},
          {"NumeroLettreTypeEleve", V::Zero},
          {"NumeroLettreTypeResponsable", V::Zero},
          {"NumeroSMSTypeEleve", V::Zero},
          {"NumeroSMSTypeResponsable", V::Zero}},
         nullptr},
        {"Appel", {{"NumeroCours", V::Suppression}}, [] { return Liste(Cree<TVerificateurNumeroCours>()); }},
        {"ApportCursus", {{"NumeroMatiereCursus", V::Suppression}, {"NumeroType", V::TypologieAucune}}, nullptr},
        {"Calendrier", {{"Proprietaire", V::Suppression}}, nullptr},
        {"CopieGroupeUtilisateur", {}, [] {
             using C = TVerificateurCopieNoOriginal::TypeCopie;
             // The rules come from a function rather than being stored in the row because a
             // verifier takes ownership of them; each call yields a fresh set. The same two rule
             // classes serve groups here and users in the next row, told apart by the kind passed
             // in.
             return Liste(FairePossede<TVerificateurCopieNoOriginal>(C::Groupe),
                          FairePossede<TVerificateurCopieNom>(C::Groupe));
         }},
        {"CopieUtilisateur", {}, [] {
             using C = TVerificateurCopieNoOriginal::TypeCopie;
             // The third rule takes no kind and is declared for user copies only; the group row
             // above has just the first two.
             return Liste(FairePossede<TVerificateurCopieNoOriginal>(C::Utilisateur),
                          FairePossede<TVerificateurCopieNom>(C::Utilisateur),
                          Cree<TVerificateurCopieUtilisateurNoCopieGroupe>());
         }},
        {"Cours",
         {{"NumeroMatiere", V::Suppression},
          {"NumeroPonderation", V::PonderationDefaut},
          {"NumeroPonderationT2", V::PonderationDefaut},
          {"NumeroRegroupement", V::Zero},
          {"NumeroRessourceEchec", V::Zero},
          {"Proprietaire", V::Suppression},
          {"NumeroMemo", V::Zero},
          {"Createur", V::Suppression},
          {"DernierModifiant", V::Suppression},
          {"NumeroSite", V::Zero},
          {"NumeroCoursCopie", V::Zero}},
         [] {
             // The four rules are added in this order, after the eleven field correctors of the
             // row.
             return Liste(Cree<TVerificateurTypologieCours>(), Cree<TVerificateurEtatCours>(),
                          Cree<TVerificateurDomainesCours>(), Cree<TVerificateurRespecterPausesCours>());
         }},
        {"Cursus", {{"Proprietaire", V::Suppression}}, nullptr},
        {"DemandeReservation",
         {{"NumeroDemandeur", V::Suppression},
          {"NumeroSite", V::Zero},
          {"NumeroCalendrier", V::Suppression},
          {"TraiteePar", V::Suppression},
          {"NumeroCours", V::Zero},
          {"TransfererPar", V::Zero},
          {"HistoriqueCours", V::Zero}},
         [] { return Liste(Cree<TVerificateurDemandeReservationNumeroHistorique>()); }},
        {"DemandeReservationHistoriqueCours",
         {{"NumeroTypologie", V::TypologieAucune}, {"NumeroMatiere", V::Suppression}},
         [] { return Liste(Cree<TVerificateurDemandeReservationHistoriqueCoursPlace>()); }},
        {"DisponibiliteCours", {{"NumeroCours", V::Suppression}}, nullptr},
        {"DisponibiliteRessource", {{"NumeroRessource", V::Suppression}}, nullptr},
        {"DocumentJoint", {{"NumeroRessource", V::Suppression}, {"NumeroFichierExterne", V::Suppression}}, nullptr},
        {"Eleve",
         {{"NumeroCivilite", V::Zero},
          {"Adresse.Ville", V::Zero},
          {"Adresse.NumeroPays", V::Zero},
          {"Adresse.NumeroProvince", V::Zero},
          {"InfoNaissance.NumeroLieu", V::Zero},
          {"InfoNaissance.Nationalite", V::Zero},
          {"InfoAnnee.NumeroModaliteAdmission", V::Zero},
          {"Proprietaire", V::Suppression}},
         nullptr},
        {"Etablissement", {{"NumeroGenreEtablissement", V::GenreEtablissementVide}}, nullptr},
        {"Famille", {{"Proprietaire", V::Suppression}}, nullptr},
        {"FormatImpression", {{"NumeroFichierExterne", V::Suppression}}, nullptr},
        {"LibelleClasse", {{"NumeroClasse", V::Suppression}}, nullptr},
        {"LibelleSalle", {{"NumeroSalle", V::Suppression}}, nullptr},
        {"LiensPartie",
         {{"NumeroRessource1", V::Suppression}, {"NumeroRessource2", V::Suppression}},
         [] { return Liste(Cree<TVerificateurLienLegitime>()); }},
        {"Lieu", {{"NumeroPays", V::Zero}}, nullptr},
        {"Matiere", {{"Proprietaire", V::Suppression}}, [] { return Liste(Cree<TVerificateurMatiereBoolean>()); }},
        {"MatiereCursus",
         {{"NumeroMatiere", V::Suppression}, {"NumeroElement", V::Suppression}, {"NumeroLibelle", V::Suppression}},
         nullptr},
        {"MemoCours", {}, [] { return Liste(Cree<TVerificateurCoursDeMemoCours>()); }},
        {"ModeleCours",
         {{"ProprietaireModele", V::Suppression},
          {"NumeroTypologie", V::TypologieAucune},
          {"NumeroPonderation", V::PonderationDefaut},
          {"NumeroSite", V::Zero}},
         nullptr},
        {"Module", {{"Proprietaire", V::Suppression}}, nullptr},
        {"Partition", {{"NumeroClasse", V::Suppression}}, nullptr},
        {"PersonnalisationCursus",
         {{"NoRessourceCursus", V::Suppression}, {"NoApportCursus", V::Suppression}},
         nullptr},
        {"Programme", {{"NoRessource", V::Suppression}}, nullptr},
        {"ProgrammeContenu", {{"NoProgramme", V::Suppression}}, nullptr},
        {"ProtectionCours",
         {{"NumeroCours", V::Suppression}, {"Administre.NumeroAdministre", V::Suppression}},
         [] { return Liste(Cree<TVerificateurParenteCoursDeProtectionCours>()); }},
        {"ProtectionModeleCours",
         {{"NumeroModeleCours", V::Suppression}, {"Administre.NumeroAdministre", V::Suppression}},
         nullptr},
        {"ProtectionRessource",
         {{"NumeroRessource", V::Suppression}, {"Administre.NumeroAdministre", V::Suppression}},
         nullptr},
        {"PublicationSurInternet",
         {{"IdentPere", V::Suppression}},
         [] { return Liste(Cree<TVerificateurPublicationOnglet>()); }},
        {"QuotitesProfesseur",
         {{"NumeroProfesseur", V::Suppression}},
         [] { return Liste(Cree<TVerificateurQuotitesGenre>()); }},
        {"RelationCours", {{"NumeroRessource", V::Suppression}, {"NumeroCours", V::Suppression}}, nullptr},
        {"RelationCoursCursus", {{"NumeroCours", V::Suppression}, {"NumeroCursus", V::Suppression}}, nullptr},
        {"RelationCursusModule", {{"NumeroCursus", V::Suppression}, {"NumeroModule", V::Suppression}}, nullptr},
        {"RelationDemandeReservationDestinataire",
         {{"NumeroDemandeReservation", V::Suppression}, {"Destinataire.NumeroAdministre", V::Suppression}},
         nullptr},
        {"RelationDemandeReservationHistoriqueCoursRessource",
         {{"NumeroDemandeReservationHistoriqueCours", V::Suppression}, {"NumeroRessource", V::Suppression}},
         nullptr},
        {"RelationDemandeReservationRelationCours",
         {{"NumeroDemandeReservation", V::Suppression}, {"NumeroRelationCours", V::Suppression}},
         nullptr},
        {"RelationDemandeReservationSalleInitiale",
         {{"NumeroDemandeReservation", V::Suppression}, {"NumeroRessource", V::Suppression}},
         nullptr},
        {"RelationDemandeReservationSousFamille",
         {{"NumeroDemandeReservation", V::Suppression}, {"NumeroSousFamille", V::Suppression}},
         nullptr},
        {"RelationDocumentJoint",
         {{"NumeroProgrammeContenu", V::Suppression}, {"NumeroDocumentJoint", V::Suppression}},
         nullptr},
        {"RelationEleveResponsable",
         {{"NumeroEleve", V::Suppression}, {"NumeroResponsable", V::Suppression}, {"NumeroLienParente", V::Zero}},
         [] { return Liste(Cree<TVerificateurNiveauDeRelationEleveResponsable>()); }},
        {"RelationFamille",
         {{"NumeroElement", V::Suppression}, {"NumeroFamille", V::Suppression}, {"NumeroSousFamille", V::Suppression}},
         [] { return Liste(Cree<TVerificateurCoursPere>()); }},
        {"RelationMatieres", {{"NumeroMatiere1", V::Suppression}, {"NumeroMatiere2", V::Suppression}}, nullptr},
        {"RelationParenteCours", {{"NumeroCoursPere", V::Suppression}, {"NumeroCoursFils", V::Suppression}}, nullptr},
        {"RelationProfesseurDiplome",
         {{"NumeroProfesseur", V::Suppression}, {"NumeroDiplome", V::Suppression}},
         nullptr},
        {"RelationProgrammeRessource",
         {{"NumeroProgramme", V::Suppression}, {"NumeroMatiere", V::Suppression}, {"NumeroRessource", V::Suppression}},
         nullptr},
        {"RelationRessourceEleve", {{"NumeroRessource", V::Suppression}, {"NumeroEleve", V::Suppression}}, nullptr},
        {"RelationRessourceMatiere",
         {{"NumeroRessource", V::Suppression},
          {"NumeroMatiere", V::Suppression},
          {"NumeroMatierePerso", V::Suppression}},
         nullptr},
        {"RelationRessourcePartition",
         {{"NumeroRessource", V::Suppression}, {"NumeroPartition", V::Suppression}},
         nullptr},
        {"RelationRessources", {{"NumeroRessource1", V::Suppression}, {"NumeroRessource2", V::Suppression}}, nullptr},
        {"Responsable",
         {{"Adresse.Ville", V::Zero},
          {"Adresse.NumeroPays", V::Zero},
          {"Adresse.NumeroProvince", V::Zero},
          {"NumeroSituation", V::Zero},
          {"NumeroCivilite", V::CiviliteVide},
          {"NumeroProfession", V::Zero}},
         nullptr},
        {"Ressource",
         {{"Proprietaire", V::Suppression},
          {"NumeroCivilite", V::Zero},
          {"NumeroStatut", V::Zero},
          {"Adresse.Ville", V::Zero},
          {"Adresse.NumeroPays", V::Zero},
          {"Adresse.NumeroProvince", V::Zero},
          {"NumeroCalendrier", V::Zero}},
         [] { return Liste(Cree<TVerificateurSiteDeSalle>(), Cree<TVerificateurUniciteRessource>()); }},
        {"RessourceCursus",
         {{"NumeroRessource", V::Suppression}, {"NumeroCursus", V::Suppression}, {"NumeroCalendrier", V::Suppression}},
         nullptr},
        {"SousFamille", {{"NumeroFamille", V::Suppression}}, nullptr},
        {"TrajetSite", {{"NumeroSiteA", V::Suppression}, {"NumeroSiteB", V::Suppression}}, nullptr},
    };
    return declares;
}

// ADeclaration is kept by reference, so it must outlive the verifier. A row of
// VerificateursTablesDeclares does; a temporary or a local copy would leave FDeclaration dangling.
TVerificateurTableOV::TVerificateurTableOV(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj,
                                           const TypeVerificateurDeclare& ADeclaration)
    : TVerificateurTable(ABaseXi, AXiObj), FDeclaration(ADeclaration)
{
}

// Gives the number to write into a field for a symbolic value. The special ones are article
// numbers read from this base's own tables, so the same row may give different numbers in two
// bases.
uint32_t TVerificateurTableOV::ValeurCorrective(TypeValeurCorrective AValeur) const
{
    // The message tables are also verified on bases that aren't a TBaseXiOV, where the special
    // articles can't be reached and 0 is returned for any kind. Their three rows use V::Zero only,
    // so the result is the same for them; a special value added to one of those rows would become
    // 0 on such a base.
    auto* base = dynamic_cast<TBaseXiOV*>(FBaseXi);
    if (!base)
        return 0;
    switch (AValeur) {
    case V::TypologieAucune: return base->XiTypologieCours()->FNumeroTypologieAucun;
    case V::PonderationDefaut: return base->XiPonderation()->FNumeroArticleDefaut;
    case V::CiviliteVide: return base->XiCivilite()->FNumeroArticleVide;
    case V::GenreEtablissementVide: return base->XiGenreEtablissement()->FNumeroArticleVide;
    // Initialiser handles deletion before asking for a value, so V::Suppression isn't passed by
    // it. Both cases are still listed, without a default, so that a compiler can warn when a new
    // enumerator is left out of the switch.
    case V::Suppression:
    case V::Zero: break;
    }
    return 0;
}

// Special values are read here once and handed to the correctors. The base's default and empty
// articles must therefore have their numbers before this runs; a number that changes later isn't
// picked up until Initialiser runs again.
void TVerificateurTableOV::Initialiser()
{
    // Must come first, since the inherited step clears the verifier; run after the loops, it would
    // discard what they had just declared.
    TVerificateurTable::Initialiser();
    for (const TypeCorrecteurDeclare& c : FDeclaration.Correcteurs) {
        const QString champ = QString::fromUtf8(c.Champ);
        // Deletion needs only the field to watch, the other kinds also need a value. In the
        // "Cours" row, NumeroMatiere gets a TCorrecteurSuppression, NumeroSite a
        // TCorrecteurModification with 0, and NumeroPonderation one with the base's default
        // weighting number.
        if (c.Valeur == V::Suppression)
            DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(CreerPartage<TCorrecteurSuppression>(champ)));
        else
            DeclarerCorrecteurReference(
                IPtr<ICorrecteurArticle>(CreerPartage<TCorrecteurModification>(champ, ValeurCorrective(c.Valeur))));
    }
    // The test is required because calling an empty std::function throws std::bad_function_call.
    // The vector it returns is a temporary that lives until the loop ends, so its elements can be
    // moved out to the verifier.
    if (FDeclaration.Verifications)
        for (Possede<TVerificationArticle>& v : FDeclaration.Verifications())
            AjouterVerificationArticle(std::move(v));
}

QString TVerificateurTableOV::NomVerificateur() const
{
    // Built from the declared name, not from the class of the table found: the "Cours" row gives
    // "TVerificateurCours" even when the base's table is a TXiCoursOV.
    return QStringLiteral("TVerificateur") + QString::fromUtf8(FDeclaration.Table);
}

Possede<TVerificateurTableOV> CreerVerificateurTableOV(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj,
                                                       const TypeVerificateurDeclare& ADeclaration)
{
    auto v = FairePossede<TVerificateurTableOV>(ABaseXi, AXiObj, ADeclaration);
    // Kept apart from construction because a virtual call made in the base constructor wouldn't
    // reach this class's override, and FDeclaration isn't bound until that constructor has
    // finished. A verifier constructed directly has none of its declared correctors or rules until
    // Initialiser is called.
    v->Initialiser();
    return v;
}

} // namespace orv
