/*
 * Implements the resource table in two layers. The base describes the record's fields, declares
 * its links to other tables and looks up article numbers by giving an index a mask record with the
 * searched field filled in. TXiRessource adds the rules that depend on the kind: default values,
 * placeholder articles, lists filtered by kind and sorted by number, display names and free
 * connection identifiers. The placeholder numbers sit in one array with a slot per kind, filled
 * through SetNumeroArticleVide, reset by Vider and read by the modify and delete checks and by the
 * kind queries. A record's kind must be set before its defaults are computed, because they are
 * chosen from it.
 */
#include "domain/ressources/Ressource.h"

#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

namespace {
// Must stay equal to the size of FNumeroArticleVide in the header, which is indexed by kind. The
// loops below also run from 0 to this bound and cast the counter to a kind, so the kinds must be
// numbered from 0 without gaps; one numbered 6 would be skipped by those loops and refused by
// EstGenreRessourceValide.
constexpr size_t KNombreGenresRessource = 6;

// Guards each access to FNumeroArticleVide. The cast to size_t means one comparison is enough: a
// negative value would become a huge one and fail the test as well.
bool EstGenreRessourceValide(TypeGenreRessource AGenre)
{
    return size_t(AGenre) < KNombreGenresRessource;
}
} // namespace

const TTypeInfo* TypeRessource::TypeInfo()
{
    // Built on the first call and kept for the life of the program, so callers share the same
    // pointer. The list follows the members of the struct one for one and in the same order; a
    // member added to the struct needs its entry here too.
    static const TTypeInfo ti = ORV_RECORD(
        TypeRessource, 231, ORV_CHAMP(TypeRessource, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, IdentifiantConnexion, TypeInfoString()),
        ORV_CHAMP(TypeRessource, Identifiant, TypeInfoString()),
        ORV_CHAMP(TypeRessource, IdentifiantCAS, TypeInfoString()), ORV_CHAMP(TypeRessource, Code, TypeInfoString()),
        ORV_CHAMP(TypeRessource, Nom, TypeInfoString()), ORV_CHAMP(TypeRessource, TauxOccupation1, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, TauxOccupation2, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, MaxHeuresJour, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, MaxHeuresHebdo, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, EffectifSaisi, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, EstPublie, TypeInfoBoolean()),
        ORV_CHAMP(TypeRessource, HorsEnseignement, TypeInfoBoolean()),
        ORV_CHAMP(TypeRessource, DomaineModifie, TypeInfoDomaine()),
        ORV_CHAMP(TypeRessource, CauseReparation, TypeInfoCausesReparation()),
        ORV_CHAMP(TypeRessource, Proprietaire, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, Genre, TypeInfoGenreRessource()),
        ORV_CHAMP(TypeRessource, NumeroCivilite, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, NumeroStatut, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, QuotiteService, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, QuotiteT1, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, QuotiteT1MaxHebdo, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, QuotiteT1MaxCycle, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, QuotiteT2, TypeInfoInteger()), ORV_CHAMP(TypeRessource, QuotiteT3, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, NombreMoisDeTravail, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, QuotiteMensuelle, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, ModeCalculHS, TypeInfoModeCalculHS()),
        ORV_CHAMP(TypeRessource, OccupationPondere1, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, OccupationPondere2, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, InfosProfesseur, TypeInfoString()),
        ORV_CHAMP(TypeRessource, MotDePasse, TypeInfoString()), ORV_CHAMP(TypeRessource, Prenom, TypeInfoString()),
        ORV_CHAMP(TypeRessource, Email, TypeInfoString()), ORV_CHAMP(TypeRessource, NomJF, TypeInfoString()),
        ORV_CHAMP(TypeRessource, Adresse, TypeAdresse::TypeInfo()),
        ORV_CHAMP(TypeRessource, Telephone, TypeTelephone::TypeInfo()),
        ORV_CHAMP(TypeRessource, InfoNaissance, TypeInfoNaissanceProfesseur::TypeInfo()),
        ORV_CHAMP(TypeRessource, JoursParAnMaximum, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, JoursParSemaineMaximum, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, DemiJoursParSemaineMaximum, TypeInfoInteger()),
        ORV_CHAMP(TypeRessource, AvecReceptionSMS, TypeInfoBoolean()),
        ORV_CHAMP(TypeRessource, AvecReceptionEMAIL, TypeInfoBoolean()),
        ORV_CHAMP(TypeRessource, NumeroCalendrier, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, LiensSelonEleves, TypeInfoBoolean()),
        ORV_CHAMP(TypeRessource, NombreSalles, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, Protection, TypeInfoProtectionAcces()),
        ORV_CHAMP(TypeRessource, NumeroSite, TypeInfoCardinal()),
        ORV_CHAMP(TypeRessource, EmailResponsable, TypeInfoString()),
        ORV_CHAMP(TypeRessource, AccessibleALAReservation, TypeInfoBoolean()));
    return &ti;
}

