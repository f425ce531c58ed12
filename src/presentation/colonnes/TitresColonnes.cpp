/*
 * Gives a catalogue column its short and long titles, looked up by the column's name. A constant
 * table pairs each name with two title sources, and a hash built from that table on first use
 * replaces a linear search. A lookup finds the row, turns each source into text, through a
 * translation key or as fixed text, and writes both results into the caller's record. Neither the
 * table nor the hash changes once built, and the resolved titles are not kept here, so each lookup
 * asks for the translations again.
 */
#include "presentation/colonnes/TitresColonnes.h"

#include "presentation/colonnes/InfosColonne.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QHash>
#include <QLatin1StringView>

namespace orv {

namespace {

// Where a title comes from.
enum class TypeSourceTitre : uint8_t { Cle, Texte, Composee };
using S = TypeSourceTitre;

// One title in unresolved form: it holds pointers to literals and no finished text, which lets the
// table exist without building a QString. It is an aggregate filled by position, in the order
// Genre, Cle, Texte, Cle2, Texte2. The last four members share one type, so swapping two of them
// in the declaration or in a row still compiles and silently exchanges a key with a displayed
// text.
struct TypeSourceTitreColonne
{
    // Decides which of the other members TexteTitre reads. Cle uses the first key and text, Texte
    // uses the first text alone, and Composee uses both pairs. It has no default value, so a row
    // has to name its kind first.
    TypeSourceTitre Genre;
    // The key (Cle, Composee) and its French text, or the fixed text (Texte).
    const char16_t* Cle;
    // Read for all three kinds, but in two roles. For Cle and Composee it goes along with the key
    // as the second argument of TxtOuDefaut; for Texte it is the title itself and Cle is left
    // null, as in the ColProfT1 row. A row therefore needs it whatever its kind.
    const char16_t* Texte;
    // The second key of a composed title.
    const char16_t* Cle2 = nullptr;
    // French text that goes with Cle2, read only in the Composee case. The null defaults on this
    // pair let the other rows stop after three values. A composed row has to give both: nothing
    // checks them before they are passed on, and a missing text would leave nothing after the
    // separator.
    const char16_t* Texte2 = nullptr;
};

// A table row: one column name with its two titles. Both titles are spelled out even when they are
// identical, as for ColMatiereCode, because there is no rule that falls back from one to the
// other. The two sources are independent and may be of different kinds: ColPromoDC has a simple
// key for the short title and a composed long one.
struct TypeTitresJeu
{
    // The lookup key, matched exactly and with case. It is a narrow literal that the index reads
    // as Latin-1, one byte per character, which is exact for the plain ASCII names used here. An
    // accented name stored as UTF-8 would be read as two characters per accent and would not match
    // the QString a caller passes. The displayed texts, which do have accents, are char16_t
    // literals for that reason.
    const char* Nom;
    // Source of LibelleCourt, often an abbreviation ending in a full stop, such as "Coul." for
    // ColMatiereCouleur. It must come before Long, since the rows are filled by position and both
    // members have the same type: exchanging them would compile and swap the two titles of the
    // whole table.
    TypeSourceTitreColonne Court;
    // Source of LibelleLong, resolved separately from Court. For ColMatiereCouleur it has its own
    // key, SupConstCouleur1, and its own text, "Couleur"; the short key is not reused or extended
    // to obtain it.
    TypeSourceTitreColonne Long;
};

// To add a column, add a row with its name, then the short source, then the long one. Copy keys
// exactly, accents, dots, slashes and final digits included: SupConstNom and SupConstNom1 both go
// with "Nom" yet are different keys, as are SupConstDurée and SupConstDurée2, so a key cannot be
// deduced from its text. Row order matters only if a name occurs twice, in which case the first
// row is kept. The array has static storage, so the index can hold the addresses of its elements
// for the whole run.
const TypeTitresJeu TitresJeux[] = {
    {"ColMatiereCouleur", {S::Cle, u"SupColonCouleurCourt", u"Coul."}, {S::Cle, u"SupConstCouleur1", u"Couleur"}},
    {"ColMatiereCode", {S::Cle, u"SupConstCode1", u"Code"}, {S::Cle, u"SupConstCode1", u"Code"}},
    {"ColModuleCode", {S::Cle, u"SupConstCode1", u"Code"}, {S::Cle, u"SupConstCode1", u"Code"}},
    {"ColCursusCode", {S::Cle, u"SupConstCode1", u"Code"}, {S::Cle, u"SupConstCode1", u"Code"}},
    {"ColProfCode", {S::Cle, u"SupConstCode1", u"Code"}, {S::Cle, u"SupConstCode1", u"Code"}},
    {"ColClasseCode", {S::Cle, u"SupConstCode1", u"Code"}, {S::Cle, u"SupConstCode1", u"Code"}},
    {"ColGroupeCode", {S::Cle, u"SupConstCode1", u"Code"}, {S::Cle, u"SupConstCode1", u"Code"}},
    {"ColSalleCode", {S::Cle, u"SupConstCode1", u"Code"}, {S::Cle, u"SupConstCode1", u"Code"}},
    {"ColMatiereLibelle", {S::Cle, u"SupColonLibelleCourt", u"Lib."}, {S::Cle, u"SupConstLibellé2", u"Libellé"}},
    {"ColMatiereFamille", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColModuleFamille", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColCursusFamille", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColProfFamille", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColClasseFamille", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColEleveFamille", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColSalleFamille", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColFamilleSM", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColFamilleSP", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColFamilleSC", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColFamilleSS", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColFamilleDR", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColFamilleSD", {S::Cle, u"SupConstFam.2", u"Fam."}, {S::Cle, u"SupConstFamille1", u"Famille"}},
    {"ColMatiereImprimable", {S::Cle, u"SupColonImpCourt", u"Imp."}, {S::Cle, u"SupColonImpLong", u"Imprimable"}},
    {"ColMatiereCoeff", {S::Cle, u"SupConstCoeff.2", u"Coeff."}, {S::Cle, u"SupConstCoefficient1", u"Coefficient"}},
    {"ColProfCoefficient", {S::Cle, u"SupConstCoeff.2", u"Coeff."}, {S::Cle, u"SupConstCoefficient1", u"Coefficient"}},
    {"ColMatiereMHJ", {S::Cle, u"SupConstMhj3", u"MHJ"}, {S::Cle, u"SupConstMax_hor._jour4", u"Max. hor. jour"}},
    {"ColProfMHJ", {S::Cle, u"SupConstMhj3", u"MHJ"}, {S::Cle, u"SupConstMax_hor._jour4", u"Max. hor. jour"}},
    {"ColClasseMHJ", {S::Cle, u"SupConstMhj3", u"MHJ"}, {S::Cle, u"SupConstMax_hor._jour4", u"Max. hor. jour"}},
    {"ColMatiereMHH", {S::Cle, u"SupConstMhh3", u"MHH"}, {S::Cle, u"SupColonMHHLong", u"Maximum horaire hebdomadaire"}},
    {"ColProfMHH", {S::Cle, u"SupConstMhh3", u"MHH"}, {S::Cle, u"SupColonMHHLong", u"Maximum horaire hebdomadaire"}},
    {"ColClasseMHH", {S::Cle, u"SupConstMhh3", u"MHH"}, {S::Cle, u"SupColonMHHLong", u"Maximum horaire hebdomadaire"}},
    {"ColMatiereLibelleLong", {S::Cle, u"SupColonLibelleLongCourt", u"Lib. long"}, {S::Cle, u"SupConstLibellé_long3", u"Libellé long"}},
    {"ColClasseLibelleLong", {S::Cle, u"SupColonLibelleLongCourt", u"Lib. long"}, {S::Cle, u"SupConstLibellé_long3", u"Libellé long"}},
    {"ColSalleLibelleLong", {S::Cle, u"SupColonLibelleLongCourt", u"Lib. long"}, {S::Cle, u"SupConstLibellé_long3", u"Libellé long"}},
    {"ColMatiereProprietaire", {S::Cle, u"SupColonProprioCourt", u"Propr."}, {S::Cle, u"SupConstProprioLong", u"Propriétaire"}},
    {"ColModuleProprietaire", {S::Cle, u"SupColonProprioCourt", u"Propr."}, {S::Cle, u"SupConstProprioLong", u"Propriétaire"}},
    {"ColCursusProprietaire", {S::Cle, u"SupColonProprioCourt", u"Propr."}, {S::Cle, u"SupConstProprioLong", u"Propriétaire"}},
    {"ColProfProprietaire", {S::Cle, u"SupColonProprioCourt", u"Propr."}, {S::Cle, u"SupConstProprioLong", u"Propriétaire"}},
    {"ColClasseProprietaire", {S::Cle, u"SupColonProprioCourt", u"Propr."}, {S::Cle, u"SupConstProprioLong", u"Propriétaire"}},
    {"ColGroupeProprietaire", {S::Cle, u"SupColonProprioCourt", u"Propr."}, {S::Cle, u"SupConstProprioLong", u"Propriétaire"}},
    {"ColEleveProprietaire", {S::Cle, u"SupColonProprioCourt", u"Propr."}, {S::Cle, u"SupConstProprioLong", u"Propriétaire"}},
    {"ColMatiereProfil", {S::Cle, u"SupColonProfilCourt", u"Profil"}, {S::Cle, u"SupConstProfilLong", u"Profil"}},
    {"ColModuleProfil", {S::Cle, u"SupColonProfilCourt", u"Profil"}, {S::Cle, u"SupConstProfilLong", u"Profil"}},
    {"ColCursusProfil", {S::Cle, u"SupColonProfilCourt", u"Profil"}, {S::Cle, u"SupConstProfilLong", u"Profil"}},
    {"ColProfProfil", {S::Cle, u"SupColonProfilCourt", u"Profil"}, {S::Cle, u"SupConstProfilLong", u"Profil"}},
    {"ColClasseProfil", {S::Cle, u"SupColonProfilCourt", u"Profil"}, {S::Cle, u"SupConstProfilLong", u"Profil"}},
    {"ColGroupeProfil", {S::Cle, u"SupColonProfilCourt", u"Profil"}, {S::Cle, u"SupConstProfilLong", u"Profil"}},
    {"ColEleveProfil", {S::Cle, u"SupColonProfilCourt", u"Profil"}, {S::Cle, u"SupConstProfilLong", u"Profil"}},
    {"ColSalleProfil", {S::Cle, u"SupColonProfilCourt", u"Profil"}, {S::Cle, u"SupConstProfilLong", u"Profil"}},
    {"ColMatiereVisible", {S::Cle, u"SupColonVis", u"Vis."}, {S::Cle, u"SupColonVisible", u"Visible"}},
    {"ColModuleVisible", {S::Cle, u"SupColonVis", u"Vis."}, {S::Cle, u"SupColonVisible", u"Visible"}},
    {"ColCursusVisible", {S::Cle, u"SupColonVis", u"Vis."}, {S::Cle, u"SupColonVisible", u"Visible"}},
    {"ColProfVisible", {S::Cle, u"SupColonVis", u"Vis."}, {S::Cle, u"SupColonVisible", u"Visible"}},
    {"ColClasseVisible", {S::Cle, u"SupColonVis", u"Vis."}, {S::Cle, u"SupColonVisible", u"Visible"}},
    {"ColGroupeVisible", {S::Cle, u"SupColonVis", u"Vis."}, {S::Cle, u"SupColonVisible", u"Visible"}},
    {"ColEleveVisible", {S::Cle, u"SupColonVis", u"Vis."}, {S::Cle, u"SupColonVisible", u"Visible"}},
    {"ColSalleVisible", {S::Cle, u"SupColonVis", u"Vis."}, {S::Cle, u"SupColonVisible", u"Visible"}},
    {"ColMatierePubliable", {S::Cle, u"SupColonPubliableCourt", u"Pub."}, {S::Cle, u"SupColonPubliableLong", u"Publiable"}},
    {"ColProfPubliable", {S::Cle, u"SupColonPubliableCourt", u"Pub."}, {S::Cle, u"SupColonPubliableLong", u"Publiable"}},
    {"ColClassePubliable", {S::Cle, u"SupColonPubliableCourt", u"Pub."}, {S::Cle, u"SupColonPubliableLong", u"Publiable"}},
    {"ColElevePubliable", {S::Cle, u"SupColonPubliableCourt", u"Pub."}, {S::Cle, u"SupColonPubliableLong", u"Publiable"}},
    {"ColSallePubliable", {S::Cle, u"SupColonPubliableCourt", u"Pub."}, {S::Cle, u"SupColonPubliableLong", u"Publiable"}},
    {"ColMatiereIdentifiant", {S::Cle, u"SupColonIdentifiantCourt", u"Id."}, {S::Cle, u"SupConstIdentifiant", u"Identifiant"}},
    {"ColProfIdentifiant", {S::Cle, u"SupColonIdentifiantCourt", u"Id."}, {S::Cle, u"SupConstIdentifiant", u"Identifiant"}},
    {"ColClasseIdentifiant", {S::Cle, u"SupColonIdentifiantCourt", u"Id."}, {S::Cle, u"SupConstIdentifiant", u"Identifiant"}},
    {"ColGroupeIdentifiant", {S::Cle, u"SupColonIdentifiantCourt", u"Id."}, {S::Cle, u"SupConstIdentifiant", u"Identifiant"}},
    {"ColEleveIdentifiant", {S::Cle, u"SupColonIdentifiantCourt", u"Id."}, {S::Cle, u"SupConstIdentifiant", u"Identifiant"}},
    {"ColSalleIdentifiant", {S::Cle, u"SupColonIdentifiantCourt", u"Id."}, {S::Cle, u"SupConstIdentifiant", u"Identifiant"}},
    {"ColModuleLibelle", {S::Cle, u"SupConstNom", u"Nom"}, {S::Cle, u"SupConstNom", u"Nom"}},
    {"ColCursusLibelle", {S::Cle, u"SupConstNom", u"Nom"}, {S::Cle, u"SupConstNom", u"Nom"}},
    {"ColClasseNom", {S::Cle, u"SupConstNom", u"Nom"}, {S::Cle, u"SupConstNom", u"Nom"}},
    {"ColClasseNomComplet", {S::Cle, u"SupConstNom", u"Nom"}, {S::Cle, u"SupConstNom", u"Nom"}},
    {"ColGroupeNom", {S::Cle, u"SupConstNom", u"Nom"}, {S::Cle, u"SupConstNom", u"Nom"}},
    {"ColSalleNom", {S::Cle, u"SupConstNom", u"Nom"}, {S::Cle, u"SupConstNom", u"Nom"}},
    {"ColSalleNomComplet", {S::Cle, u"SupConstNom", u"Nom"}, {S::Cle, u"SupConstNom", u"Nom"}},
    {"ColModuleDuree", {S::Cle, u"SupConstDurée", u"Durée"}, {S::Cle, u"SupConstDurée", u"Durée"}},
    {"ColCursusDuree", {S::Cle, u"SupConstDurée", u"Durée"}, {S::Cle, u"SupConstDurée", u"Durée"}},
    {"ColDureeDR", {S::Cle, u"SupConstDurée", u"Durée"}, {S::Cle, u"SupConstDurée", u"Durée"}},
    {"ColDureeSD", {S::Cle, u"SupConstDurée", u"Durée"}, {S::Cle, u"SupConstDurée", u"Durée"}},
    {"ColModuleCursus", {S::Cle, u"SupConstCursus1", u"Cursus"}, {S::Cle, u"SupConstCursus1", u"Cursus"}},
    {"ColCursusPromotions", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplomes2", u"Promotions"}},
    {"ColProfDiplomes", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplomes2", u"Promotions"}},
    {"ColEleveClasse", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplomes2", u"Promotions"}},
    {"ColCourrierLibelle", {S::Cle, u"SupColonLibelleCourt", u"Lib."}, {S::Cle, u"SupConstLibelle", u"Libellé"}},
    {"ColCourrierCategorie", {S::Cle, u"SupColonCategorieCourt", u"Cat."}, {S::Cle, u"SupConstCategorie", u"Catégorie"}},
    {"ColArcCourrierCategorie", {S::Cle, u"SupColonCategorieCourt", u"Cat."}, {S::Cle, u"SupConstCategorie", u"Catégorie"}},
    {"ColCourrierDefaut", {S::Cle, u"SupConstDéfaut2", u"Défaut"}, {S::Cle, u"SupConstDéfaut2", u"Défaut"}},
    {"ColArcCourrierClasse", {S::Cle, u"SupConstClasse", u"Promotion"}, {S::Cle, u"SupConstClasse", u"Promotion"}},
    {"ColArcSMSClasse", {S::Cle, u"SupConstClasse", u"Promotion"}, {S::Cle, u"SupConstClasse", u"Promotion"}},
    {"ColArcCourrierDestinataire", {S::Cle, u"SupColonDestinataireCourt", u"Dest."}, {S::Cle, u"SupColonDestinataireLong", u"Destinataire"}},
    {"ColArcSMSDestinataire", {S::Cle, u"SupColonDestinataireCourt", u"Dest."}, {S::Cle, u"SupColonDestinataireLong", u"Destinataire"}},
    {"ColDestinataireDR", {S::Cle, u"SupColonDestinataireCourt", u"Dest."}, {S::Cle, u"SupColonDestinataireLong", u"Destinataire"}},
    {"ColDestinataireSD", {S::Cle, u"SupColonDestinataireCourt", u"Dest."}, {S::Cle, u"SupColonDestinataireLong", u"Destinataire"}},
    {"ColArcCourrierCible", {S::Cle, u"SupColonCible", u"Cible"}, {S::Cle, u"SupColonCible", u"Cible"}},
    {"ColArcSMSCible", {S::Cle, u"SupColonCible", u"Cible"}, {S::Cle, u"SupColonCible", u"Cible"}},
    {"ColArcCourrierDate", {S::Cle, u"SupConstDate1", u"Date"}, {S::Cle, u"SupColonDateEnvoiLong", u"Date d'envoi"}},
    {"ColArcCourrierModele", {S::Cle, u"SupConstModele", u"Modèle"}, {S::Cle, u"SupConstModele", u"Modèle"}},
    {"ColArcCourrierCumul", {S::Cle, u"SupColonCumul", u"Cumul"}, {S::Cle, u"SupColonCumul", u"Cumul"}},
    {"ColArcSMSDate", {S::Cle, u"SupConstDate1", u"Date"}, {S::Cle, u"SupColonDateEtHeureEnvoi", u"Date et heure d'envoi"}},
    {"ColArcSMSModele", {S::Cle, u"SupConstModele", u"Modèle"}, {S::Cle, u"SupConstModeleEtMessage", u"Modèle et message"}},
    {"ColArcSMSTelephone", {S::Cle, u"SupColonTel", u"Tél."}, {S::Cle, u"SupColonTelephone", u"Téléphone"}},
    {"ColArcSMSEtat", {S::Cle, u"SupConstEtat", u"État"}, {S::Cle, u"SupConstEtat", u"État"}},
    {"ColEtatDR", {S::Cle, u"SupConstEtat", u"État"}, {S::Cle, u"SupConstEtat", u"État"}},
    {"ColArcSMSNombre", {S::Cle, u"SupConstNb1", u"Nb"}, {S::Cle, u"SupConstNombre1", u"Nombre"}},
    {"ColSalleNb", {S::Cle, u"SupConstNb1", u"Nb"}, {S::Cle, u"SupConstNombre1", u"Nombre"}},
    {"ColArcSMSCout", {S::Cle, u"SupColonCout", u"Coût"}, {S::Cle, u"SupColonCout", u"Coût"}},
    {"ColProfCivilite", {S::Cle, u"SupConstCiv.2", u"Civ."}, {S::Cle, u"SupConstCivilité2", u"Civilité"}},
    {"ColEleveCivilite", {S::Cle, u"SupConstCiv.2", u"Civ."}, {S::Cle, u"SupConstCivilité2", u"Civilité"}},
    {"ColProfNom", {S::Cle, u"SupConstNom1", u"Nom"}, {S::Cle, u"SupConstNom1", u"Nom"}},
    {"ColProfNomComplet", {S::Cle, u"SupConstNom1", u"Nom"}, {S::Cle, u"SupConstNom1", u"Nom"}},
    {"ColProfPrenom", {S::Cle, u"SupConstPrénom2", u"Prénom"}, {S::Cle, u"SupConstPrénom2", u"Prénom"}},
    {"ColProfEmail", {S::Cle, u"SupColonEmailCourt", u"Mail"}, {S::Cle, u"SupConstAdresse_mail2", u"Adresse mail"}},
    {"ColEleveEmail", {S::Cle, u"SupColonEmailCourt", u"Mail"}, {S::Cle, u"SupConstAdresse_mail2", u"Adresse mail"}},
    {"ColProfNbMois", {S::Cle, u"SupConstNb_mois2", u"Nb mois"}, {S::Cle, u"SupConstNb_mois2", u"Nb mois"}},
    {"ColProfQuotiteMensuelle", {S::Cle, u"EcrProfesseurQuotiteMensuelle", u"Quot. mens."}, {S::Cle, u"EcrProfesseurQuotiteMensuelleLong", u"Quotité mensuelle"}},
    {"ColProfModeCalcul", {S::Cle, u"SupConstMod.2", u"Mod."}, {S::Cle, u"SupConstMode1", u"Mode"}},
    {"ColProfT1", {S::Texte, nullptr, u"T1"}, {S::Texte, nullptr, u"T1"}},
    {"ColProfT1Periode", {S::Texte, nullptr, u"T1"}, {S::Texte, nullptr, u"T1"}},
    {"ColProfStatut", {S::Cle, u"SupConstStatut1", u"Statut"}, {S::Cle, u"SupConstStatut1", u"Statut"}},
    {"ColProfT2Th", {S::Texte, nullptr, u"T2 cv"}, {S::Texte, nullptr, u"T2 conv."}},
    {"ColProfT2ThPeriode", {S::Texte, nullptr, u"T2 cv"}, {S::Texte, nullptr, u"T2 conv."}},
    {"ColProfT3", {S::Texte, nullptr, u"T3"}, {S::Texte, nullptr, u"T3"}},
    {"ColProfT3Realise", {S::Texte, nullptr, u"T3"}, {S::Texte, nullptr, u"T3"}},
    {"ColProfT3RealisePeriode", {S::Texte, nullptr, u"T3"}, {S::Texte, nullptr, u"T3"}},
    {"ColProfT1MaxHebdo", {S::Cle, u"SupConstT1mx/s4", u"T1mx/s"}, {S::Cle, u"EcrApporT1MaxParSemaine", u"T1 max. par semaine"}},
    {"ColProfT1MaxCycle", {S::Cle, u"SupConstT1mx/c4", u"T1mx/c"}, {S::Cle, u"EcrApporT1MaxParCycle", u"T1 max. par cycle"}},
    {"ColProfT2ThRealise", {S::Texte, nullptr, u"T2 r"}, {S::Texte, nullptr, u"T2 réal."}},
    {"ColProfT2ThRealisePeriode", {S::Texte, nullptr, u"T2 r"}, {S::Texte, nullptr, u"T2 réal."}},
    {"ColProfApportAnnuel", {S::Cle, u"SupColonApportAnnuelCourt", u"App. an."}, {S::Cle, u"SupConstApport_annuel2", u"Apport annuel"}},
    {"ColProfOccAnnuel", {S::Cle, u"SupColonOccAnnuelCourt", u"Occ. an."}, {S::Cle, u"SupColonOccAnnuelLong", u"Occupation annuelle"}},
    {"ColClasseOccAnnuel", {S::Cle, u"SupColonOccAnnuelCourt", u"Occ. an."}, {S::Cle, u"SupColonOccAnnuelLong", u"Occupation annuelle"}},
    {"ColGroupeOccAnnuelle", {S::Cle, u"SupColonOccAnnuelCourt", u"Occ. an."}, {S::Cle, u"SupColonOccAnnuelLong", u"Occupation annuelle"}},
    {"ColSalleOccAnnuelle", {S::Cle, u"SupColonOccAnnuelCourt", u"Occ. an."}, {S::Cle, u"SupColonOccAnnuelLong", u"Occupation annuelle"}},
    {"ColProfPond", {S::Cle, u"SupColonPondCourt", u"Pond."}, {S::Cle, u"SupColonPondLong", u"Pondération"}},
    {"ColProfOccPond", {S::Cle, u"SupColonOccPondCourt", u"Occ. pond."}, {S::Cle, u"SupColonOccPondLong", u"Occupation pondérée"}},
    {"ColProfEcartAnnuel", {S::Cle, u"SupConstEcart1", u"Écart"}, {S::Cle, u"SupConstEcart_annuel2", u"Écart annuel"}},
    {"ColProfOccPeriode", {S::Cle, u"SupColonOccPeriodeCourt", u"Occ. pér."}, {S::Cle, u"SupConstOcc._période4", u"Occ. période"}},
    {"ColClasseOccPeriode", {S::Cle, u"SupColonOccPeriodeCourt", u"Occ. pér."}, {S::Cle, u"SupConstOcc._période4", u"Occ. période"}},
    {"ColGroupeOccPeriode", {S::Cle, u"SupColonOccPeriodeCourt", u"Occ. pér."}, {S::Cle, u"SupConstOcc._période4", u"Occ. période"}},
    {"ColSalleOccPeriode", {S::Cle, u"SupColonOccPeriodeCourt", u"Occ. pér."}, {S::Cle, u"SupConstOcc._période4", u"Occ. période"}},
    {"ColProfNbJoursPresent", {S::Cle, u"SupColonNbJoursPresentCourt", u"Nb j."}, {S::Cle, u"SupConstNombre_de_jours_de_présence6", u"Nombre de jours de présence"}},
    {"ColClasseNbJoursPresent", {S::Cle, u"SupColonNbJoursPresentCourt", u"Nb j."}, {S::Cle, u"SupConstNombre_de_jours_de_présence6", u"Nombre de jours de présence"}},
    {"ColEleveNbJoursPresent", {S::Cle, u"SupColonNbJoursPresentCourt", u"Nb j."}, {S::Cle, u"SupConstNombre_de_jours_de_présence6", u"Nombre de jours de présence"}},
    {"ColProfPresents", {S::Cle, u"SupColonPresentsCourt", u"Présence"}, {S::Cle, u"SupConstSemaines_de_présence4", u"Semaines de présence"}},
    {"ColClassePresents", {S::Cle, u"SupColonPresentsCourt", u"Présence"}, {S::Cle, u"SupConstSemaines_de_présence4", u"Semaines de présence"}},
    {"ColElevePresents", {S::Cle, u"SupColonPresentsCourt", u"Présence"}, {S::Cle, u"SupConstSemaines_de_présence4", u"Semaines de présence"}},
    {"ColProfMotDePasse", {S::Cle, u"SupColonMotDePasseCourt", u"M. de p."}, {S::Cle, u"SupConstMot_de_passe3", u"Mot de passe"}},
    {"ColEleveMotDePasse", {S::Cle, u"SupColonMotDePasseCourt", u"M. de p."}, {S::Cle, u"SupConstMot_de_passe3", u"Mot de passe"}},
    {"ColProfMatiere", {S::Cle, u"SupColonMatiereCourt", u"Mat."}, {S::Cle, u"SupConstMatieres1", u"Matières"}},
    {"ColProfIdentifiantCAS", {S::Cle, u"SupColonIdentifiantCASCourt", u"Id. CAS"}, {S::Cle, u"SupConstIdentifiantCAS", u"Identifiant CAS"}},
    {"ColEleveIdentifiantCAS", {S::Cle, u"SupColonIdentifiantCASCourt", u"Id. CAS"}, {S::Cle, u"SupConstIdentifiantCAS", u"Identifiant CAS"}},
    {"ColProfIdentifiantConnexion", {S::Cle, u"SupColonIdentConnexionCourt", u"Id. cnx."}, {S::Cle, u"SupColonIdentConnexion", u"Identifiant de connexion"}},
    {"ColEleveIdentifiantConnexion", {S::Cle, u"SupColonIdentConnexionCourt", u"Id. cnx."}, {S::Cle, u"SupColonIdentConnexion", u"Identifiant de connexion"}},
    {"ColProfJoursParAnMaximum", {S::Cle, u"SupColonJoursParAnMaximum", u"J. max./an"}, {S::Cle, u"SupColonJoursParAnMaximumLong", u"Jours maximum par an"}},
    {"ColProfJoursParSemaineMaximum", {S::Cle, u"SupColonJoursParSemaineMaximum", u"J. max./sem."}, {S::Cle, u"SupColonJoursParSemaineMaximumLong", u"Jours maximum par semaine"}},
    {"ColProfDemiJoursParSemaineMaxi", {S::Cle, u"SupColonDemiJoursParSemaineMaximum", u"1/2 j. max./sem."}, {S::Cle, u"SupColonDemiJoursParSemaineMaximumLong", u"Demi-journées maximum par semaine"}},
    {"ColProfSMS", {S::Cle, u"SupConstSMS", u"SMS"}, {S::Cle, u"SupConstReceptionSMS", u"Réception des SMS"}},
    {"ColEleveSMS", {S::Cle, u"SupConstSMS", u"SMS"}, {S::Cle, u"SupConstReceptionSMS", u"Réception des SMS"}},
    {"ColClasseCursus", {S::Cle, u"SupColonCursusCourt", u"Curs."}, {S::Cle, u"SupConstCursus1", u"Cursus"}},
    {"ColClasseEffectif", {S::Cle, u"SupConstEff.2", u"Eff."}, {S::Cle, u"SupConstEffectif1", u"Effectif"}},
    {"ColClasseEffSaisi", {S::Cle, u"SupColonEffSaisiCourt", u"Eff. saisi"}, {S::Cle, u"SupColonEffSaisiLong", u"Effectif saisi"}},
    {"ColGroupeEffSaisi", {S::Cle, u"SupColonEffSaisiCourt", u"Eff. saisi"}, {S::Cle, u"SupColonEffSaisiLong", u"Effectif saisi"}},
    {"ColClasseEffCalcule", {S::Cle, u"SupColonEffEleveCourt", u"Eff. élèves"}, {S::Cle, u"SupColonEffEleveLong", u"Effectif en élèves"}},
    {"ColClasseCalendrier", {S::Cle, u"SupColonCalendrierCourt", u"Cal."}, {S::Cle, u"SupConstCalendrier1", u"Calendrier"}},
    {"ColClasseHE", {S::Cle, u"SupColonHSCourt", u"H. él."}, {S::Cle, u"SupColonHSLong", u"Heures élèves"}},
    {"ColClasseLiensEleve", {S::Cle, u"SupColonLiens", u"Liens"}, {S::Cle, u"SupColonLiens", u"Liens"}},
    {"ColClasseNbProfs", {S::Cle, u"SupColonNBProfsCourt", u"Nb ens."}, {S::Cle, u"SupColonNBProfsLong", u"Nombre d'enseignants"}},
    {"ColGroupeEffCalcule", {S::Cle, u"SupColonEffCalculeCourt", u"Eff. calc."}, {S::Cle, u"SupColonEffCalculeLong", u"Effectif calculé"}},
    {"ColEleveNom", {S::Cle, u"SupColonNomCourt", u"Nom"}, {S::Cle, u"SupColonNomLong", u"Nom"}},
    {"ColElevePrenom", {S::Cle, u"SupColonPrenomCourt", u"Prénom"}, {S::Cle, u"SupColonPrenomLong", u"Prénom"}},
    {"ColEleveNaissance", {S::Cle, u"SupColonNaissanceCourt", u"Naiss."}, {S::Cle, u"SupColonNaissanceLong", u"Date de naissance"}},
    {"ColEleveSexe", {S::Cle, u"SupColonSexeCourt", u"S."}, {S::Cle, u"SupColonSexeLong", u"Sexe"}},
    {"ColEleveTD", {S::Cle, u"SupConstTd2", u"TD"}, {S::Cle, u"SupConstTd2", u"TD"}},
    {"ColEleveOption", {S::Cle, u"SupConstOptionCourt", u"Opt."}, {S::Cle, u"SupConstOptions1", u"Options"}},
    {"ColEleveMajeur", {S::Cle, u"SupColonMajeurCourt", u"Maj."}, {S::Cle, u"SupColonMajeurLong", u"Majeur"}},
    {"ColEleveNoNation", {S::Cle, u"SupColonNoNationCourt", u"N° nat."}, {S::Cle, u"SupColonNoNationLong", u"Numéro national"}},
    {"ColEleveGroupes", {S::Cle, u"SupColonGroupesCourt", u"Grp."}, {S::Cle, u"SupColonGroupesLong", u"Groupes"}},
    {"ColEleveDateEntree", {S::Cle, u"SupConstEntree", u"Entrée"}, {S::Cle, u"SupConstEntree", u"Entrée"}},
    {"ColEleveDateSortie", {S::Cle, u"SupConstSortie", u"Sortie"}, {S::Cle, u"SupConstSortie", u"Sortie"}},
    {"ColSalleSite", {S::Cle, u"SupColonSiteCourt", u"Site"}, {S::Cle, u"SupColonSiteLong", u"Site"}},
    {"ColSiteDR", {S::Cle, u"SupColonSiteCourt", u"Site"}, {S::Cle, u"SupColonSiteLong", u"Site"}},
    {"ColSiteSD", {S::Cle, u"SupColonSiteCourt", u"Site"}, {S::Cle, u"SupColonSiteLong", u"Site"}},
    {"ColSalleEff", {S::Cle, u"SupConstCap.2", u"Cap."}, {S::Cle, u"SupConstCapacité2", u"Capacité"}},
    {"ColCapaciteDR", {S::Cle, u"SupConstCap.2", u"Cap."}, {S::Cle, u"SupConstCapacité2", u"Capacité"}},
    {"ColCapaciteSD", {S::Cle, u"SupConstCap.2", u"Cap."}, {S::Cle, u"SupConstCapacité2", u"Capacité"}},
    {"ColSalleAcces", {S::Cle, u"SupConstAccès2", u"Accès"}, {S::Cle, u"SupConstAccès2", u"Accès"}},
    {"ColSalleEmailResp", {S::Cle, u"SupColonEmailCourt", u"Mail"}, {S::Cle, u"SupColonEmailResponsable", u"Adresse mail du responsable"}},
    {"ColSalleAccessibleALaReservation", {S::Texte, nullptr, u"Acc. Réserv."}, {S::Texte, nullptr, u"Accessible à la réservation"}},
    {"ColSalleDocumentJoint", {S::Cle, u"EcrAffProgrammePJColonne", u"Pièce jointe"}, {S::Cle, u"EcrAffProgrammePJColonne", u"Pièce jointe"}},
    {"ColMatiereSM", {S::Cle, u"SupConstMat.2", u"Mat."}, {S::Cle, u"SupConstMatière2", u"Matière"}},
    {"ColMatiereSP", {S::Cle, u"SupConstMat.2", u"Mat."}, {S::Cle, u"SupConstMatière2", u"Matière"}},
    {"ColMatiereSC", {S::Cle, u"SupConstMat.2", u"Mat."}, {S::Cle, u"SupConstMatière2", u"Matière"}},
    {"ColMatiereSS", {S::Cle, u"SupConstMat.2", u"Mat."}, {S::Cle, u"SupConstMatière2", u"Matière"}},
    {"ColMatiereDR", {S::Cle, u"SupConstMat.2", u"Mat."}, {S::Cle, u"SupConstMatière2", u"Matière"}},
    {"ColMatiereSD", {S::Cle, u"SupConstMat.2", u"Mat."}, {S::Cle, u"SupConstMatière2", u"Matière"}},
    {"ColMatiereDC", {S::Cle, u"SupConstMat.2", u"Mat."}, {S::Cle, u"SupConstMatière2", u"Matière"}},
    {"ColProfesseurSM", {S::Cle, u"SupConstEns.2", u"Ens."}, {S::Cle, u"SupConstEnseignant1", u"Enseignant"}},
    {"ColProfesseurSP", {S::Cle, u"SupConstEns.2", u"Ens."}, {S::Cle, u"SupConstEnseignant1", u"Enseignant"}},
    {"ColProfesseurSC", {S::Cle, u"SupConstEns.2", u"Ens."}, {S::Cle, u"SupConstEnseignant1", u"Enseignant"}},
    {"ColProfesseurSS", {S::Cle, u"SupConstEns.2", u"Ens."}, {S::Cle, u"SupConstEnseignant1", u"Enseignant"}},
    {"ColDiplomeSM", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplome2", u"Promotion"}},
    {"ColDiplomeSP", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplome2", u"Promotion"}},
    {"ColDiplomeSC", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplome2", u"Promotion"}},
    {"ColDiplomeSS", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplome2", u"Promotion"}},
    {"ColDiplomeDR", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplome2", u"Promotion"}},
    {"ColDiplomeSD", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Cle, u"SupConstDiplome2", u"Promotion"}},
    {"ColTypeSM", {S::Cle, u"SupConstType1", u"Type"}, {S::Cle, u"SupConstType1", u"Type"}},
    {"ColTypeSP", {S::Cle, u"SupConstType1", u"Type"}, {S::Cle, u"SupConstType1", u"Type"}},
    {"ColTypeSC", {S::Cle, u"SupConstType1", u"Type"}, {S::Cle, u"SupConstType1", u"Type"}},
    {"ColTypeSS", {S::Cle, u"SupConstType1", u"Type"}, {S::Cle, u"SupConstType1", u"Type"}},
    {"ColDureeEnseigneeSM", {S::Cle, u"SupConstPlacés2", u"Placés"}, {S::Cle, u"SupConstPlacés2", u"Placés"}},
    {"ColDureeEnseigneeSP", {S::Cle, u"SupConstPlacés2", u"Placés"}, {S::Cle, u"SupConstPlacés2", u"Placés"}},
    {"ColDureeEnseigneeSC", {S::Cle, u"SupConstPlacés2", u"Placés"}, {S::Cle, u"SupConstPlacés2", u"Placés"}},
    {"ColDureeEnseigneeSS", {S::Cle, u"SupConstPlacés2", u"Placés"}, {S::Cle, u"SupConstPlacés2", u"Placés"}},
    {"ColDureeSurFeriesSM", {S::Cle, u"SupColonSurFeriesC", u"Fériés"}, {S::Cle, u"SupColonSurFeriesL", u"Sur jours fériés"}},
    {"ColDureeSurFeriesSP", {S::Cle, u"SupColonSurFeriesC", u"Fériés"}, {S::Cle, u"SupColonSurFeriesL", u"Sur jours fériés"}},
    {"ColDureeSurFeriesSC", {S::Cle, u"SupColonSurFeriesC", u"Fériés"}, {S::Cle, u"SupColonSurFeriesL", u"Sur jours fériés"}},
    {"ColDureeNonPlacesSM", {S::Cle, u"SupColonNonPlacesC", u"Non pl."}, {S::Cle, u"SupConstNon_placés3", u"Non placés"}},
    {"ColDureeNonPlacesSP", {S::Cle, u"SupColonNonPlacesC", u"Non pl."}, {S::Cle, u"SupConstNon_placés3", u"Non placés"}},
    {"ColDureeNonPlacesSC", {S::Cle, u"SupColonNonPlacesC", u"Non pl."}, {S::Cle, u"SupConstNon_placés3", u"Non placés"}},
    {"ColNonPlacesSS", {S::Cle, u"SupColonNonPlacesC", u"Non pl."}, {S::Cle, u"SupConstNon_placés3", u"Non placés"}},
    {"ColDureePondereeSM", {S::Cle, u"SupConstPond.2", u"Pond."}, {S::Cle, u"SupColonPonderationEcart", u"Écart pondéré"}},
    {"ColDureePondereeSP", {S::Cle, u"SupConstPond.2", u"Pond."}, {S::Cle, u"SupColonPonderationEcart", u"Écart pondéré"}},
    {"ColDureeTotaleSM", {S::Cle, u"SupConstTotal1", u"Total"}, {S::Cle, u"SupConstTotal1", u"Total"}},
    {"ColDureeTotaleSP", {S::Cle, u"SupConstTotal1", u"Total"}, {S::Cle, u"SupConstTotal1", u"Total"}},
    {"ColDureeTotaleSC", {S::Cle, u"SupConstTotal1", u"Total"}, {S::Cle, u"SupConstTotal1", u"Total"}},
    {"ColDureeTotaleSS", {S::Cle, u"SupConstTotal1", u"Total"}, {S::Cle, u"SupConstTotal1", u"Total"}},
    {"ColApportSP", {S::Cle, u"SupColonApportDureeC", u"Apport"}, {S::Cle, u"SupColonApportDureeL", u"Apport (durée)"}},
    {"ColEcartApportSP", {S::Cle, u"SupColonApportEcartC", u"Éc. app."}, {S::Cle, u"SupColonApportEcartL", u"Écart à l'apport"}},
    {"ColComposanteSC", {S::Cle, u"SupColonPartieC", u"Partie"}, {S::Cle, u"SupConstTd/option4", u"TD/option"}},
    {"ColSalleSS", {S::Cle, u"SupConstSalle1", u"Salle"}, {S::Cle, u"SupConstSalle1", u"Salle"}},
    {"ColDateDR", {S::Cle, u"SupConstDate1", u"Date"}, {S::Cle, u"SupColonDateLong", u"Date de la demande"}},
    {"ColDateSD", {S::Cle, u"SupConstDate1", u"Date"}, {S::Cle, u"SupColonDateLong", u"Date de la demande"}},
    {"ColEnseignantDR", {S::Texte, nullptr, u"Dem."}, {S::Texte, nullptr, u"Demandeur"}},
    {"ColPlaceDR", {S::Cle, u"SupColonCreneauCourt", u"Créneau"}, {S::Cle, u"SupColonCreneauCourt", u"Créneau"}},
    {"ColCreneauSD", {S::Cle, u"SupColonCreneauCourt", u"Créneau"}, {S::Cle, u"SupColonCreneauCourt", u"Créneau"}},
    {"ColTypologieDR", {S::Cle, u"SupConstTypologie1", u"Typologie"}, {S::Cle, u"SupConstTypologie1", u"Typologie"}},
    {"ColTypologieSD", {S::Cle, u"SupConstTypologie1", u"Typologie"}, {S::Cle, u"SupConstTypologie1", u"Typologie"}},
    {"ColCalendrierEtPeriodeDR", {S::Cle, u"EcrLibreDomaine", u"Calendrier et période"}, {S::Cle, u"EcrLibreDomaine", u"Calendrier et période"}},
    {"ColSalleDR", {S::Cle, u"SupColonSalleDemandeesCourt", u"S. dem."}, {S::Cle, u"SupColonSalleDemandees", u"Salles demandées"}},
    {"ColSalleSD", {S::Cle, u"SupColonSalleDemandeesCourt", u"S. dem."}, {S::Cle, u"SupColonSalleDemandees", u"Salles demandées"}},
    {"ColCompareSalleDR", {S::Cle, u"SupColonCompareSalleDRCourt", u"Comp."}, {S::Cle, u"SupColonCompareSalleDRLong", u"Comparaison des salles"}},
    {"ColSalleAffecteesDR", {S::Cle, u"SupColonSalleAffecteesCourt", u"S. aff."}, {S::Cle, u"SupColonSalleAffectees", u"Salles affectées"}},
    {"ColDateTraitement", {S::Cle, u"SupColonTraiteeLe", u"Traitée le"}, {S::Cle, u"SupColonTraiteeLe", u"Traitée le"}},
    {"ColTraiterPar", {S::Cle, u"SupConstTraiteePar", u"Traitée par"}, {S::Cle, u"SupConstTraiteePar", u"Traitée par"}},
    {"ColCommentaireDemandeur", {S::Cle, u"SupColonCommentaireCourt", u"Com."}, {S::Cle, u"SupColonCommentaireLong", u"Commentaire"}},
    {"ColCommentaireSD", {S::Cle, u"SupColonCommentaireCourt", u"Com."}, {S::Cle, u"SupColonCommentaireLong", u"Commentaire"}},
    {"ColMotifTransfert", {S::Cle, u"SupColonMotifCourt", u"Motif"}, {S::Cle, u"SupColonMotifLong", u"Motif du transfert"}},
    {"ColTransfererPar", {S::Cle, u"SupColonTranfererParCourt", u"Transf."}, {S::Cle, u"SupColonTranfererParLong", u"Transférée par"}},
    {"ColPeriodeSD", {S::Cle, u"SupColonPeriodeCourt", u"Période"}, {S::Cle, u"SupColonPeriodeCourt", u"Période"}},
    {"ColValidationSD", {S::Cle, u"SupColonValidationCourt", u"Valid."}, {S::Cle, u"SupColonValidationLong", u"Validation"}},
    {"ColPromoDC", {S::Cle, u"SupColonClasseCourt", u"Prom."}, {S::Composee, u"SupConstClasse", u"Promotion", u"SupConstMatière2", u"Matière"}},
    {"ColDebutDC", {S::Cle, u"SupConstDebut", u"Début"}, {S::Cle, u"SupConstDebut", u"Début"}},
    {"ColPeriodeDC", {S::Cle, u"SupConstPériode2", u"Période"}, {S::Cle, u"SupConstPériode2", u"Période"}},
    {"ColFinDC", {S::Cle, u"SupConstFin", u"Fin"}, {S::Cle, u"SupConstFin", u"Fin"}},
    {"ColDureeDC", {S::Cle, u"SupConstDurée2", u"Durée"}, {S::Cle, u"SupConstDurée2", u"Durée"}},
    {"ColNbSeanceDC", {S::Cle, u"SupConstNbSeance", u"Nb séances"}, {S::Cle, u"SupConstNbSeance", u"Nb séances"}},
};

// Shared by the Cle case and by both halves of the Composee case, so that a key and its French
// text are always handed over together. Both pointers must lead to text ended by a zero character,
// because no length is passed and both conversions below look for that end. The literals of the
// table meet this; a Texte row, whose key is null, does not come through here.
QString Traduire(const char16_t* ACle, const char16_t* ATexte)
{
    // The key is passed as a view, which copies nothing and is sound because the literal behind it
    // lives as long as the program. The French text is turned into a full QString, and since
    // arguments are evaluated before the call, that copy is made each time, whether or not it ends
    // up being used. For ColMatiereCode the call receives the key SupConstCode1 and the text
    // "Code".
    return TxtOuDefaut(QStringView(ACle), QString::fromUtf16(ATexte));
}

// Turns one source into displayable text; TitresColonneParNom calls it twice per column, once for
// each title. A composed title is two separate translations joined by " - ", so each half is
// resolved on its own: when both French texts come back, the long title of ColPromoDC reads
// "Promotion - Matière". The separator is fixed here and does not go through translation.
QString TexteTitre(const TypeSourceTitreColonne& ASource)
{
    // There is deliberately one case per kind and no default branch, so compilers that check enum
    // switches can point out a kind added to TypeSourceTitre without a case here. Each case
    // returns directly, so nothing falls through to the next. The Texte case must not go through
    // Traduire, because its rows carry a null key: ColProfT2Th gives "T2 cv" and "T2 conv."
    // exactly as written in the table.
    switch (ASource.Genre) {
    case S::Cle: return Traduire(ASource.Cle, ASource.Texte);
    case S::Texte: return QString::fromUtf16(ASource.Texte);
    case S::Composee:
        return Traduire(ASource.Cle, ASource.Texte) + QStringLiteral(" - ") + Traduire(ASource.Cle2, ASource.Texte2);
    }
    // Reached only if Genre holds a value outside the three enumerators, which the table does not
    // contain. The compiler cannot rule that out for an enum, and leaving a non-void function
    // without a return is undefined behaviour, so a null string, displayed as empty, closes the
    // function. A new kind without a case would end here and show up as a blank title.
    return QString();
}

// The rows by name: a title pass visits every entry of the catalogue.
const QHash<QString, const TypeTitresJeu*>& TitresParNom()
{
    // Built by a lambda called on the spot, so the hash can be const and still be filled by a
    // loop. As a local static it is initialised at the first call only, and the language
    // guarantees that concurrent first calls wait for that single initialisation. Later calls pay
    // just for a hash lookup. The values are pointers to rows, not copies, so the table remains
    // the only place where the titles are stored.
    static const QHash<QString, const TypeTitresJeu*> index = [] {
        // Working copy, modifiable only while the lambda runs. The keys are QString because
        // callers look up with a QString; each name is converted and stored once here, so later
        // lookups need no conversion.
        QHash<QString, const TypeTitresJeu*> h;
        // The loop variable must stay a reference: its address is what goes into the hash, and
        // with a copy per turn each stored pointer would refer to a local that is gone after the
        // loop. The test before the insertion settles duplicates in favour of the first row,
        // whereas QHash::insert alone would replace the earlier value and let the last row win.
        // For example, a second ColProfNom row added at the end of the table would have no effect.
        for (const TypeTitresJeu& t : TitresJeux)
            if (!h.contains(QLatin1StringView(t.Nom)))
                h.insert(QLatin1StringView(t.Nom), &t);
        // Handing the hash over does not disturb its contents: the pointers refer to elements of
        // TitresJeux, not to anything inside the lambda, so they remain valid after it ends.
        return h;
    }();
    // Returned by reference to avoid handing out a copy at each lookup. The reference stays valid
    // after the call because the hash is static, and being const it gives callers no way to add or
    // remove rows.
    return index;
}

} // namespace

// Entry point of the lookup, and the only function here outside the unnamed namespace, so the
// table and the index can change shape without touching callers. It writes LibelleCourt and
// LibelleLong and no other member of AInfos, so whatever else the caller has put in the record is
// kept. The result tells whether the name has a row; an unknown name is an ordinary outcome
// reported by false, not an error.
bool TitresColonneParNom(const QString& ANomColonne, TypeInfosColonne& AInfos)
{
    // QHash::value is used rather than a non-const operator[], so an unknown name gives the null
    // default and adds nothing to the hash. The match is exact: "ColMatiereCode" finds its row,
    // while "colmatierecode" or an empty name gives null. The pointer leads into the static table,
    // so there is nothing to free.
    const TypeTitresJeu* t = TitresParNom().value(ANomColonne, nullptr);
    // This test has to come before any use of the row and before any write to AInfos. An unknown
    // column therefore leaves both titles as the caller set them, which lets the caller prepare
    // its own titles beforehand and keep them when the answer is false.
    if (t == nullptr)
        return false;
    // Replaces any title already present, even if the resolved text turns out to be empty. With
    // ColArcSMSDate the source is the key SupConstDate1 with the text "Date", while the long title
    // below uses SupColonDateEtHeureEnvoi with "Date et heure d'envoi".
    AInfos.LibelleCourt = TexteTitre(t->Court);
    // Resolved afresh rather than copied from the short title, even where a row gives the same
    // source twice, as ColSalleCode does. Both members are thus set on each successful lookup, and
    // a caller does not have to handle a record with only one of them updated.
    AInfos.LibelleLong = TexteTitre(t->Long);
    // True means that a row was found and both titles were assigned. It says nothing about where
    // the text came from: a translated title, a French one and a fixed one such as "T1" all give
    // the same answer.
    return true;
}

} // namespace orv
