/*
 * Turns the timetable base into a collection of .dbf flows, one builder function per file. A
 * builder declares its columns, calls Debuter, then for each record calls Nouveau, sets values
 * through the column pointers and calls Ecrire; Finir gives the finished flow. Table rows are
 * copied out of the base first, and row numbers of other tables are turned into idents with
 * NumeroEnIdent, which is how the files refer to one another. ConstruireFluxLumerel frames the
 * work: it saves the current rows, prepares the start of the day in the shared context, then runs
 * the builders in a fixed order.
 */
#include "exchange/lumerel/FichiersLumerel.h"

#include "business/effectifs/EffectifCalcule.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Civilite.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dbase/CollectionFluxImportExport.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "exchange/lumerel/internal/TableLumerel.h"
#include "rules/extraction/ArticlesCourantsGlobaux.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"

#include <map>
#include <set>
#include <vector>

namespace orv {

namespace {

using lumerel::TTableLumerel;
using TG = TypeGenreRessource;

// Copies the readable rows of a table with their numbers, in the order NumerosArticles gives them.
// The copy is complete before the caller writes its first record, so lookups made in the same
// table while writing cannot disturb the walk.
template <class Table, class Ligne>
std::vector<std::pair<uint32_t, Ligne>> Lignes(Table* ATable)
{
    std::vector<std::pair<uint32_t, Ligne>> lignes;
    // An absent table counts as an empty one: the builder still makes its file, with columns and
    // no record.
    if (ATable == nullptr)
        return lignes;
    for (const uint32_t n : ATable->NumerosArticles()) {
        Ligne l;
        // A number whose row cannot be read is left out silently, so the result may be shorter
        // than the list of numbers.
        if (ATable->TryGet(n, l))
            lignes.emplace_back(n, l);
    }
    return lignes;
}

// The resources of a genre that are no empty article, in number order.
std::vector<std::pair<uint32_t, TypeRessource>> Ressources(TBaseXiOV& B, std::initializer_list<TG> AGenres)
{
    // Genres are walked in the order the caller lists them, so the order starts again with each
    // one: {TD, Option} gives the TD rows first, then the Option rows, even when an Option has a
    // smaller number.
    std::vector<std::pair<uint32_t, TypeRessource>> r;
    for (const TG g : AGenres)
        for (const uint32_t n : B.XiRessource()->NumerosArticlesDeGenre(g, false, false)) {
            TypeRessource res;
            // The genre is checked again on the row just read, so an entry of the genre list that
            // does not match its row is dropped.
            if (B.XiRessource()->TryGet(n, res) && res.Genre == g)
                r.emplace_back(n, res);
        }
    return r;
}

// Resource columns of the other files go through here, so that they hold the ident a resource has
// in its own file and not its row number in the base.
uint32_t IdentRessource(TBaseXiOV& B, uint32_t N) { return B.XiRessource()->NumeroEnIdent(N); }

// Number 0 means no place. That case and a number with no readable row both give an empty string,
// so callers can write the result without a test.
QString LibelleLieu(TBaseXiOV& B, uint32_t ALieu)
{
    TypeLieu l;
    return ALieu != 0 && B.XiLieu()->TryGet(ALieu, l) ? l.Libelle : QString();
}

// There is no IDENT column here, unlike most of the other files. The genre goes out as the ident
// of its row in the genre table.
IPtr<IFluxImportExport> Etablissements(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_ETAB.dbf"));
    auto* nom = t.C("NOM", 255);
    auto* adr = t.C("ADR", 255);
    auto* genre = t.N("GENRE", 10);
    auto* num = t.C("NUM", 8);
    auto* cp = t.C("CP", 5);
    auto* ville = t.C("VILLE", 30);
    auto* sec = t.C("SEC", 20);
    auto* fax = t.C("FAX", 20);
    auto* heberg = t.C("NOHEBERG", 12);
    t.Debuter();
    for (const auto& [n, e] : Lignes<TXiEtablissement, TypeEtablissement>(B.XiEtablissement())) {
        t.Nouveau();
        TTableLumerel::Texte(nom, e.Nom);
        TTableLumerel::Texte(adr, e.Adresse);
        TTableLumerel::Nombre(genre, B.XiGenreEtablissement()->NumeroEnIdent(e.NumeroGenreEtablissement));
        TTableLumerel::Texte(num, e.NumeroRNE);
        TTableLumerel::Texte(cp, e.CP);
        TTableLumerel::Texte(ville, e.Ville);
        TTableLumerel::Texte(sec, e.TelSecretariat);
        TTableLumerel::Texte(fax, e.Fax);
        TTableLumerel::Texte(heberg, e.NumeroHebergement);
        t.Ecrire();
    }
    return t.Finir();
}

IPtr<IFluxImportExport> Matieres(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_MATIERE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* code = t.C("CODE", 16);
    auto* libelle = t.C("LIBELLE", 30);
    auto* liblong = t.C("LIBLONG", 65);
    auto* mh = t.N("MH", 10);
    auto* mhhebdo = t.N("MHHEBDO", 10);
    auto* couleur = t.N("COULEUR", 10);
    t.Debuter();
    for (const auto& [n, m] : Lignes<TXiMatiere, TypeMatiere>(X.Base.XiMatiere())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, m.Ident);
        TTableLumerel::Texte(code, m.CodeMatiere);
        TTableLumerel::Texte(libelle, m.Libelle);
        TTableLumerel::Texte(liblong, m.NomComplet);
        // Both limits are held in places, the time unit of the base, and PlacesEnMinutes needs the
        // context X to turn them into minutes.
        TTableLumerel::Nombre(mh, PlacesEnMinutes(X, m.MaxHeuresJour));
        TTableLumerel::Nombre(mhhebdo, PlacesEnMinutes(X, m.MaxHeuresHebdo));
        // Passing through uint32_t keeps the number positive when the top bit is set: 0x80000001
        // goes out as 2147483649. The largest value, 4294967295, has ten digits and just fills the
        // column, and a double holds it exactly.
        TTableLumerel::Nombre(couleur, double(uint32_t(m.CouleurMatiere)));
        t.Ecrire();
    }
    return t.Finir();
}

IPtr<IFluxImportExport> Civilites(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_CIVILITE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* nom = t.C("NOM", 5);
    t.Debuter();
    for (const auto& [n, c] : Lignes<TXiCivilite, TypeCivilite>(X.Base.XiCivilite())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, c.Ident);
        TTableLumerel::Texte(nom, c.Nom.EnChaine());
        t.Ecrire();
    }
    return t.Finir();
}

