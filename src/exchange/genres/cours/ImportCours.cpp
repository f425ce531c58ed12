/*
 * Turns each imported line into a course, then sets on that course the properties the line gives.
 * DeclarerChamps builds the fields and keeps pointers to them; InitialiserImport sets their limits
 * from the time grid of the base, so both must have run before a line is read. ValiderTuple then
 * drives the work: subject, weeks, resources, creation, properties. The look-ups create what they
 * do not find and report it through Compter, so a line refused late can already have added entries
 * to the base.
 */
#include "exchange/genres/cours/ImportCours.h"

#include "business/services/EnveloppesCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampImportBoolean.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportListe.h"
#include "exchange/champs/ChampImportSalles.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/cours/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/champs/ChampImportDiplomeOV.h"
#include "exchange/ov/champs/ChampImportDomaineOV.h"
#include "exchange/ov/champs/ChampImportDureeOV.h"
#include "exchange/ov/champs/ChampImportPonderationOV.h"
#include "exchange/ov/champs/ChampImportProprietaireOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "exchange/ov/recherche/RechercheCursus.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/RechercheEnseignants.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/recherche/RechercheSalles.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"
#include "values/temps/Duree.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportCours, TImportOV)

namespace {

using TG = TypeGenreRessource;

// Blanks at both ends and case are ignored: " année" equals "Année". Accents still count.
bool MemeTexte(const QString& A, const QString& B) { return A.trimmed().compare(B.trimmed(), Qt::CaseInsensitive) == 0; }

// Two lists that are both filled must name as many values.
bool Incompatibles(const TChampImportListe* A, const TChampImportListe* B)
{
    // An empty list goes with any other: 3 names without codes pass, 3 names with 2 codes do not,
    // because values are paired by index.
    return A->NbValeurs() > 0 && B->NbValeurs() > 0 && A->NbValeurs() != B->NbValeurs();
}

// A group counts only when some resource is its member.
bool GroupeAMembres(TBaseXiOV& ABase, uint32_t AGroupe)
{
    // A relation that links the group to itself does not make it a group with members, hence the
    // test on the second number.
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    for (const uint32_t n : relations->NumerosArticlesDeRessource1Numero(AGroupe)) {
        TypeRelationRessources r;
        if (relations->TryGet(n, r) && r.NumeroRessource2 != AGroupe)
            return true;
    }
    return false;
}

} // namespace

TImportCours::TImportCours() = default;

TImportCours::~TImportCours() = default;

QString TImportCours::TitreRapport() { return LoadResString(GenresCours_RS_TitreRapport); }

// Goes through a field that DeclarerChamps sets, so the fields must be declared before this is
// called.
void TImportCours::SetUtilisateurs(IUtilisateursImportOV* AUtilisateurs) { FProprietaire->SetUtilisateurs(AUtilisateurs); }