// The conversion loses detail: a pupil and a class both come back as Classe, so the wide kind
// cannot be recovered from the result. Option is never returned, and an unexpected value is not
// reported but becomes Professeur.
TypeGenreRessource GenreRessourceExEnGenreRessource(TypeGenreRessourceEx AGenre)
{
    switch (AGenre) {
    case TypeGenreRessourceEx::GroupeEx:
        return TypeGenreRessource::Groupe;
    case TypeGenreRessourceEx::ClasseEx:
    case TypeGenreRessourceEx::EleveEx:
        return TypeGenreRessource::Classe;
    case TypeGenreRessourceEx::PartieEx:
        return TypeGenreRessource::TD;
    case TypeGenreRessourceEx::SalleEx:
        return TypeGenreRessource::Salle;
    default:
        return TypeGenreRessource::Professeur;
    }
}

// Tries the six kinds in turn and converts those the list contains, so an empty list gives an
// empty set.
TypeGenresRessourcesEx ListeGenreRessourceEnGenresRessourcesEx(const TypeListeGenreRessource& AGenres)
{
    TypeGenresRessourcesEx r;
    for (size_t g = 0; g < KNombreGenresRessource; ++g)
        if (AGenres.Contient(TypeGenreRessource(g)))
            r.Inclure(GenreRessourceEnGenreRessourceEx(TypeGenreRessource(g)));
    return r;
}

// ---------------------------------------------------------------------------------------------
// TXiRessource_Base

TXiRessource_Base::TXiRessource_Base(TParametresConfiguration* AParametresConfiguration,
                                     TParametresStatutProfesseur* AParametresStatutProfesseur,
                                     TXiCalendrier* ATableCalendrier, TXiCivilite* ATableCivilite,
                                     TXiCopieUtilisateur* ATableCopieUtilisateur, TXiLieu* ATableLieu,
                                     TXiPays* ATablePays, TXiProvince* ATableProvince, TXiSite* ATableSite,
                                     TXiStatutProfesseur* ATableStatutProfesseur)
    : FParametresConfiguration(AParametresConfiguration), FParametresStatutProfesseur(AParametresStatutProfesseur),
      FTableCalendrier(ATableCalendrier), FTableCivilite(ATableCivilite),
      FTableCopieUtilisateur(ATableCopieUtilisateur), FTableLieu(ATableLieu), FTablePays(ATablePays),
      FTableProvince(ATableProvince), FTableSite(ATableSite), FTableStatutProfesseur(ATableStatutProfesseur)
{
}

// The fields are named by text, with a dot to reach inside Adresse, so the compiler does not check
// them. Renaming a member of the record means changing the names here and in the index definitions
// of the header. The inherited references are declared first.
void TXiRessource_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRessource>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroCalendrier"), FTableCalendrier, true);
    DeclarerReference(QStringLiteral("NumeroCivilite"), FTableCivilite, true);
    DeclarerReference(QStringLiteral("Proprietaire"), FTableCopieUtilisateur, true);
    DeclarerReference(QStringLiteral("Adresse.Ville"), FTableLieu, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroPays"), FTablePays, true);
    DeclarerReference(QStringLiteral("Adresse.NumeroProvince"), FTableProvince, true);
    DeclarerReference(QStringLiteral("NumeroSite"), FTableSite, true);
    DeclarerReference(QStringLiteral("NumeroStatut"), FTableStatutProfesseur, true);
}