// Writes one record per resource of genre Professeur. References to other tables go out as idents,
// except the statut, which goes out as text; the town is given both ways, as an ident in IVILLE
// and as a label in VILLE.
IPtr<IFluxImportExport> Professeurs(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_PROFESSEUR.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* civilite = t.N("CIVILITE", 10);
    auto* nom = t.C("NOM", 30);
    auto* prenom = t.C("PRENOM", 30);
    auto* quotite = t.N("QUOTITE", 6);
    auto* mh = t.N("MH", 10);
    auto* statut = t.C("STATUT", 12);
    auto* infos = t.C("INFOSPROF", 10);
    auto* occur = t.N("NBOCCUR", 5);
    auto* email = t.C("EMAIL", 255);
    auto* naissance = t.D("DATENAIS");
    auto* sms = t.N("ACCEPTESMS", 1);
    auto* jf = t.C("JEUNEFILLE", 30);
    // A braced list is evaluated from left to right, so the four columns are declared in the order
    // 1 to 4. The index in this array must match the one in the array of address lines below.
    IChampExportChaine* adresses[4] = {t.C("ADRESSE1", 60), t.C("ADRESSE2", 60), t.C("ADRESSE3", 60), t.C("ADRESSE4", 60)};
    auto* cp = t.C("CODEPOSTAL", 5);
    auto* iville = t.N("IVILLE", 10);
    auto* ville = t.C("VILLE", 30);
    auto* ipays = t.N("IPAYS", 10);
    auto* tel1 = t.C("NUMEROTEL1", 20);
    auto* tel2 = t.C("NUMEROTEL2", 20);
    auto* indicatif = t.C("INDICATIF", 10);
    t.Debuter();
    for (const auto& [n, r] : Ressources(B, {TG::Professeur})) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Nombre(civilite, B.XiCivilite()->NumeroEnIdent(r.NumeroCivilite));
        TTableLumerel::Texte(nom, r.Nom);
        TTableLumerel::Texte(prenom, r.Prenom);
        TTableLumerel::Nombre(quotite, r.QuotiteService);
        TTableLumerel::Nombre(mh, PlacesEnMinutes(X, r.MaxHeuresJour));
        // Declared inside the loop so that a teacher without a statut cannot inherit the text of
        // the one before. With number 0 or an unreadable row, STATUT is not set for the record.
        TypeStatutProfesseur s;
        if (r.NumeroStatut != 0 && B.XiStatutProfesseur()->TryGet(r.NumeroStatut, s))
            TTableLumerel::Texte(statut, s.Nom.EnChaine());
        TTableLumerel::Texte(infos, r.InfosProfesseur);
        // A teacher counts for one occurrence; the column of the same name in Salles carries a
        // real count, NombreSalles.
        TTableLumerel::Nombre(occur, 1);
        TTableLumerel::Texte(email, r.Email);
        TTableLumerel::Date(naissance, r.InfoNaissance.Date.Valeur());
        TTableLumerel::Nombre(sms, r.AvecReceptionSMS ? 1 : 0);
        TTableLumerel::Texte(jf, r.NomJF);
        const QString lignes[4] = {r.Adresse.Adresse1, r.Adresse.Adresse2, r.Adresse.Adresse3, r.Adresse.Adresse4};
        for (int i = 0; i < 4; ++i)
            TTableLumerel::Texte(adresses[i], lignes[i]);
        TTableLumerel::Texte(cp, r.Adresse.CodePostal);
        TTableLumerel::Nombre(iville, B.XiLieu()->NumeroEnIdent(r.Adresse.Ville));
        TTableLumerel::Texte(ville, LibelleLieu(B, r.Adresse.Ville));
        TTableLumerel::Nombre(ipays, B.XiPays()->NumeroEnIdent(r.Adresse.NumeroPays));
        TTableLumerel::Texte(tel1, r.Telephone.Fixe);
        TTableLumerel::Texte(tel2, r.Telephone.Portable.Numero);
        TTableLumerel::Texte(indicatif, r.Telephone.Portable.Indicatif);
        t.Ecrire();
    }
    return t.Finir();
}

// Gives the calculated headcount of a resource over the full domain, not for one week. Groupes,
// Classes and Parties share it, so their EFFECTIF columns are worked out in the same way; Salles
// writes an entered figure instead.
uint32_t Effectif(TBaseXiOV& ABase, uint32_t ARessource)
{
    return TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(ABase, ARessource, DomainePlein);
}

IPtr<IFluxImportExport> Groupes(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_GROUPE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* nom = t.C("NOM", 30);
    auto* effectif = t.N("EFFECTIF", 4);
    t.Debuter();
    for (const auto& [n, r] : Ressources(X.Base, {TG::Groupe})) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Texte(nom, r.Nom);
        // The headcount is asked for by row number n, while the record itself is identified by
        // r.Ident; the two numbers must not be swapped.
        TTableLumerel::Nombre(effectif, Effectif(X.Base, n));
        t.Ecrire();
    }
    return t.Finir();
}

IPtr<IFluxImportExport> Classes(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_CLASSE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* nom = t.C("NOM", 30);
    auto* effectif = t.N("EFFECTIF", 3);
    auto* niveau = t.N("NIVEAUCP", 2);
    auto* pp1 = t.N("PPRINCIP1", 10);
    auto* pp2 = t.N("PPRINCIP2", 10);
    auto* mh = t.N("MH", 10);
    t.Debuter();
    for (const auto& [n, r] : Ressources(X.Base, {TG::Classe})) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Texte(nom, r.Nom);
        TTableLumerel::Nombre(effectif, Effectif(X.Base, n));
        // These three columns hold 0 for each class and nothing is read from the base for them, so
        // they carry no information.
        TTableLumerel::Nombre(niveau, 0);
        TTableLumerel::Nombre(pp1, 0);
        TTableLumerel::Nombre(pp2, 0);
        TTableLumerel::Nombre(mh, PlacesEnMinutes(X, r.MaxHeuresJour));
        t.Ecrire();
    }
    return t.Finir();
}