void TImportCours::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    const auto texte = [](const char* ANom, int32_t ALongueur) {
        return Creer<TChampImportString>(QString::fromLatin1(ANom), false, ALongueur);
    };
    const auto liste = [](const char* ANom) { return Creer<TChampImportListe>(QString::fromLatin1(ANom), false, 255); };
    // Notes the raw pointer, then passes the field on to the tree being built. The member pointers
    // own nothing and are good only as long as that tree lives.
    const auto garder = [](auto& APointeur, auto AChamp) {
        APointeur = AChamp.get();
        return AChamp;
    };

    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("COMPMAT"),
        ListeChamps(TChampImportExport::CreateComposite(QStringLiteral("MATIDOUNOM"),
                                                        ListeChamps(garder(FMatiereID, texte("MAT_ID", 80)),
                                                                    garder(FMatiereNom, texte("MAT_NOM", 30))),
                                                        true),
                    garder(FMatiereCode, texte("MAT_CODE", 16))),
        true));

    // The columns of a teacher are parallel lists: entry i of the identifiers, names, codes and
    // first names describes the same person. AjouterEnseignants relies on this.
    auto enseignant = TChampImportExport::CreateComposite(
        QStringLiteral("Enseignant"),
        ListeChamps(TChampImportExport::CreateComposite(
                        QStringLiteral("PROF_IDOUNOM"),
                        ListeChamps(garder(FProfCAS, liste("PROF_CAS")), garder(FProfId, liste("PROF_ID")),
                                    garder(FProfNom, liste("PROF_NOM"))),
                        true),
                    garder(FProfCode, liste("PROF_CODE")), garder(FProfPrenom, liste("PROF_PRENOM"))),
        false);
    // Name and code use a richer field than the identifier because one value can hold a group, or
    // a diploma with a partition and a part; AjouterDiplomes asks for the pieces one index at a
    // time.
    auto diplome = TChampImportExport::CreateComposite(
        QStringLiteral("Diplome"),
        ListeChamps(TChampImportExport::CreateComposite(
                        QStringLiteral("DIP_IDOUNOM"),
                        ListeChamps(garder(FDiplomeID, liste("DIP_ID")),
                                    garder(FDiplomeNom, Creer<TChampImportPromotionsOV>(QStringLiteral("DIP_NOM"), false))),
                        true),
                    garder(FDiplomeCode, Creer<TChampImportPromotionsOV>(QStringLiteral("DIP_CODE"), false))),
        false);
    // A value of the name or code column can carry a group of rooms besides the room itself;
    // AjouterSalles reads the two separately.
    auto salle = TChampImportExport::CreateComposite(
        QStringLiteral("Salle"),
        ListeChamps(TChampImportExport::CreateComposite(
                        QStringLiteral("SAL_IDOUNOM"),
                        ListeChamps(garder(FSalleId, liste("SAL_ID")),
                                    garder(FSalleNom, Creer<TChampImportSalles>(QStringLiteral("SAL_NOM"), false, 255))),
                        true),
                    garder(FSalleCode, Creer<TChampImportSalles>(QStringLiteral("SAL_CODE"), false, 255))),
        false);
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("Ressource"), ListeChamps(std::move(enseignant), std::move(diplome), std::move(salle)), true));

    FFamille = AjouterChampType(
        Creer<TChampImportFamillesOV>(QStringLiteral("Famille"), false, TypeGenreFamilles::GF_Cours));
    FDuree = AjouterChampType(Creer<TChampImportDureeOV>(QStringLiteral("DUREE"), false));
    FSemaines = AjouterChampType(Creer<TChampImportDomaineOV>(QStringLiteral("CAL_DOMAINE"), false));
    FPeriode = AjouterChampType(texte("CAL_PERIODE", 44));
    FType = AjouterChampType(texte("TYPOLOGIE", 30));
    FProprietaire = AjouterChampType(Creer<TChampImportProprietaireOV>(QStringLiteral("PROPRIO"), false, 32));
    FSite = AjouterChampType(texte("SITE", 30));
    FMemo = AjouterChampType(texte("MEMO", 255));
    FPonderation = AjouterChampType(Creer<TChampImportPonderationOV>(QStringLiteral("POND"), false));
    FPonderation->SetValMax(10);
    FPonderationT2 = AjouterChampType(Creer<TChampImportPonderationOV>(QStringLiteral("PONDT2"), false));
    FPonderationT2->SetValMax(10);
    FNbSeances = AjouterChampType(Creer<TChampImportInteger>(QStringLiteral("NBSEANCES"), false));
    FEffectifSaisi = AjouterChampType(Creer<TChampImportInteger>(QStringLiteral("EFFSAISI"), false));
    FAvecAppel = AjouterChampType(Creer<TChampImportBoolean>(QStringLiteral("AVECAPPEL"), false));
    FCursus = AjouterChampType(liste("CURSUS"));
}

