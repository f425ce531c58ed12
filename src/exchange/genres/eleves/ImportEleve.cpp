/*
 * Imports students line by line: a line is matched to a student by CAS identifier, UID or name, or
 * creates one, then his fields, families, promotions and up to two parents are brought to the
 * line's values. DeclarerChamps builds the fields, InitialiserImport ties them to the base and the
 * school year, and ValiderTuple runs the steps for a line in a fixed order. The steps share
 * FCorrespondance, which tells whether the line gives a field, so ValiderTuple sets it before
 * calling them. References missing from the base are created on the way and counted for the
 * report.
 */
#include "exchange/genres/eleves/ImportEleve.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/EnveloppesEleve.h"
#include "data/acces/EnveloppesPersonnes.h"
#include "data/acces/ServicesEleves.h"
#include "domain/eleves/Eleve.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampImportBoolean.h"
#include "exchange/champs/ChampImportDate.h"
#include "exchange/champs/ChampImportListe.h"
#include "exchange/champs/ChampImportListeDate.h"
#include "exchange/champs/ChampImportSexe.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/champs/ChampImportTelephone.h"
#include "exchange/genres/eleves/Messages.h"
#include "exchange/genres/eleves/OperationsRelationEleveResponsable.h"
#include "exchange/genres/parents/ImportParent.h"
#include "exchange/genres/parents/TextesReferencesPersonne.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/ov/champs/ChampImportDiplomeOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportEleve, TImportOV)

namespace {

using TG = TypeGenreRessource;

// The password of a student at least this long when the publication sets no length.
constexpr int32_t LongueurMotDePasseParDefaut = 8;

// Ignores case but not accents: "MARTIN" equals "Martin", while "Lea" and "Léa" differ.
bool MemeTexteSansCasse(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// The students whose field holds the value, in the order of that index.
std::vector<uint32_t> ElevesDe(TIndexComparaison<TypeEleve>* AIndex, const TypeEleve& AMasque, int32_t ANiveau)
{
    // ANiveau is the number of leading keys of the index that must match: 1 with the name alone, 2
    // with the name and the key after it (first name or birth date, according to the index).
    return AIndex->TrouverNumeros(AMasque, ANiveau);
}

} // namespace

TImportEleve::TImportEleve() = default;

TImportEleve::~TImportEleve() = default;

// Builds the field tree, which owns the fields; the members keep plain pointers to them for the
// later steps. The names given here are those by which a correspondence finds the fields.
void TImportEleve::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    const bool italien = EstVersionItalienne();
    // The pointer is kept before ownership goes to the caller, so that one helper serves both the
    // fields added directly and those placed in a composite.
    const auto texte = [](TChampImportString*& AChamp, const char* ANom, int32_t ALongueur) {
        Possede<TChampImportString> c = Creer<TChampImportString>(QString::fromLatin1(ANom), false, ALongueur);
        AChamp = c.get();
        return c;
    };
    const auto ajouterTexte = [&](TChampImportString*& AChamp, const char* ANom, int32_t ALongueur) {
        AjouterChamp(texte(AChamp, ANom, ALongueur));
    };