IPtr<IFluxImportExport> Partitions(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_PARTITION.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* nom = t.C("NOM", 30);
    auto* classe = t.N("CLASSE", 10);
    t.Debuter();
    for (const auto& [n, p] : Lignes<TXiPartition, TypePartition>(X.Base.XiPartition())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, p.Ident);
        TTableLumerel::Texte(nom, p.Nom);
        // The owning class is stored as a resource number and goes out as an ident, the same kind
        // of value as IDENT in OZM_CLASSE.dbf.
        TTableLumerel::Nombre(classe, IdentRessource(X.Base, p.NumeroClasse));
        t.Ecrire();
    }
    return t.Finir();
}

// Writes the resources of two genres, TD and Option, into one file. The genre itself is not
// written, so a reader of this file cannot tell them apart except by their order, the TD rows
// coming first.
IPtr<IFluxImportExport> Parties(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_PARTIE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* nom = t.C("NOM", 30);
    auto* effectif = t.N("EFFECTIF", 3);
    auto* partition = t.N("PARTITION", 10);
    t.Debuter();
    for (const auto& [n, r] : Ressources(B, {TG::TD, TG::Option})) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Texte(nom, r.Nom);
        TTableLumerel::Nombre(effectif, Effectif(X.Base, n));
        // Two steps are needed because the resource row is not where the partition is found: the
        // relation table gives the partition number for resource n, then the partition table turns
        // that number into an ident.
        TTableLumerel::Nombre(partition, B.XiPartition()->NumeroEnIdent(
                                             B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(n)));
        t.Ecrire();
    }
    return t.Finir();
}

IPtr<IFluxImportExport> Salles(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_SALLE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* nom = t.C("NOM", 30);
    auto* capacite = t.N("CAPACITE", 3);
    auto* occur = t.N("NBOCCUR", 5);
    t.Debuter();
    for (const auto& [n, r] : Ressources(X.Base, {TG::Salle})) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Texte(nom, r.Nom);
        // The capacity is the entered headcount of the room, not the calculated one that Effectif
        // gives for groups, classes and parts.
        TTableLumerel::Nombre(capacite, r.EffectifSaisi);
        TTableLumerel::Nombre(occur, r.NombreSalles);
        t.Ecrire();
    }
    return t.Finir();
}

// Writes the links between two resources, each end given as an ident and a genre label.
// GroupesDeLEleve reads the same table with the group as first resource and the class or part as
// second.
IPtr<IFluxImportExport> RelationsRessources(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_RELATIONRESSOURCE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* r1 = t.N("RESSOURCE1", 10);
    auto* g1 = t.C("GENRE1", 15);
    auto* r2 = t.N("RESSOURCE2", 10);
    auto* g2 = t.C("GENRE2", 15);
    auto* partition = t.N("PARTITION", 10);
    t.Debuter();
    for (const auto& [n, r] : Lignes<TXiRelationRessources, TypeRelationRessources>(B.XiRelationRessources())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Nombre(r1, IdentRessource(B, r.NumeroRessource1));
        TTableLumerel::Texte(g1, LibelleGenreLumerel(uint8_t(r.GenreRessource1)));
        TTableLumerel::Nombre(r2, IdentRessource(B, r.NumeroRessource2));
        TTableLumerel::Texte(g2, LibelleGenreLumerel(uint8_t(r.GenreRessource2)));
        // The partition is looked up for the second resource alone; the first one plays no part in
        // this column.
        TTableLumerel::Nombre(partition, B.XiPartition()->NumeroEnIdent(
                                             B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(r.NumeroRessource2)));
        t.Ecrire();
    }
    return t.Finir();
}

// Writes the exportable courses, with their position and duration both in minutes and in places,
// and their weeks spread over 52 columns of 0 or 1. RelationsCours applies the same
// EstCoursExportable test, and the two must stay in step, or relations would name courses that
// this file lacks.
IPtr<IFluxImportExport> Cours(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_COURS.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* statut = t.C("STATUT", 20);
    auto* etat = t.C("ETAT", 10);
    auto* placemn = t.N("PLACEMN", 10);
    auto* dureemn = t.N("DUREEMN", 10);
    auto* place = t.N("PLACE", 10);
    auto* duree = t.N("DUREE", 10);
    auto* periode = t.C("PERIODE", 15);
    auto* matiere = t.N("MATIERE", 10);
    // The result of N or C is ignored where the builder has no value to give: the column belongs
    // to the layout of the file but is not set in the loop. The same is done below for MODEREPART,
    // PARENTE and PONDERAT.
    t.N("DISCIPLINE", 10);
    t.C("MODEREPART", 15);
    t.C("PARENTE", 15);
    auto* coens = t.N("COENS", 1);
    auto* pere = t.N("COURSPERE", 10);
    t.N("PONDERAT", 10);
    auto* traitaf = t.N("TRAITAF", 1);
    IChampExportNum* semaines[52];
    // Names run from D_1 to D_52 while the array runs from 0 to 51. The text given to N belongs to
    // a temporary that dies at the end of this statement, so the pointer is valid during the call
    // and no longer.
    for (int i = 0; i < 52; ++i)
        semaines[i] = t.N(QStringLiteral("D_%1").arg(i + 1).toLatin1().constData(), 1);
    t.Debuter();
    for (const auto& [n, c] : Lignes<TXiCours, TypeCours>(B.XiCours())) {
        // The test takes the row number n, not the ident, and comes before Nouveau so that a
        // rejected course leaves no started record.
        if (!EstCoursExportable(X, n))
            continue;
        t.Nouveau();
        TTableLumerel::Nombre(ident, c.Ident);
        TTableLumerel::Texte(statut, QStringLiteral("Enseignement"));
        TTableLumerel::Texte(etat, LibelleEtatLumerel(uint8_t(c.Etat)));
        // The starting place and the duration use two different functions, PlaceEnMinutes for a
        // position and PlacesEnMinutes for a length. The raw places follow in PLACE and DUREE.
        TTableLumerel::Nombre(placemn, PlaceEnMinutes(X, c.Place));
        TTableLumerel::Nombre(dureemn, PlacesEnMinutes(X, c.Duree));
        TTableLumerel::Nombre(place, c.Place);
        TTableLumerel::Nombre(duree, c.Duree);
        TTableLumerel::Texte(periode, QStringLiteral("SemaineAB"));
        TTableLumerel::Nombre(matiere, B.XiMatiere()->NumeroEnIdent(c.NumeroMatiere));
        // The flag is 1 from the second teacher relation on: 0 or 1 relation gives 0, 2 give 1. No
        // domain is passed, so relations are counted whatever weeks they cover.
        TTableLumerel::Nombre(coens, B.XiRelationCours()->NumerosArticlesDeCoursEtGenre(n, TG::Professeur).size() > 1 ? 1 : 0);
        // Each course is written as its own parent, with the same value as IDENT.
        TTableLumerel::Nombre(pere, c.Ident);
        TTableLumerel::Nombre(traitaf, uint8_t(c.StatusExportationLumerel));
        // Bit s of the mask stands for week s, and bit 0 is not read. A mask of binary 1010 sets
        // D_1 and D_3 to 1 and the other fifty columns to 0. The shift goes up to 52, so the mask
        // type must be wider than that.
        for (uint32_t s = 1; s <= 52; ++s)
            TTableLumerel::Nombre(semaines[s - 1], ((c.DomaineCours.Masquee() >> s) & 1u) != 0 ? 1 : 0);
        t.Ecrire();
    }
    return t.Finir();
}