void TImportCours::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
    const TParametresTemps& temps = *Base().ParametresTemps();
    // Needed before any line is read, as ValiderTuple asks this field for a number of places, not
    // for a time.
    FDuree->DefinirPlacesParHeure(temps.PlacesParHeure());
    // A course lasts from one place of the grid to a whole day of it.
    const int64_t secondesPlace = 3600 / int64_t(temps.PlacesParHeure() == 0 ? 1 : temps.PlacesParHeure());
    TypeDuree minimum, maximum;
    // With 2 places an hour the shortest course is 1800 seconds. A grid that gives 0 places counts
    // as 1, which avoids a division by zero.
    minimum.DefinirEnUnites(TypeDuree::SecondesParJour, secondesPlace);
    // A day of 10 hours gives a maximum of 36000 seconds. At least one hour is kept, so the
    // maximum never falls below the minimum.
    maximum.DefinirEnUnites(TypeDuree::SecondesParJour, int64_t(std::max<uint32_t>(temps.HeuresParJour(), 1)) * 3600);
    FDuree->SetValMin(minimum);
    FDuree->SetValMax(maximum);
    FSemaines->SetParametresSemaines(temps.PremiereDate(), false);
    // The context is held in a member because the family field is given its address. It is rebuilt
    // at each start and must be in place before the field's own initialisation below.
    FContexteFamilles.emplace(Contexte());
    FFamille->SetContexte(&*FContexteFamilles);
    FFamille->InitialiserImport(ACorrespondance);
}

// Nothing is left to transfer at the end: ValiderTuple has already written each course to the
// base.
void TImportCours::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

// Two conditions: the user mapped the column, and the cell of this line is filled. A field that
// fails either one leaves the default or the course untouched.
bool TImportCours::EstDonne(TCorrespondanceImport& ACorrespondance, const TChampImport* AChamp) const
{
    return ACorrespondance.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
}

// Also called for entries that were merely found; the Cree flag tells them from new ones.
void TImportCours::Compter(const TypeReponseRecherche& AReponse) { CompterCreation(AReponse.CleRapport, AReponse.Cree); }

// The named period comes first, then the written weeks, then the user's weeks. A period that is
// filled in but matches nothing goes straight to the user's weeks, without a look at CAL_DOMAINE.
TypeDomaine TImportCours::SemainesDeLaLigne(TCorrespondanceImport& ACorrespondance) const
{
    if (EstDonne(ACorrespondance, FPeriode)) {
        const QString valeur = FPeriode->Val().trimmed();
        // The expected form is the one the export writes. For "<Année>S1" the mark is at index 6,
        // so the calendar is the 5 characters from index 1 and the period is what follows, "S1".
        const qsizetype fin = valeur.indexOf(QLatin1Char('>'));
        if (fin >= 0) {
            const QString calendrier = valeur.mid(1, fin - 1).trimmed();
            const QString periode = valeur.mid(fin + 1).trimmed().left(255);
            if (!calendrier.isEmpty() && !periode.isEmpty()) {
                TXiCalendrier* calendriers = Base().XiCalendrier();
                for (const uint32_t n : calendriers->NumerosArticles()) {
                    TypeCalendrier c;
                    if (!calendriers->TryGet(n, c) || !MemeTexte(c.Libelle, calendrier))
                        continue;
                    // The first period with that name wins. If this calendar has none, the search
                    // goes on, so a second calendar with the same label still gets its chance.
                    for (size_t p = 0; p < c.LibPeriodes.size(); ++p)
                        if (MemeTexte(c.LibPeriodes[p], periode))
                            return c.Calendrier[p] & DomainePlein;
                }
            }
        }
        return FSemainesUtilisateur;
    }
    if (EstDonne(ACorrespondance, FSemaines)) {
        // A cell that gives no week at all counts as absent.
        const TypeDomaine d = FSemaines->GetDomaine();
        return d.EstVide() ? FSemainesUtilisateur : d;
    }
    return FSemainesUtilisateur;
}

