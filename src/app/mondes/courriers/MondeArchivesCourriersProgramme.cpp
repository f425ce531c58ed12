/*
 * Serves the sent-letter screens by translating their questions into calls on the tables of the
 * open base, the user's settings and the letter services. Record lookups go through an existence
 * check first, so an absent table or an unknown number gives an empty or default answer. Settings
 * are read and written by archive kind, in parallel tables that share one index. The selection is
 * not kept here but in the global list entry for archived letters, which other code can read.
 * Reading an archive turns exceptions into a plain failure, while deletions pass the service's
 * status back.
 */
#include "app/mondes/courriers/MondeArchivesCourriersProgramme.h"

#include "business/relations/RelationRessourceEleveRegles.h"
#include "business/textes/AffichageEleve.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/ressources/Ressource.h"
#include "domain/eleves/Eleve.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/courrier/ImprimableCourrier.h"
#include "mail/modeles/ClientLettresEnvoyees.h"
#include "platform/rtl/Exception.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "runtime/application/ProceduresAttente.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "timetable/tables/Responsable.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;

// Gives the slot of a recipient kind in the settings tables. Kinds other than student and parent
// share the teacher slot, so their settings are common.
size_t GenreArchivage(G AGenre)
{
    switch (AGenre) {
    case G::GIM_Etudiant: return size_t(TypeGenreArchivageCourriers::gacLettreEtudiant);
    case G::GIM_Parent: return size_t(TypeGenreArchivageCourriers::gacLettreParent);
    default: return size_t(TypeGenreArchivageCourriers::gacLettreEnseignant);
    }
}

// The trim removes the joining space when one part is empty: "Martin" with no first name gives
// "Martin", not "Martin ".
QString NomEtPrenom(const QString& ANom, const QString& APrenom)
{
    return (ANom + QLatin1Char(' ') + APrenom).trimmed();
}

} // namespace

TMondeArchivesCourriersProgramme::TMondeArchivesCourriersProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres)
{
}

// ---- the sent letters

std::vector<uint32_t> TMondeArchivesCourriersProgramme::NumerosLettresEnvoyeesEntreDeuxDates(G AGenre, double ADebut, double AFin)
{
    TXiLettreEnvoyeeOV* t = FBase.XiLettreEnvoyee();
    return t ? t->NumerosArticlesGenreDestinataireEntreDeuxDates(AGenre, ADebut, AFin) : std::vector<uint32_t>();
}

std::vector<uint32_t> TMondeArchivesCourriersProgramme::NumerosLettresEnvoyees(G AGenre)
{
    TXiLettreEnvoyeeOV* t = FBase.XiLettreEnvoyee();
    return t ? t->NumerosArticlesGenreDestinataire(AGenre) : std::vector<uint32_t>();
}

// The guard used by the record readers below: true means that the table is there and the number is
// a non-zero one it holds, so they can use the table without testing it again.
bool TMondeArchivesCourriersProgramme::LettreEnvoyeeExiste(uint32_t ANumero)
{
    TXiLettreEnvoyeeOV* t = FBase.XiLettreEnvoyee();
    return t && ANumero != 0 && t->Existe(ANumero);
}

TypeLettreEnvoyee TMondeArchivesCourriersProgramme::LettreEnvoyee(uint32_t ANumero)
{
    return LettreEnvoyeeExiste(ANumero) ? FBase.XiLettreEnvoyee()->Get(ANumero) : TypeLettreEnvoyee();
}

bool TMondeArchivesCourriersProgramme::ArchiveEnregistree(uint32_t ANumero)
{
    return LettreEnvoyeeExiste(ANumero) && FBase.XiLettreEnvoyee()->AvecArticleNumero(ANumero);
}

bool TMondeArchivesCourriersProgramme::FichierLettreTypePresent(uint32_t ANumero)
{
    // The letter's own record leads to its template; a template number of 0 means there is none to
    // look up.
    const uint32_t modele = LettreEnvoyee(ANumero).NumeroLettreType;
    TXiLettreTypeOV* t = FBase.XiLettreType();
    return t && modele != 0 && t->Existe(modele) && t->AvecFichierPresentArticleNumero(modele);
}

// The label of the template as it is now wins over the copy held in the letter, so a renamed
// template shows its new name. The copy serves when the template is gone or the letter has no
// template number.
QString TMondeArchivesCourriersProgramme::LibelleLettreType(uint32_t ANumero)
{
    const TypeLettreEnvoyee lettre = LettreEnvoyee(ANumero);
    TXiLettreTypeOV* t = FBase.XiLettreType();
    if (t && lettre.NumeroLettreType != 0 && t->Existe(lettre.NumeroLettreType))
        return t->GetLibelle(lettre.NumeroLettreType);
    return lettre.LibelleLettreType;
}

QString TMondeArchivesCourriersProgramme::CategorieLettreEnvoyee(uint32_t ANumero)
{
    // The category is stored as an integer and must be converted to its enumeration before the
    // display text can be chosen.
    return TexteAffichage(EntierStockeEnEnum<TypeCategorieMessage>(LettreEnvoyee(ANumero)._Categorie));
}