// Writes the links between courses and resources, keeping those whose course is exported and which
// share at least one week with it. The subject is taken from the course, since the relation is not
// asked for one.
IPtr<IFluxImportExport> RelationsCours(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_RELATIONCOURS.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* ressource = t.N("RESSOURCE", 10);
    auto* genre = t.C("GENRE", 15);
    auto* cours = t.N("COURS", 10);
    t.C("NOMGROUPE", 16);
    auto* matiere = t.N("MATIERE", 10);
    t.N("ALTERNANCE", 10);
    t.N("PONDERAT", 10);
    t.N("OBLIGAT", 1);
    t.Debuter();
    // Several relations can name the same course, so the answer of EstCoursExportable is kept by
    // course number and worked out once for each course. The answers stay valid because the map
    // lives for this call alone.
    std::map<uint32_t, bool> exportables;
    for (const auto& [n, r] : Lignes<TXiRelationCours, TypeRelationCours>(B.XiRelationCours())) {
        TypeCours c;
        // A relation whose course cannot be read is skipped here, before its number enters the
        // map. The course is needed anyway for its domain, its ident and its subject.
        if (!B.XiCours()->TryGet(r.NumeroCours, c))
            continue;
        auto e = exportables.find(r.NumeroCours);
        if (e == exportables.end())
            e = exportables.emplace(r.NumeroCours, EstCoursExportable(X, r.NumeroCours)).first;
        // The intersection gives the weeks in which the resource really takes part. With a course
        // on weeks 1 and 2 and a relation on week 3 nothing is left, and the relation is dropped;
        // with a relation on weeks 2 and 3, week 2 is left and it is written.
        if (!e->second || (c.DomaineCours & r.DomaineRelation & DomainePlein).EstVide())
            continue;
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Nombre(ressource, IdentRessource(B, r.NumeroRessource));
        TTableLumerel::Texte(genre, LibelleGenreLumerel(uint8_t(r.Genre)));
        TTableLumerel::Nombre(cours, c.Ident);
        TTableLumerel::Nombre(matiere, B.XiMatiere()->NumeroEnIdent(c.NumeroMatiere));
        t.Ecrire();
    }
    return t.Finir();
}

IPtr<IFluxImportExport> JoursFeries(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_JOURFERIE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* debut = t.D("DEBUT");
    auto* fin = t.D("FIN");
    t.Debuter();
    for (const auto& [n, j] : Lignes<TXiJourFerie, TypeJourFerie>(X.Base.XiJourFerie())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, j.Ident);
        TTableLumerel::Date(debut, j.DateDebut.Valeur());
        TTableLumerel::Date(fin, j.DateFin.Valeur());
        t.Ecrire();
    }
    return t.Finir();
}

// Writes a single record that describes the whole base: its dates, working days, day length, lunch
// break and the version of the application. There is no table to walk, so Nouveau and Ecrire are
// called once.
IPtr<IFluxImportExport> Constantes(TContexteExportLumerel& X)
{
    const TParametresTemps& temps = *X.Base.ParametresTemps();
    TTableLumerel t(QStringLiteral("OZM_CONSTANTE.dbf"));
    auto* premdate = t.D("PREMDATE");
    auto* derdate = t.D("DERDATE");
    // The order matters: index i is turned into day i + 1 when the values are set, so LUNDI must
    // stay first and DIMANCHE last.
    const char* jours[7] = {"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI", "DIMANCHE"};
    IChampExportNum* champsJours[7];
    for (int i = 0; i < 7; ++i)
        champsJours[i] = t.N(jours[i], 1);
    auto* debpension = t.N("DEBPENSION", 2);
    auto* finpension = t.N("FINPENSION", 2);
    auto* placeparj = t.N("PLACEPARJ", 6);
    auto* placeparh = t.N("PLACEPARH", 6);
    auto* debmn = t.N("DEBMNPENSI", 5);
    auto* finmn = t.N("FINMNPENSI", 5);
    auto* verprod = t.C("VERPROD", 255);
    auto* ververs = t.N("VERVERS", 4);
    auto* versous = t.N("VERSOUS", 4);
    auto* verreal = t.N("VERREAL", 4);
    auto* verssre = t.N("VERSSRE", 4);
    auto* impdate = t.D("IMPDATE");
    t.Debuter();
    t.Nouveau();
    TTableLumerel::Date(premdate, temps.PremiereDate().Valeur());
    // Counting the first day, this closes a span of 364 days, that is 52 full weeks, as many as
    // the D_ columns of Cours. If the first date is a Monday, the last one is a Sunday.
    TTableLumerel::Date(derdate, temps.PremiereDate().Valeur() + 363);
    // The days of TypeJourOV are numbered from 1 here, so i = 0 asks for day 1 and fills LUNDI,
    // and i = 6 asks for day 7 and fills DIMANCHE.
    for (int i = 0; i < 7; ++i)
        TTableLumerel::Nombre(champsJours[i], temps.JoursOuvres().EstUnJourOuvre(TypeJourOV(i + 1)) ? 1 : 0);
    // Without lunch break parameters both bounds are 0. The two minute columns are still computed
    // from them, so they then hold the minute of place 0, not an empty value.
    const uint32_t debut = X.Base.DemiPension() ? X.Base.DemiPension()->Debut() : 0;
    const uint32_t fin = X.Base.DemiPension() ? X.Base.DemiPension()->Fin() : 0;
    TTableLumerel::Nombre(debpension, debut);
    TTableLumerel::Nombre(finpension, fin);
    TTableLumerel::Nombre(placeparj, temps.PlacesParJour());
    TTableLumerel::Nombre(placeparh, temps.PlacesParHeure());
    TTableLumerel::Nombre(debmn, PlaceEnMinutes(X, debut));
    TTableLumerel::Nombre(finmn, PlaceEnMinutes(X, fin));
    TTableLumerel::Texte(verprod, X.Version.NomApplication());
    TTableLumerel::Nombre(ververs, X.Version.NoVersion);
    TTableLumerel::Nombre(versous, X.Version.NoSousVersion);
    TTableLumerel::Nombre(verreal, X.Version.NoRelease);
    TTableLumerel::Nombre(verssre, X.Version.NoSousRelease);
    TTableLumerel::Date(impdate, X.Debut.Valeur());
    t.Ecrire();
    return t.Finir();
}

