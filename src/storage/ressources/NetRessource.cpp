/*
 * Converts stored resources (teachers, classes, groups, TDs, options, rooms) to TypeRessource
 * articles and back, for the current layout and five older ones. The registration at the end picks
 * a reader by base version; the 8.0 layouts are read field by field, the earlier ones from raw
 * bytes at fixed offsets. What an old record holds but the article cannot is handled apart: cursus
 * links are created once the article has its number, and partition links are gathered by ident in
 * TInfosConversionAvant8 until ConvertirPartitionsRessourcesAnciennes makes relations of them.
 * References are idents or positions in storage and record numbers in memory, so the tables
 * referred to must be loaded before the resources. A last part finds or creates the blank article
 * of each genre.
 */
#include "storage/ressources/NetRessource.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/base/NetBase.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Lieu.h"
#include "platform/rtl/Possede.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"
#include "values/numerique/ChaineCourte.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Partition.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/grille/ConversionGrille.h"
#include "platform/rtl/Format.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/ressources/Messages.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <exception>

namespace orv {

// ---------------------------------------------------------------------------------------------
// Layout

const TTypeInfo* TypeNetInfoNaissanceProfesseur::TypeInfo()
{
    // A function-local static is built at the first call and lives until the program ends, so the
    // returned pointer can be kept.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetInfoNaissanceProfesseur, 8, ORV_CHAMP(TypeNetInfoNaissanceProfesseur, Date, TypeInfoTDateTime()));
    return &ti;
}

// The fields are listed in stored order and total 206 bytes. Address, telephone and birth are
// nested records that bring their own description. A field added to the struct must be added here
// at the same place, with the size changed.
const TTypeInfo* TypeNetRessource::TypeInfo()
{
    using R = TypeNetRessource;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRessource, 206, ORV_CHAMP(R, Ident, TypeInfoCardinal()),
        ORV_CHAMP(R, IdentifiantConnexion, TypeInfoString()), ORV_CHAMP(R, Identifiant, TypeInfoString()),
        ORV_CHAMP(R, IdentifiantCAS, TypeInfoString()), ORV_CHAMP(R, Nom, TypeInfoString()),
        ORV_CHAMP(R, Code, TypeInfoString()), ORV_CHAMP(R, TauxOccupation, TypeInfoInteger()),
        ORV_CHAMP(R, EffectifSaisi, TypeInfoCardinal()), ORV_CHAMP(R, EstPublie, TypeInfoBoolean()),
        ORV_CHAMP(R, HorsEnseignement, TypeInfoBoolean()), ORV_CHAMP(R, MaxHeuresJour, TypeInfoCardinal()),
        ORV_CHAMP(R, MaxHeuresHebdo, TypeInfoCardinal()), ORV_CHAMP(R, DomaineModifie, TypeInfoDomaine()),
        ORV_CHAMP(R, IdentProprietaire, TypeInfoCardinal()), ORV_CHAMP(R, Genre, TypeInfoCardinal()),
        ORV_CHAMP(R, QuotiteService, TypeInfoInteger()), ORV_CHAMP(R, QuotiteT1, TypeInfoInteger()),
        ORV_CHAMP(R, QuotiteT1MaxHebdo, TypeInfoInteger()), ORV_CHAMP(R, QuotiteT1MaxCycle, TypeInfoInteger()),
        ORV_CHAMP(R, QuotiteT2, TypeInfoInteger()), ORV_CHAMP(R, QuotiteT3, TypeInfoInteger()),
        ORV_CHAMP(R, NombreMoisDeTravail, TypeInfoInteger()), ORV_CHAMP(R, QuotiteMensuelle, TypeInfoInteger()),
        ORV_CHAMP(R, ModeCalculHS, TypeInfoCardinal()), ORV_CHAMP(R, IdentCivilite, TypeInfoCardinal()),
        ORV_CHAMP(R, IdentStatut, TypeInfoCardinal()), ORV_CHAMP(R, MotDePasse, TypeInfoString()),
        ORV_CHAMP(R, Prenom, TypeInfoString()), ORV_CHAMP(R, Email, TypeInfoString()),
        ORV_CHAMP(R, NomJF, TypeInfoString()), ORV_CHAMP(R, Adresse, TypeNetAdresse::TypeInfo()),
        ORV_CHAMP(R, Telephone, TypeNetTelephone::TypeInfo()),
        ORV_CHAMP(R, InfoNaissance, TypeNetInfoNaissanceProfesseur::TypeInfo()),
        ORV_CHAMP(R, IdentCalendrier, TypeInfoCardinal()), ORV_CHAMP(R, LiensSelonEleves, TypeInfoBoolean()),
        ORV_CHAMP(R, NombreSalles, TypeInfoCardinal()), ORV_CHAMP(R, Protection, TypeInfoCardinal()),
        ORV_CHAMP(R, IdentSite, TypeInfoCardinal()), ORV_CHAMP(R, EmailResponsable, TypeInfoString()),
        ORV_CHAMP(R, JoursParAnMaximum, TypeInfoInteger()), ORV_CHAMP(R, JoursParSemaineMaximum, TypeInfoInteger()),
        ORV_CHAMP(R, DemiJoursParSemaineMaximum, TypeInfoInteger()), ORV_CHAMP(R, AvecReceptionSMS, TypeInfoBoolean()),
        ORV_CHAMP(R, AvecReceptionEMAIL, TypeInfoBoolean()), ORV_CHAMP(R, AccessibleALaReservation, TypeInfoBoolean()));
    return &ti;
}

// ---------------------------------------------------------------------------------------------
// Shared steps

QString NomGenreRessource(uint32_t AOrdinal)
{
    // Stays empty when the ordinal is above Salle, so an unknown genre gives an empty name instead
    // of an enumeration value that does not exist.
    QString texte;
    // The bound relies on Salle being the last genre; one added after it would have no name until
    // this test is moved.
    if (AOrdinal <= uint32_t(TypeGenreRessource::Salle))
        EnTexte(TypeGenreRessource(AOrdinal), texte);
    return texte;
}

// Finds the time grid among the parameters of the base by its dynamic type, and returns the first
// one. Null means no base or no grid. The caller gets a plain pointer and does not own the grid.
const TParametresTemps* GrilleDeBase(TBaseXi* ABaseXi)
{
    if (!ABaseXi)
        return nullptr;
    for (int32_t i = 0; i < ABaseXi->NombreParametresBase(); ++i)
        if (auto* p = dynamic_cast<const TParametresTemps*>(ABaseXi->ParametresBase(i)))
            return p;
    return nullptr;
}

// Brings the limits of one article from the former time grid to AGrille, in place. It must run
// once per article, since a second pass would scale the limits again. Genre has to be set, because
// the day limits are touched for teachers only.
void TraduireRessource(TypeRessource& AArticle, const TParametresTemps& AGrille)
{
    const TConversionGrilleHoraire& c = ConversionGrilleHoraire();
    // The former grid is not in the article: it comes from the shared conversion object, which has
    // to be filled before resources are read.
    const uint32_t source = c.AnciennesPlacesParHeure;
    const uint32_t cible = AGrille.PlacesParHeure();
    // A former grid without hours cannot be rescaled: the limits stay as they are.
    if (source != 0) {
        // Multiplying before dividing keeps the precision: with 4 former places per hour, 3 new
        // ones and a limit of 5, 3 * 5 / 4 gives 3, while 3 / 4 * 5 would give 0. The result is
        // then capped at the places in a day of the new grid.
        AArticle.MaxHeuresJour = std::min(cible * AArticle.MaxHeuresJour / source, AGrille.PlacesParJour());
        // Same scaling with the week as the cap: from 2 to 4 places per hour a limit of 40 becomes
        // 80, or less if the week has fewer places.
        AArticle.MaxHeuresHebdo = std::min(cible * AArticle.MaxHeuresHebdo / source, AGrille.PlacesParSemaine());
    }
    if (AArticle.Genre == TypeGenreRessource::Professeur) {
        // Day counts do not depend on the places per hour, so they are only capped. With 5 working
        // days, 6 days become 5 and 12 half-days become 10.
        const int32_t jours = AGrille.JoursOuvres().Count();
        AArticle.JoursParSemaineMaximum = std::min(AArticle.JoursParSemaineMaximum, jours);
        AArticle.DemiJoursParSemaineMaximum = std::min(AArticle.DemiJoursParSemaineMaximum, 2 * jours);
    }
}