void TImportCours::AjouterEnseignants(TCorrespondanceImport&, std::vector<uint32_t>& ARessources)
{
    // Lists that cannot be paired add no teacher for this line, rather than the wrong one; the
    // course is still created.
    if (Incompatibles(FProfCAS, FProfNom) || Incompatibles(FProfId, FProfNom) || Incompatibles(FProfCode, FProfNom))
        return;
    // The leading list sets how many teachers are looked up and by what: CAS values first, then
    // identifiers, then names. With no CAS value, 2 identifiers and no names, it is the
    // identifiers and two look-ups follow.
    const TChampImportListe* tete = FProfCAS->NbValeurs() > 0 ? FProfCAS : FProfId->NbValeurs() > 0 ? FProfId : FProfNom;
    // Past the end of a list the text is empty. First names are not part of the check above, so 3
    // names with 1 first name leave two teachers without one.
    const auto valeur = [](const TChampImportListe* AListe, int32_t AIndex) {
        return AIndex < AListe->NbValeurs() ? AListe->GetValeur(AIndex) : QString();
    };
    for (int32_t i = 0; i < tete->NbValeurs(); ++i) {
        const QString cas = tete == FProfCAS ? valeur(FProfCAS, i) : QString();
        // When CAS values lead, the identifier at the same index is passed along as well; when
        // names lead, there is none to pass.
        const QString id = tete != FProfNom ? valeur(FProfId, i) : QString();
        const QString nom = valeur(FProfNom, i), code = valeur(FProfCode, i), prenom = valeur(FProfPrenom, i);
        const TypeReponseEnseignant r = tete != FProfNom
                                            ? TrouverOuCreerEnseignantParIdentifiants(Contexte(), cas, id, nom, prenom, code, 0)
                                            : TrouverOuCreerEnseignant(Contexte(), nom, code, prenom, 0);
        Compter(r);
        // Number 0 means that no teacher was found or created; the others of the line are still
        // added.
        if (r.Numero != 0)
            ARessources.push_back(r.Numero);
    }
}