// Writes one record per place of a day, with the labels of its start and end and whether each is
// shown on screen and in print. HEUREDEB and HEUREFIN are declared for the layout and left unset,
// the times being given as text.
IPtr<IFluxImportExport> LibellesHeures(TContexteExportLumerel& X)
{
    const TParametresTemps& temps = *X.Base.ParametresTemps();
    const TParametresLibelleHeure* libelles = X.Base.LibelleHeure();
    TTableLumerel t(QStringLiteral("OZM_LIBELLEHEURE.dbf"));
    auto* strdeb = t.C("STRHEURDEB", 6);
    t.D("HEUREDEB");
    auto* ecrandeb = t.N("ECRANDEB", 1);
    auto* imprdeb = t.N("IMPRDEB", 1);
    auto* strfin = t.C("STRHEURFIN", 6);
    t.D("HEUREFIN");
    auto* ecranfin = t.N("ECRANFIN", 1);
    auto* imprfin = t.N("IMPRFIN", 1);
    auto* nomseq = t.C("NOMSEQ", 6);
    auto* ecranseq = t.N("ECRANSEQ", 1);
    auto* imprseq = t.N("IMPRSEQ", 1);
    auto* affichseq = t.N("AFFICHSEQ", 1);
    t.Debuter();
    // The null test sits in the loop condition so that a base without hour labels still gives a
    // file, with its columns and no record.
    for (uint32_t i = 0; libelles != nullptr && i < temps.PlacesParJour(); ++i) {
        t.Nouveau();
        using P = TypePositionPlage;
        TTableLumerel::Texte(strdeb, libelles->GetLibelleHeure(P::H_Debut, i));
        TTableLumerel::Nombre(ecrandeb, libelles->GetVisibleEcran(P::H_Debut, i) ? 1 : 0);
        TTableLumerel::Nombre(imprdeb, libelles->GetVisibleImpression(P::H_Debut, i) ? 1 : 0);
        TTableLumerel::Texte(strfin, libelles->GetLibelleHeure(P::H_Fin, i));
        TTableLumerel::Nombre(ecranfin, libelles->GetVisibleEcran(P::H_Fin, i) ? 1 : 0);
        TTableLumerel::Nombre(imprfin, libelles->GetVisibleImpression(P::H_Fin, i) ? 1 : 0);
        // The first HeuresParJour records get a number from 1, the others a single space. With 20
        // places and 10 hours a day, records 0 to 9 hold "1" to "10" and records 10 to 19 hold a
        // space.
        TTableLumerel::Texte(nomseq, i < temps.HeuresParJour() ? QString::number(i + 1) : QStringLiteral(" "));
        TTableLumerel::Nombre(ecranseq, 0);
        TTableLumerel::Nombre(imprseq, 0);
        TTableLumerel::Nombre(affichseq, 0);
        t.Ecrire();
    }
    return t.Finir();
}

// Follows the same rule as LibelleLieu: number 0 or an unreadable row gives an empty string. Lieux
// uses it for the country of a place, Eleves for a nationality, which is also stored as a country
// number.
QString NomPays(TBaseXiOV& B, uint32_t APays)
{
    TypePays p;
    return APays != 0 && B.XiPays()->TryGet(APays, p) ? p.Nom : QString();
}

// Lists the places by label and country name, without an ident; Villes walks the same table to
// give the idents. NDEP holds 0 throughout.
IPtr<IFluxImportExport> Lieux(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_LIEU.dbf"));
    auto* ndep = t.N("NDEP", 10);
    auto* pays = t.C("PAYS", 30);
    auto* libelle = t.C("LIBELLE", 30);
    t.Debuter();
    for (const auto& [n, l] : Lignes<TXiLieu, TypeLieu>(X.Base.XiLieu())) {
        t.Nouveau();
        TTableLumerel::Nombre(ndep, 0);
        TTableLumerel::Texte(pays, NomPays(X.Base, l.NumeroPays));
        TTableLumerel::Texte(libelle, l.Libelle);
        t.Ecrire();
    }
    return t.Finir();
}

// Writes the place table a second time, now as ident and label. The IVILLE columns of teachers,
// students and guardians are idents of this same table.
IPtr<IFluxImportExport> Villes(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_VILLE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* libelle = t.C("LIBELLE", 30);
    t.Debuter();
    for (const auto& [n, l] : Lignes<TXiLieu, TypeLieu>(X.Base.XiLieu())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, l.Ident);
        TTableLumerel::Texte(libelle, l.Libelle);
        t.Ecrire();
    }
    return t.Finir();
}

