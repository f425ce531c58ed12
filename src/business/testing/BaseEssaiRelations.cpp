/*
 * Opens in-memory timetable bases for tests and fills them through small helpers that each create
 * articles in one or more tables. A base is opened by rank through the shared list of net bases,
 * then given its grid and initial articles before a helper runs. The helpers return the number of
 * the article they created, and later calls take these numbers, so resources must exist before
 * their relations and courses before their links. The last constructor chains the helpers into a
 * fixed small school whose article numbers are kept in fields. The second base borrows the
 * instantiator of the first, so it must be destroyed before it.
 */
#include "business/testing/BaseEssaiRelations.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

namespace orv::test {

namespace {

// With 10 hours a day, a place is half an hour. Places are numbered through the week from 0, so
// the day is the place divided by 20: place 44 is on day 2, Wednesday, 4 places after its start.
constexpr uint32_t PlacesParJourEssai = 20;

// Tells which states keep the place handed to Cours; any other state is stored with NONPLACE
// instead.
bool EstPlaceEssai(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Pose || AEtat == TypeEtatCours::Impose;
}

} // namespace

namespace {

// The grid and the initial articles every test base starts with.
void PreparerBaseEssai(TBaseXiOV& ABase)
{
    // Every table goes through this before the first CreerCS below, so the initial articles are
    // created in tables already numbered.
    for (int32_t i = 0; i < ABase.NombreTables(); ++i)
        NumeroterIdents(*ABase.Table(i));

    TParametresTemps* temps = ABase.ParametresTemps();
    // A Monday, the first day of week 1; the week numbers of the domains and the dates of holidays
    // line up only through this date.
    temps->FPremiereDate = EncodeDate(2026, 8, 31);
    temps->FPlacesParJour = PlacesParJourEssai;
    temps->FHeuresParJour = 10;

    // The initial articles of a base.
    TypeMatiere vide;
    ABase.XiMatiere()->InitialiserArticle(vide);
    // CreerCS returns the number of the new article, and the table keeps it as its blank one. The
    // weighting and course type tables below work the same way.
    ABase.XiMatiere()->FNumeroArticleVide = ABase.XiMatiere()->CreerCS(vide);
    TypePonderation unite;
    ABase.XiPonderation()->InitialiserArticle(unite);
    ABase.XiPonderation()->FNumeroArticleDefaut = ABase.XiPonderation()->CreerCS(unite);
    TypeTypologieCours aucun;
    ABase.XiTypologieCours()->InitialiserArticle(aucun);
    // Set after InitialiserArticle, which fills the article with the table's defaults.
    aucun.Nom = QStringLiteral("Aucun");
    ABase.XiTypologieCours()->FNumeroTypologieAucun = ABase.XiTypologieCours()->CreerCS(aucun);
    // One empty resource for each of these six genres, its number registered under the genre. A
    // genre used by a new helper needs adding here if its empty article is to exist.
    for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                 TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle}) {
        TypeRessource r;
        ABase.XiRessource()->InitialiserRessource(r, g);
        ABase.XiRessource()->SetNumeroArticleVide(g, ABase.XiRessource()->CreerCS(r));
    }
}

} // namespace

// The members are built in declaration order: Globales resets the process-wide state first, then
// Instanciateur, then Connecte, which reads Instanciateur. Moving these declarations in the header
// would break this.
TBaseEssaiVide::TBaseEssaiVide()
    : Instanciateur(CreerPartage<TInstanciateurBaseOVEssai>()), Connecte(Instanciateur->Connecte)
{
    // Installed before the base is opened on the next line.
    DonnerListeNetBases().DefinirMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()));
    DonnerListeNetBases().GetNetBase(0, Instanciateur.get());
    // The base is read back from the instantiator by its rank and kept as a plain pointer, which
    // the inherited helpers use and do not own.
    Base = Instanciateur->Base(0);
    PreparerBaseEssai(*Base);
}