    // Three ways to designate the student, under one composite. TrouverEleve tries them in this
    // same order: CAS, then UID, then name.
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("IDOUNOM"), ListeChamps(texte(FCAS, "CAS", 80), texte(FUID, "UID", 80), texte(FNom, "NOM", 30)),
        true));
    // CAS and UID serve to find the student, NEW_CAS and NEW_UID to replace what he has; that is
    // why they are separate fields. ModifierEleve gives the new ones precedence.
    ajouterTexte(FNouveauCAS, "NEW_CAS", 80);
    ajouterTexte(FNouvelUID, "NEW_UID", 80);
    ajouterTexte(FIdConnexion, "IdCnx", 80);
    // Its shortest length is the publication's, known once a base is handed in.
    ajouterTexte(FMotDePasse, "MDP", 30);
    ajouterTexte(FCivilite, "CIV", 5);
    ajouterTexte(FNomJF, "NOMJF", 30);
    ajouterTexte(FPrenom, "PRENOM", 25);
    FDateNaissance = AjouterChampType(Creer<TChampImportDate>(QStringLiteral("DATEDENAIS"), false));
    ajouterTexte(FLieuNaissance, "LIEUNAISS", 30);
    ajouterTexte(FNationalite, "NATIONALIT", 30);
    FSexe = AjouterChampType(Creer<TChampImportSexe>(QStringLiteral("SEXE"), false));
    ajouterTexte(FEmail, "EMAIL", 60);
    ajouterTexte(FAdresses[0], "ADRESSE1", 60);
    ajouterTexte(FAdresses[1], "ADRESSE2", 60);
    ajouterTexte(FAdresses[2], "ADRESSE3", 60);
    ajouterTexte(FAdresses[3], "ADRESSE4", 60);
    ajouterTexte(FCodePostal, "CP", 5);
    ajouterTexte(FVille, "VILLE", 30);
    // Outside the Italian version no field is created and FProvince is not set here, hence the
    // null test in ModifierEleve.
    if (italien)
        ajouterTexte(FProvince, "PROVINCE", 2);
    ajouterTexte(FPays, "PAYS", 30);
    FFixe = AjouterChampType(Creer<TChampImportTelephone>(QStringLiteral("FIXE"), false, 20));
    FPortable = AjouterChampType(Creer<TChampImportTelephone>(QStringLiteral("PORTABLE"), false, 20));
    ajouterTexte(FNumeroNational, "NUMERONATI", 16);

    // These fields are parallel lists: the value of rank i in the code, the dates, the identifier
    // and the name describes one membership, which AffecterPromotions handles at index i. Each
    // pointer is taken before the field is moved into the composite.
    Possede<TChampImportPromotionsOV> code = Creer<TChampImportPromotionsOV>(QStringLiteral("CODEPROMO"), false);
    FCodePromo = code.get();
    Possede<TChampImportListeDate> entree = Creer<TChampImportListeDate>(QStringLiteral("DtINPROMO"), false);
    FDateEntree = entree.get();
    Possede<TChampImportListeDate> sortie = Creer<TChampImportListeDate>(QStringLiteral("DtOUTPROMO"), false);
    FDateSortie = sortie.get();
    Possede<TChampImportListe> id = Creer<TChampImportListe>(QStringLiteral("ID_EXT_PRO"), false, 255);
    FIdPromo = id.get();
    Possede<TChampImportPromotionsOV> promotion = Creer<TChampImportPromotionsOV>(QStringLiteral("PROMOTION"), false);
    FPromotion = promotion.get();
    // The identifier and the name form an inner composite because either can designate the
    // promotion, as RessourceDeLaLigne does; the code and the dates only go with them.
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("DIPLOME"),
        ListeChamps(std::move(code), std::move(entree), std::move(sortie),
                    TChampImportExport::CreateComposite(QStringLiteral("IDDIPLOME"),
                                                        ListeChamps(std::move(id), std::move(promotion)), true)),
        false));

    FRedoublant = AjouterChampType(Creer<TChampImportBoolean>(QStringLiteral("REDOUBLANT"), false));
    ajouterTexte(FCursus, "CURSUS", 60);
    ajouterTexte(FModeAdmission, "MODEADMISS", 60);
    FFamille = AjouterChampType(Creer<TChampImportFamillesOV>(QStringLiteral("FAMILLE"), false, TypeGenreFamilles::GF_Eleves));
    // Both parents have the same fields and differ by the prefix of their names, so
    // ImporterResponsable can treat either block.
    AjouterChamp(TChampImportExport::CreateComposite(QStringLiteral("RESP1"),
                                                     FResp1.Declarer(QStringLiteral("R1_"), true, italien), false));
    AjouterChamp(TChampImportExport::CreateComposite(QStringLiteral("RESP2"),
                                                     FResp2.Declarer(QStringLiteral("R2_"), true, italien), false));
}

void TImportEleve::PreparerImport(const TOptionsFormatImportExport& AOptions)
{
    TImportOV::PreparerImport(AOptions);
    // Options of another type leave FDetruireAffectationEtudiant as it was.
    if (const auto* options = dynamic_cast<const TOptionsFormatImportOV*>(&AOptions))
        FDetruireAffectationEtudiant = options->DetruireAffectationEtudiant();
}

// Runs once a base is handed in, since the password length, the limits of the year and the family
// context are all read from it.
void TImportEleve::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
    TBaseXiOV& b = Base();
    // A base without publication counts as length 0, just like a publication that sets none; both
    // then take the default of 8.
    const uint32_t longueur =
        b.XiPublicationSurInternet() ? b.XiPublicationSurInternet()->GetLongueurMotDePasseProfesseur() : 0;
    FMotDePasse->SetLongueurMin(longueur != 0 ? int32_t(longueur) : LongueurMotDePasseParDefaut);
    // Kept as members too, because DateDansAnnee checks the dates against them again for each
    // line.
    FPremiereDate = b.ParametresTemps()->PremiereDate();
    FDerniereDate = b.ParametresTemps()->DerniereDate();
    for (TChampImportListeDate* dates : {FDateEntree, FDateSortie}) {
        dates->SetValMin(FPremiereDate);
        dates->SetValMax(FDerniereDate);
    }
    // The family field receives a pointer to this context, so it lives in a member; the temporary
    // returned by Contexte() would be gone after the call. It must be in place before the field is
    // initialised.
    FContexteFamilles.emplace(Contexte());
    FFamille->SetContexte(&*FContexteFamilles);
    FFamille->InitialiserImport(ACorrespondance);
}

// The family field keeps its own count of what it creates while the lines are read, so its totals
// enter the report once, here. A total of zero adds no entry.
void TImportEleve::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&)
{
    if (FFamille->NbCreationFamille() > 0)
        AjouterCreationEntite(cles_rapport::Famille, false, FFamille->NbCreationFamille());
    if (FFamille->NbCreationSousFamille() > 0)
        AjouterCreationEntite(cles_rapport::SousFamille, false, FFamille->NbCreationSousFamille());
}