namespace {

// The status of a reference that no longer exists: the one whose coefficient is nearest 0.4887.
constexpr double CoefficientStatutParDefaut = 4887;

// Replacement for a calendar reference that cannot be resolved. It is 0 when the base has no
// calendar table.
uint32_t CalendrierParDefaut(TBaseXi* ABaseXi)
{
    TXiCalendrier* t = ABaseXi->DonnerTable<TXiCalendrier>();
    return t ? t->NumeroDuCalendrierParDefaut() : 0;
}

// Gives a teacher with a lost civility the blank civility article, so the number still leads to an
// article; 0 is left for a base without that table.
uint32_t CiviliteVideRessource(TBaseXi* ABaseXi)
{
    TXiCivilite* t = ABaseXi->DonnerTable<TXiCivilite>();
    return t ? t->FNumeroArticleVide : 0;
}

// Used for a status that was stored but is not found. A teacher stored without a status keeps 0,
// and the callers test for that before they come here.
uint32_t StatutParDefaut(TBaseXi* ABaseXi)
{
    TXiStatutProfesseur* t = ABaseXi->DonnerTable<TXiStatutProfesseur>();
    return t ? t->NumeroPourLeCoefficient(CoefficientStatutParDefaut) : 0;
}

// A table with no NetBaseXi counts as not converting, so the state is not asked of a null pointer.
bool EnConversionGrille(TNetXi& ATable)
{
    return ATable.NetBaseXi() && ATable.NetBaseXi()->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire);
}

// Leaves the article alone unless a conversion is under way and the base has a grid. Readers call
// it after the genre and the limits are in place, because TraduireRessource works on those.
void TraduireSiConversion(TNetXi& ATable, TypeRessource& AXi)
{
    if (EnConversionGrille(ATable))
        if (const TParametresTemps* grille = GrilleDeBase(ATable.BaseXi()))
            TraduireRessource(AXi, *grille);
}