// Defined here because the header only forward-declares the types its IPtr members hold. Members
// go in reverse order, so Globales is undone last.
TBaseEssaiVide::~TBaseEssaiVide() = default;

TBaseEssaiSeconde::TBaseEssaiSeconde(TBaseEssaiVide& ACourante)
    : Connecte(CreerPartage<TUtilisateurConnecteFactice>()), FCourante(ACourante)
{
    // The values are copied into a separate user, so a test can later change the user of one base
    // without touching the other's.
    Connecte->Ident = FCourante.Connecte->Ident;
    Connecte->Numero = FCourante.Connecte->Numero;
    // Registered under the rank before the base of that rank is opened, so that its user can
    // already be found.
    FCourante.Instanciateur->ConnectesParRang.insert(RangSeconde, Connecte);
    DonnerListeNetBases().GetNetBase(RangSeconde, FCourante.Instanciateur.get());
    Base = FCourante.Instanciateur->Base(RangSeconde);
    PreparerBaseEssai(*Base);
}

TBaseEssaiSeconde::~TBaseEssaiSeconde()
{
    // The reverse of the constructor: the base is released while its user is still registered.
    // Both steps need the instantiator of FCourante, which must therefore still be alive.
    LibererNetBase(RangSeconde);
    FCourante.Instanciateur->ConnectesParRang.remove(RangSeconde);
}