// False as long as no correspondence is set, so the methods that rely on it have a meaning only
// while ValiderTuple treats a line.
bool TImportEleve::EstDonne(const TChampImport* AChamp) const
{
    return FCorrespondance != nullptr && ChampEstDonne(*FCorrespondance, AChamp);
}

void TImportEleve::Compter(const TypeReponseRecherche& AReponse) { CompterCreation(AReponse.CleRapport, AReponse.Cree); }

// One difference is taken for a correction; two make another person. For a stored Martin, a line
// "Martin" with another birth date is accepted, and so is "Blanc" with the same date, but "Blanc"
// with another date contradicts him. The first name is compared only when the line gives no name,
// and without a birth date there is never a contradiction.
bool TImportEleve::Contredit(const TypeEleve& E) const
{
    const bool autreDate = EstDonne(FDateNaissance) && FDateNaissance->Val().Valeur() != E.InfoNaissance.Date.Valeur();
    if (EstDonne(FNom))
        return !MemeTexteSansCasse(FNom->Val(), E.Nom) && autreDate;
    return EstDonne(FPrenom) && !MemeTexteSansCasse(FPrenom->Val(), E.Prenom) && autreDate;
}

// Answers a student's number, or 0 when one has to be created; the flag then says whether he is
// counted as a homonym. The caller must have checked that the line gives a name. The more the line
// gives, the more keys are used: name alone, name and date, name and first name, or all three.
TImportEleve::TEleveDesigne TImportEleve::TrouverParNom()
{
    TXiEleve* eleves = Base().XiEleve();
    TypeEleve masque;
    masque.Nom = FNom->Val();
    const std::vector<uint32_t> deCeNom = ElevesDe(eleves->FIndexParNomEtPrenom, masque, 1);
    // Nobody has this name: a new student, and no homonym.
    if (deCeNom.empty())
        return {0, false};
    TypeEleve seul;
    // The only student of that name is kept with his article, since the later branches may accept
    // him when what he lacks explains why the exact search failed.
    const bool unSeul = deCeNom.size() == 1 && eleves->TryGet(deCeNom.front(), seul);
    const bool avecPrenom = EstDonne(FPrenom), avecDate = EstDonne(FDateNaissance);
    // Filled even when the line does not give them; the branches below search only with the keys
    // that it does give.
    masque.Prenom = FPrenom->Val();
    masque.InfoNaissance.Date = FDateNaissance->Val();
    // With the name alone, a single bearer is taken. With two Martins in the base nothing tells
    // them apart, so a third is created and counted as a homonym.
    if (!avecPrenom && !avecDate)
        return unSeul ? TEleveDesigne{deCeNom.front(), false} : TEleveDesigne{0, true};
    if (!avecPrenom) {
        // Exactly one match is required: two students with the same name and birth date leave the
        // choice open.
        const std::vector<uint32_t> nomEtDate = ElevesDe(eleves->FIndexParNomEtDateDeNaissance, masque, 2);
        if (nomEtDate.size() == 1)
            return {nomEtDate.front(), false};
        if (unSeul && seul.InfoNaissance.Date.Valeur() > 0)
            return {deCeNom.front(), false};
        return {0, true};
    }
    const std::vector<uint32_t> nomEtPrenom = ElevesDe(eleves->FIndexParNomEtPrenom, masque, 2);
    if (!avecDate) {
        if (nomEtPrenom.size() == 1)
            return {nomEtPrenom.front(), false};
        // The only Martin in the base, stored without first name, is taken for the "Martin, Léa"
        // of the line; ModifierEleve then writes "Léa" on him.
        if (unSeul && seul.Prenom.trimmed().isEmpty())
            return {deCeNom.front(), false};
        return {0, true};
    }
    // With the three keys given, an exact match is tried before anything looser.
    if (const uint32_t n = eleves->NumeroArticleDeNomPrenomEtDateNaissance(masque.Nom, masque.Prenom, masque.InfoNaissance.Date))
        return {n, false};
    if (unSeul && seul.InfoNaissance.Date.Valeur() > 0 && seul.Prenom.trimmed().isEmpty())
        return {deCeNom.front(), false};
    // A shared name is not enough here to make a homonym: the first name or the birth date must
    // match as well. With Martin Paul born in 2001 in the base, Martin Léa born in 2003 is an
    // ordinary creation, while Martin Paul born in 2003 is a homonym.
    const bool homonyme = !nomEtPrenom.empty() || !ElevesDe(eleves->FIndexParNomEtDateDeNaissance, masque, 2).empty();
    return {0, homonyme};
}