// What every layout from 8.0.0 reads the same way (field by field); the login, the e-mail
// reception and the address are left to the caller.
template <class TypeNet>
void LireRessourceChampParChamp(TNetXi& ATable, const TypeNet& ANet, TypeRessource& AXi, IPtr<IErreur>& AErreur)
{
    TBaseXi* b = ATable.BaseXi();
    const TXiClientServeur_* lue = ATable.TableXi();
    // The cast is unchecked: it holds because EnregistrementRessource pairs these readers with
    // TXiRessource.
    auto* ressources = static_cast<TXiRessource*>(ATable.TableXi());
    // The record stores the genre in 4 bytes but only the lowest is used: 0x00000103 gives 3.
    const auto genre = TypeGenreRessource(uint8_t(ANet.Genre & 0xFF));
    // Initialisation comes before the assignments so that the stored values win, and so that
    // fields belonging to other genres keep their initial value.
    ressources->InitialiserRessource(AXi, genre);
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    AXi.Identifiant = ANet.Identifiant;
    AXi.IdentifiantCAS = ANet.IdentifiantCAS;
    AXi.Genre = genre;
    AXi.Prenom = ANet.Prenom;
    // Only teachers take these fields from the record. For the other genres the stored values are
    // ignored and the initialised ones stay.
    if (genre == TypeGenreRessource::Professeur) {
        AXi.MotDePasse = ANet.MotDePasse;
        AXi.Email = ANet.Email;
        AXi.NomJF = ANet.NomJF;
        NetTelephoneToTelephone(ANet.Telephone, AXi.Telephone);
        AXi.InfoNaissance.Date = TDateTime(ANet.InfoNaissance.Date);
    }
    AXi.Code = ANet.Code;
    AXi.EffectifSaisi = ANet.EffectifSaisi;
    AXi.EstPublie = ANet.EstPublie;
    AXi.MaxHeuresJour = ANet.MaxHeuresJour;
    AXi.MaxHeuresHebdo = ANet.MaxHeuresHebdo;
    AXi.DomaineModifie = ANet.DomaineModifie;
    // Kept for a TD only: a class stored with the flag set comes back with it off.
    AXi.HorsEnseignement = genre == TypeGenreRessource::TD && ANet.HorsEnseignement;
    // The calendar and the protection get neutral values for every genre here; the switch then
    // replaces them for the genres that have one.
    AXi.NumeroCalendrier = 0;
    AXi.Protection = TypeProtectionAcces::AccesLibre;
    // References are stored as idents and held as record numbers. An owner that is not found
    // becomes 0, and AErreur is handed from lookup to lookup while the reading goes on.
    AXi.Proprietaire =
        IdentNetEnNumero(b->DonnerTable<TXiCopieUtilisateur>(), ANet.IdentProprietaire, false, lue, AErreur, true, 0);
    // There is no default case, so a genre outside the list keeps just the common fields read
    // above.
    switch (genre) {
    case TypeGenreRessource::Salle:
        AXi.NombreSalles = ANet.NombreSalles;
        AXi.NumeroSite = IdentNetEnNumero(b->DonnerTable<TXiSite>(), ANet.IdentSite, true, lue, AErreur);
        // The protection is taken from the record for rooms only; the other genres stay at
        // AccesLibre whatever was stored.
        AXi.Protection = TypeProtectionAcces(uint8_t(ANet.Protection & 0xFF));
        AXi.EmailResponsable = ANet.EmailResponsable;
        AXi.AccessibleALAReservation = ANet.AccessibleALaReservation;
        break;
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        // A class, group, TD or option whose calendar is not found falls back on the default
        // calendar of the base, not on 0.
        AXi.NumeroCalendrier = IdentNetEnNumero(b->DonnerTable<TXiCalendrier>(), ANet.IdentCalendrier, true, lue,
                                                AErreur, true, CalendrierParDefaut(b));
        AXi.LiensSelonEleves = ANet.LiensSelonEleves;
        break;
    case TypeGenreRessource::Professeur:
        AXi.QuotiteService = ANet.QuotiteService;
        AXi.NumeroCivilite = IdentNetEnNumero(b->DonnerTable<TXiCivilite>(), ANet.IdentCivilite, true, lue, AErreur,
                                              true, CiviliteVideRessource(b));
        // Ident 0 is a valid "no status" and must skip the lookup, or it would be replaced by the
        // default. So ident 0 gives 0, while an ident that no longer exists gives the number from
        // StatutParDefaut.
        AXi.NumeroStatut = ANet.IdentStatut == 0
                               ? 0
                               : IdentNetEnNumero(b->DonnerTable<TXiStatutProfesseur>(), ANet.IdentStatut, true, lue,
                                                  AErreur, true, StatutParDefaut(b));
        AXi.QuotiteT1 = ANet.QuotiteT1;
        AXi.QuotiteT1MaxHebdo = ANet.QuotiteT1MaxHebdo;
        AXi.QuotiteT1MaxCycle = ANet.QuotiteT1MaxCycle;
        AXi.QuotiteT2 = ANet.QuotiteT2;
        AXi.QuotiteT3 = ANet.QuotiteT3;
        AXi.NombreMoisDeTravail = ANet.NombreMoisDeTravail;
        AXi.QuotiteMensuelle = ANet.QuotiteMensuelle;
        // Narrowed to the low byte, like the genre.
        AXi.ModeCalculHS = TypeModeCalculHS(uint8_t(ANet.ModeCalculHS & 0xFF));
        AXi.JoursParAnMaximum = ANet.JoursParAnMaximum;
        AXi.JoursParSemaineMaximum = ANet.JoursParSemaineMaximum;
        AXi.DemiJoursParSemaineMaximum = ANet.DemiJoursParSemaineMaximum;
        AXi.AvecReceptionSMS = ANet.AvecReceptionSMS;
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Current layout

bool TNetRessource::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // Describes the record as the columns of ORV_RESSOURCE. The names declared below are looked up
    // again by GetValeursStructureNet, so both methods change together. MotDePasse is in the
    // record but has no column here and no value there.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_RESSOURCE"), QStringLiteral("ORV_RESSOURCE"));
    s.Chaine(QStringLiteral("IDENTIFIANTCONNEXION"), 80);
    s.Chaine(QStringLiteral("IDENTIFIANT"), 80);
    s.Chaine(QStringLiteral("IDENTIFIANTCAS"), 80);
    s.Chaine(QStringLiteral("NOM"), 30);
    s.Chaine(QStringLiteral("CODE"), 16);
    s.Integer(QStringLiteral("TAUXOCCUPATION"));
    s.Cardinal(QStringLiteral("EFFECTIFSAISI"));
    s.Booleen(QStringLiteral("ESTPUBLIE"));
    s.Booleen(QStringLiteral("HORSENSEIGNEMENT"));
    s.Cardinal(QStringLiteral("MAXHEURESJOUR"));
    s.Cardinal(QStringLiteral("MAXHEURESHEBDO"));
    // Added straight to AInfos because the domain has a column class of its own. The table
    // description takes over the object.
    AInfos->AjouterChamp(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINEMODIFIE")));
    // The columns of references are kept in variables, because the foreign keys are declared after
    // the last column.
    TStructureChamp* proprietaire = s.Reference(QStringLiteral("IDENTPROPRIETAIRE"), false);
    // A text column, although the record holds an ordinal; GetValeursStructureNet does the
    // translation. MODECALCULHS and PROTECTION work the same way.
    s.Chaine(QStringLiteral("GENRE"), 50);
    for (const char* c : {"QUOTITESERVICE", "QUOTITET1", "QUOTITET1MAXHEBDO", "QUOTITET1MAXCYCLE", "QUOTITET2",
                          "QUOTITET3", "NOMBREMOISDETRAVAIL", "QUOTITEMENSUELLE"})
        s.Integer(QString::fromLatin1(c));
    s.Chaine(QStringLiteral("MODECALCULHS"), 50);
    TStructureChamp* civilite = s.Reference(QStringLiteral("IDENTCIVILITE"), false);
    TStructureChamp* statut = s.Reference(QStringLiteral("IDENTSTATUT"), false);
    s.Chaine(QStringLiteral("PRENOM"), 30);
    s.Chaine(QStringLiteral("EMAIL"), 60);
    s.Chaine(QStringLiteral("NOMJF"), 30);
    // The address helper returns its reference columns, which DeclarerClesAdresse needs further
    // down.
    const TypeColonnesAdresse adresse = DeclarerColonnesAdresse(s);
    DeclarerColonnesTelephone(s);
    s.Date(QStringLiteral("INFONAISSANCEDATE"));
    TStructureChamp* calendrier = s.Reference(QStringLiteral("IDENTCALENDRIER"), false);
    s.Booleen(QStringLiteral("LIENSSELONELEVES"));
    s.Cardinal(QStringLiteral("NOMBRESALLES"));
    s.Chaine(QStringLiteral("PROTECTION"), 50);
    TStructureChamp* site = s.Reference(QStringLiteral("IDENTSITE"), false);
    s.Chaine(QStringLiteral("EMAILRESPONSABLE"), 60);
    s.Integer(QStringLiteral("JOURSPARANMAXIMUM"));
    s.Integer(QStringLiteral("JOURSPARSEMAINEMAXIMUM"));
    s.Integer(QStringLiteral("DEMIJOURSPARSEMAINEMAXIMUM"));
    s.Booleen(QStringLiteral("AVECRECEPTIONSMS"));
    s.Booleen(QStringLiteral("AVECRECEPTIONEMAIL"));
    s.Booleen(QStringLiteral("ACCESSIBLEALARESERVATION"));
    // Each key names the class of the table it points to, as text, so renaming such a class means
    // changing the string here.
    s.CleEtrangere(QStringLiteral("FK_RESSOURCECIVILITE"), civilite, QStringLiteral("TXiCivilite"));
    s.CleEtrangere(QStringLiteral("FK_RESSOURCESTATUT"), statut, QStringLiteral("TXiStatutProfesseur"));
    DeclarerClesAdresse(s, QStringLiteral("RESSOURCE"), adresse);
    s.CleEtrangere(QStringLiteral("FK_RESSOURCECALENDRIER"), calendrier, QStringLiteral("TXiCalendrier"));
    s.CleEtrangere(QStringLiteral("FK_RESSOURCESITE"), site, QStringLiteral("TXiSite"));
    s.CleEtrangere(QStringLiteral("FK_RESSOURCEPROPRIETAIRE"), proprietaire, QStringLiteral("TXiCopieUtilisateur"));
    // GENRE comes first in the index, so it serves lookups within one genre, then by name, first
    // name and code.
    s.Index(QStringLiteral("IX_ORV_RESSOURCE"), false, {"GENRE", "NOM", "PRENOM", "CODE"});
    return true;
}

void TNetRessource::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetRessource& ANet)
{
    // The column found is used at once without a test for null, so a name set here must have been
    // declared in GetInfosStructure.
    const auto champ = [&AChamps](const char* ANom) { return AChamps.GetChamp(QString::fromLatin1(ANom)); };
    champ("IDENT")->SetValeur(ANet.Ident);
    champ("IDENTIFIANTCONNEXION")->SetValeur(ANet.IdentifiantConnexion);
    champ("IDENTIFIANT")->SetValeur(ANet.Identifiant);
    champ("IDENTIFIANTCAS")->SetValeur(ANet.IdentifiantCAS);
    champ("NOM")->SetValeur(ANet.Nom);
    champ("CODE")->SetValeur(ANet.Code);
    champ("TAUXOCCUPATION")->SetValeur(ANet.TauxOccupation);
    champ("EFFECTIFSAISI")->SetValeur(ANet.EffectifSaisi);
    champ("ESTPUBLIE")->SetValeur(ANet.EstPublie);
    champ("HORSENSEIGNEMENT")->SetValeur(ANet.HorsEnseignement);
    champ("MAXHEURESJOUR")->SetValeur(ANet.MaxHeuresJour);
    champ("MAXHEURESHEBDO")->SetValeur(ANet.MaxHeuresHebdo);
    champ("DOMAINEMODIFIE")->SetValeur(ANet.DomaineModifie);
    champ("IDENTPROPRIETAIRE")->SetValeur(ANet.IdentProprietaire);
    // Written as a name; an ordinal beyond the last genre gives an empty text.
    champ("GENRE")->SetValeur(NomGenreRessource(ANet.Genre));
    champ("QUOTITESERVICE")->SetValeur(ANet.QuotiteService);
    champ("QUOTITET1")->SetValeur(ANet.QuotiteT1);
    champ("QUOTITET1MAXHEBDO")->SetValeur(ANet.QuotiteT1MaxHebdo);
    champ("QUOTITET1MAXCYCLE")->SetValeur(ANet.QuotiteT1MaxCycle);
    champ("QUOTITET2")->SetValeur(ANet.QuotiteT2);
    champ("QUOTITET3")->SetValeur(ANet.QuotiteT3);
    champ("NOMBREMOISDETRAVAIL")->SetValeur(ANet.NombreMoisDeTravail);
    champ("QUOTITEMENSUELLE")->SetValeur(ANet.QuotiteMensuelle);
    // Compared as a number before the cast, and left empty when the stored mode lies above
    // CalculReel.
    QString mode;
    if (ANet.ModeCalculHS <= uint32_t(TypeModeCalculHS::CalculReel))
        EnTexte(TypeModeCalculHS(ANet.ModeCalculHS), mode);
    champ("MODECALCULHS")->SetValeur(mode);
    champ("IDENTCIVILITE")->SetValeur(ANet.IdentCivilite);
    champ("IDENTSTATUT")->SetValeur(ANet.IdentStatut);
    champ("PRENOM")->SetValeur(ANet.Prenom);
    champ("EMAIL")->SetValeur(ANet.Email);
    champ("NOMJF")->SetValeur(ANet.NomJF);
    // Address and telephone go through the helpers that match the ones declaring their columns,
    // which keeps the two sets of names together.
    ValeursColonnesAdresse(AChamps, ANet.Adresse);
    ValeursColonnesTelephone(AChamps, ANet.Telephone.Fixe, ANet.Telephone.Portable);
    champ("INFONAISSANCEDATE")->SetValeur(ANet.InfoNaissance.Date);
    champ("IDENTCALENDRIER")->SetValeur(ANet.IdentCalendrier);
    champ("LIENSSELONELEVES")->SetValeur(ANet.LiensSelonEleves);
    champ("NOMBRESALLES")->SetValeur(ANet.NombreSalles);
    QString protection;
    // Same guard as for the mode: an ordinal above AccesProtege leaves the text empty.
    if (ANet.Protection <= uint32_t(TypeProtectionAcces::AccesProtege))
        EnTexte(TypeProtectionAcces(ANet.Protection), protection);
    champ("PROTECTION")->SetValeur(protection);
    champ("IDENTSITE")->SetValeur(ANet.IdentSite);
    champ("EMAILRESPONSABLE")->SetValeur(ANet.EmailResponsable);
    champ("JOURSPARANMAXIMUM")->SetValeur(ANet.JoursParAnMaximum);
    champ("JOURSPARSEMAINEMAXIMUM")->SetValeur(ANet.JoursParSemaineMaximum);
    champ("DEMIJOURSPARSEMAINEMAXIMUM")->SetValeur(ANet.DemiJoursParSemaineMaximum);
    champ("AVECRECEPTIONSMS")->SetValeur(ANet.AvecReceptionSMS);
    champ("AVECRECEPTIONEMAIL")->SetValeur(ANet.AvecReceptionEMAIL);
    champ("ACCESSIBLEALARESERVATION")->SetValeur(ANet.AccessibleALaReservation);
}

IPtr<IErreur> TNetRessource::DeserialiserArticle(const TypeNetRessource& ANet, TypeRessource& AXi,
                                                 TypeNetCommande)
{
    // Empty as long as nothing is reported. The article is filled to the end even when a lookup
    // puts an error in it.
    IPtr<IErreur> erreur;
    // Must come first: it initialises the article and sets the Genre tested below, and an
    // assignment made before it could be overwritten.
    LireRessourceChampParChamp(*this, ANet, AXi, erreur);
    AXi.IdentifiantConnexion = ANet.IdentifiantConnexion;
    // Off for the other genres even if the record says otherwise.
    AXi.AvecReceptionEMAIL = AXi.Genre == TypeGenreRessource::Professeur && ANet.AvecReceptionEMAIL;
    // Left out of the shared reader because the address record has another type in the 8.0.5
    // layout.
    if (AXi.Genre == TypeGenreRessource::Professeur)
        TAdresseNetHelper::NetAdresseToAdresse(BaseXi(), TableXi(), ANet.Adresse, AXi.Adresse, erreur);
    // Last step, since it rescales limits that have been read by then. The article changes, the
    // stored record does not.
    TraduireSiConversion(*this, AXi);
    return erreur;
}

// The reverse of DeserialiserArticle: common fields first, then those of the genre. Fields of the
// other genres are not assigned, so they keep what ANet held on entry.
IPtr<IErreur> TNetRessource::SerialiserArticle(const TypeRessource& AXi, TypeNetRessource& ANet,
                                               uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    ANet.IdentifiantConnexion = AXi.IdentifiantConnexion;
    ANet.Identifiant = AXi.Identifiant;
    ANet.IdentifiantCAS = AXi.IdentifiantCAS;
    ANet.Code = AXi.Code;
    ANet.EffectifSaisi = AXi.EffectifSaisi;
    ANet.Genre = uint32_t(AXi.Genre);
    ANet.EstPublie = AXi.EstPublie;
    ANet.HorsEnseignement = AXi.HorsEnseignement;
    ANet.MaxHeuresJour = AXi.MaxHeuresJour;
    ANet.MaxHeuresHebdo = AXi.MaxHeuresHebdo;
    ANet.DomaineModifie = AXi.DomaineModifie;
    // Set to 0 before the switch, which gives a real value for rooms alone.
    ANet.Protection = 0;
    // A record number has a meaning only inside the loaded table, so each reference is turned back
    // into an ident before it is stored.
    ANet.IdentProprietaire = NumeroEnIdent(b->DonnerTable<TXiCopieUtilisateur>(), AXi.Proprietaire, false, erreur);
    switch (AXi.Genre) {
    case TypeGenreRessource::Salle:
        ANet.NombreSalles = AXi.NombreSalles;
        ANet.Protection = uint32_t(AXi.Protection);
        ANet.IdentSite = NumeroEnIdent(b->DonnerTable<TXiSite>(), AXi.NumeroSite, true, erreur);
        ANet.EmailResponsable = AXi.EmailResponsable;
        ANet.AccessibleALaReservation = AXi.AccessibleALAReservation;
        break;
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        // Written for the same four genres that read a calendar back, so the two switches have to
        // stay in step.
        ANet.IdentCalendrier = NumeroEnIdent(b->DonnerTable<TXiCalendrier>(), AXi.NumeroCalendrier, false, erreur);
        ANet.LiensSelonEleves = AXi.LiensSelonEleves;
        break;
    case TypeGenreRessource::Professeur:
        ANet.QuotiteService = AXi.QuotiteService;
        ANet.IdentCivilite = NumeroEnIdent(b->DonnerTable<TXiCivilite>(), AXi.NumeroCivilite, true, erreur);
        ANet.IdentStatut = NumeroEnIdent(b->DonnerTable<TXiStatutProfesseur>(), AXi.NumeroStatut, false, erreur);
        ANet.QuotiteT1 = AXi.QuotiteT1;
        ANet.QuotiteT1MaxHebdo = AXi.QuotiteT1MaxHebdo;
        ANet.QuotiteT1MaxCycle = AXi.QuotiteT1MaxCycle;
        ANet.QuotiteT2 = AXi.QuotiteT2;
        ANet.QuotiteT3 = AXi.QuotiteT3;
        ANet.NombreMoisDeTravail = AXi.NombreMoisDeTravail;
        ANet.QuotiteMensuelle = AXi.QuotiteMensuelle;
        // Widened from the enumeration to the 4 bytes of the record; reading keeps the low byte
        // again.
        ANet.ModeCalculHS = uint32_t(AXi.ModeCalculHS);
        // Password, e-mail, birth name, birth date and telephone are read back for teachers only,
        // and are likewise stored for them only.
        ANet.MotDePasse = AXi.MotDePasse;
        ANet.Prenom = AXi.Prenom;
        ANet.Email = AXi.Email;
        ANet.NomJF = AXi.NomJF;
        // The record holds the bare floating-point value of the date, which reading wraps in
        // TDateTime again.
        ANet.InfoNaissance.Date = AXi.InfoNaissance.Date.Valeur();
        TAdresseNetHelper::AdresseToNetAdresse(b, TableXi(), AXi.Adresse, ANet.Adresse, erreur);
        TelephoneToNetTelephone(AXi.Telephone, ANet.Telephone);
        ANet.JoursParAnMaximum = AXi.JoursParAnMaximum;
        ANet.JoursParSemaineMaximum = AXi.JoursParSemaineMaximum;
        ANet.DemiJoursParSemaineMaximum = AXi.DemiJoursParSemaineMaximum;
        ANet.AvecReceptionSMS = AXi.AvecReceptionSMS;
        ANet.AvecReceptionEMAIL = AXi.AvecReceptionEMAIL;
        break;
    }
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Older layouts

const TTypeInfo* TypeNetRessourceAvant7_0_0::TypeInfo()
{
    // One opaque block of 560 bytes: the null field type says that its content is not described.
    // LireRessourceBrute6 picks the fields out by offset.
    static const TTypeInfo ti = ORV_RECORD(TypeNetRessourceAvant7_0_0, 560,
                                           ORV_CHAMP(TypeNetRessourceAvant7_0_0, Octets, nullptr));
    return &ti;
}

const TTypeInfo* TypeNetRessourceAvant7_0_2::TypeInfo()
{
    // 656 bytes, read with the offsets in Positions7_0_1.
    static const TTypeInfo ti = ORV_RECORD(TypeNetRessourceAvant7_0_2, 656,
                                           ORV_CHAMP(TypeNetRessourceAvant7_0_2, Octets, nullptr));
    return &ti;
}

const TTypeInfo* TypeNetRessourceAvant8_0_0::TypeInfo()
{
    // 22 bytes longer than the layout before it: 21 for one more short string in the telephone and
    // 1 for the SMS flag at the end. Read with the offsets in Positions7_0_2.
    static const TTypeInfo ti = ORV_RECORD(TypeNetRessourceAvant8_0_0, 678,
                                           ORV_CHAMP(TypeNetRessourceAvant8_0_0, Octets, nullptr));
    return &ti;
}

// One field list for two layouts whose only difference is the address type. Unlike the current
// record it has EffectifCalcule, and it lacks IdentifiantConnexion and AvecReceptionEMAIL, which
// the reader has to supply.
#define ORV_CHAMPS_RESSOURCE_ANCIENNE(R, TypeAdresse)                                                              \
    ORV_CHAMP(R, Ident, TypeInfoCardinal()), ORV_CHAMP(R, Identifiant, TypeInfoString()),                         \
        ORV_CHAMP(R, IdentifiantCAS, TypeInfoString()), ORV_CHAMP(R, Nom, TypeInfoString()),                      \
        ORV_CHAMP(R, Code, TypeInfoString()), ORV_CHAMP(R, TauxOccupation, TypeInfoInteger()),                    \
        ORV_CHAMP(R, EffectifSaisi, TypeInfoCardinal()), ORV_CHAMP(R, EffectifCalcule, TypeInfoCardinal()),       \
        ORV_CHAMP(R, EstPublie, TypeInfoBoolean()), ORV_CHAMP(R, HorsEnseignement, TypeInfoBoolean()),            \
        ORV_CHAMP(R, MaxHeuresJour, TypeInfoCardinal()), ORV_CHAMP(R, MaxHeuresHebdo, TypeInfoCardinal()),        \
        ORV_CHAMP(R, DomaineModifie, TypeInfoDomaine()), ORV_CHAMP(R, IdentProprietaire, TypeInfoCardinal()),     \
        ORV_CHAMP(R, Genre, TypeInfoCardinal()), ORV_CHAMP(R, QuotiteService, TypeInfoInteger()),                 \
        ORV_CHAMP(R, QuotiteT1, TypeInfoInteger()), ORV_CHAMP(R, QuotiteT1MaxHebdo, TypeInfoInteger()),           \
        ORV_CHAMP(R, QuotiteT1MaxCycle, TypeInfoInteger()), ORV_CHAMP(R, QuotiteT2, TypeInfoInteger()),           \
        ORV_CHAMP(R, QuotiteT3, TypeInfoInteger()), ORV_CHAMP(R, NombreMoisDeTravail, TypeInfoInteger()),         \
        ORV_CHAMP(R, QuotiteMensuelle, TypeInfoInteger()), ORV_CHAMP(R, ModeCalculHS, TypeInfoCardinal()),        \
        ORV_CHAMP(R, IdentCivilite, TypeInfoCardinal()), ORV_CHAMP(R, IdentStatut, TypeInfoCardinal()),           \
        ORV_CHAMP(R, MotDePasse, TypeInfoString()), ORV_CHAMP(R, Prenom, TypeInfoString()),                       \
        ORV_CHAMP(R, Email, TypeInfoString()), ORV_CHAMP(R, NomJF, TypeInfoString()),                             \
        ORV_CHAMP(R, Adresse, TypeAdresse::TypeInfo()),                                                           \
        ORV_CHAMP(R, Telephone, TypeNetTelephone::TypeInfo()),                                          \
        ORV_CHAMP(R, InfoNaissance, TypeNetInfoNaissanceProfesseur::TypeInfo()),                                  \
        ORV_CHAMP(R, IdentCalendrier, TypeInfoCardinal()), ORV_CHAMP(R, LiensSelonEleves, TypeInfoBoolean()),     \
        ORV_CHAMP(R, NombreSalles, TypeInfoCardinal()), ORV_CHAMP(R, Protection, TypeInfoCardinal()),             \
        ORV_CHAMP(R, IdentSite, TypeInfoCardinal()), ORV_CHAMP(R, EmailResponsable, TypeInfoString()),            \
        ORV_CHAMP(R, JoursParAnMaximum, TypeInfoInteger()), ORV_CHAMP(R, JoursParSemaineMaximum, TypeInfoInteger()), \
        ORV_CHAMP(R, DemiJoursParSemaineMaximum, TypeInfoInteger()),                                              \
        ORV_CHAMP(R, AvecReceptionSMS, TypeInfoBoolean()), ORV_CHAMP(R, AccessibleALaReservation, TypeInfoBoolean())

const TTypeInfo* TypeNetRessourceAvant_8_0_99::TypeInfo()
{
    // One byte less than the current 206: a 4-byte login and a 1-byte flag are missing, and the 4
    // bytes of EffectifCalcule are extra.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRessourceAvant_8_0_99, 205, ORV_CHAMPS_RESSOURCE_ANCIENNE(TypeNetRessourceAvant_8_0_99, TypeNetAdresse));
    return &ti;
}

const TTypeInfo* TypeNetRessourceAvant_8_0_5::TypeInfo()
{
    // The older address is 4 bytes shorter, hence 201 instead of 205.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRessourceAvant_8_0_5, 201, ORV_CHAMPS_RESSOURCE_ANCIENNE(TypeNetRessourceAvant_8_0_5, TypeNetAdresseAvant_8_0_5));
    return &ti;
}

#undef ORV_CHAMPS_RESSOURCE_ANCIENNE

namespace {

// The fields of a raw record at their offsets, little-endian.
class TLecteurBrut
{
public:
    // Keeps the pointer without copying, so the record buffer must outlive the reader. An offset
    // has to leave room for the whole field inside the record.
    explicit TLecteurBrut(const uint8_t* AOctets) : FOctets(AOctets) {}

    uint32_t Cardinal(int32_t AOffset) const
    {
        uint32_t v = 0;
        // Copied byte by byte because many offsets, such as 141 or 155, are not multiples of 4;
        // reading through a cast pointer would be a misaligned access.
        std::memcpy(&v, FOctets + AOffset, 4);
        return v;
    }
    // The same four bytes taken as signed: 0xFFFFFFFF gives -1.
    int32_t Integer(int32_t AOffset) const { return int32_t(Cardinal(AOffset)); }
    uint8_t Octet(int32_t AOffset) const { return FOctets[AOffset]; }
    double Date(int32_t AOffset) const
    {
        double v = 0;
        std::memcpy(&v, FOctets + AOffset, 8);
        return v;
    }
    // A short string of capacity N (its length byte above N raises).
    template <int N>
    QString Chaine(int32_t AOffset) const
    {
        // The field takes N + 1 bytes, the length first. Chaine<30>(85) therefore covers 85 to
        // 115, and the next field starts at 116.
        TypeChaineCourteAnsi<N> c;
        // The copy below writes straight over the object, which is right only while it is made of
        // the length byte and N characters.
        static_assert(sizeof(c) == N + 1);
        std::memcpy(static_cast<void*>(&c), FOctets + AOffset, N + 1);
        return c.EnChaine();
    }
    // For fields the caller copies or decodes itself; the pointer leads into the record and lives
    // no longer than it.
    const uint8_t* Adresse(int32_t AOffset) const { return FOctets + AOffset; }

private:
    const uint8_t* FOctets;
};

// The offsets of the raw layouts of 7.0: before 7.0.2 (656 bytes) and from 7.0.2 (678 bytes,
// the mobile as country code and number).
struct TypePositionsBrutes7
{
    int32_t Telephone;         // Fixe; then Portable (or Indicatif, Numero)
    // Decides whether one or two short strings follow the landline number.
    bool IndicatifEtNumero;
    int32_t Naissance;
    int32_t Calendrier;
    int32_t Cursus;
    int32_t Liens;
    int32_t NombreSalles;
    int32_t Protection;
    int32_t Site;
    int32_t EmailResponsable;
    int32_t JoursParAn;
    int32_t ReceptionSMS;      // -1: not stored
};
// The offsets can be checked by adding up: two strings of 21 bytes from 525 end at 567, the 8-byte
// date ends at 575, and the three day limits from 644 end at 656, the size of the record.
constexpr TypePositionsBrutes7 Positions7_0_1{525, false, 567, 575, 579, 583, 584, 588, 589, 593, 644, -1};
// A third string of 21 bytes in the telephone moves the fields after it by 21: 567 becomes 588 and
// 644 becomes 665. The three limits then end at 677, where the SMS flag fills the last byte.
constexpr TypePositionsBrutes7 Positions7_0_2{525, true, 588, 596, 600, 604, 605, 609, 610, 614, 665, 677};

// A teacher read from a base without logins: its name without blanks, then 2, 3...
void LoginDuNom(TXiRessource* ARessources, TypeRessource& AXi)
{
    // Genre and Nom must already be in the article. Other genres get an empty login.
    AXi.IdentifiantConnexion =
        AXi.Genre == TypeGenreRessource::Professeur ? ARessources->StrIdentifiantConnexionUniqueDeProfesseur(AXi.Nom)
                                                   : QString();
}

// The raw records of 7.0 (6.0.99 to 7.0.98).
void LireRessourceBrute7(TNetXiOV& ATable, const TLecteurBrut& L, const TypePositionsBrutes7& P, TypeRessource& AXi,
                         IPtr<IErreur>& AErreur, TPorteurInfosConversionAvant8& APorteur)
{
    TBaseXi* b = ATable.BaseXi();
    const TXiClientServeur_* lue = ATable.TableXi();
    auto* ressources = static_cast<TXiRessource*>(ATable.TableXi());
    // The genre is read before anything else because it decides both the initialisation and which
    // parts of the record are used.
    const auto genre = TypeGenreRessource(L.Octet(207));
    ressources->InitialiserRessource(AXi, genre);
    AXi.Genre = genre;
    AXi.Ident = L.Cardinal(0);
    AXi.Identifiant = L.Chaine<80>(4);
    // This layout stores no CAS identifier.
    AXi.IdentifiantCAS.clear();
    AXi.Nom = L.Chaine<30>(85);
    AXi.Code = L.Chaine<16>(116);
    // Placed after the name and the genre, from which it builds the login.
    LoginDuNom(ressources, AXi);
    AXi.Prenom = L.Chaine<30>(280);
    if (genre == TypeGenreRessource::Professeur) {
        AXi.MotDePasse = L.Chaine<30>(249);
        AXi.Email = L.Chaine<50>(311);
        AXi.NomJF = L.Chaine<30>(362);
        AXi.Adresse.Adresse1 = L.Chaine<60>(393);
        AXi.Adresse.Adresse2 = L.Chaine<60>(454);
        AXi.Adresse.CodePostal = L.Chaine<5>(515);
        // The city is stored as an ident here; one that is not found becomes 0 and the rest of the
        // address is kept.
        AXi.Adresse.Ville = IdentNetEnNumero(b->DonnerTable<TXiLieu>(), L.Cardinal(521), false, lue, AErreur, true, 0);
        AXi.Telephone.Fixe = L.Chaine<20>(P.Telephone);
        if (P.IndicatifEtNumero) {
            // From 7.0.2 the country code comes 21 bytes after the landline and the number 42
            // bytes after, each string taking 20 characters and a length byte.
            AXi.Telephone.Portable.Indicatif = IndicatifSansPlus(L.Chaine<20>(P.Telephone + 21));
            AXi.Telephone.Portable.Numero = L.Chaine<20>(P.Telephone + 42);
        } else {
            // Before 7.0.2 no country code was stored, so +33 is assumed. The number then lies
            // where the later layout has the code.
            AXi.Telephone.Portable.Indicatif = QStringLiteral("+33");
            AXi.Telephone.Portable.Numero = L.Chaine<20>(P.Telephone + 21);
        }
        AXi.InfoNaissance.Date = TDateTime(L.Date(P.Naissance));
    }
    AXi.EffectifSaisi = L.Cardinal(141);
    AXi.EstPublie = L.Octet(153) != 0;
    AXi.HorsEnseignement = genre == TypeGenreRessource::TD && L.Octet(154) != 0;
    AXi.MaxHeuresJour = L.Cardinal(155);
    AXi.MaxHeuresHebdo = L.Cardinal(159);
    AXi.NumeroCalendrier = 0;
    AXi.Protection = TypeProtectionAcces::AccesLibre;
    // The eight bytes from 163 to 170 go into the domain unchanged, with no conversion between
    // layouts.
    std::memcpy(&AXi.DomaineModifie.FValeur, L.Adresse(163), 8);
    // The owner is passed as a pointer into the record instead of an ident, because the older form
    // is decoded by the helper.
    AXi.Proprietaire = CopieUtilisateurDeLoginAncien(b, L.Adresse(171));
    // The article has no field for the partition. The link is kept under the ident of the
    // resource, which has been set above, and is converted later; 0 means no partition.
    if (const uint32_t partition = L.Cardinal(133); partition != 0)
        APorteur.InfosConversion(b).AjouterLien(AXi.Ident, partition);
    switch (genre) {
    case TypeGenreRessource::Salle:
        AXi.NombreSalles = L.Cardinal(P.NombreSalles);
        AXi.NumeroSite = IdentNetEnNumero(b->DonnerTable<TXiSite>(), L.Cardinal(P.Site), true, lue, AErreur);
        AXi.Protection = TypeProtectionAcces(L.Octet(P.Protection));
        AXi.EmailResponsable = L.Chaine<50>(P.EmailResponsable);
        break;
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        // Same fallback on the default calendar as in the field-by-field reader.
        AXi.NumeroCalendrier = IdentNetEnNumero(b->DonnerTable<TXiCalendrier>(), L.Cardinal(P.Calendrier), true, lue,
                                                AErreur, true, CalendrierParDefaut(b));
        AXi.LiensSelonEleves = L.Octet(P.Liens) != 0;
        break;
    case TypeGenreRessource::Professeur: {
        AXi.QuotiteService = L.Integer(208);
        AXi.QuotiteT1 = L.Integer(212);
        AXi.QuotiteT1MaxHebdo = L.Integer(216);
        AXi.QuotiteT1MaxCycle = L.Integer(220);
        AXi.QuotiteT2 = L.Integer(224);
        AXi.QuotiteT3 = L.Integer(228);
        AXi.NombreMoisDeTravail = L.Integer(232);
        AXi.QuotiteMensuelle = L.Integer(236);
        AXi.ModeCalculHS = TypeModeCalculHS(L.Octet(240));
        AXi.NumeroCivilite = IdentNetEnNumero(b->DonnerTable<TXiCivilite>(), L.Cardinal(241), true, lue, AErreur, true,
                                              CiviliteVideRessource(b));
        // Here too a status of 0 bypasses the lookup, so that it is not replaced by the default
        // status.
        const uint32_t statut = L.Cardinal(245);
        AXi.NumeroStatut = statut == 0 ? 0
                                       : IdentNetEnNumero(b->DonnerTable<TXiStatutProfesseur>(), statut, true, lue,
                                                          AErreur, true, StatutParDefaut(b));
        // The three limits follow one another, 4 bytes each, so one offset is enough for them.
        AXi.JoursParAnMaximum = L.Integer(P.JoursParAn);
        AXi.JoursParSemaineMaximum = L.Integer(P.JoursParAn + 4);
        AXi.DemiJoursParSemaineMaximum = L.Integer(P.JoursParAn + 8);
        // The offset is tested first: at -1 the flag is not in the record, the byte is not read
        // and the result is false.
        AXi.AvecReceptionSMS = P.ReceptionSMS >= 0 && L.Octet(P.ReceptionSMS) != 0;
        AXi.AvecReceptionEMAIL = false;
        break;
    }
    }
    // Comes after the switch because the day limits of a teacher are read there.
    TraduireSiConversion(ATable, AXi);
}

// The raw record of bases before 6.0.99.
void LireRessourceBrute6(TNetXiOV& ATable, const TLecteurBrut& L, TypeRessource& AXi, IPtr<IErreur>& AErreur,
                         TPorteurInfosConversionAvant8& APorteur)
{
    TBaseXi* b = ATable.BaseXi();
    auto* ressources = static_cast<TXiRessource*>(ATable.TableXi());
    const auto genre = TypeGenreRessource(L.Octet(180));
    ressources->InitialiserRessource(AXi, genre);
    AXi.Genre = genre;
    // The ident lies inside the record in this layout, at 176, just before the genre at 180.
    AXi.Ident = L.Cardinal(176);
    AXi.Nom = L.Chaine<30>(81);
    AXi.Identifiant = L.Chaine<80>(0);
    AXi.IdentifiantCAS.clear();
    // Needs the genre and the name assigned above.
    LoginDuNom(ressources, AXi);
    AXi.Prenom = L.Chaine<30>(259);
    if (genre == TypeGenreRessource::Professeur) {
        AXi.MotDePasse = L.Chaine<30>(228);
        AXi.Email = L.Chaine<50>(290);
        AXi.NomJF = L.Chaine<30>(341);
        AXi.Adresse.Adresse1 = L.Chaine<60>(372);
        AXi.Adresse.Adresse2 = L.Chaine<60>(433);
        AXi.Adresse.CodePostal = L.Chaine<5>(494);
        AXi.Telephone.Fixe = L.Chaine<20>(504);
        AXi.Telephone.Portable.Indicatif = QStringLiteral("+33");
        AXi.Telephone.Portable.Numero = L.Chaine<20>(525);
        AXi.InfoNaissance.Date = TDateTime(L.Date(552));
        // References of this layout are mostly record positions, which DeserialiserPosition
        // resolves; the site of a room is looked up as an ident instead. A city that is not found
        // gives 0.
        AXi.Adresse.Ville =
            ATable.DeserialiserPosition(b->DonnerTable<TXiLieu>(), L.Cardinal(500), 0, true, AErreur, false);
    }
    AXi.Code = L.Chaine<16>(112);
    AXi.EffectifSaisi = L.Cardinal(140);
    AXi.EstPublie = L.Octet(152) != 0;
    AXi.HorsEnseignement = genre == TypeGenreRessource::TD && L.Octet(153) != 0;
    AXi.MaxHeuresJour = L.Cardinal(156);
    AXi.MaxHeuresHebdo = L.Cardinal(160);
    AXi.NumeroCalendrier = 0;
    AXi.Protection = TypeProtectionAcces::AccesLibre;
    // The owner is known only by a name of up to 4 characters: 5 bytes from 171, ending where the
    // ident begins at 176.
    AXi.Proprietaire = CopieUtilisateurDeNom(b, L.Chaine<4>(171));
    // Read as signed, so a negative value counts as no partition, just like 0.
    if (const int32_t partition = L.Integer(132); partition > 0)
        APorteur.InfosConversion(b).AjouterLien(AXi.Ident, uint32_t(partition));
    TypeDomaineHebdomadaire semaines;
    // Seven bytes, 164 to 170, hold the weeks in the older form. They are loaded into that form
    // first and then converted, since the current domain is 8 bytes wide.
    std::memcpy(semaines.Octets.data(), L.Adresse(164), 7);
    AXi.DomaineModifie = TypeDomaine::DepuisDomaineHebdomadaire(semaines);
    // From offset 184 the bytes mean something different for each genre: at 184 a room has its
    // number of rooms, a class its calendar position and a teacher its service quota. Reading a
    // field outside its own case would give the value of another one.
    switch (genre) {
    case TypeGenreRessource::Salle:
        AXi.NombreSalles = L.Cardinal(184);
        AXi.NumeroSite =
            IdentNetEnNumero(b->DonnerTable<TXiSite>(), L.Cardinal(192), true, ATable.TableXi(), AErreur);
        AXi.Protection = TypeProtectionAcces(L.Octet(188));
        break;
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: {
        // Used when the stored position leads to no calendar.
        const uint32_t defaut = CalendrierParDefaut(b);
        AXi.NumeroCalendrier =
            ATable.DeserialiserPosition(b->DonnerTable<TXiCalendrier>(), L.Cardinal(184), defaut, true, AErreur, true);
        AXi.LiensSelonEleves = L.Octet(192) != 0;
        break;
    }
    case TypeGenreRessource::Professeur: {
        AXi.QuotiteService = L.Integer(184);
        AXi.QuotiteT1 = L.Integer(188);
        AXi.QuotiteT1MaxHebdo = L.Integer(192);
        AXi.QuotiteT1MaxCycle = L.Integer(196);
        AXi.QuotiteT2 = L.Integer(200);
        AXi.QuotiteT3 = L.Integer(204);
        AXi.NombreMoisDeTravail = L.Integer(208);
        AXi.QuotiteMensuelle = L.Integer(212);
        AXi.ModeCalculHS = TypeModeCalculHS(L.Octet(216));
        AXi.NumeroCivilite = ATable.DeserialiserPosition(b->DonnerTable<TXiCivilite>(), L.Cardinal(220),
                                                         CiviliteVideRessource(b), true, AErreur, true);
        // 0 stands for no status and is not looked up as a position.
        const uint32_t statut = L.Cardinal(224);
        AXi.NumeroStatut = statut == 0 ? 0
                                       : ATable.DeserialiserPosition(b->DonnerTable<TXiStatutProfesseur>(), statut,
                                                                     StatutParDefaut(b), true, AErreur, true);
        // Neither kind of reception is stored in this layout, so both are switched off.
        AXi.AvecReceptionSMS = false;
        AXi.AvecReceptionEMAIL = false;
        break;
    }
    }
}

// The cursus a class, TD or option carried in its raw record, as a resource-cursus article.
void ConvertirCursusBrut(TNetXiOV& ATable, TPorteurInfosConversionAvant8& APorteur, const TypeRessource& AXi,
                         uint32_t ANumero, uint32_t ACalendrier, uint32_t ACursus, bool AParPosition)
{
    // The test on the genre protects the meaning of the bytes as well: in the oldest layout the
    // offsets given as calendar and cursus hold the number of rooms and the protection of a room,
    // and two quotas of a teacher.
    if (AXi.Genre != TypeGenreRessource::Classe && AXi.Genre != TypeGenreRessource::TD &&
        AXi.Genre != TypeGenreRessource::Option)
        return;
    // 0 means that the resource follows no cursus.
    if (ACursus == 0)
        return;
    TBaseXi* b = ATable.BaseXi();
    // Errors of these lookups go no further. The calendar was already resolved, and reported if
    // need be, while the article was being read.
    IPtr<IErreur> ignoree;
    const uint32_t defaut = CalendrierParDefaut(b);
    uint32_t calendrier = 0;
    uint32_t cursus = 0;
    // The oldest layout refers to calendars and cursus by position, those of 7.0 by ident; the
    // same number would lead to different articles in the two schemes.
    if (AParPosition) {
        calendrier =
            ATable.DeserialiserPosition(b->DonnerTable<TXiCalendrier>(), ACalendrier, defaut, true, ignoree, true);
        // A cursus that is not found becomes 0, and ConvertirPourCursusAvant8 then creates
        // nothing.
        cursus = ATable.DeserialiserPosition(b->DonnerTable<TXiCursus>(), ACursus, 0, true, ignoree, true);
    } else {
        calendrier = IdentNetEnNumero(b->DonnerTable<TXiCalendrier>(), ACalendrier, true, ATable.TableXi(), ignoree,
                                      true, defaut);
        cursus = IdentNetEnNumero(b->DonnerTable<TXiCursus>(), ACursus, true, ATable.TableXi(), ignoree, true, 0);
    }
    APorteur.InfosConversion(b).ConvertirPourCursusAvant8(cursus, ANumero, calendrier);
}

} // namespace

// Chooses the reader at compile time from the record type. The choice has to be if constexpr: raw
// records have Octets and no named fields, the others the reverse, so the branches not taken would
// not compile.
template <class TypeNetAvant>
IPtr<IErreur> TNetRessourceAncienne<TypeNetAvant>::DeserialiserArticle(const TypeNetAvant& ANet, TypeRessource& AXi,
                                                                       TypeNetCommande)
{
    IPtr<IErreur> erreur;
    if constexpr (std::is_same_v<TypeNetAvant, TypeNetRessourceAvant7_0_0>) {
        // The object is passed twice, once as the table being read and once as the holder of the
        // conversion information.
        LireRessourceBrute6(*this, TLecteurBrut(ANet.Octets), AXi, erreur, *this);
    } else if constexpr (std::is_same_v<TypeNetAvant, TypeNetRessourceAvant7_0_2>) {
        LireRessourceBrute7(*this, TLecteurBrut(ANet.Octets), Positions7_0_1, AXi, erreur, *this);
    } else if constexpr (std::is_same_v<TypeNetAvant, TypeNetRessourceAvant8_0_0>) {
        LireRessourceBrute7(*this, TLecteurBrut(ANet.Octets), Positions7_0_2, AXi, erreur, *this);
    } else {
        LireRessourceChampParChamp(*this, ANet, AXi, erreur);
        // These 8.0 layouts store no login, so it is made from the name once the shared reader has
        // set name and genre.
        LoginDuNom(static_cast<TXiRessource*>(this->TableXi()), AXi);
        AXi.AvecReceptionEMAIL = false;
        if (AXi.Genre == TypeGenreRessource::Professeur) {
            // The address type depends on the layout, and each helper accepts its own.
            if constexpr (std::is_same_v<TypeNetAvant, TypeNetRessourceAvant_8_0_5>)
                TAdresseNetHelperAvant_8_0_5::NetAdresseToAdresse(this->BaseXi(), this->TableXi(), ANet.Adresse,
                                                                  AXi.Adresse, erreur);
            else
                TAdresseNetHelper::NetAdresseToAdresse(this->BaseXi(), this->TableXi(), ANet.Adresse, AXi.Adresse,
                                                       erreur);
        }
        // Done here for the field-by-field layouts; LireRessourceBrute7 makes the same call
        // itself.
        TraduireSiConversion(*this, AXi);
    }
    return erreur;
}

// Runs when the article has its record number, which a resource-cursus article needs and
// DeserialiserArticle does not have. It goes back to the raw buffer because the cursus is not kept
// in the article. For the field-by-field layouts it does nothing.
template <class TypeNetAvant>
IPtr<IErreur> TNetRessourceAncienne<TypeNetAvant>::FaireApresChargementArticle(const void* ANetBuffer, uint32_t ANumero,
                                                                               void* AArticle)
{
    const auto& xi = *static_cast<const TypeRessource*>(AArticle);
    if constexpr (std::is_same_v<TypeNetAvant, TypeNetRessourceAvant7_0_0>) {
        const TLecteurBrut L(static_cast<const TypeNetAvant*>(ANetBuffer)->Octets);
        // Offsets 184 and 188 hold the calendar and the cursus as positions, hence the final true.
        ConvertirCursusBrut(*this, *this, xi, ANumero, L.Cardinal(184), L.Cardinal(188), true);
    } else if constexpr (std::is_same_v<TypeNetAvant, TypeNetRessourceAvant7_0_2>) {
        const TLecteurBrut L(static_cast<const TypeNetAvant*>(ANetBuffer)->Octets);
        // The offsets come from the same table that LireRessourceBrute7 used for this layout, and
        // the references are idents.
        ConvertirCursusBrut(*this, *this, xi, ANumero, L.Cardinal(Positions7_0_1.Calendrier),
                            L.Cardinal(Positions7_0_1.Cursus), false);
    } else if constexpr (std::is_same_v<TypeNetAvant, TypeNetRessourceAvant8_0_0>) {
        const TLecteurBrut L(static_cast<const TypeNetAvant*>(ANetBuffer)->Octets);
        ConvertirCursusBrut(*this, *this, xi, ANumero, L.Cardinal(Positions7_0_2.Calendrier),
                            L.Cardinal(Positions7_0_2.Cursus), false);
    }
    return {};
}

// The template bodies are in this source file, so the versions used elsewhere must be instantiated
// here. A further old layout needs a line here and an entry in EnregistrementRessource.
template class TNetRessourceAncienne<TypeNetRessourceAvant7_0_0>;
template class TNetRessourceAncienne<TypeNetRessourceAvant7_0_2>;
template class TNetRessourceAncienne<TypeNetRessourceAvant8_0_0>;
template class TNetRessourceAncienne<TypeNetRessourceAvant_8_0_5>;
template class TNetRessourceAncienne<TypeNetRessourceAvant_8_0_99>;

// Second half of the partition conversion. It has to run after both resources and partitions are
// loaded, because the links were noted by ident and are resolved only now.
IPtr<IErreur> ConvertirPartitionsRessourcesAnciennes(TNetBase& ANetBase)
{
    // When the resource table was read by a class that carries no conversion information the cast
    // gives null, and there is nothing to convert.
    auto* porteur = dynamic_cast<TPorteurInfosConversionAvant8*>(ANetBase.ChercherNetDonnee(QStringLiteral("RESSOURCE")));
    TInfosConversionAvant8* infos = porteur ? porteur->InfosConversionExistantes() : nullptr;
    return infos ? infos->ConvertirIdentPartitionEnRelationPartition() : IPtr<IErreur>();
}

// ---------------------------------------------------------------------------------------------
// Conversion information of old bases

void TInfosConversionAvant8::AjouterLien(uint32_t AIdentRessource, uint32_t AIdentPartition)
{
    // One partition per resource: a second link for the same ident replaces the first.
    FMappingIdentRessIdentPartition[AIdentRessource] = AIdentPartition;
}

void TInfosConversionAvant8::ConvertirPourCursusAvant8(uint32_t ACursus, uint32_t ARessource, uint32_t ACalendrier)
{
    // Also stops a cursus whose reference could not be resolved, which arrives here as 0.
    if (ACursus == 0)
        return;
    TXiRessourceCursus* t = FBaseXi->DonnerTable<TXiRessourceCursus>();
    if (!t)
        return;
    TypeRessourceCursus r;
    // Initialised before the fields are set, so that whatever is not assigned below has a defined
    // value.
    t->InitialiserArticle(r);
    r.NumeroRessource = ARessource;
    r.NumeroCursus = ACursus;
    r.NumeroCalendrier = ACalendrier;
    r.PeriodeCalendrier = 0;
    t->CreerCS(r);
}

// Turns the gathered pairs into relations with a single call to the resource service. A failure
// comes back as an error object instead of an exception.
IPtr<IErreur> TInfosConversionAvant8::ConvertirIdentPartitionEnRelationPartition()
{
    if (FMappingIdentRessIdentPartition.empty())
        return {};
    TXiRessource* ressources = FBaseXi->DonnerTable<TXiRessource>();
    TXiPartition* partitions = FBaseXi->DonnerTable<TXiPartition>();
    TTableauNumeros numerosRessources;
    TTableauNumeros numerosPartitions;
    for (const auto& [ressource, partition] : FMappingIdentRessIdentPartition) {
        // An ident that is not found adds 0 rather than being skipped: the two arrays are matched
        // by index, and a missing entry would pair the following resources with the wrong
        // partitions.
        numerosRessources.push_back(ressources ? ressources->IdentEnNumero(ressource) : 0);
        numerosPartitions.push_back(partitions ? partitions->IdentEnNumero(partition) : 0);
    }
    // The option asks the service to carry on after a pair that fails, so that one bad link does
    // not hold back the others.
    try {
        (void)DonnerServiceRessource(FBaseXi->ListeProxies())
            ->AjouterPartitionsAuTableau(numerosRessources, numerosPartitions,
                                         TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    } catch (...) {
        // The base opens without these relations; the failure is reported with the opening.
        return base::NouvelleErreur(Format(stockageressources::MsgPartitionsNonConverties,
                                           {base::MessageDeException(std::current_exception())}));
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Blank articles

void TGestionnaireArticlesInitiauxRessourceOV::GererArticleVide(bool AChercherSeulement)
{
    auto* table = static_cast<TXiRessource*>(BaseXi()->DonnerTableDeClasse(MetaClasseDe<TXiRessource>()));
    if (!table)
        return;
    // Failures are gathered so that a genre whose blank article cannot be created does not keep
    // the next genres from getting theirs.
    QStringList echecs;
    // Counts through the ordinals, so the genres from Professeur to Salle must stay consecutive.
    for (uint8_t g = uint8_t(TypeGenreRessource::Professeur); g <= uint8_t(TypeGenreRessource::Salle); ++g) {
        const auto genre = TypeGenreRessource(g);
        uint32_t numero = 0;
        // The blank article is recognised by its empty name, and the first one found in the genre
        // is taken.
        for (uint32_t n : table->NumerosArticlesDeGenre(genre, true, false))
            if (table->Get(n).Nom.isEmpty()) {
                numero = n;
                break;
            }
        // In search mode nothing is created, and a genre without a blank article keeps 0.
        if (numero == 0 && !AChercherSeulement) {
            try {
                // The new number comes back through the last argument.
                DonnerServiceRessource(BaseXi()->ListeProxies())
                    ->CreerRessource(g, QString(), QString(), QString(), 0, true, 0, true, 0, numero);
            } catch (...) {
                // Put back to 0 because the service may have written the number before it threw.
                numero = 0;
                echecs.append(Format(stockageressources::MsgCreationArticleVide,
                                     {NomGenreRessource(g), base::MessageDeException(std::current_exception())}));
            }
        }
        // Also done when the number is 0, so that no number from an earlier search stays behind.
        table->SetNumeroArticleVide(genre, numero);
    }
    // Thrown after the loop, when the numbers of all the genres have been set, with the failures
    // joined in one message.
    if (!echecs.isEmpty())
        throw EExceptionNet(
            Format(stockageressources::MsgArticlesInitiauxNonCrees, {echecs.join(QStringLiteral(" ; "))}));
}

// Ties the handler of blank articles to the resource table. The base receives it as a shared
// object, so nothing here has to keep it alive.
void EnregistrerGestionnaireArticlesInitiauxRessource(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiRessource>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxRessourceOV>(ABaseXi)));
}

// Each version in the list is the first one that no longer uses the layout beside it, in rising
// order. A 7.0.50 base is past 6.0.99 and 7.0.2 and is read by TNetRessourceAvant8_0_0; from
// 8.0.99 on TNetRessource applies. Go by these bounds and not by the class names:
// TNetRessourceAvant7_0_0 already stops at 6.0.99.
TypeEnregistrementNetXi EnregistrementRessource()
{
    return {QStringLiteral("RESSOURCE"),
            QStringLiteral(".RES"),
            false,
            MetaClasseDe<TXiRessource>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRessourceAvant7_0_0>},
             {7, 0, 2, &FabriqueNetXi<TNetRessourceAvant7_0_2>},
             {7, 0, 99, &FabriqueNetXi<TNetRessourceAvant8_0_0>},
             {8, 0, 5, &FabriqueNetXi<TNetRessourceAvant_8_0_5>},
             {8, 0, 99, &FabriqueNetXi<TNetRessourceAvant_8_0_99>}},
            &FabriqueNetXi<TNetRessource>,
            &EnregistrerGestionnaireArticlesInitiauxRessource};
}

// The meta-classes of the classes of NetRessource.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetRessource, TNetRessource_Base)
ORV_META_CLASSE_DEFINIE(TNetRessourceAvant7_0_0, TNetRessourceAncienne)
ORV_META_CLASSE_DEFINIE(TNetRessourceAvant7_0_2, TNetRessourceAncienne)
ORV_META_CLASSE_DEFINIE(TNetRessourceAvant8_0_0, TNetRessourceAncienne)
ORV_META_CLASSE_DEFINIE(TNetRessourceAvant_8_0_5, TNetRessourceAncienne)
ORV_META_CLASSE_DEFINIE(TNetRessourceAvant_8_0_99, TNetRessourceAncienne)

} // namespace orv