std::vector<TypeClasseDeLEleve> TMondeArchivesCourriersProgramme::ClassesDeLEleve(uint32_t ANumeroEleve)
{
    std::vector<TypeClasseDeLEleve> r;
    // The resource table is tested here because the callback below uses it without a test.
    if (!PersonneExiste(G::GIM_Etudiant, ANumeroEleve) || !FBase.XiRessource())
        return r;
    (void)ParcourirClassesDeLEleve(FBase,
        ANumeroEleve,
        [&](void*) {
            // The class is the resource table's current record, so this relies on the walk having
            // placed that table on it before calling back. The number is read first and then used
            // to fetch the name.
            const uint32_t classe = FBase.XiRessource()->_Courant()->Numero();
            r.push_back({classe, FBase.XiRessource()->Get(classe).Nom});
            return false;
        },
        nullptr);
    return r;
}

// The kind decides which table a number belongs to: students, guardians, or the resource table for
// every other kind. The same number can therefore name different people under different kinds.
bool TMondeArchivesCourriersProgramme::PersonneExiste(G AGenre, uint32_t ANumero)
{
    if (ANumero == 0)
        return false;
    switch (AGenre) {
    case G::GIM_Etudiant: return FBase.XiEleve() && FBase.XiEleve()->Existe(ANumero);
    case G::GIM_Parent: return FBase.XiResponsable() && FBase.XiResponsable()->Existe(ANumero);
    default: return FBase.XiRessource() && FBase.XiRessource()->Existe(ANumero);
    }
}

QString TMondeArchivesCourriersProgramme::NomPersonne(G AGenre, uint32_t ANumero)
{
    // This check also establishes that the table used by the matching case below is present. Both
    // switches must keep the same kind-to-table mapping for that to hold.
    if (!PersonneExiste(AGenre, ANumero))
        return {};
    switch (AGenre) {
    case G::GIM_Etudiant: {
        QString nom;
        NomPrenomEleve(FBase, ANumero, nom);
        return nom;
    }
    case G::GIM_Parent: {
        const TypeResponsable r = FBase.XiResponsable()->Get(ANumero);
        return NomEtPrenom(r.Nom, r.Prenoms);
    }
    default: {
        const TypeRessource r = FBase.XiRessource()->Get(ANumero);
        return NomEtPrenom(r.Nom, r.Prenom);
    }
    }
}

// ---- the screen's needs

QString TMondeArchivesCourriersProgramme::OngletCourant()
{
    IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    return moteur ? moteur->DonnerIDAffichageCourant(1) : QString();
}

// The settings live in four parallel tables; reading them all at the same index keeps the period,
// dates, level and sort columns of one kind together.
TypeReglagesArchiveCourriers TMondeArchivesCourriersProgramme::Reglages(G AGenre)
{
    const size_t i = GenreArchivage(AGenre);
    TypeReglagesArchiveCourriers r;
    r.SurPeriode = FParametres.AffSurPeriodeArchivageCourriers()[i];
    r.DateDebut = FParametres.DatesArchivageCourriers()[i].DateDebut;
    r.DateFin = FParametres.DatesArchivageCourriers()[i].DateFin;
    r.Niveau = FParametres.DeploiementsArchivageCourriers()[i];
    r.NomColTri1 = FParametres.TrisArchivageCourriers()[i].NomColTri1;
    r.NomColTri2 = FParametres.TrisArchivageCourriers()[i].NomColTri2;
    return r;
}

// The setters take whole tables, so each one is copied, changed in one slot and handed back, which
// leaves the other kinds as they were. A setter is called only if its table really changed: a new
// sort column for parents alone calls SetTrisArchivageCourriers and none of the other three.
void TMondeArchivesCourriersProgramme::DefinirReglages(G AGenre, const TypeReglagesArchiveCourriers& AReglages)
{
    const size_t i = GenreArchivage(AGenre);
    TypeTableAffSurPeriodeArchivageCourriers periodes = FParametres.AffSurPeriodeArchivageCourriers();
    TypeTableDatesArchivageCourriers dates = FParametres.DatesArchivageCourriers();
    TypeTableDeploiementsArchivageCourriers niveaux = FParametres.DeploiementsArchivageCourriers();
    TypeTableTrisArchivageCourriers tris = FParametres.TrisArchivageCourriers();
    periodes[i] = AReglages.SurPeriode;
    dates[i] = TypeDatesPeriode{AReglages.DateDebut, AReglages.DateFin};
    niveaux[i] = AReglages.Niveau;
    tris[i] = TypeTrisArchivageCourriers{AReglages.NomColTri1, AReglages.NomColTri2};
    if (periodes != FParametres.AffSurPeriodeArchivageCourriers())
        FParametres.SetAffSurPeriodeArchivageCourriers(periodes);
    if (dates != FParametres.DatesArchivageCourriers())
        FParametres.SetDatesArchivageCourriers(dates);
    if (niveaux != FParametres.DeploiementsArchivageCourriers())
        FParametres.SetDeploiementsArchivageCourriers(niveaux);
    if (tris != FParametres.TrisArchivageCourriers())
        FParametres.SetTrisArchivageCourriers(tris);
}