// Three outcomes: a number for a student found, 0 for one to create, and no value at all when the
// line has to be refused. A 0 comes only from TrouverParNom, so a student to create has a name.
std::optional<TImportEleve::TEleveDesigne> TImportEleve::TrouverEleve()
{
    TXiEleve* eleves = Base().XiEleve();
    // By an identifier: the student who has it, else by name when the line gives one. The
    // student found is refused when the line contradicts him: another UID-identifier than the
    // one he has (for a CAS identifier), another name and birth date.
    const auto parIdentifiant = [&](TIndexComparaison<TypeEleve>* AIndex, QString TypeEleve::*AChamp,
                                    const QString& AValeur, bool AVerifierUID) -> std::optional<TEleveDesigne> {
        // The member pointer selects the key to fill, so the same search serves the CAS index and
        // the UID index.
        TypeEleve masque;
        masque.*AChamp = AValeur;
        const uint32_t n = AIndex->TrouverNumero(masque);
        TypeEleve e;
        // An unknown identifier does not refuse the line if a name is there. The student then
        // found by name receives the identifier in ModifierEleve, provided he has none.
        if (n == 0 || !eleves->TryGet(n, e)) {
            if (EstDonne(FNom))
                return TrouverParNom();
            return std::nullopt;
        }
        // A student without a stored UID passes, since there is nothing to contradict. The
        // comparison is exact, unlike that of the names.
        if (AVerifierUID && EstDonne(FUID) && !e.Identifiant.isEmpty() && e.Identifiant != FUID->Val())
            return std::nullopt;
        if (Contredit(e))
            return std::nullopt;
        return TEleveDesigne{n, false};
    };
    // The first identifier given decides alone: with an unknown CAS the search goes on by name,
    // and the UID of the line is not used as a key.
    if (EstDonne(FCAS))
        return parIdentifiant(eleves->FIndexParIdentifiantCAS, &TypeEleve::IdentifiantCAS, FCAS->Val(), true);
    if (EstDonne(FUID))
        return parIdentifiant(eleves->FIndexParIdentifiant, &TypeEleve::Identifiant, FUID->Val(), false);
    if (!EstDonne(FNom))
        return std::nullopt;
    return TrouverParNom();
}