// Both bounds are included: 1 to 26 and 27 to 52 split the year without sharing a week.
TypeDomaine TRemplissageBaseEssai::Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TypeDomaine TRemplissageBaseEssai::SemainesDe(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

TypeDomaine TRemplissageBaseEssai::UneSemaineSurDeux(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    // AFin is reached only when it has the parity of ADebut: from 1 to 52 this gives 1, 3, … 51,
    // and from 2 to 52 it gives 2, 4, … 52, 26 weeks each. A start after the end adds nothing.
    for (uint32_t s = ADebut; s <= AFin; s += 2)
        d.Ajouter(s);
    return d;
}

uint32_t TRemplissageBaseEssai::Ressource(TypeGenreRessource AGenre, const QString& ANom)
{
    TypeRessource r;
    Base->XiRessource()->InitialiserRessource(r, AGenre);
    r.Nom = ANom;
    // The code is the first 8 characters of the name: "Allemand 6B" gives "Allemand". Names that
    // differ only later share a code, so tests should tell resources apart by number. The resource
    // gets no row of its own here; the caller adds it with Relier(r, r).
    r.Code = ANom.left(8);
    return Base->XiRessource()->CreerCS(r);
}

uint32_t TRemplissageBaseEssai::Professeur(const QString& ANom, const QString& APrenom)
{
    const uint32_t p = Ressource(TypeGenreRessource::Professeur, ANom);
    // Ressource takes no first name, so the article is read back, completed and stored again.
    TypeRessource r = Base->XiRessource()->Get(p);
    r.Prenom = APrenom;
    Base->XiRessource()->ModifierCS(p, r);
    Relier(p, p);
    return p;
}

uint32_t TRemplissageBaseEssai::Salle(const QString& ANom, uint32_t ANombreSalles)
{
    TypeRessource r;
    Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
    r.Nom = ANom;
    r.Code = ANom.left(8);
    // Only a count: a room group of 3 still needs its three rooms created and attached with
    // Relier.
    r.NombreSalles = ANombreSalles;
    return Base->XiRessource()->CreerCS(r);
}

uint32_t TRemplissageBaseEssai::Relier(uint32_t AConteneur, uint32_t AComposante, bool AEstExtrait, bool AEstVisualisable)
{
    TXiRessource* ressources = Base->XiRessource();
    TXiRelationRessources* relations = Base->XiRelationRessources();
    TypeRelationRessources r;
    relations->InitialiserArticle(r);
    // Genre, code and name of both ends are copied into the row from the stored resources, so both
    // must exist, with their final name and code, before this call.
    const TypeRessource r1 = ressources->Get(AConteneur);
    const TypeRessource r2 = ressources->Get(AComposante);
    r.GenreRessource1 = r1.Genre;
    r.NumeroRessource1 = AConteneur;
    r.CodeRessource1 = r1.Code;
    r.NomRessource1 = r1.Nom;
    r.GenreRessource2 = r2.Genre;
    r.NumeroRessource2 = AComposante;
    r.CodeRessource2 = r2.Code;
    r.NomRessource2 = r2.Nom;
    r.EstExtrait = AEstExtrait;
    r.EstVisualisable = AEstVisualisable;
    return relations->CreerCS(r);
}

uint32_t TRemplissageBaseEssai::Partition(uint32_t AClasse, const QString& ANom, std::initializer_list<uint32_t> AParties)
{
    TypePartition p;
    Base->XiPartition()->InitialiserArticle(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    // Created before the loop because each part's row carries its number. The parts are not
    // attached to the class here; that takes a separate Relier from the class to each part.
    const uint32_t partition = Base->XiPartition()->CreerCS(p);
    for (uint32_t partie : AParties) {
        TypeRelationRessourcePartition r;
        Base->XiRelationRessourcePartition()->InitialiserArticle(r);
        r.NumeroRessource = partie;
        r.NumeroPartition = partition;
        Base->XiRelationRessourcePartition()->CreerCS(r);
    }
    return partition;
}

uint32_t TRemplissageBaseEssai::LienPartie(uint32_t APartie1, uint32_t APartie2, bool AObligatoire)
{
    TypeLiensPartie l;
    Base->XiLiensPartie()->InitialiserArticle(l);
    // The two parts are stored in the order given, without sorting, so a test that reads the row
    // must expect that order.
    l.NumeroRessource1 = APartie1;
    l.NumeroRessource2 = APartie2;
    l.Obligatoire = AObligatoire;
    return Base->XiLiensPartie()->CreerCS(l);
}

uint32_t TRemplissageBaseEssai::Cours(TypeParenteCours AParente, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                               const TypeDomaine& ASemaines)
{
    TypeCours c;
    Base->XiCours()->InitialiserArticle(c);
    c.ParenteCours = AParente;
    c.Etat = AEtat;
    // For an unplaced state APlace is ignored. Without this, a course to place passed with 0 would
    // sit on the first place of Monday.
    c.Place = EstPlaceEssai(AEtat) ? APlace : Base->ParametresTemps()->NONPLACE();
    c.Duree = ADuree;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    // Derived from the domain so that the two agree: one week in two over 1 to 52 gives 26.
    c.NombreSemaines = ASemaines.NombreSemaines();
    c.EstVisualisable = true;
    c.DansDomaine = true;
    return Base->XiCours()->CreerCS(c);
}

uint32_t TRemplissageBaseEssai::RelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines)
{
    TypeRelationCours r;
    Base->XiRelationCours()->InitialiserArticle(r);
    // Each call adds a row without looking for an existing one, so booking the same resource three
    // times gives three relations. The weeks are not compared with the course's; the caller keeps
    // them in step.
    r.NumeroCours = ACours;
    r.NumeroRessource = ARessource;
    r.Genre = Base->XiRessource()->GenreRessourceNumero(ARessource);
    r.DomaineRelation = ASemaines;
    return Base->XiRelationCours()->CreerCS(r);
}

uint32_t TRemplissageBaseEssai::Parente(uint32_t APere, uint32_t AFils)
{
    TypeRelationParenteCours r;
    Base->XiRelationParenteCours()->InitialiserArticle(r);
    // Records the link only: place, state and weeks of both courses stay as Cours stored them.
    r.NumeroCoursPere = APere;
    r.NumeroCoursFils = AFils;
    return Base->XiRelationParenteCours()->CreerCS(r);
}

uint32_t TRemplissageBaseEssai::Ferie(const TDateTime& ADebut, const TDateTime& AFin)
{
    TypeJourFerie f;
    Base->XiJourFerie()->InitialiserArticle(f);
    f.DateDebut = ADebut;
    f.DateFin = AFin;
    return Base->XiJourFerie()->CreerCS(f);
}

uint32_t TRemplissageBaseEssai::Eleve(const QString& ANom)
{
    TypeEleve e;
    Base->XiEleve()->InitialiserArticle(e);
    e.Nom = ANom;
    return Base->XiEleve()->CreerCS(e);
}

uint32_t TRemplissageBaseEssai::Inscrire(uint32_t AEleve, uint32_t ARessource)
{
    TypeRelationRessourceEleve r;
    Base->XiRelationRessourceEleve()->InitialiserArticle(r);
    r.NumeroEleve = AEleve;
    r.NumeroRessource = ARessource;
    // Copied from the resource, which must therefore exist before the student is enrolled.
    r.GenreRessource = Base->XiRessource()->GenreRessourceNumero(ARessource);
    return Base->XiRelationRessourceEleve()->CreerCS(r);
}

uint32_t TRemplissageBaseEssai::Cursus(const QString& ALibelle, const QString& ACode)
{
    TypeCursus c;
    Base->XiCursus()->InitialiserArticle(c);
    c.Libelle = ALibelle;
    c.Code = ACode;
    return Base->XiCursus()->CreerCS(c);
}

uint32_t TRemplissageBaseEssai::Module(const QString& ALibelle, const QString& ACode)
{
    TypeModule m;
    Base->XiModule()->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.Code = ACode;
    return Base->XiModule()->CreerCS(m);
}

uint32_t TRemplissageBaseEssai::LierCursusModule(uint32_t ACursus, uint32_t AModule)
{
    TypeRelationCursusModule r;
    Base->XiRelationCursusModule()->InitialiserArticle(r);
    r.NumeroCursus = ACursus;
    r.NumeroModule = AModule;
    return Base->XiRelationCursusModule()->CreerCS(r);
}

uint32_t TRemplissageBaseEssai::SuivreCursus(uint32_t ARessource, uint32_t ACursus, uint32_t ACalendrier,
                                             uint32_t APeriode)
{
    TypeRessourceCursus r;
    Base->XiRessourceCursus()->InitialiserArticle(r);
    r.NumeroRessource = ARessource;
    r.NumeroCursus = ACursus;
    r.NumeroCalendrier = ACalendrier;
    r.PeriodeCalendrier = APeriode;
    return Base->XiRessourceCursus()->CreerCS(r);
}

uint32_t TRemplissageBaseEssai::EntreeMatiere(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement,
                                              uint32_t ALibelle, double AECTS)
{
    TypeMatiereCursus e;
    Base->XiMatiereCursus()->InitialiserArticle(e);
    e.NumeroMatiere = AMatiere;
    e.GenreApport = AGenre;
    e.NumeroElement = AElement;
    // The nature follows from the label: a non-zero label number makes the entry optional, 0 makes
    // it compulsory. AElement is a cursus or a module number depending on AGenre, and nothing here
    // checks that the two match.
    e.Nature = ALibelle != 0 ? TypeNatureApport::NA_AuChoix : TypeNatureApport::NA_Obligatoire;
    e.NumeroLibelle = ALibelle;
    e.ECTS = AECTS;
    return Base->XiMatiereCursus()->CreerCS(e);
}

uint32_t TRemplissageBaseEssai::LibelleAuChoix(const QString& ATexte, double AECTS)
{
    TypeLibelleMatiereCursus l;
    Base->XiLibelleMatiereCursus()->InitialiserArticle(l);
    l.Libelle = ATexte;
    l.ECTS = AECTS;
    return Base->XiLibelleMatiereCursus()->CreerCS(l);
}

uint32_t TRemplissageBaseEssai::HeuresEntree(uint32_t AEntree, uint32_t ATypologie, int32_t ACentiHeures)
{
    TypeApportCursus a;
    Base->XiApportCursus()->InitialiserArticle(a);
    a.NumeroMatiereCursus = AEntree;
    a.NumeroType = ATypologie;
    // In hundredths of an hour: 150 is one hour and a half.
    a.QuotiteMatiere = ACentiHeures;
    return Base->XiApportCursus()->CreerCS(a);
}

uint32_t TRemplissageBaseEssai::Matiere(const QString& ALibelle)
{
    TypeMatiere m;
    Base->XiMatiere()->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.CodeMatiere = ALibelle.left(8);
    return Base->XiMatiere()->CreerCS(m);
}

uint32_t TRemplissageBaseEssai::RelationMatiere(uint32_t ARessource, uint32_t AMatiere, uint32_t AMatierePerso)
{
    TypeRelationRessourceMatiere r;
    Base->XiRelationRessourceMatiere()->InitialiserArticle(r);
    r.GenreRessource = Base->XiRessource()->GenreRessourceNumero(ARessource);
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = AMatiere;
    // Stored as given, 0 meaning no personal subject.
    r.NumeroMatierePerso = AMatierePerso;
    return Base->XiRelationRessourceMatiere()->CreerCS(r);
}

// The base class constructor has already opened and prepared the base, so the helpers can be used
// from the first line.
TBaseEssaiRelations::TBaseEssaiRelations()
{
    using G = TypeGenreRessource;
    // Creates a resource together with its own row, the relation from itself to itself.
    const auto ressourceAvecLigne = [this](G AGenre, const char* ANom) {
        const uint32_t r = Ressource(AGenre, QString::fromUtf8(ANom));
        Relier(r, r);
        return r;
    };
    const auto salleAvecLigne = [this](const char* ANom, uint32_t ANombre) {
        const uint32_t r = Salle(QString::fromUtf8(ANom), ANombre);
        Relier(r, r);
        return r;
    };

    Durand = ressourceAvecLigne(G::Professeur, "Durand");
    Martin = ressourceAvecLigne(G::Professeur, "Martin");
    Petit = ressourceAvecLigne(G::Professeur, "Petit");

    Classe6A = ressourceAvecLigne(G::Classe, "6A");
    Classe6B = ressourceAvecLigne(G::Classe, "6B");
    // Parts and options are made without a row of their own: they appear in the resource relations
    // only as components of their class, or of the group Langues.
    TD6AG1 = Ressource(G::TD, QStringLiteral("6A G1"));
    TD6AG2 = Ressource(G::TD, QStringLiteral("6A G2"));
    Latin6A = Ressource(G::Option, QStringLiteral("Latin 6A"));
    TD6BG1 = Ressource(G::TD, QStringLiteral("6B G1"));
    TD6BG2 = Ressource(G::TD, QStringLiteral("6B G2"));
    Allemand6B = Ressource(G::Option, QStringLiteral("Allemand 6B"));
    for (uint32_t p : {TD6AG1, TD6AG2, Latin6A})
        Relier(Classe6A, p);
    for (uint32_t p : {TD6BG1, TD6BG2, Allemand6B})
        Relier(Classe6B, p);
    PartitionGroupes6A = Partition(Classe6A, QStringLiteral("Groupes"), {TD6AG1, TD6AG2});
    // The option sits in a second partition, apart from the two TD groups, under an empty name.
    PartitionOptions6A = Partition(Classe6A, QString(), {Latin6A});
    PartitionGroupes6B = Partition(Classe6B, QStringLiteral("Groupes"), {TD6BG1, TD6BG2});
    PartitionOptions6B = Partition(Classe6B, QString(), {Allemand6B});
    LienLatinAllemand = LienPartie(Allemand6B, Latin6A);

    Langues = ressourceAvecLigne(G::Groupe, "Langues");
    // One part from each class, so a course on this group concerns both 6A and 6B.
    Relier(Langues, TD6AG1);
    Relier(Langues, TD6BG1);

    // The count matches the three rooms attached below; change both together.
    Labo = salleAvecLigne("Labo", 3);
    Labo1 = salleAvecLigne("Labo 1", 1);
    Labo2 = salleAvecLigne("Labo 2", 1);
    Labo3 = salleAvecLigne("Labo 3", 1);
    for (uint32_t s : {Labo1, Labo2, Labo3})
        Relier(Labo, s);
    Salle101 = salleAvecLigne("101", 1);
    Salle102 = salleAvecLigne("102", 1);

    using E = TypeEtatCours;
    using P = TypeParenteCours;
    const TypeDomaine annee = Semaines(1, 52);
    const TypeDomaine semestre1 = Semaines(1, 26);
    const TypeDomaine semestre2 = Semaines(27, 52);
    // Creates a course and one relation per listed resource, each on all the weeks of the course.
    // A resource listed twice gets two relations.
    const auto cours = [this](P AParente, E AEtat, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                              std::initializer_list<uint32_t> ARessources) {
        const uint32_t c = Cours(AParente, AEtat, APlace, ADuree, ASemaines);
        for (uint32_t r : ARessources)
            RelationCours(c, r, ASemaines);
        return c;
    };
    MathsA = cours(P::CoursSimple, E::Pose, 0, 2, annee, {Durand, Classe6A, Salle101});
    FrancaisB = cours(P::CoursSimple, E::Pose, 20, 2, annee, {Martin, Classe6B, Salle102});
    // Places 40 to 43, the start of Wednesday (40 / 20 = 2). Naming Labo three times gives three
    // relations to the group, none to its rooms, hence five relations in all.
    TPLabo = cours(P::CoursSimple, E::Pose, 40, 4, annee, {Petit, TD6AG1, Labo, Labo, Labo});
    LatinCours = cours(P::CoursSimple, E::Pose, 60, 2, semestre1, {Martin, Latin6A, Salle101});
    AllemandCours = cours(P::CoursSimple, E::Pose, 62, 2, semestre2, {Petit, Allemand6B, Salle102});
    // Only the group is related to the course; its members 6A G1 and 6B G1 get no relation of
    // their own.
    LanguesCours = cours(P::CoursSimple, E::Pose, 80, 2, annee, {Durand, Langues, Salle102});
    // The parent holds the whole year at place 44, and each child half of it. Petit is free for
    // them: TPLabo ends at place 43, then the children take 44 to 47 in weeks 1 to 26 and 48 to 51
    // in weeks 27 to 52.
    EPSPere = cours(P::CoursPere, E::Pose, 44, 4, annee, {Petit, Classe6A});
    EPSFils1 = cours(P::CoursFils, E::Pose, 44, 4, semestre1, {Petit, Classe6A});
    EPSFils2 = cours(P::CoursFils, E::Pose, 48, 4, semestre2, {Petit, Classe6A});
    Parente(EPSPere, EPSFils1);
    Parente(EPSPere, EPSFils2);
    Mobile = cours(P::CoursSimple, E::APoser, 0, 2, UneSemaineSurDeux(1, 52), {Martin, TD6BG2});
    {
        // Cours has no parameter for this flag, so the stored course is read, changed and written
        // back.
        TypeCours c = Base->XiCours()->Get(Mobile);
        c.CoursMobile = true;
        Base->XiCours()->ModifierCS(Mobile, c);
    }
    // Place 100 is the first of Saturday (100 / 20 = 5); an imposed course keeps its place like a
    // placed one.
    Impose = cours(P::CoursSimple, E::Impose, 100, 2, annee, {Durand, Classe6B, Salle101});
    NonPlace = cours(P::CoursSimple, E::APoser, 0, 2, annee, {Durand, TD6AG2});

    // 19 October is 49 days after 31 August, so the Monday of week 8; the 30th is the Friday of
    // week 9.
    Toussaint = Ferie(EncodeDate(2026, 10, 19), EncodeDate(2026, 10, 30));
}

} // namespace orv::test