void TImportCours::AjouterDiplomes(TCorrespondanceImport& ACorrespondance, std::vector<uint32_t>& ARessources)
{
    // As for teachers, lists that cannot be paired leave the course without diplomas and do not
    // refuse the line.
    if (Incompatibles(FDiplomeID, FDiplomeNom) || Incompatibles(FDiplomeNom, FDiplomeCode))
        return;
    const bool nomDonne = EstDonne(ACorrespondance, FDiplomeNom);
    // Resolves entry i by its name and code. It serves lines without identifiers as well as
    // identifiers that are unknown to the base.
    const auto parNom = [&](int32_t i) {
        // Must come before the calls to Genre, Groupe, Diplome, Partition and Partie below, which
        // read the entry prepared here.
        FDiplomeNom->PreparerValeurs(i);
        FDiplomeCode->PreparerValeurs(i);
        const TG genre = FDiplomeNom->Genre();
        // The name alone decides the kind. A group found or created is counted, but it joins the
        // course only if it has a member.
        if (genre == TG::Groupe) {
            const TypeReponseRecherche g = TrouverOuCreerRegroupement(Contexte(), FDiplomeNom->Groupe(), FDiplomeCode->Groupe());
            Compter(g);
            if (g.Numero != 0 && GroupeAMembres(Base(), g.Numero))
                ARessources.push_back(g.Numero);
            return;
        }
        const TypeReponseDiplome d =
            TrouverOuCreerDiplome(Contexte(), genre, FDiplomeNom->Diplome(), FDiplomeCode->Diplome(),
                                  FDiplomeNom->Partition(), FDiplomeNom->Partie(), FDiplomeCode->Partie());
        // One value can create up to three entries, each counted by itself, while the course
        // receives a single number.
        Compter(d.Promotion);
        Compter(d.Partition);
        Compter(d.Partie);
        if (d.Numero != 0)
            ARessources.push_back(d.Numero);
    };
    if (FDiplomeID->NbValeurs() == 0) {
        for (int32_t i = 0; i < FDiplomeNom->NbValeurs(); ++i)
            parNom(i);
        return;
    }
    for (int32_t i = 0; i < FDiplomeID->NbValeurs(); ++i) {
        TypeRessource r;
        const uint32_t n = TrouverRegroupementOuDiplomeParIdentifiant(Base(), FDiplomeID->GetValeur(i), &r);
        // An unknown identifier falls back on the name at the same index when there is one;
        // otherwise the entry is dropped.
        if (n == 0) {
            if (nomDonne && i < FDiplomeNom->NbValeurs())
                parNom(i);
            continue;
        }
        if (nomDonne && i < FDiplomeNom->NbValeurs()) {
            // The identifier was found, but a name given beside it must agree. The piece of text
            // compared follows the kind of the resource found: group, class, or else a part.
            FDiplomeNom->PreparerValeurs(i);
            FDiplomeCode->PreparerValeurs(i);
            const QString& nomLigne = r.Genre == TG::Groupe    ? FDiplomeNom->Groupe()
                                      : r.Genre == TG::Classe ? FDiplomeNom->Diplome()
                                                              : FDiplomeNom->Partie();
            const QString& codeLigne = r.Genre == TG::Groupe    ? FDiplomeCode->Groupe()
                                       : r.Genre == TG::Classe ? FDiplomeCode->Diplome()
                                                               : FDiplomeCode->Partie();
            // The code is compared only when the cell has one. If the identifier leads to class
            // "3A" and the cell says "3B", the entry is skipped and no other look-up is tried.
            if (!MemeTexte(nomLigne, r.Nom) || (!codeLigne.isEmpty() && !MemeTexte(codeLigne, r.Code)))
                continue;
        }
        // Same rule as in the look-up by name.
        if (r.Genre == TG::Groupe && !GroupeAMembres(Base(), n))
            continue;
        ARessources.push_back(n);
    }
}

void TImportCours::AjouterSalles(TCorrespondanceImport&, std::vector<uint32_t>& ARessources)
{
    if (Incompatibles(FSalleId, FSalleNom) || Incompatibles(FSalleNom, FSalleCode))
        return;
    // Identifiers set the count when there are any. Names and codes may then be missing, hence the
    // index tests in the loop.
    const int32_t nombre = FSalleId->NbValeurs() > 0 ? FSalleId->NbValeurs() : FSalleNom->NbValeurs();
    for (int32_t i = 0; i < nombre; ++i) {
        const QString nom = i < FSalleNom->NbValeurs() ? FSalleNom->GetSalle(i) : QString();
        const QString code = i < FSalleCode->NbValeurs() ? FSalleCode->GetSalle(i) : QString();
        const TypeReponseRecherche s = FSalleId->NbValeurs() > 0
                                           ? TrouverOuCreerSalleParIdentifiant(Contexte(), nom, code, FSalleId->GetValeur(i))
                                           : TrouverOuCreerSalle(Contexte(), nom, code);
        Compter(s);
        // Without a room there is nothing to attach to a group, so the group of this entry is not
        // looked at either.
        if (s.Numero == 0)
            continue;
        ARessources.push_back(s.Numero);
        // The name column decides whether there is a group; the code only completes it. The room
        // joins that group, while the course itself receives just the room.
        const QString groupe = i < FSalleNom->NbValeurs() ? FSalleNom->GetGroupe(i) : QString();
        if (!groupe.isEmpty()) {
            const QString codeGroupe = i < FSalleCode->NbValeurs() ? FSalleCode->GetGroupe(i) : QString();
            Compter(RattacherSalleAGroupeDeSalles(Contexte(), s.Numero, groupe, codeGroupe));
        }
    }
}