// Countries are written with their ident, which is what the IPAYS columns of the other files hold.
IPtr<IFluxImportExport> Pays(TContexteExportLumerel& X)
{
    TTableLumerel t(QStringLiteral("OZM_PAYS.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* code = t.C("CODE", 3);
    auto* nom = t.C("NOM", 30);
    auto* nat = t.C("NAT", 30);
    t.Debuter();
    for (const auto& [n, p] : Lignes<TXiPays, TypePays>(X.Base.XiPays())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, p.Ident);
        TTableLumerel::Texte(code, p.Code);
        TTableLumerel::Texte(nom, p.Nom);
        TTableLumerel::Texte(nat, p.Nationalite);
        t.Ecrire();
    }
    return t.Finir();
}

// The groups linked by resource relations to the classes and parts a student belongs to, in
// number order.
std::set<uint32_t> GroupesDeLEleve(TBaseXiOV& B, uint32_t AEleve)
{
    // A set, because one group can be reached through both the class and a part of the student,
    // and must then count once. It also gives the number order that decides which IG column each
    // group gets.
    std::set<uint32_t> groupes;
    TXiRelationRessourceEleve* inscriptions = B.XiRelationRessourceEleve();
    for (const uint32_t i : inscriptions->NumerosArticlesDEleveNumero(AEleve)) {
        TypeRelationRessourceEleve r;
        // A direct enrolment in a group is passed over: groups are found through the other
        // resources of the student.
        if (!inscriptions->TryGet(i, r) || r.GenreRessource == TG::Groupe)
            continue;
        // The group is the first resource of a relation and the class or part the second, hence
        // the search by second resource. With a student in class 12 and part 30, and relations (7,
        // 12), (5, 30) and (7, 30) whose first ends are groups, the result is {5, 7}.
        for (const uint32_t l : B.XiRelationRessources()->NumerosArticlesDeRessource2Numero(r.NumeroRessource)) {
            TypeRelationRessources rel;
            if (B.XiRelationRessources()->TryGet(l, rel) && rel.GenreRessource1 == TG::Groupe &&
                rel.NumeroRessource1 != r.NumeroRessource)
                groupes.insert(rel.NumeroRessource1);
        }
    }
    return groupes;
}

// Writes one record per student. The number of columns depends on the data, as there is one IG
// column for each group of the base, so two bases can give files of different layouts.
IPtr<IFluxImportExport> Eleves(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    // Counted before the columns are declared, because the layout must be complete when Debuter is
    // called. It is the upper bound for a student who belongs to every group.
    const size_t nombreGroupes = Ressources(B, {TG::Groupe}).size();
    TTableLumerel t(QStringLiteral("OZM_ELEVE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* nom = t.C("NOM", 30);
    auto* prenom = t.C("PRENOM", 25);
    auto* nna = t.C("NNA", 16);
    auto* daten = t.D("DATEN");
    auto* lieun = t.C("LIEUN", 30);
    auto* nat = t.C("NAT", 30);
    auto* sexe = t.N("SEXE", 1);
    auto* red = t.N("RED", 1);
    auto* mail = t.C("MAIL", 60);
    auto* iclasse = t.N("ICLASSE", 10);
    std::vector<IChampExportNum*> ig;
    // With three groups the columns are IG1, IG2 and IG3. They are slots filled from the left, not
    // one fixed column per group, so IG1 can name different groups for different students.
    for (size_t i = 1; i <= nombreGroupes; ++i)
        ig.push_back(t.N(QStringLiteral("IG%1").arg(i).toLatin1().constData(), 10));
    IChampExportChaine* adresses[4] = {t.C("ADRESSE1", 60), t.C("ADRESSE2", 60), t.C("ADRESSE3", 60), t.C("ADRESSE4", 60)};
    auto* cp = t.C("CODEPOST", 5);
    auto* iville = t.N("IVILLE", 10);
    auto* ville = t.C("VILLE", 30);
    auto* ipays = t.N("IPAYS", 10);
    auto* tel = t.C("TELEPHON", 20);
    auto* sms = t.N("SMSEnvoye", 1);
    auto* red0 = t.N("RED_0", 1);
    t.Debuter();
    for (const auto& [n, e] : Lignes<TXiEleve, TypeEleve>(B.XiEleve())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, e.Ident);
        TTableLumerel::Texte(nom, e.Nom);
        TTableLumerel::Texte(prenom, e.Prenom);
        TTableLumerel::Texte(nna, e.NumeroNational);
        TTableLumerel::Date(daten, e.InfoNaissance.Date.Valeur());
        TTableLumerel::Texte(lieun, LibelleLieu(B, e.InfoNaissance.NumeroLieu));
        // The nationality is a country number, and the column receives the name of that country.
        TTableLumerel::Texte(nat, NomPays(B, e.InfoNaissance.Nationalite));
        TTableLumerel::Nombre(sexe, e.InfoNaissance.Sexe ? 1 : 0);
        TTableLumerel::Nombre(red, e.InfoAnnee.Redoublant ? 1 : 0);
        TTableLumerel::Texte(mail, e.Email);
        // The last class met wins.
        uint32_t classe = 0;
        for (const uint32_t i : B.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(n)) {
            TypeRelationRessourceEleve r;
            // A class whose ident is 0 is ignored, so it cannot wipe out a valid one met earlier.
            // With no usable class at all, ICLASSE is 0.
            if (B.XiRelationRessourceEleve()->TryGet(i, r) && r.GenreRessource == TG::Classe &&
                B.XiRessource()->NumeroEnIdent(r.NumeroRessource) != 0)
                classe = B.XiRessource()->NumeroEnIdent(r.NumeroRessource);
        }
        TTableLumerel::Nombre(iclasse, classe);
        size_t k = 0;
        for (const uint32_t g : GroupesDeLEleve(B, n)) {
            // The relations can lead to a group that the initial count left out, so the set may be
            // larger than the row of columns. The groups with the highest numbers are then dropped
            // rather than written past the end.
            if (k >= ig.size())
                break;
            // Groups {5, 7} put the ident of group 5 in IG1 and that of group 7 in IG2; the
            // remaining IG columns are not set for this record.
            TTableLumerel::Nombre(ig[k++], IdentRessource(B, g));
        }
        const QString lignes[4] = {e.Adresse.Adresse1, e.Adresse.Adresse2, e.Adresse.Adresse3, e.Adresse.Adresse4};
        for (int i = 0; i < 4; ++i)
            TTableLumerel::Texte(adresses[i], lignes[i]);
        TTableLumerel::Texte(cp, e.Adresse.CodePostal);
        TTableLumerel::Nombre(iville, B.XiLieu()->NumeroEnIdent(e.Adresse.Ville));
        TTableLumerel::Texte(ville, LibelleLieu(B, e.Adresse.Ville));
        TTableLumerel::Nombre(ipays, B.XiPays()->NumeroEnIdent(e.Adresse.NumeroPays));
        // The student's single telephone column takes the mobile number, without its prefix.
        TTableLumerel::Texte(tel, e.Telephone.Portable.Numero);
        TTableLumerel::Nombre(sms, e.AvecReceptionSMS ? 1 : 0);
        // Same source as RED above, so the two columns always agree.
        TTableLumerel::Nombre(red0, e.InfoAnnee.Redoublant ? 1 : 0);
        t.Ecrire();
    }
    return t.Finir();
}

// Shared builder for plain lists of an ident and a label; it needs a row type with Ident and
// Libelle members. Situations, professions and family links use it, each with its own file name. A
// null table is accepted, since Lignes treats it as empty.
template <class Table, class Ligne>
IPtr<IFluxImportExport> Libelles(const char* ANom, Table* ATable)
{
    TTableLumerel t(QString::fromLatin1(ANom));
    auto* ident = t.N("IDENT", 10);
    auto* libl = t.C("LIBL", 255);
    t.Debuter();
    for (const auto& [n, l] : Lignes<Table, Ligne>(ATable)) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, l.Ident);
        TTableLumerel::Texte(libl, l.Libelle);
        t.Ecrire();
    }
    return t.Finir();
}