// Compares the line with the student as read at the start and calls the service for the
// differences only, so a line imported twice writes nothing the second time for a field already
// equal. The first failure is kept in echec and the later changes are skipped; those made before
// it are not undone here.
TStatut TImportEleve::ModifierEleve(uint32_t N, bool& AModifie)
{
    using E = TEnveloppesEleve;
    TBaseXiOV& b = Base();
    TypeEleve e;
    if (!b.XiEleve()->TryGet(N, e))
        return TStatut::Echec(LoadResString(GenresEleves_RS_EleveIntrouvable));
    TStatut echec;
    // One change: when the field is given and its value differs, through the service; a plain
    // field's change marks the student modified.
    const auto changer = [&](bool AChange, bool AChampSimple, auto&& AAppel) {
        // echec starts as a success, and testing it first lets the long list of calls below go
        // without a check after each one.
        if (!echec || !AChange)
            return;
        if (TStatut s = AAppel(); !s) {
            echec = std::move(s);
            return;
        }
        if (AChampSimple)
            AModifie = true;
    };
    const auto texte = [&](const TChampImportString* AChamp, const QString& AStocke, auto AOperation) {
        changer(EstDonne(AChamp) && AChamp->Val() != AStocke, true, [&] { return AOperation(b, N, AChamp->Val()); });
    };
    // A reference by its text: compared with the stored one's text, then found or created.
    const auto reference = [&](const TChampImportString* AChamp, const QString& ATexteStocke, uint32_t AStocke,
                               TypeReponseRecherche (*ARecherche)(const TContexteRechercheImport&, const QString&),
                               const QString& ACle, auto AOperation) {
        // An equal text ends here, before the search, so an unchanged reference can neither create
        // an entry nor cause a write.
        if (!echec || !EstDonne(AChamp) || AChamp->Val() == ATexteStocke)
            return;
        const TypeReponseRecherche r = ARecherche(Contexte(), AChamp->Val());
        // No number with a good status means there is nothing to set, and the field keeps its
        // value; only a failed status stops the student.
        if (r.Numero == 0) {
            if (!r.Statut)
                echec = r.Statut;
            return;
        }
        // The creation is counted before the student is changed, because the entry exists from
        // then on whatever the change answers.
        CompterCreation(ACle, r.Cree);
        // A text that differs can still lead to the stored entry, in which case nothing is
        // written. The false keeps reference changes out of AModifie: a line that changes only the
        // town does not count the student as modified.
        changer(r.Numero != AStocke, false, [&] { return AOperation(b, N, r.Numero); });
    };

    texte(FNom, e.Nom, &E::ModifierNom);
    texte(FPrenom, e.Prenom, &E::ModifierPrenom);
    reference(FCivilite, TexteCivilite(b, e.NumeroCivilite), e.NumeroCivilite, &TrouverOuCreerCivilite,
              cles_rapport::Civilite, &E::ModifierCivilite);
    // NEW_CAS replaces whatever is stored, while CAS only fills a gap. For a student found by name
    // who has "c0", a line with CAS "c1" leaves "c0"; NEW_CAS "c1" puts "c1" in its place.
    if (EstDonne(FNouveauCAS))
        texte(FNouveauCAS, e.IdentifiantCAS, &E::ModifierIdentifiantCAS);
    else if (e.IdentifiantCAS.isEmpty())
        texte(FCAS, e.IdentifiantCAS, &E::ModifierIdentifiantCAS);
    // Same rule for the UID: the new one replaces, the ordinary one completes.
    if (EstDonne(FNouvelUID))
        texte(FNouvelUID, e.Identifiant, &E::ModifierIdentifiant);
    else if (e.Identifiant.isEmpty())
        texte(FUID, e.Identifiant, &E::ModifierIdentifiant);
    texte(FIdConnexion, e.IdentifiantConnexion, [](TBaseXi& B, uint32_t A, const QString& V) { return E::ModifierIdentifiantConnexion(B, A, V); });
    texte(FMotDePasse, e.MotDePasse, &E::ModifierMotDePasse);
    // ValiderTuple has already refused the line if another student has this number. Like a
    // reference, the change does not mark the student modified.
    changer(EstDonne(FNumeroNational) && FNumeroNational->Val() != e.NumeroNational, false,
            [&] { return E::ModifierNumeroNational(Base(), N, FNumeroNational->Val()); });
    texte(FNomJF, e.NomJF, &E::ModifierNomJF);
    texte(FEmail, e.Email, &E::ModifierEmail);
    changer(EstDonne(FDateNaissance) && FDateNaissance->Val().Valeur() != e.InfoNaissance.Date.Valeur(), true,
            [&] { return E::ModifierDate(Base(), N, FDateNaissance->Val()); });
    // Goes by ConcerneChamp and not by EstDonne: once the correspondence concerns the field its
    // value is compared, with no check that the line gives one. The repeat flag further down
    // follows the same rule.
    changer(FCorrespondance->ConcerneChamp(FSexe) && FSexe->Val() != e.InfoNaissance.Sexe, true,
            [&] { return E::ModifierSexe(Base(), N, FSexe->Val()); });
    reference(FNationalite, TexteNationalite(b, e.InfoNaissance.Nationalite), e.InfoNaissance.Nationalite,
              &TrouverOuCreerNationalite, cles_rapport::Nationalite, &E::ModifierPays);
    reference(FLieuNaissance, TexteLieu(b, e.InfoNaissance.NumeroLieu), e.InfoNaissance.NumeroLieu, &TrouverOuCreerLieu,
              cles_rapport::Lieu, &E::ModifierLieu);
    texte(FAdresses[0], e.Adresse.Adresse1, &E::ModifierAdresse1);
    texte(FAdresses[1], e.Adresse.Adresse2, &E::ModifierAdresse2);
    texte(FAdresses[2], e.Adresse.Adresse3, &E::ModifierAdresse3);
    texte(FAdresses[3], e.Adresse.Adresse4, &E::ModifierAdresse4);
    texte(FCodePostal, e.Adresse.CodePostal, &E::ModifierCodePostal);
    // The town and the birth place are found or created by the same search among the places; only
    // the key under which a creation is counted differs.
    reference(FVille, TexteLieu(b, e.Adresse.Ville), e.Adresse.Ville, &TrouverOuCreerLieu, cles_rapport::Ville,
              &E::ModifierVille);
    if (FProvince != nullptr)
        reference(FProvince, TexteProvince(b, e.Adresse.NumeroProvince), e.Adresse.NumeroProvince,
                  &TrouverOuCreerProvince, cles_rapport::Province, &E::ModifierProvinceAdresse);
    reference(FPays, TextePays(b, e.Adresse.NumeroPays), e.Adresse.NumeroPays, &TrouverOuCreerPays, cles_rapport::Pays,
              &E::ModifierPaysAdresse);
    texte(FFixe, e.Telephone.Fixe, &E::ModifierTelephoneFixe);
    texte(FPortable, e.Telephone.Portable.Numero, &E::ModifierTelephonePortable);
    changer(FCorrespondance->ConcerneChamp(FRedoublant) && FRedoublant->Val() != e.InfoAnnee.Redoublant, true,
            [&] { return E::ModifierRedoublant(Base(), N, FRedoublant->Val()); });
    texte(FCursus, e.InfoAnnee.Cursus, &E::ModifierCursus);
    reference(FModeAdmission, TexteModaliteAdmission(b, e.InfoAnnee.NumeroModaliteAdmission),
              e.InfoAnnee.NumeroModaliteAdmission, &TrouverOuCreerModaliteAdmission, cles_rapport::Admission,
              &E::ModifierModaliteAdmission);
    // Left to the end and skipped after a failure, so that a student refused for one of his fields
    // gets no new family from the line. The creations are counted by the field itself.
    if (echec && EstDonne(FFamille))
        FFamille->CreerEtAssocierFamilles(N);
    return echec;
}

// An empty date stands for "nothing to set": field not given, list shorter than the index, or date
// outside the school year. Both limits are included: in a year from 1 September to 31 August, 1
// September is kept and the day before is dropped.
TDateTime TImportEleve::DateDansAnnee(const TChampImportListeDate* AChamp, int32_t AIndex) const
{
    if (!EstDonne(AChamp) || AIndex >= AChamp->NbValeurs())
        return TDateTime();
    const TDateTime d = AChamp->GetDate(AIndex);
    if (d.Valeur() < FPremiereDate.Valeur() || d.Valeur() > FDerniereDate.Valeur())
        return TDateTime();
    return d;
}