void TImportCours::AppliquerProprietes(uint32_t ACours, const TypeDomaine& D, TCorrespondanceImport& ACorrespondance)
{
    // The course is made: a property the service refuses below leaves it without that property
    // and the line stays imported, so those refusals are knowingly left unsaid.
    TTableauNumeros cours{ACours}, dest;
    int32_t changes = 0; // the count of an array change, not told
    if (EstDonne(ACorrespondance, FFamille)) {
        // The field's counters are compared before and after because they can already hold
        // creations of earlier lines: 4 before and 6 after means 2 families to report for this
        // line.
        const int32_t familles = FFamille->NbCreationFamille(), sousFamilles = FFamille->NbCreationSousFamille();
        FFamille->CreerEtAssocierFamilles(ACours);
        if (FFamille->NbCreationFamille() > familles)
            AjouterCreationEntite(cles_rapport::Famille, false, FFamille->NbCreationFamille() - familles);
        if (FFamille->NbCreationSousFamille() > sousFamilles)
            AjouterCreationEntite(cles_rapport::SousFamille, false, FFamille->NbCreationSousFamille() - sousFamilles);
    }
    // The typology, like the weights and the site below, is set for the weeks of the line only.
    if (EstDonne(ACorrespondance, FType)) {
        const TypeReponseRecherche t = TrouverOuCreerTypologieCours(Contexte(), FType->Val());
        Compter(t);
        if (t.Numero != 0)
            (void)ModifierTypologieTableauViaService(Base(), cours, t.Numero, D, dest, changes);
    }
    if (EstDonne(ACorrespondance, FPonderation)) {
        const TypeReponseRecherche p = TrouverOuCreerPonderation(Contexte(), FPonderation->Val());
        Compter(p);
        if (p.Numero != 0)
            (void)ModifierPonderationTableauViaService(Base(), cours, p.Numero, D, dest, changes);
    }
    if (EstDonne(ACorrespondance, FPonderationT2)) {
        const TypeReponseRecherche p = TrouverOuCreerPonderation(Contexte(), FPonderationT2->Val());
        Compter(p);
        if (p.Numero != 0)
            (void)ModifierPonderationT2TableauViaService(Base(), cours, p.Numero, D, dest, changes);
    }
    if (EstDonne(ACorrespondance, FProprietaire)) {
        TypeCours c;
        // The current protection is passed back unchanged, since the service call sets it together
        // with the owner. No call is made when the owner is already the right one.
        if (Base().XiCours()->TryGet(ACours, c) && c.Proprietaire != FProprietaire->RefUser())
            (void)ModifierProtectionViaService(Base(), ACours, c.Protection, FProprietaire->RefUser());
    }
    // Unlike the properties set on the weeks of the line, the memo goes on the full domain.
    if (EstDonne(ACorrespondance, FMemo))
        (void)ModifierMemoTableauViaService(Base(), cours, FMemo->Val(), DomainePlein, dest, changes);
    // A negative number becomes 0 before the cast; -1 would otherwise turn into a huge unsigned
    // value.
    if (EstDonne(ACorrespondance, FEffectifSaisi))
        (void)ModifierEffectifCoursViaService(Base(), ACours, uint32_t(std::max(FEffectifSaisi->Val(), 0)));
    if (EstDonne(ACorrespondance, FSite)) {
        const TypeReponseRecherche s = TrouverOuCreerSite(Contexte(), FSite->Val());
        Compter(s);
        if (s.Numero != 0)
            (void)ModifierSiteTableauViaService(Base(), cours, s.Numero, D, dest, changes);
    }
    if (EstDonne(ACorrespondance, FCursus)) {
        for (const QString& nom : FCursus->Valeurs()) {
            // A curriculum is only looked up; a name that is not found is passed over.
            const uint32_t cursus = TrouverCursus(Base(), nom, QString(), true);
            if (cursus == 0)
                continue;
            // Existing links are searched first, so a name repeated in the cell links the course
            // once.
            bool lie = false;
            TXiRelationCoursCursus* liens = Base().XiRelationCoursCursus();
            for (const uint32_t n : liens->NumerosArticles()) {
                TypeRelationCoursCursus l;
                if (liens->TryGet(n, l) && l.NumeroCours == ACours && l.NumeroCursus == cursus)
                    lie = true;
            }
            if (!lie)
                (void)AffecterCursusViaService(Base(), ACours, cursus);
        }
    }
    // Tests the mapping only, not EstDonne: once the column is mapped, an empty cell also sets the
    // property, to whatever value the field then holds.
    if (ACorrespondance.ConcerneChamp(FAvecAppel))
        (void)ModifierAppelObligViaService(Base(), ACours, FAvecAppel->Val());
}