// Writes one record per guardian, whether or not a student is linked to it; the links are in the
// file made by ResponsablesEleves. Civility, town, country, situation and profession go out as
// idents.
IPtr<IFluxImportExport> Responsables(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_RESPONSABLE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* icivilite = t.N("ICIVILIT", 10);
    auto* nom = t.C("NOM", 30);
    auto* prenoms = t.C("PRENOMS", 30);
    IChampExportChaine* adresses[4] = {t.C("ADRESSE1", 60), t.C("ADRESSE2", 60), t.C("ADRESSE3", 60), t.C("ADRESSE4", 60)};
    auto* cp = t.C("CODEPOST", 5);
    auto* iville = t.N("IVILLE", 10);
    auto* ipays = t.N("IPAYS", 10);
    auto* email = t.C("EMAIL", 255);
    auto* emailaut = t.N("EMAILAUT", 1);
    auto* courrieaut = t.N("COURRIEAUT", 1);
    auto* tel = t.C("TELEPHON", 20);
    auto* indport = t.C("INDPORT", 20);
    auto* portable = t.C("PORTABLE", 20);
    auto* telbur = t.C("TELBUR", 20);
    auto* sms = t.N("SMSEnvoye", 1);
    auto* situation = t.N("SITUATION", 10);
    auto* profession = t.N("PROFESSION", 10);
    t.Debuter();
    for (const auto& [n, r] : Lignes<TXiResponsable, TypeResponsable>(B.XiResponsable())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Nombre(icivilite, B.XiCivilite()->NumeroEnIdent(r.NumeroCivilite));
        TTableLumerel::Texte(nom, r.Nom);
        TTableLumerel::Texte(prenoms, r.Prenoms);
        const QString lignes[4] = {r.Adresse.Adresse1, r.Adresse.Adresse2, r.Adresse.Adresse3, r.Adresse.Adresse4};
        for (int i = 0; i < 4; ++i)
            TTableLumerel::Texte(adresses[i], lignes[i]);
        TTableLumerel::Texte(cp, r.Adresse.CodePostal);
        TTableLumerel::Nombre(iville, B.XiLieu()->NumeroEnIdent(r.Adresse.Ville));
        TTableLumerel::Nombre(ipays, B.XiPays()->NumeroEnIdent(r.Adresse.NumeroPays));
        TTableLumerel::Texte(email, r.EMail);
        // One setting of the guardian drives both permissions, so e-mail and letter cannot differ
        // in the export.
        TTableLumerel::Nombre(emailaut, r.DestinataireEnvoiInfo ? 1 : 0);
        TTableLumerel::Nombre(courrieaut, r.DestinataireEnvoiInfo ? 1 : 0);
        TTableLumerel::Texte(tel, r.TelephoneFixe);
        TTableLumerel::Texte(indport, r.TelephonePortable.Indicatif);
        TTableLumerel::Texte(portable, r.TelephonePortable.Numero);
        TTableLumerel::Texte(telbur, r.TelephoneBureau);
        TTableLumerel::Nombre(sms, r.SMSAutorise ? 1 : 0);
        TTableLumerel::Nombre(situation, B.XiSituation()->NumeroEnIdent(r.NumeroSituation));
        TTableLumerel::Nombre(profession, B.XiProfession()->NumeroEnIdent(r.NumeroProfession));
        t.Ecrire();
    }
    return t.Finir();
}