uint32_t TImportEleve::RessourceParNoms(int32_t AIndex)
{
    // The getters used below take no index: they answer for the value prepared last, so both
    // fields must be prepared at this index first.
    FPromotion->PreparerValeurs(AIndex);
    FCodePromo->PreparerValeurs(AIndex);
    const TypeReponseDiplome d =
        TrouverOuCreerDiplome(Contexte(), FPromotion->Genre(), FPromotion->Diplome(), FCodePromo->Diplome(),
                              FPromotion->Partition(), FPromotion->Partie(), FCodePromo->Partie());
    // One creation for the value: its highest level created.
    if (d.Promotion.Cree)
        Compter(d.Promotion);
    else if (d.Partition.Cree)
        Compter(d.Partition);
    else
        Compter(d.Partie);
    return d.Numero;
}

// Finds the resource of one value, 0 meaning that the value is skipped. The identifier goes first;
// the names serve when it is absent, blank or unknown, and only by that way can a resource be
// created.
uint32_t TImportEleve::RessourceDeLaLigne(int32_t AIndex)
{
    // The name alone decides: a code without a name does not designate a resource.
    const bool nomme = AIndex < FPromotion->NbValeurs() && !FPromotion->GetValeur(AIndex).isEmpty();
    if (!EstDonne(FIdPromo))
        return nomme ? RessourceParNoms(AIndex) : 0;
    const QString id = FIdPromo->GetValeur(AIndex).trimmed();
    if (id.isEmpty())
        return nomme ? RessourceParNoms(AIndex) : 0;
    TypeRessource r;
    const uint32_t n = TrouverDiplomeParIdentifiant(Base(), id, &r);
    if (n == 0)
        return nomme ? RessourceParNoms(AIndex) : 0;
    if (nomme) {
        // The identifier names another resource than the line's names do.
        FPromotion->PreparerValeurs(AIndex);
        FCodePromo->PreparerValeurs(AIndex);
        // A class is compared at the level of the diploma, any other resource at the level of the
        // part, since that is where its own name stands in the line.
        const bool promotion = r.Genre == TG::Classe;
        const QString& nom = promotion ? FPromotion->Diplome() : FPromotion->Partie();
        const QString& code = promotion ? FCodePromo->Diplome() : FCodePromo->Partie();
        // One match is enough. For a resource "Seconde A" with code "2A", the line "Seconde B"
        // with "2A" is accepted, whereas "Seconde B" with "2B" is skipped.
        if (!MemeTexteSansCasse(nom, r.Nom) && !MemeTexteSansCasse(code, r.Code))
            return 0;
    }
    return n;
}

// Adds memberships and adjusts their dates; it removes none. A value that cannot be resolved or
// inserted is passed over and the next ones are still handled.
void TImportEleve::AffecterPromotions(uint32_t AEleve, bool& AModifie)
{
    if (!EstDonne(FPromotion) && !EstDonne(FIdPromo))
        return;
    // An empty list agrees with any other. Two filled lists must have the same length, or the
    // values could not be paired by rank: with 3 identifiers and 2 names no membership of the line
    // is touched.
    const auto incompatibles = [](const TChampImportListe* A, const TChampImportListe* B) {
        return A->NbValeurs() > 0 && B->NbValeurs() > 0 && A->NbValeurs() != B->NbValeurs();
    };
    if (incompatibles(FIdPromo, FPromotion) || incompatibles(FPromotion, FCodePromo))
        return;
    TXiRelationRessourceEleve* relations = Base().XiRelationRessourceEleve();
    // The identifiers set the count when they are given, the names otherwise.
    const int32_t nombre = EstDonne(FIdPromo) ? FIdPromo->NbValeurs() : FPromotion->NbValeurs();
    for (int32_t i = 0; i < nombre; ++i) {
        const uint32_t ressource = RessourceDeLaLigne(i);
        if (ressource == 0)
            continue;
        const TDateTime entree = DateDansAnnee(FDateEntree, i);
        // A student may have several periods in one resource; the dates of the line are applied to
        // the last of the list.
        std::vector<uint32_t> periodes = relations->NumerosArticlesDEleveEtRessourceNumero(AEleve, ressource);
        if (periodes.empty()) {
            uint32_t cree = 0;
            if (!enveloppes::Modifier<IServiceEleve>(Base(),
                    [&](IServiceEleve& S) { S.InsererDansLaRessource(AEleve, ressource, entree, cree); }))
                continue;
            AModifie = true;
            // Read again after the insertion to get the number of the new period, which the exit
            // date below needs.
            periodes = relations->NumerosArticlesDEleveEtRessourceNumero(AEleve, ressource);
            if (periodes.empty())
                continue;
        } else {
            TypeRelationRessourceEleve p;
            // The entry date moves only when the line gives one within the year and it differs. A
            // refusal by the service is ignored, and AModifie is left alone.
            if (entree.Valeur() != 0 && relations->TryGet(periodes.back(), p) && p.DateEntree.Valeur() != entree.Valeur())
                (void)TEnveloppesEleve::ModifierDateEntreeDansLaPromoEleve(Base(), periodes.back(), entree);
        }
        // Applies to a period just inserted as well as to an existing one, since the insertion
        // takes the entry date only.
        const TDateTime sortie = DateDansAnnee(FDateSortie, i);
        TypeRelationRessourceEleve p;
        if (sortie.Valeur() != 0 && relations->TryGet(periodes.back(), p) && p.DateSortie.Valeur() != sortie.Valeur())
            (void)TEnveloppesEleve::ModifierDateSortieDansLaPromoEleve(Base(), periodes.back(), sortie);
    }
}