// This lookup and the ones that follow share one pattern: a blank record receives the searched
// value in the field the index is built on, and the index returns the matching numbers. The 1 goes
// with the single field filled in. The result is neither filtered by kind nor sorted by number;
// TXiRessource does that for some of these fields.
std::vector<uint32_t> TXiRessource_Base::NumerosArticlesDeCalendrierNumero(uint32_t ANumero)
{
    TypeRessource masque;
    masque.NumeroCalendrier = ANumero;
    return FIndexParCalendrier->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessource_Base::NumerosArticlesDeCiviliteNumero(uint32_t ANumero)
{
    TypeRessource masque;
    masque.NumeroCivilite = ANumero;
    return FIndexParCivilite->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessource_Base::NumerosArticlesDeProprietaireNumero(uint32_t ANumero)
{
    TypeRessource masque;
    masque.Proprietaire = ANumero;
    return FIndexParProprietaire->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessource_Base::NumerosArticlesDeVilleAdresseNumero(uint32_t ANumero)
{
    TypeRessource masque;
    masque.Adresse.Ville = ANumero;
    return FIndexParVille->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessource_Base::NumerosArticlesDePaysAdresseNumero(uint32_t ANumero)
{
    TypeRessource masque;
    masque.Adresse.NumeroPays = ANumero;
    return FIndexParPays->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessource_Base::NumerosArticlesDeProvinceAdresseNumero(uint32_t ANumero)
{
    TypeRessource masque;
    masque.Adresse.NumeroProvince = ANumero;
    return FIndexParProvinceDAdresse->TrouverNumeros(masque, 1);
}

// Does not look at the kind, so an article other than a room is returned too if its NumeroSite
// holds this value.
std::vector<uint32_t> TXiRessource_Base::NumerosArticlesDeSiteNumero(uint32_t ANumero)
{
    TypeRessource masque;
    masque.NumeroSite = ANumero;
    return FIndexParSite->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRessource_Base::NumerosArticlesDeStatutNumero(uint32_t ANumero)
{
    TypeRessource masque;
    masque.NumeroStatut = ANumero;
    return FIndexParStatut->TrouverNumeros(masque, 1);
}

// The 0 returned when nothing matches is what StrIdentifiantConnexionUniqueDeProfesseur takes to
// mean that an identifier is free.
uint32_t TXiRessource_Base::NumeroArticleDIdentifiantConnexion(const QString& AIdentifiantConnexion)
{
    if (AIdentifiantConnexion.isEmpty())
        return 0;
    TypeRessource masque;
    masque.IdentifiantConnexion = AIdentifiantConnexion;
    return FIndexParIdentifiantConnexion->TrouverNumero(masque);
}

// ---------------------------------------------------------------------------------------------
// TXiRessource

TXiRessource::TXiRessource(IGestionUtilisateurConnecte* AInfosUtilisateurConnecte,
                           TParametresConfiguration* AParametresConfiguration,
                           TParametresStatutProfesseur* AParametresStatutProfesseur, TXiCalendrier* ATableCalendrier,
                           TXiCivilite* ATableCivilite, TXiCopieUtilisateur* ATableCopieUtilisateur,
                           TXiLieu* ATableLieu, TXiPays* ATablePays, TXiProvince* ATableProvince,
                           TXiSite* ATableSite, TXiStatutProfesseur* ATableStatutProfesseur)
    : TXiRessource_Base(AParametresConfiguration, AParametresStatutProfesseur, ATableCalendrier, ATableCivilite,
                        ATableCopieUtilisateur, ATableLieu, ATablePays, ATableProvince, ATableSite,
                        ATableStatutProfesseur),
      FInfosUtilisateurConnecte(AInfosUtilisateurConnecte)
{
}

// Only tells placeholders apart; it does not check that the article exists. For 0 or an unknown
// number the answer is true.
bool TXiRessource::EstModifiable(uint32_t ANumero)
{
    return !EstUnNumeroArticleVide(ANumero);
}

bool TXiRessource::EstSupprimable(uint32_t ANumero)
{
    return !EstUnNumeroArticleVide(ANumero);
}

// The placeholder numbers must go with the articles they point to. If they stayed, a later article
// given one of those numbers would be taken for a placeholder and could be neither modified nor
// deleted.
void TXiRessource::Vider()
{
    TXiRessource_Base::Vider();
    FNumeroArticleVide.fill(0);
}

void TXiRessource::InitialiserArticle(TypeRessource& AArticle)
{
    // The kind is saved before the inherited initialisation and put back after it, so whatever
    // that call does to the record, the switch below and the stored article use the kind the
    // caller chose.
    const TypeGenreRessource genre = AArticle.Genre;
    TXiRessource_Base::InitialiserArticle(AArticle);
    AArticle.Genre = genre;
    AArticle.DomaineModifie = DomainePlein;
    // Without a connected user or a table of user copies, the owner stays as the inherited
    // initialisation left it.
    if (FInfosUtilisateurConnecte && FTableCopieUtilisateur)
        AArticle.Proprietaire =
            FTableCopieUtilisateur->GetCopieUtilisateurDeNoOriginal(FInfosUtilisateurConnecte->GetNumero());
    AArticle.EstPublie = true;

    switch (genre) {
    case TypeGenreRessource::Professeur: {
        // A new teacher points to the civility table's own empty article rather than to 0, which
        // is used only when there is no such table.
        AArticle.NumeroCivilite = FTableCivilite ? FTableCivilite->FNumeroArticleVide : 0;
        const uint32_t statutDefaut = FTableStatutProfesseur ? FTableStatutProfesseur->NumeroDefaut() : 0;
        TypeStatutProfesseur statut;
        // When there is no default status or it cannot be read, the values below come from a
        // default-constructed status. NumeroStatut still receives statutDefaut, even if the read
        // failed.
        if (statutDefaut == 0 || !FTableStatutProfesseur->TryGet(statutDefaut, statut))
            statut = TypeStatutProfesseur();
        // The service quota is taken from the status only when FActivationCFA is set; otherwise it
        // keeps the value left by the inherited initialisation.
        if (FParametresConfiguration && FParametresConfiguration->FActivationCFA)
            AArticle.QuotiteService = statut.Quotite;
        AArticle.NombreMoisDeTravail = FParametresStatutProfesseur ? FParametresStatutProfesseur->NbMoisParDefaut() : 0;
        AArticle.NumeroStatut = statutDefaut;
        AArticle.QuotiteT1 = statut.T1;
        // statutDefaut can differ from 0 only if the status table exists, so this one test also
        // covers the pointer used in the call.
        AArticle.QuotiteT2 =
            statutDefaut != 0 ? FTableStatutProfesseur->ValeurT2Theorique(statutDefaut, statut.T1) : 0;
        // T3 is what remains of the service once T1 and T2 are taken off, so it has to be computed
        // after all three. With a service of 100, a T1 of 60 and a T2 of 30, T3 is 10.
        AArticle.QuotiteT3 = AArticle.QuotiteService - AArticle.QuotiteT1 - AArticle.QuotiteT2;
        AArticle.QuotiteT1MaxHebdo = statut.MaxT1ParSemaine;
        AArticle.QuotiteT1MaxCycle = statut.MaxT1ParCycle;
        if (FParametresConfiguration)
            AArticle.Telephone.Portable.Indicatif = FParametresConfiguration->FIndicatifSMSDefaut;
        AArticle.AvecReceptionSMS = false;
        AArticle.AvecReceptionEMAIL = false;
        break;
    }
    // Only this kind receives a default calendar here, although the calendar query of TXiRessource
    // also accepts TD and Option articles.
    case TypeGenreRessource::Classe:
        AArticle.NumeroCalendrier = FTableCalendrier ? FTableCalendrier->NumeroDuCalendrierParDefaut() : 0;
        AArticle.LiensSelonEleves = true;
        break;
    case TypeGenreRessource::Salle:
        AArticle.NombreSalles = 1;
        AArticle.Protection = TypeProtectionAcces::AccesLibre;
        AArticle.NumeroSite = FTableSite ? FTableSite->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle) : 0;
        AArticle.AccessibleALAReservation = true;
        break;
    // The kinds without a case, Groupe, TD and Option, get just the common defaults set before the
    // switch.
    default:
        break;
    }
}

// Called by the index through the function given to it in the header. Leaving empty identifiers
// out lets many articles have none, where a unique index would accept only one. The method is pure
// in the base class, so no article may be indexed before the TXiRessource part of the object is
// constructed.
TypeModeIndexation TXiRessource::ModeIndexationIdentifiantConnexion(const TypeRessource& AArticle)
{
    return AArticle.IdentifiantConnexion.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                                   : TypeModeIndexation::modeUnique;
}

// The order matters: InitialiserArticle reads the kind from the record to choose the defaults, so
// setting it afterwards would give a record of one kind with the defaults of another.
void TXiRessource::InitialiserRessource(TypeRessource& AArticle, TypeGenreRessource AGenre)
{
    AArticle.Genre = AGenre;
    InitialiserArticle(AArticle);
}

// 0 means that the kind has no placeholder, and is also the answer for a value outside the known
// kinds.
uint32_t TXiRessource::NumeroArticleVide(TypeGenreRessource AGenre) const
{
    return EstGenreRessourceValide(AGenre) ? FNumeroArticleVide[size_t(AGenre)] : 0;
}

// Records the number without checking that the article exists or is of that kind, which is up to
// the caller. Passing 0 forgets the placeholder, and a kind out of range is ignored without an
// error.
void TXiRessource::SetNumeroArticleVide(TypeGenreRessource AGenre, uint32_t ANumero)
{
    if (EstGenreRessourceValide(AGenre))
        FNumeroArticleVide[size_t(AGenre)] = ANumero;
}

bool TXiRessource::EstUnNumeroArticleVide(uint32_t ANumero) const
{
    // Slots without a placeholder hold 0, so 0 has to be excluded before the search. With slots
    // 12, 0, 0, 0, 0, 0 the number 12 is a placeholder, while 0 would be found in the second slot
    // and wrongly reported as one.
    return ANumero != 0 && std::find(FNumeroArticleVide.begin(), FNumeroArticleVide.end(), ANumero) !=
                               FNumeroArticleVide.end();
}

// The result for a missing article looks the same as for a real room. Where the difference
// matters, ArticleNumeroEstDeGenre is the better test, since it is false for a missing article
// whatever kinds are asked.
TypeGenreRessource TXiRessource::GenreRessourceNumero(uint32_t ANumeroRessource) const
{
    const TArticle<TypeRessource>* a = GetArticle(ANumeroRessource);
    return a ? a->Contenu.Genre : TypeGenreRessource::Salle;
}

bool TXiRessource::ArticleNumeroEstDeGenre(uint32_t ANumero, const TypeListeGenreRessource& AGenres) const
{
    const TArticle<TypeRessource>* a = GetArticle(ANumero);
    return a && AGenres.Contient(a->Contenu.Genre);
}

// The kind is tested as well as the limit because the same record type serves all kinds; a
// JoursParAnMaximum held by an article that is not a teacher is ignored, as is a value of 0 or
// less.
bool TXiRessource::AvecContrainteInterSemaines(uint32_t ANumeroRessource) const
{
    const TArticle<TypeRessource>* a = GetArticle(ANumeroRessource);
    return a && a->Contenu.Genre == TypeGenreRessource::Professeur && a->Contenu.JoursParAnMaximum >= 1;
}

// Turns a raw index result into an ascending list of the wanted kinds; numbers whose article is
// missing drop out. For 9, 4, 7 where 4 is a room, asking for teachers gives 7, 9. Placeholders
// are not removed here, unlike in NumerosArticlesDeGenres, so one that matches the searched value
// stays in the result.
std::vector<uint32_t> TXiRessource::NumerosCreationFiltres(const std::vector<uint32_t>& ANumeros,
                                                           const TypeListeGenreRessource& AGenres) const
{
    std::vector<uint32_t> r;
    for (uint32_t n : ANumeros)
        if (ArticleNumeroEstDeGenre(n, AGenres))
            r.push_back(n);
    std::sort(r.begin(), r.end());
    return r;
}

// Hides the base method of the same name, which is not virtual: a call through a TXiRessource_Base
// pointer gets the unfiltered list. The class name in front of the inner call is essential, since
// without it the method would call itself forever. The civility, site and status versions work the
// same way.
std::vector<uint32_t> TXiRessource::NumerosArticlesDeCalendrierNumero(uint32_t ANumero)
{
    return NumerosCreationFiltres(TXiRessource_Base::NumerosArticlesDeCalendrierNumero(ANumero),
                                  {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option});
}

std::vector<uint32_t> TXiRessource::NumerosArticlesDeCiviliteNumero(uint32_t ANumero)
{
    return NumerosCreationFiltres(TXiRessource_Base::NumerosArticlesDeCiviliteNumero(ANumero),
                                  {TypeGenreRessource::Professeur});
}

std::vector<uint32_t> TXiRessource::NumerosArticlesDeSiteNumero(uint32_t ANumero)
{
    return NumerosCreationFiltres(TXiRessource_Base::NumerosArticlesDeSiteNumero(ANumero),
                                  {TypeGenreRessource::Salle});
}

std::vector<uint32_t> TXiRessource::NumerosArticlesDeStatutNumero(uint32_t ANumero)
{
    return NumerosCreationFiltres(TXiRessource_Base::NumerosArticlesDeStatutNumero(ANumero),
                                  {TypeGenreRessource::Professeur});
}

// Uses GetArticleEx rather than GetArticle because the result is dereferenced at once, with no
// test for a missing article.
TypeRessourceEx TXiRessource::GetRessourceEx(uint32_t ANumero) const
{
    TypeRessourceEx r;
    r.Initialiser(GenreRessourceEnGenreRessourceEx(GetArticleEx(ANumero)->Contenu.Genre), ANumero);
    return r;
}

// TD and Option are added to the requested kind and do not replace it. Asking for TD itself with
// AAvecTDOpt gives no duplicates, as NumerosArticlesDeGenres searches each kind once.
std::vector<uint32_t> TXiRessource::NumerosArticlesDeGenre(TypeGenreRessource AGenre, bool AAvecArtVide,
                                                           bool AAvecTDOpt)
{
    TypeListeGenreRessource genres{AGenre};
    if (AAvecTDOpt) {
        genres.Inclure(TypeGenreRessource::TD);
        genres.Inclure(TypeGenreRessource::Option);
    }
    return NumerosArticlesDeGenres(genres, AAvecArtVide);
}

std::vector<uint32_t> TXiRessource::NumerosArticlesDeGenres(const TypeListeGenreRessource& AGenres, bool AAvecArtVide)
{
    std::vector<uint32_t> r;
    for (size_t g = 0; g < KNombreGenresRessource; ++g) {
        if (!AGenres.Contient(TypeGenreRessource(g)))
            continue;
        TypeRessource masque;
        // Genre is the first field of this index and the only one filled in the mask, so Ident
        // plays no part in the search and the articles of the kind come back whatever their
        // number.
        masque.Genre = TypeGenreRessource(g);
        for (uint32_t n : FIndexParGenreEtIdent->TrouverNumeros(masque, 1))
            if (AAvecArtVide || !EstUnNumeroArticleVide(n))
                r.push_back(n);
    }
    // The numbers were gathered kind by kind, so they are ascending at best within each kind. If
    // teachers give 3, 8 and classes give 5, only this sort puts 5 between them.
    std::sort(r.begin(), r.end());
    return r;
}

QString TXiRessource::StrNomRessourceDeNumero(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const
{
    const TArticle<TypeRessource>* a = GetArticle(ANumero);
    if (!a)
        return QString();
    const TypeRessource& r = a->Contenu;
    if (r.Genre != TypeGenreRessource::Professeur)
        return r.Nom;
    QString texte;
    TypeCivilite civilite;
    // The blank is added together with the civility, so when the civility is not asked for or
    // cannot be found the text starts directly with the name.
    if (AAvecCivilite && FTableCivilite && FTableCivilite->TryGet(r.NumeroCivilite, civilite))
        texte = civilite.Nom.EnChaine() + QLatin1Char(' ');
    texte += r.Nom;
    if (AAvecPrenom)
        texte += QLatin1Char(' ') + r.Prenom;
    return texte;
}

// Spaces are removed throughout the text, not only at its ends. If "a b" is asked for and "ab" is
// taken, "ab2" is tried, then "ab3"; each number is added to the base, so "ab23" can only come
// from the suffix 23. A text that is empty or all spaces gives an empty result, because the lookup
// answers 0 for it. Nothing is reserved: two calls made before the first result is stored in the
// table return the same identifier.
QString TXiRessource::StrIdentifiantConnexionUniqueDeProfesseur(const QString& AIdentifiant)
{
    QString base;
    for (QChar c : AIdentifiant)
        if (!c.isSpace())
            base.append(c);
    QString candidat = base;
    for (uint32_t suffixe = 2; NumeroArticleDIdentifiantConnexion(candidat) != 0; ++suffixe)
        candidat = base + QString::number(suffixe);
    return candidat;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRessource, TXiClientServeur_>;
// Answers the extern template declaration in the header, which stops the files that include it
// from instantiating the class themselves. Without this line they would have nothing to link
// against.
template class TXiClientServeur<TypeRessource>;
ORV_TABLE_XI_DEFINIE(TXiRessource_Base, TXiClientServeur<TypeRessource>)
ORV_TABLE_XI_DEFINIE(TXiRessource, TXiRessource_Base)

} // namespace orv