TypeDomaine TMondeArchivesCourriersProgramme::SemainesActives()
{
    return FParametres.DomaineAffichage();
}

const TParametresTemps& TMondeArchivesCourriersProgramme::Grille()
{
    return *FBase.ParametresTemps();
}

std::set<uint32_t> TMondeArchivesCourriersProgramme::FichiersArchivesAbsents()
{
    TXiFichierExterne* t = FBase.XiFichierExterne();
    // The file kind limits the answer to external files that belong to sent letters.
    return t ? t->GetListeFichiersExternesObsoletesDuGenre(TXiLettreEnvoyee::GenreFichierExterne) : std::set<uint32_t>();
}

std::vector<uint32_t> TMondeArchivesCourriersProgramme::LettresEnvoyeesDeFichierExterne(uint32_t ANumeroFichierExterne)
{
    TXiLettreEnvoyeeOV* t = FBase.XiLettreEnvoyee();
    if (!t || ANumeroFichierExterne == 0)
        return {};
    std::vector<uint32_t> r = t->NumerosArticlesDeFichierExterneNumero(ANumeroFichierExterne);
    // Sorting gives the caller ascending numbers whatever order the table returns them in.
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> TMondeArchivesCourriersProgramme::LettresEnvoyeesSelectionnees()
{
    return InfosListes()[size_t(TypeGenreListe::GL_ArchiveCourrier)].Selection.CopierVersTableau();
}

void TMondeArchivesCourriersProgramme::PublierLettresEnvoyeesSelectionnees(const std::vector<uint32_t>& ANumeros)
{
    TypeInfosListe& entree = InfosListes()[size_t(TypeGenreListe::GL_ArchiveCourrier)];
    entree.Selection.Vider();
    entree.Selection.AffecterValeurs(ANumeros);
    // The single-element field is filled only for a selection of exactly one: {12} gives 12, while
    // {12, 15} and an empty selection both give 0.
    entree.NoElementSelectionne = ANumeros.size() == 1 ? ANumeros.front() : 0;
}

bool TMondeArchivesCourriersProgramme::DroitImpressions()
{
    return DonnerDroitsFonctionnelsUtilisateurConnecte(FBase).ActivationImpressions;
}

// With no rights service available the answer is no.
bool TMondeArchivesCourriersProgramme::EstAdministrateurDuProfilCourant()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

TContexteRubriques TMondeArchivesCourriersProgramme::ContexteRubriques()
{
    return TContexteRubriques{&FBase, {}, {}};
}

// Two ways to read an archive: a TCourrierOV loads it itself from the number, while another letter
// type is fed the stream fetched here. An exception on either way becomes false, so the caller has
// a single failure to handle.
bool TMondeArchivesCourriersProgramme::LireArchive(uint32_t ANumero, TCourrier& ALettre)
{
    try {
        if (auto* lettre = dynamic_cast<TCourrierOV*>(&ALettre))
            return lettre->LireLettreDeLettreEnvoyeeNumero(ANumero);
        Possede<TFluxSerialisable> flux;
        // The order matters: the fetch fills the stream, which is then tested before the letter
        // reads from it.
        return RecupererStreamLettreEnvoyee(FBase, ANumero, flux) && flux && ALettre.LireCourrier(flux.get());
    } catch (const Exception&) {
        return false;
    }
}

bool TMondeArchivesCourriersProgramme::ImprimerLettre(const TCourrier& ALettre)
{
    return ImprimerCourrier(ALettre, ImprimanteCouranteSysteme());
}

TStatut TMondeArchivesCourriersProgramme::SupprimerLettreEnvoyee(uint32_t ANumero)
{
    // The orv:: prefix is required: without it the name would resolve to this method, which hides
    // the free function.
    return orv::SupprimerLettreEnvoyee(FBase, ANumero);
}

TStatut TMondeArchivesCourriersProgramme::SupprimerLettresEnvoyees(const std::vector<uint32_t>& ANumeros)
{
    return orv::SupprimerLettresEnvoyees(FBase, ANumeros);
}

// The wait text is ignored; only the work is passed on.
void TMondeArchivesCourriersProgramme::ExecuterSousAttente(const QString&, const std::function<void()>& ATravail)
{
    ExecuterAvecAttente(ATravail);
}

std::optional<int32_t> TMondeArchivesCourriersProgramme::LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
    // The search also places the catalogue on the column it finds, and Courant() below reads that
    // position. Nothing may move the catalogue between the two.
    if (!catalogue || !catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageArchiveCourrier, ANomColonne))
        return std::nullopt;
    const TypeTableauTaille& tailles = catalogue->Courant().Taille;
    // A size kind past the end takes the last width: with 3 widths, kind 5 reads index 2. A width
    // of 0 counts as no width and gives nullopt.
    const uint32_t largeur = tailles[std::min<size_t>(AGenreTaille, tailles.size() - 1)];
    return largeur > 0 ? std::optional<int32_t>(int32_t(largeur)) : std::nullopt;
}

} // namespace orv