// Ties one parent of the line to the student, who can have two at most. With two ties already,
// only a parent who is one of them can still be updated; any other is counted as ignored and the
// rest of the line goes on.
void TImportEleve::ImporterResponsable(uint32_t AEleve, const TChampsImportResponsable& C)
{
    TBaseXiOV& b = Base();
    TXiRelationEleveResponsable* liens = b.XiRelationEleveResponsable();
    const std::vector<uint32_t> existants = liens->NumerosArticlesDEleveNumero(AEleve);
    const bool ajoutPermis = existants.size() < 2;
    TypeRelationEleveResponsable seul;
    // Takes the level that is free: 1 for a student without parent, 2 when his only tie is at
    // level 1, and 1 again when that tie is at level 2.
    const uint32_t niveau =
        existants.size() == 1 && liens->TryGet(existants.front(), seul) && seul.Niveau == 1 ? 2 : 1;

    // One bearer of the name and first name is taken as the parent. None or several lead to a new
    // one, because nothing here chooses between two namesakes.
    const std::vector<uint32_t> homonymes = ParentsDeNomEtPrenom(b, C.Nom->Val(), C.Prenom->Val());
    const uint32_t trouve = homonymes.size() == 1 ? homonymes.front() : 0;
    // A parent the student cannot be tied to any more is left aside.
    if (!ajoutPermis && (trouve == 0 || liens->NumeroArticleDEleveEtResponsable(AEleve, trouve) == 0)) {
        AjouterCreationEntite(cles_rapport::RespIgnore, false);
        return;
    }
    TypeResponsable r;
    if (trouve != 0) {
        if (!b.XiResponsable()->TryGet(trouve, r))
            return;
    } else {
        // The article is prepared in memory first; it reaches the base only once Porter has
        // accepted all its fields.
        b.XiResponsable()->InitialiserArticle(r);
        r.Nom = C.Nom->Val();
        r.Prenoms = C.Prenom->Val();
    }
    bool modifie = false;
    // Porter writes the line's values into r, reports the references it creates through the
    // callback and raises modifie if r changed. That flag matters for an existing parent only.
    const TStatut porte = C.Porter(Contexte(), *FCorrespondance, r, [this](const TypeReponseRecherche& R) { Compter(R); }, modifie);
    if (!porte) {
        AjouterCreationEntite(cles_rapport::RespIgnore, false);
        return;
    }
    uint32_t parent = trouve;
    if (trouve == 0) {
        // A refused parent is counted as ignored; the student's line goes on without him.
        parent = TEnveloppesResponsable::CreerSurModele(Base(), r).ValeurOu(0);
        if (parent == 0) {
            AjouterCreationEntite(cles_rapport::RespIgnore, false);
            return;
        }
        // Counted as an ordinary creation when nobody had the name, as a homonym when several did.
        AjouterCreationEntite(homonymes.empty() ? cles_rapport::Responsable : cles_rapport::RespHomonyme, false);
    } else if (modifie && TEnveloppesResponsable::Modifier(Base(), trouve, r)) {
        AjouterModificationEntite(cles_rapport::Responsable, false);
    }

    // Stays 0 when the line gives no kinship; an existing tie then keeps its own, and a new one is
    // created without.
    uint32_t parente = 0;
    if (C.Parente != nullptr && EstDonne(C.Parente)) {
        const TypeReponseRecherche p = TrouverOuCreerLienParente(Contexte(), C.Parente->Val());
        Compter(p);
        parente = p.Numero;
    }
    // Searched by student and parent: one who was just created has no tie yet, one found by name
    // may already have his.
    const uint32_t lien = liens->NumeroArticleDEleveEtResponsable(AEleve, parent);
    if (lien == 0) {
        if (!ajoutPermis)
            return;
        TypeRelationEleveResponsable nouveau;
        liens->InitialiserArticle(nouveau);
        nouveau.NumeroEleve = AEleve;
        nouveau.NumeroResponsable = parent;
        nouveau.Niveau = niveau;
        nouveau.NumeroLienParente = parente;
        if (!CreerRelationEleveResponsableSurModele(b, nouveau))
            AjouterCreationEntite(cles_rapport::RespIgnore, false);
        return;
    }
    // On an existing tie only the kinship can change; its level is kept.
    if (parente != 0 && liens->GetNumeroLienParente(lien) != parente)
        (void)ModifierLienParenteRelation(b, lien, parente);
}