// Folds the relations between students and guardians into one record per student, with two slots
// for a guardian and its family link. A student without any relation has no record here.
IPtr<IFluxImportExport> ResponsablesEleves(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_RESPONSABLESELEVE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* iresp1 = t.N("IRESP1", 10);
    auto* ilien1 = t.N("ILIEN1", 10);
    auto* iresp2 = t.N("IRESP2", 10);
    auto* ilien2 = t.N("ILIEN2", 10);
    auto* ieleve = t.N("IELEVE", 10);
    t.Debuter();
    // The relations grouped by student, in student order, each student's in relation order.
    std::map<uint32_t, std::vector<TypeRelationEleveResponsable>> parEleve;
    for (const auto& [n, r] : Lignes<TXiRelationEleveResponsable, TypeRelationEleveResponsable>(B.XiRelationEleveResponsable()))
        parEleve[r.NumeroEleve].push_back(r);
    for (const auto& [eleve, relations] : parEleve) {
        t.Nouveau();
        // The record has no ident of its own and borrows that of the student's first relation. A
        // list is created by adding to it, so it is never empty and front is valid.
        TTableLumerel::Nombre(ident, relations.front().Ident);
        // Reset for each student; a slot that no relation fills goes out as 0 for both the
        // guardian and the link.
        uint32_t resp1 = 0, lien1 = 0, resp2 = 0, lien2 = 0;
        for (const TypeRelationEleveResponsable& r : relations) {
            const uint32_t resp = B.XiResponsable()->NumeroEnIdent(r.NumeroResponsable);
            const uint32_t lien = B.XiLienParente()->NumeroEnIdent(r.NumeroLienParente);
            // Level 1 goes to the first slot, any other level to the second, and a later relation
            // replaces an earlier one in the same slot. With levels 1, 2 and 3 in that order, the
            // second slot ends with the guardian of level 3 and the one of level 2 is not
            // exported.
            if (r.Niveau == 1) {
                resp1 = resp;
                lien1 = lien;
            } else {
                resp2 = resp;
                lien2 = lien;
            }
        }
        TTableLumerel::Nombre(iresp1, resp1);
        TTableLumerel::Nombre(ilien1, lien1);
        TTableLumerel::Nombre(iresp2, resp2);
        TTableLumerel::Nombre(ilien2, lien2);
        // The map key is the student's row number, so it is turned into an ident here, as for the
        // other references.
        TTableLumerel::Nombre(ieleve, B.XiEleve()->NumeroEnIdent(eleve));
        t.Ecrire();
    }
    return t.Finir();
}

// Writes the enrolments of students in resources with their entry and exit dates. No genre is
// filtered out, so direct enrolments in groups, which GroupesDeLEleve passes over, do appear here.
IPtr<IFluxImportExport> RessourcesEleves(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    TTableLumerel t(QStringLiteral("OZM_RESSOURCEELEVE.dbf"));
    auto* ident = t.N("IDENT", 10);
    auto* ressource = t.N("RESSOURCE", 10);
    auto* genre = t.C("GENRE", 15);
    auto* eleve = t.N("ELEVE", 10);
    auto* entree = t.D("DATEENTREE");
    auto* sortie = t.D("DATESORTIE");
    t.Debuter();
    for (const auto& [n, r] : Lignes<TXiRelationRessourceEleve, TypeRelationRessourceEleve>(B.XiRelationRessourceEleve())) {
        t.Nouveau();
        TTableLumerel::Nombre(ident, r.Ident);
        TTableLumerel::Nombre(ressource, IdentRessource(B, r.NumeroRessource));
        TTableLumerel::Texte(genre, LibelleGenreLumerel(uint8_t(r.GenreRessource)));
        TTableLumerel::Nombre(eleve, B.XiEleve()->NumeroEnIdent(r.NumeroEleve));
        TTableLumerel::Date(entree, r.DateEntree.Valeur());
        TTableLumerel::Date(sortie, r.DateSortie.Valeur());
        t.Ecrire();
    }
    return t.Finir();
}

// Puts the current rows of the tables back whatever happens.
class TCourantsSauves
{
public:
    // Saving in the constructor ties the restore to the life of the object, so an early return or
    // an exception in a builder cannot skip it.
    explicit TCourantsSauves(TBaseXiOV& ABase) : FCourants(ABase) { FCourants.SauverArticlesCourantsGlobaux(); }
    ~TCourantsSauves() { FCourants.RestaurerArticlesCourantsGlobaux(); }
    // Copying is forbidden because each copy would restore the saved rows again when destroyed.
    TCourantsSauves(const TCourantsSauves&) = delete;
    TCourantsSauves& operator=(const TCourantsSauves&) = delete;

private:
    // The same object must save and restore, so it is kept as a member and not created in each of
    // the two calls.
    TArticlesCourantsGlobaux FCourants;
};

} // namespace

// Builds the files from the base of X and gives them as one collection. The order of the table of
// builders is the order of the flows, which ZipperFlux then keeps for the entries of the archive.
IPtr<ICollectionFluxImportExport> ConstruireFluxLumerel(TContexteExportLumerel& X)
{
    TBaseXiOV& B = X.Base;
    // It has to be a named variable: a temporary would be destroyed at the end of the line and
    // restore the rows before any builder had run. As a local, it restores them when the function
    // ends.
    const TCourantsSauves courants(B);
    // Done once on the shared context, ahead of the builders, as several of them turn places into
    // minutes with that same X.
    CalculerMinuteDebutJournee(X);
    const IPtr<TCollectionFluxImportExport> flux = CreerPartage<TCollectionFluxImportExport>();
    using TFabrique = IPtr<IFluxImportExport> (*)(TContexteExportLumerel&);
    // One entry per file, 25 in all. The lambdas capture nothing, so they convert to the same
    // plain function pointer as the named builders; a capture would break this table. A new file
    // needs its entry here, at the position it should have in the collection.
    const TFabrique fichiers[] = {
        &Etablissements, &Matieres, &Civilites, &Professeurs, &Groupes, &Classes, &Partitions, &Parties, &Salles,
        &RelationsRessources, &Cours, &RelationsCours, &JoursFeries, &Constantes, &LibellesHeures, &Lieux, &Villes, &Pays,
        &Eleves,
        [](TContexteExportLumerel& C) { return Libelles<TXiSituation, TypeSituation>("OZM_SITUATION.dbf", C.Base.XiSituation()); },
        [](TContexteExportLumerel& C) {
            return Libelles<TXiProfession, TypeProfession>("OZM_PROFESSION.dbf", C.Base.XiProfession());
        },
        &Responsables,
        [](TContexteExportLumerel& C) {
            return Libelles<TXiLienParente, TypeLienParente>("OZM_LIENPARENTE.dbf", C.Base.XiLienParente());
        },
        &ResponsablesEleves, &RessourcesEleves};
    // The builders run one after the other and each flow is finished before the next begins.
    for (const TFabrique fabrique : fichiers)
        flux->AjouterFlux(fabrique(X));
    return IPtr<ICollectionFluxImportExport>(flux.get());
}

} // namespace orv