bool TImportCours::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                const TypeHandlerImportExport& AHandlerErreur)
{
    // The look-ups below write to the base, so a simulation must stop before the first of them. It
    // accepts the line without checking the subject or the course.
    if (EnSimulation())
        return true;

    // The subject comes first because a line without one is refused; at this point no teacher,
    // diploma or room has been created for it.
    const TypeReponseRecherche matiere =
        TrouverOuCreerMatiereParIdentifiant(Contexte(), FMatiereNom->Val(), FMatiereCode->Val(), FMatiereID->Val());
    if (matiere.Numero == 0) {
        // No number with a good status means that the line names no usable subject; a failed
        // status brings its own reason.
        const QString raison = matiere.Statut ? LoadResString(GenresCours_RS_SansMatiere) : matiere.Statut.Message();
        return RefuserLigne(CodeImportMatiereIntrouvable, raison, ANumeroLigne, AHandlerErreur);
    }
    CompterCreation(matiere.CleRapport, matiere.Cree);

    const TypeDomaine D = SemainesDeLaLigne(ACorrespondance);
    // Without NBSEANCES there is one lesson a week, so N equals the weeks of D. A negative number
    // counts as 0.
    const uint32_t N = EstDonne(ACorrespondance, FNbSeances) ? uint32_t(std::max(FNbSeances->Val(), 0)) : D.NombreSemaines();

    // The three calls append to the same list. Each resource is then tied to the course for the
    // weeks of the line.
    std::vector<uint32_t> ressources;
    AjouterEnseignants(ACorrespondance, ressources);
    AjouterDiplomes(ACorrespondance, ressources);
    AjouterSalles(ACorrespondance, ressources);
    TAssociationCardinalDomaine association;
    for (const uint32_t r : ressources)
        association.SetValeur(r, D);

    int32_t duree = EstDonne(ACorrespondance, FDuree) ? FDuree->GetEnNombreDePlaces() : 0;
    // A missing or zero length takes the default of the base, and at least one place.
    if (duree <= 0)
        duree = std::max(Base().XiTypologieCours()->DureeTypologieAucun(), 1);

    // With 10 weeks, N = 10 takes the first call. N = 12 takes the second with both flags true, as
    // 10 < 12; N = 6 takes it with both flags false.
    const TStatutOu<uint32_t> cree =
        D.NombreSemaines() == N
            ? CreerCoursViaService(Base(), matiere.Numero, uint32_t(duree), association, D, false)
            : CreerCoursNonPlaceViaService(Base(), matiere.Numero, uint32_t(duree), association, D.NombreSemaines() < N,
                                           D, int32_t(N), D.NombreSemaines() < N);
    // Teachers, diplomas and rooms created for this line stay in the base and in the counts; only
    // the course is missing.
    if (!cree)
        return RefuserLigne(CodeImportCoursRefuse, LoadResString(GenresCours_RS_CoursRefuse).arg(cree.Message()),
                            ANumeroLigne, AHandlerErreur);
    const uint32_t numero = cree.Valeur();
    // Counted before the properties are set, because the course exists from here on and nothing
    // below can turn the line into a refused one.
    CompterCreation(cles_rapport::Cours, true, true);
    AppliquerProprietes(numero, D, ACorrespondance);
    return true;
}

} // namespace orv