// Treats one line, with the refusals for identity and national number ahead of any write to the
// student. Then come creation or withdrawal, fields, promotions and parents, in that order,
// because the later steps need the student's number.
bool TImportEleve::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                const TypeHandlerImportExport& AHandlerErreur)
{
    // A simulation accepts the line without looking for the student or writing anything.
    if (EnSimulation())
        return true;
    // Has to come before TrouverEleve: without it EstDonne would answer false for all the fields.
    FCorrespondance = &ACorrespondance;
    TBaseXiOV& b = Base();
    TXiEleve* eleves = b.XiEleve();

    const std::optional<TEleveDesigne> designe = TrouverEleve();
    if (!designe) {
        // Chooses the message: a line with neither name nor identifier designates nobody, any
        // other is reported as contradictory.
        const bool sansEleve = !EstDonne(FNom) && !(EstDonne(FCAS) || EstDonne(FUID));
        return RefuserLigne(CodeImportEleveRefuse,
                            LoadResString(sansEleve ? GenresEleves_RS_EleveIntrouvable : GenresEleves_RS_EleveContradictoire),
                            ANumeroLigne, AHandlerErreur);
    }
    // A national number another student carries refuses the line before anything of it is
    // written: neither the student nor his memberships change.
    if (EstDonne(FNumeroNational)) {
        TypeEleve masque;
        masque.NumeroNational = FNumeroNational->Val();
        for (const uint32_t autre : ElevesDe(eleves->FIndexParNumeroNational, masque, 1)) {
            // His own number is no conflict, so importing a student again with the same one
            // passes. For a student to create the number is 0, and any bearer refuses the line.
            if (autre == designe->Numero)
                continue;
            AjouterCreationEntite(cles_rapport::MauvaisNNI, false);
            return RefuserLigne(CodeImportEleveNumeroNational,
                                LoadResString(GenresEleves_RS_NumeroNationalPris).arg(FNumeroNational->Val()),
                                ANumeroLigne, AHandlerErreur);
        }
    }

    uint32_t eleve = designe->Numero;
    const bool existait = eleve != 0;
    if (!existait) {
        // Creation takes only the name, first name, birth date and sex, with empty values for what
        // the line lacks; ModifierEleve brings the other fields afterwards. The name is certain to
        // be given, since a number of 0 comes from the search by name.
        const bool sexe = ACorrespondance.ConcerneChamp(FSexe) && FSexe->Val();
        const TDateTime naissance = EstDonne(FDateNaissance) ? FDateNaissance->Val() : TDateTime();
        const QString prenom = EstDonne(FPrenom) ? FPrenom->Val() : QString();
        // The number the service answers: a look-up by name and birth date would find a
        // homonym made before.
        const TStatutOu<uint32_t> cree = TEnveloppesEleve::Creer(Base(), FNom->Val(), prenom, naissance, sexe);
        if (!cree)
            return RefuserLigne(CodeImportEleveRefuse, LoadResString(GenresEleves_RS_CreationRefusee).arg(cree.Message()),
                                ANumeroLigne, AHandlerErreur);
        eleve = cree.Valeur();
        AjouterCreationEntite(designe->Homonyme ? cles_rapport::EleveHomonyme : cles_rapport::Eleve, true);
    } else if (FDetruireAffectationEtudiant) {
        // Withdraws the student from his current resources before AffecterPromotions puts him in
        // those of the line; in the other order the new memberships would go too. It applies even
        // if the line gives no promotion, and not to a student just created, who has none to lose.
        for (const uint32_t r : b.XiRelationRessourceEleve()->NumerosArticlesClassesTdsEtOptionsDEleveNumero(eleve))
            (void)enveloppes::Modifier<IServiceEleve>(Base(), [&](IServiceEleve& S) {
                return S.RetirerDeLaRessource(eleve, r, true, enveloppes::KOptionTableau);
            });
    }

    bool modifie = false;
    // A failure here refuses the line before its promotions and parents are looked at.
    if (const TStatut s = ModifierEleve(eleve, modifie); !s)
        return RefuserLigne(CodeImportEleveRefuse, LoadResString(GenresEleves_RS_ModificationRefusee).arg(s.Message()),
                            ANumeroLigne, AHandlerErreur);
    AffecterPromotions(eleve, modifie);
    // A new student is already counted as a creation, so the changes that complete him are not
    // counted a second time.
    if (existait && modifie)
        AjouterModificationEntite(cles_rapport::Eleve, true);
    // The order matters for the levels: for a student without parents, RESP1 is tied at level 1,
    // and RESP2 then finds that tie and takes level 2.
    for (const TChampsImportResponsable* resp : {&FResp1, &FResp2})
        if (resp->EstDonne(ACorrespondance))
            ImporterResponsable(eleve, *resp);
    return true;
}

} // namespace orv
