/*
 * Builds a complete in-memory timetable base with fake creation services, so that tests and
 * benchmarks can write its base file to bytes and read it back. The constructor of TBaseOVNetEssai
 * makes the base, its stored form and the fakes, registers the fakes by interface identifier in
 * one list and hands that list to the base. Nouvelle then sets the version and makes the initial
 * articles through those fakes, which write straight into the base's tables; Remplir adds linked
 * sample articles on top. Image serialises the result, and LireImage loads such bytes into another
 * instance without Nouvelle having run there.
 */
#pragma once
// Test helper of the stored timetable base: a whole timetable base (TBaseXiOV) with its stored
// base (TNetBaseOV) written in the current version, the service list its initial-articles
// managers call (civilities, subjects, course types, weightings, teacher statuses, families and
// sub-families, establishments and their kinds, calendars, sites, resources: fakes that create
// through the tables), and the image of its base file written and read back. The reading opens the
// programmes' conversion map around it, as the opening of a base does.
//
//   test::TBaseOVNetEssai b;
//   b.Nouvelle();                               // current version, initial articles made
//   const QByteArray image = b.Image();
//   test::TBaseOVNetEssai relue;
//   IPtr<IErreur> e = relue.LireImage(image);   // the reading's warnings
//
// The test that uses it resets the process-wide state of the timetable base
// (test::TGlobalesBaseOVEssai). No test framework here: benchmarks use it as well.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/testing/ServiceRessourceEssai.h"
#include "data/testing/ServiceRessourceEssai.h"
#include "data/acces/ServicesOV.h"
#include "data/testing/BaseFichierEssai.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "storage/baseov/NetBaseOV.h"
#include "storage/cursus/ServiceMatiere.h"
#include "storage/messages/ServicesMessages.h"
#include "storage/parametres/NetFichierParametresOV.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/tables/TrajetSite.h"

#include <QSet>

#include <memory>

namespace orv::test {

// The stored base of the tests: written in the current version of this program, under its name.
class TNetBaseOVCouranteEssai : public TNetBaseOV
{
public:
    using TNetBaseOV::TNetBaseOV;
    // The copy is made in this class, not in the parent, so it keeps the GetVersionEcriture
    // override below and writes under the same version.
    Possede<TNetBase> CreateCopie() override { return CopieDeClasse<TNetBaseOVCouranteEssai>(); }
    // Nouvelle and LireImage both register the version answered here, so a base that writes an
    // image and the base that reads it agree on it. The name is set on a local copy of the current
    // parameter version.
    TypeVersion GetVersionEcriture() override
    {
        TypeVersion v = VersionCouranteParametres();
        v.SetNomApplication(QStringLiteral("Orvanel"));
        return v;
    }
};

// The civility service of the initial civilities, creating through the in-memory table.
class TServiceCiviliteInitialEssai : public TObjetInterfacable, public virtual IServiceCivilite
{
public:
    explicit TServiceCiviliteInitialEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    // This creation has the same signature as the course types' Creer(const QString&, uint32_t&).
    // One class implementing both interfaces would have a single override for the two and could
    // not tell which table to fill, hence an object for civilities alone.
    ORV_INTERFACES(TObjetInterfacable, IServiceCivilite)

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override
    {
        TypeCivilite c;
        // InitialiserArticle comes before the assignments so that the values given by the caller
        // are the last ones written. The other creations of these fakes that build their own
        // article follow the same order.
        FBase->XiCivilite()->InitialiserArticle(c);
        c.Nom.DepuisChaine(ANom);
        ANumeroCree = FBase->XiCivilite()->CreerCS(c);
    }

private:
    // Not owned: TBaseOVNetEssai holds both the base and this service. The base must exist for
    // each call, but a destructor added here could not use it, since the base is destroyed first.
    TBaseXiOV* FBase;
};

// The services the initial-articles managers of the timetable tables call, creating
// through the in-memory tables.
class TServicesInitiauxEssai : public TObjetInterfacable,
                               public virtual IServiceMatiere,
                               public virtual IServiceTypologieCours,
                               public virtual IServicePonderation,
                               public virtual IServiceSMSTypeOV
{
public:
    explicit TServicesInitiauxEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    // One object can carry these interfaces because their Creer overloads differ in parameters:
    // two strings make a subject, a string and an output number a course type, an integer and an
    // output number a weighting. A further interface fits here only if its signatures clash with
    // none of these.
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiere, IServiceTypologieCours, IServicePonderation,
                   IServiceSMSTypeOV)

    // The SMS example of a new base is accepted and not stored: the whole-base tests hold no SMS.
    void Creer(TypeOrigineCreationSMSType, TypeGenreIndividuMessage, TypeCategorieMessage, const QString&,
               const QString&, const TypeOptionsVisibiliteMessage&, uint32_t& ANumeroCree) override
    {
        // No table is touched, so there is no article number to give back and the output is set to
        // 0 rather than left as the caller had it.
        ANumeroCree = 0;
    }

    // Subjects are the one creation here that returns the number instead of filling an output
    // parameter. The name is not checked, unlike that of a course type.
    uint32_t Creer(const QString& ALibelle, const QString& ACodeMatiere) override
    {
        TypeMatiere m;
        FBase->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACodeMatiere;
        return FBase->XiMatiere()->CreerCS(m);
    }
    void Creer(const QString& ANom, uint32_t& ANumero) override
    {
        // An empty name raises before the table is touched, so a refused course type leaves no
        // article behind and ANumero unchanged.
        if (ANom.isEmpty())
            throw Exception(QStringLiteral("Nom vide"));
        TypeTypologieCours t;
        FBase->XiTypologieCours()->InitialiserArticle(t);
        t.Nom = ANom;
        ANumero = FBase->XiTypologieCours()->CreerCS(t);
    }
    void Creer(uint32_t AValeur, uint32_t& ANumero) override
    {
        TypePonderation p;
        FBase->XiPonderation()->InitialiserArticle(p);
        p.Valeur = AValeur;
        ANumero = FBase->XiPonderation()->CreerCS(p);
    }

private:
    TBaseXiOV* FBase;
};

// The reference-data services the initial-articles managers of the reference tables call
// (teacher statuses, families and sub-families, establishments, calendars), creating through the
// in-memory tables as the real services do in their transaction. A name listed in Refus is
// refused, as a real service refuses a creation.
class TServicesReferentielInitiauxEssai : public TObjetInterfacable,
                                          public virtual IServiceStatutProfesseur,
                                          public virtual IServiceFamille,
                                          public virtual IServiceSousFamille,
                                          public virtual IServiceEtablissement,
                                          public virtual IServiceCalendrier
{
public:
    explicit TServicesReferentielInitiauxEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    // The five Creer overloads are told apart by their parameters alone. A name followed by one
    // integer makes a sub-family, by an integer and a boolean a calendar, by three integers a
    // teacher status; a set of kinds first makes a family, and a whole article an establishment.
    ORV_INTERFACES(TObjetInterfacable, IServiceStatutProfesseur, IServiceFamille, IServiceSousFamille,
                   IServiceEtablissement, IServiceCalendrier)

    // Teacher statuses.
    void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumero) override
    {
        // The check precedes any use of the table, so a refusal leaves the base as it was and
        // ANumero unset. The other creations of this class begin the same way.
        Verifier(ANom);
        TypeStatutProfesseur s;
        FBase->XiStatutProfesseur()->InitialiserArticle(s);
        s.Nom = ANom;
        s.Quotite = AQuotite;
        s.T1 = AT1;
        s.T3 = AT3;
        ANumero = FBase->XiStatutProfesseur()->CreerCS(s);
    }
    void ModifierDefaut(uint32_t ANumero, bool ADefaut) override
    {
        // A status number is all this call receives, so there is no name to look up in Refus. The
        // method's own name stands in for it: adding "ModifierDefaut" to Refus refuses this
        // operation for every status.
        Verifier(QStringLiteral("ModifierDefaut"));
        // The stored article is read, one field is changed and the whole article is written back,
        // which keeps the status's other fields. No other status is edited here, so taking the
        // flag away from a previous default needs a call of its own.
        TypeStatutProfesseur s = FBase->XiStatutProfesseur()->Get(ANumero);
        s.Defaut = ADefaut;
        FBase->XiStatutProfesseur()->ModifierCS(ANumero, s);
    }
    // The other status operations are not asked of the initial articles (ModifierNom is the
    // family one below).
    void ModifierQuotite(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierT1(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierT2Forfait(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierT3(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierMaxT1ParSemaine(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierMaxT1ParCycle(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierDomaineApplication(uint32_t, const TypeDomaine&) override { NonAttendu(); }
    IPtr<IResultat> ModifierDomaineApplicationTableau(const std::vector<uint32_t>&, const TypeDomaine&,
                                                      const TypeDomaine&, TypeOptionOperationTableau) override
    {
        // No return statement is needed, since NonAttendu is declared noreturn and raises.
        NonAttendu();
    }
    void ModifierQuotiteHebdo(uint32_t, int32_t) override { NonAttendu(); }
    void Supprimer(uint32_t) override { NonAttendu(); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override
    {
        NonAttendu();
    }
    // Families and sub-families.
    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumero) override
    {
        Verifier(ANom);
        TypeFamille f;
        FBase->XiFamille()->InitialiserArticle(f);
        f.Genres = AGenres;
        f.Nom = ANom;
        ANumero = FBase->XiFamille()->CreerCS(f);
    }
    // This one override also answers the status interface's operation of the same signature, yet
    // it reads and writes the family table, so ANumero must be a family number. Refus is compared
    // with the new name, not with the one being replaced.
    void ModifierNom(uint32_t ANumero, const QString& ANom) override
    {
        Verifier(ANom);
        TypeFamille f = FBase->XiFamille()->Get(ANumero);
        f.Nom = ANom;
        FBase->XiFamille()->ModifierCS(ANumero, f);
    }
    void AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre) override
    {
        // The family is read before the check because the call carries no name: the refusal goes
        // by the stored one. With "Sciences" in Refus, adding a kind to that family raises and the
        // table keeps its old set of kinds.
        TypeFamille f = FBase->XiFamille()->Get(ANumero);
        Verifier(f.Nom);
        f.Genres.Inclure(AGenre);
        FBase->XiFamille()->ModifierCS(ANumero, f);
    }
    void Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumero) override
    {
        Verifier(ANom);
        // A sub-family must point at an existing family. The test comes before the creation, so an
        // unknown number raises instead of leaving a sub-family without a parent.
        if (!FBase->XiFamille()->Existe(ANumeroFamille))
            throw Exception(QStringLiteral("Famille inexistante"));
        TypeSousFamille s;
        FBase->XiSousFamille()->InitialiserArticle(s);
        s.Nom = ANom;
        s.NumeroFamille = ANumeroFamille;
        ANumero = FBase->XiSousFamille()->CreerCS(s);
    }
    // Establishments.
    void Creer(const TypeEtablissement& AEtablissement, uint32_t& ANumero) override
    {
        Verifier(AEtablissement.Nom);
        // The caller supplies the whole article, so InitialiserArticle is not called here; it is
        // up to the caller, as RemplirReferentielEtRessources does. The creation works on a local
        // copy because the parameter is const.
        TypeEtablissement e = AEtablissement;
        ANumero = FBase->XiEtablissement()->CreerCS(e);
    }
    // Calendars.
    void Creer(const QString& ALibelle, uint32_t AProprietaire, bool AParDefaut, uint32_t& ANumero) override
    {
        Verifier(ALibelle);
        TypeCalendrier c;
        FBase->XiCalendrier()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Proprietaire = AProprietaire;
        c.EstParDefaut = AParDefaut;
        ANumero = FBase->XiCalendrier()->CreerCS(c);
    }

    // Names to refuse, compared exactly and with case. It starts empty, which refuses nothing. To
    // act on the initial articles it must be filled after the base is constructed and before
    // Nouvelle.
    QSet<QString> Refus;

private:
    // Raising makes an unforeseen call show up in the test instead of passing as a silent success.
    // The noreturn attribute lets the overrides that answer an IResultat end on this call.
    [[noreturn]] static void NonAttendu() { throw Exception(QStringLiteral("non attendu du service d'essai")); }
    void Verifier(const QString& ANom) const
    {
        if (Refus.contains(ANom))
            throw Exception(QStringLiteral("Création refusée : ") + ANom);
    }

    TBaseXiOV* FBase;
};

// The establishment kinds' service: its creation has the signature of the course types' one, so
// it stands apart.
class TServiceGenreEtablissementEssai : public TObjetInterfacable, public virtual IServiceGenreEtablissement
{
public:
    explicit TServiceGenreEtablissementEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceGenreEtablissement)

    void Creer(const QString& ALibelle, uint32_t& ANumero) override
    {
        TypeGenreEtablissement g;
        FBase->XiGenreEtablissement()->InitialiserArticle(g);
        g.Libelle = ALibelle;
        // The number goes back through the output parameter, and no check is made on the label, so
        // an empty one reaches the table.
        ANumero = FBase->XiGenreEtablissement()->CreerCS(g);
    }

private:
    TBaseXiOV* FBase;
};

// The site service: sites and travel entries created through the tables; the stored tables
// change nothing else of the sites, so the other operations raise.
class TServiceSiteEssai : public TObjetInterfacable, public virtual IServiceSite
{
public:
    explicit TServiceSiteEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceSite)

    void Creer(const QString& ANom, int32_t ACouleur, bool AEstParDefaut, uint32_t& ANumero) override
    {
        TypeSite s;
        FBase->XiSite()->InitialiserArticle(s);
        s.Nom = ANom;
        s.Couleur = ACouleur;
        s.EstParDefaut = AEstParDefaut;
        ANumero = FBase->XiSite()->CreerCS(s);
    }
    // One call makes one entry, with the two sites in the order given; the opposite direction is
    // not added. RemplirReferentielEtRessources calls it twice, with 15 one way and 20 the other.
    void CreerTrajet(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree, uint32_t& ANumero) override
    {
        TypeTrajetSite t;
        FBase->XiTrajetSite()->InitialiserArticle(t);
        t.NumeroSiteA = ASiteA;
        t.NumeroSiteB = ASiteB;
        t.DureeTrajet = ADuree;
        ANumero = FBase->XiTrajetSite()->CreerCS(t);
    }
    void ModifierNom(uint32_t, const QString&) override { NonPrevu(); }
    void ModifierCouleur(uint32_t, int32_t) override { NonPrevu(); }
    void ModifierSiteParDefaut(uint32_t) override { NonPrevu(); }
    void Supprimer(uint32_t) override { NonPrevu(); }
    void ModifierDureeTrajet(uint32_t, int32_t) override { NonPrevu(); }
    void ModifierActivation(uint8_t) override { NonPrevu(); }
    void ModifierActivationPause(int32_t, bool) override { NonPrevu(); }
    void ModifierPositionPause(int32_t, uint32_t) override { NonPrevu(); }
    void ModifierMaxChangementsProf(uint32_t) override { NonPrevu(); }
    void ModifierMaxChangementsEleves(uint32_t) override { NonPrevu(); }

private:
    // Marked noreturn like its counterpart in the reference services; an override that needs a
    // return value can end on it as well.
    [[noreturn]] static void NonPrevu() { throw Exception(QStringLiteral("Opération de site non prévue")); }

    TBaseXiOV* FBase;
};

// The resource service: a resource of each kind created through the table (a class, a TD or an
// option with the default calendar, as the real service gives them), and the partitions of old
// classes turned into resource-partition relations (AppelsPartitions counts the calls). The
// other operations are not called by the stored tables and are refused.
class TServiceRessourceBaseEssai : public TServiceRessourceEssaiSur<TObjetInterfacable>
{
public:
    explicit TServiceRessourceBaseEssai(TBaseXiOV* ABase) : FBase(ABase) {}

    // The unnamed parameters are ignored: a resource made here carries its kind, code, names and,
    // for some kinds, a calendar. A test that needs one of the other values must set it through
    // the table.
    void CreerRessource(uint8_t AGenre, const QString& ACode, const QString& ANom, const QString& APrenom, uint32_t,
                        bool, uint32_t, bool, int32_t, uint32_t& ANumeroCree) override
    {
        // The raw byte is checked before it becomes an enumerator. Salle is the highest value
        // accepted and the next one raises, so a kind added after Salle in the enumeration is
        // refused until this bound moves.
        if (AGenre > uint8_t(TypeGenreRessource::Salle))
            throw Exception(QStringLiteral("Genre de ressource inconnu"));
        const TypeGenreRessource genre = TypeGenreRessource(AGenre);
        TypeRessource r;
        // Initialisation depends on the kind, which is why the kind is settled first and the
        // fields are assigned afterwards.
        FBase->XiRessource()->InitialiserRessource(r, genre);
        r.Code = ACode;
        r.Nom = ANom;
        r.Prenom = APrenom;
        // A class, a TD or an option takes the default calendar; a group keeps none.
        if (genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD
            || genre == TypeGenreRessource::Option)
            r.NumeroCalendrier = FBase->XiCalendrier()->NumeroDuCalendrierParDefaut();
        ANumeroCree = FBase->XiRessource()->CreerCS(r);
    }
    IPtr<IResultat> AjouterPartitionsAuTableau(const TTableauNumeros& ARessources, const TTableauNumeros& APartitions,
                                               TypeOptionOperationTableau) override
    {
        // Counts calls, not relations: a call with empty lists still adds one.
        ++AppelsPartitions;
        // The two lists are read in parallel, entry i of one going with entry i of the other, and
        // the loop stops at the shorter. Three resources and two partitions give two relations,
        // and the third resource is left out without an error.
        for (size_t i = 0; i < ARessources.size() && i < APartitions.size(); ++i) {
            TypeRelationRessourcePartition rp;
            FBase->XiRelationRessourcePartition()->InitialiserArticle(rp);
            rp.NumeroRessource = ARessources[i];
            rp.NumeroPartition = APartitions[i];
            FBase->XiRelationRessourcePartition()->CreerCS(rp);
        }
        // An empty pointer is answered, so there is no result object for the caller to read.
        return {};
    }

    // Starts at zero and is never reset here, so a test that reads several bases through one
    // instance should compare differences.
    int AppelsPartitions = 0;

private:
    TBaseXiOV* FBase;
};

// The numbers of the articles Remplir made.
struct TContenuEssai
{
    // Zero marks an article not made yet. The fields down to Modele are filled by Remplir itself,
    // those from Annexe on by RemplirReferentielEtRessources. These are table numbers, to be used
    // for finding the articles again, and not the sample values such as the original number 3 of
    // the group.
    uint32_t Groupe = 0;
    uint32_t Copie = 0;
    uint32_t Pays = 0;
    uint32_t Lieu = 0;
    uint32_t Civilite = 0;
    uint32_t Maths = 0;
    uint32_t Physique = 0;
    uint32_t Atelier = 0;
    uint32_t Eleve = 0;
    uint32_t Responsable = 0;
    uint32_t Cursus = 0;
    uint32_t Module = 0;
    uint32_t MatiereCursus = 0;
    uint32_t Memo = 0;
    uint32_t Regroupement = 0;
    // The father course; the next field is its placed child, the one that carries the memo, the
    // grouping and the other satellites.
    uint32_t Pere = 0;
    uint32_t Cours = 0;
    uint32_t Modele = 0;
    uint32_t Annexe = 0;
    uint32_t Professeur = 0;
    uint32_t Classe = 0;
    uint32_t Partition = 0;
    // The two language groups are resources of kind TD, so these numbers belong to the same table
    // as Professeur, Classe and Salle.
    uint32_t Anglais = 0;
    uint32_t Espagnol = 0;
    uint32_t Salle = 0;
    uint32_t Famille = 0;
    uint32_t SousFamille = 0;
    uint32_t Etablissement = 0;
};

class TBaseOVNetEssai
{
public:
    // The initialisers run in the order the members are declared: the base needs the connected
    // user, and the stored base and the fakes need the base. Moving a member means checking that
    // order.
    TBaseOVNetEssai()
        : Connecte(CreerPartage<test::TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get())),
          Net(Creer<TNetBaseOVCouranteEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr)),
          Services(CreerPartage<TServicesInitiauxEssai>(BaseXi.get())),
          Civilites(CreerPartage<TServiceCiviliteInitialEssai>(BaseXi.get())),
          Referentiel(CreerPartage<TServicesReferentielInitiauxEssai>(BaseXi.get())),
          GenresEtablissement(CreerPartage<TServiceGenreEtablissementEssai>(BaseXi.get())),
          Sites(CreerPartage<TServiceSiteEssai>(BaseXi.get())),
          Ressources(CreerPartage<TServiceRessourceBaseEssai>(BaseXi.get()))
    {
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        // Civilities come from their own object. The cast names the interface registered under the
        // identifier, and the two must match, since the list keeps only an IInterface and the
        // compiler cannot check the pair.
        DeclarerService(IServiceCivilite::IID, static_cast<IServiceCivilite*>(Civilites.get()));
        // The same object is registered four times, once for each interface it implements.
        DeclarerService(IServiceMatiere::IID, static_cast<IServiceMatiere*>(Services.get()));
        DeclarerService(IServiceTypologieCours::IID, static_cast<IServiceTypologieCours*>(Services.get()));
        DeclarerService(IServicePonderation::IID, static_cast<IServicePonderation*>(Services.get()));
        DeclarerService(IServiceSMSTypeOV::IID, static_cast<IServiceSMSTypeOV*>(Services.get()));
        // Likewise one object under five identifiers. They therefore share one Refus set: a
        // refused name is refused for a status, a family, a sub-family, an establishment or a
        // calendar alike.
        DeclarerService(IServiceStatutProfesseur::IID, static_cast<IServiceStatutProfesseur*>(Referentiel.get()));
        DeclarerService(IServiceFamille::IID, static_cast<IServiceFamille*>(Referentiel.get()));
        DeclarerService(IServiceSousFamille::IID, static_cast<IServiceSousFamille*>(Referentiel.get()));
        DeclarerService(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(Referentiel.get()));
        DeclarerService(IServiceCalendrier::IID, static_cast<IServiceCalendrier*>(Referentiel.get()));
        DeclarerService(IServiceGenreEtablissement::IID,
                        static_cast<IServiceGenreEtablissement*>(GenresEtablissement.get()));
        DeclarerService(IServiceSite::IID, static_cast<IServiceSite*>(Sites.get()));
        DeclarerService(IServiceRessource::IID, static_cast<IServiceRessource*>(Ressources.get()));
        // The list is handed over once filled. The base receives the address of a member of this
        // object, which is why the destructor takes it back and why copying is forbidden.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
    }
    ~TBaseOVNetEssai()
    {
        // The base loses the list before the list is emptied, so nothing done during the teardown
        // can look up a service through it.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), nullptr);
        Liste.Vider();
        // The stored base was built on the timetable base and goes before it. Without these two
        // resets the members would go in reverse order of declaration, and the fakes and the list
        // would disappear while both bases were still alive.
        Net.reset();
        BaseXi.reset();
    }
    // A copy would hold fakes that still point at the first object's base, and a base that still
    // points at the first object's list.
    TBaseOVNetEssai(const TBaseOVNetEssai&) = delete;
    TBaseOVNetEssai& operator=(const TBaseOVNetEssai&) = delete;

    // A new base of the current version: parameter blocks initialised, initial articles made.
    // Answers the failures of the initial articles.
    [[nodiscard]] IPtr<IErreur> Nouvelle()
    {
        // The version is set first, then the parameter blocks, then the initial articles, so that
        // the articles are made in a base whose version and parameters are in place.
        Net->SetVersion(Net->GetVersionEcriture(), false);
        InitialiserParametresBase(BlocsParametresOV(Net.get()), false);
        // The managers reach the fakes through the registered list, so a service a test wants to
        // replace, or a name it wants refused, must be in place before this call.
        return BaseXi->GererArticlesInitiaux(nullptr, false);
    }

    // A small base of every kind of article the stored tables hold so far: user copies, a
    // country and a place, a civility, two subjects and their pair, a course type, a student with
    // a parent, a cursus with a module, a subject of the cursus with its label and contribution,
    // and a father course with a placed child course and their satellites (memo, grouping,
    // availability, protection, call, cursus, model and its protection, an absence).
    TContenuEssai Remplir()
    {
        // Articles are made in the order of their links, since each CreerCS gives the number that
        // later articles store. Some articles come from lookups of initial ones, so the base must
        // have been through Nouvelle.
        TBaseXiOV& x = *BaseXi;
        TContenuEssai r;
        TypeCopieGroupeUtilisateur g;
        x.XiCopieGroupeUtilisateur()->InitialiserArticle(g);
        g.NoOriginal = 3;
        g.Nom = QStringLiteral("Direction");
        r.Groupe = x.XiCopieGroupeUtilisateur()->CreerCS(g);
        TypeCopieUtilisateur u;
        x.XiCopieUtilisateur()->InitialiserArticle(u);
        u.NoOriginal = 12;
        u.Nom = QStringLiteral("MARTIN");
        // The link uses the number of the group's copy in this base, not its original number 3;
        // the user's own original number, 12, is likewise separate from r.Copie.
        u.NoCopieGroupe = r.Groupe;
        r.Copie = x.XiCopieUtilisateur()->CreerCS(u);

        TypePays pays;
        x.XiPays()->InitialiserArticle(pays);
        pays.Code = QStringLiteral("FR");
        pays.Nom = QStringLiteral("France");
        pays.Nationalite = QStringLiteral("française");
        r.Pays = x.XiPays()->CreerCS(pays);
        TypeLieu lieu;
        x.XiLieu()->InitialiserArticle(lieu);
        lieu.Libelle = QStringLiteral("Lyon");
        lieu.NumeroPays = r.Pays;
        r.Lieu = x.XiLieu()->CreerCS(lieu);
        Civilites->Creer(QStringLiteral("Dr"), r.Civilite);

        // Two strings select the subject overload, whereas the call below with a string and
        // r.Atelier selects the course type one. Both subjects must exist before the pair that
        // links them.
        r.Maths = Services->Creer(QStringLiteral("Mathématiques"), QStringLiteral("MATH"));
        r.Physique = Services->Creer(QStringLiteral("Physique"), QStringLiteral("PHYS"));
        TypeRelationMatieres paire;
        x.XiRelationMatieres()->InitialiserArticle(paire);
        paire.NumeroMatiere1 = r.Maths;
        paire.NumeroMatiere2 = r.Physique;
        x.XiRelationMatieres()->CreerCS(paire);
        Services->Creer(QStringLiteral("Atelier"), r.Atelier);

        TypeEleve e;
        x.XiEleve()->InitialiserArticle(e);
        e.Nom = QStringLiteral("Bernard");
        e.Prenom = QStringLiteral("Élise");
        e.IdentifiantConnexion = QStringLiteral("ebernard");
        e.NumeroCivilite = r.Civilite;
        e.InfoNaissance.NumeroLieu = r.Lieu;
        e.InfoNaissance.Nationalite = r.Pays;
        e.Proprietaire = r.Copie;
        r.Eleve = x.XiEleve()->CreerCS(e);
        TypeLienParente lien;
        x.XiLienParente()->InitialiserArticle(lien);
        lien.Libelle = QStringLiteral("Mère");
        // The mother link's number is needed once, by the relation below, so it stays local and is
        // not part of what Remplir answers.
        const uint32_t mere = x.XiLienParente()->CreerCS(lien);
        TypeResponsable resp;
        x.XiResponsable()->InitialiserArticle(resp);
        resp.Nom = QStringLiteral("Bernard");
        resp.Prenoms = QStringLiteral("Anne");
        resp.Adresse.Ville = r.Lieu;
        resp.TelephonePortable.Indicatif = QStringLiteral("+41");
        r.Responsable = x.XiResponsable()->CreerCS(resp);
        TypeRelationEleveResponsable reb;
        x.XiRelationEleveResponsable()->InitialiserArticle(reb);
        reb.NumeroEleve = r.Eleve;
        reb.NumeroResponsable = r.Responsable;
        reb.NumeroLienParente = mere;
        reb.Niveau = 1;
        reb.DestinataireBulletin = true;
        x.XiRelationEleveResponsable()->CreerCS(reb);

        TypeCursus cursus;
        x.XiCursus()->InitialiserArticle(cursus);
        cursus.Libelle = QStringLiteral("Licence");
        cursus.Code = QStringLiteral("L1");
        cursus.Proprietaire = r.Copie;
        r.Cursus = x.XiCursus()->CreerCS(cursus);
        TypeModule module;
        x.XiModule()->InitialiserArticle(module);
        module.Libelle = QStringLiteral("Analyse");
        module.Code = QStringLiteral("AN");
        r.Module = x.XiModule()->CreerCS(module);
        TypeRelationCursusModule cm;
        x.XiRelationCursusModule()->InitialiserArticle(cm);
        cm.NumeroCursus = r.Cursus;
        cm.NumeroModule = r.Module;
        x.XiRelationCursusModule()->CreerCS(cm);
        TypeLibelleMatiereCursus libelle;
        x.XiLibelleMatiereCursus()->InitialiserArticle(libelle);
        libelle.Libelle = QStringLiteral("Tronc commun");
        // The label and the subject of the cursus hold different ECTS values, 3 here and 6.5
        // below, so a reading that mixed them up would show.
        libelle.ECTS = 3;
        const uint32_t numeroLibelle = x.XiLibelleMatiereCursus()->CreerCS(libelle);
        TypeMatiereCursus mc;
        x.XiMatiereCursus()->InitialiserArticle(mc);
        mc.NumeroMatiere = r.Maths;
        // The kind says which table NumeroElement refers to: with ApportCursus it holds a cursus
        // number. The two lines have to change together.
        mc.GenreApport = TypeGenreApport::ApportCursus;
        mc.NumeroElement = r.Cursus;
        mc.NumeroLibelle = numeroLibelle;
        mc.ECTS = 6.5;
        r.MatiereCursus = x.XiMatiereCursus()->CreerCS(mc);
        TypeApportCursus apport;
        x.XiApportCursus()->InitialiserArticle(apport);
        apport.NumeroMatiereCursus = r.MatiereCursus;
        apport.NumeroType = r.Atelier;
        apport.QuotiteMatiere = 30;
        x.XiApportCursus()->CreerCS(apport);

        // The small articles given in braces are filled by position and not through
        // InitialiserArticle, so their values must follow the order of the fields; a field
        // inserted in the type shifts them.
        TypeMemoCours memo{0, QStringLiteral("Apporter les blouses ; salle é 12")};
        r.Memo = x.XiMemoCOurs()->CreerCS(memo);
        TypeRegroupementCours regroupement{0, TypeNomRegroupementCours(QStringLiteral("G1"))};
        r.Regroupement = x.XiRegroupementCours()->CreerCS(regroupement);
        TypeCours pere;
        x.XiCours()->InitialiserArticle(pere);
        pere.ParenteCours = TypeParenteCours::CoursPere;
        pere.NumeroMatiere = r.Maths;
        r.Pere = x.XiCours()->CreerCS(pere);
        // The child repeats the father's subject. Being declared CoursFils does not tie it to a
        // father: the relation made after it does, with the father's number first and the child's
        // second.
        TypeCours c;
        x.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursFils;
        c.Etat = TypeEtatCours::Pose;
        c.Place = 26;
        c.Duree = 4;
        c.NumeroMatiere = r.Maths;
        c.NumeroTypologie = r.Atelier;
        c.Proprietaire = r.Copie;
        c.NumeroMemo = r.Memo;
        c.NumeroRegroupement = r.Regroupement;
        c.AppelOblig = true;
        r.Cours = x.XiCours()->CreerCS(c);
        TypeRelationParenteCours parente{0, r.Pere, r.Cours};
        x.XiRelationParenteCours()->CreerCS(parente);
        TypeDisponibiliteCours dispo{0, TypeGenreDisponibilite::GRDisponibilite, r.Cours, 2, 5, DomainePlein};
        x.XiDisponibiliteCours()->CreerCS(dispo);
        TypeRelationCoursCursus cc;
        x.XiRelationCoursCursus()->InitialiserArticle(cc);
        cc.NumeroCours = r.Cours;
        cc.NumeroCursus = r.Cursus;
        x.XiRelationCoursCursus()->CreerCS(cc);
        TypeModeleCours modele;
        x.XiModeleCours()->InitialiserArticle(modele);
        modele.Nom = QStringLiteral("TP long");
        modele.Memo = QStringLiteral("Deux heures");
        modele.NumeroTypologie = r.Atelier;
        r.Modele = x.XiModeleCours()->CreerCS(modele);
        // The model is protected for a group and the course below for a user, so both kinds of
        // Administre are present. The number is that of a copy from the matching table: r.Groupe
        // with Grp, r.Copie with User.
        TypeProtectionModeleCours pm{0, r.Modele, TypeAdministre{TypeGenreAdministre::Grp, r.Groupe}};
        x.XiProtectionModeleCours()->CreerCS(pm);
        TypeProtectionCours pc{0, r.Cours, TypeAdministre{TypeGenreAdministre::User, r.Copie}};
        x.XiProtectionCours()->CreerCS(pc);
        TypeAbsenceEleve absence;
        absence.NumeroEleve = r.Eleve;
        // The absence starts and ends in the same week, 3, and covers places 4 to 6 of it.
        absence.SemaineDebut = absence.SemaineFin = 3;
        absence.PlaceDebut = 4;
        absence.PlaceFin = 6;
        absence.CompteurLettresEnvoyees = 2;
        x.XiAbsenceEleve()->CreerCS(absence);
        TypeAppel appel{0, r.Cours, 7};
        x.XiAppel()->CreerCS(appel);
        // Comes last because the second part uses the subject, the civility, the student and the
        // group made above, through the same r.
        RemplirReferentielEtRessources(r);
        return r;
    }

    // The reference tables and the resources of Remplir: a second site and its travel entries, a
    // public holiday, a family with a sub-family holding a subject, a second establishment, a
    // teacher (status, civility, subject, diploma, unavailability, weekly quota), a class with its
    // label, a student and a protection, a partition of two TDs with a part link, and a room of
    // the second site with its label.
    void RemplirReferentielEtRessources(TContenuEssai& r)
    {
        TBaseXiOV& x = *BaseXi;
        // The default site, the establishment kind "Lycée" and the status "PETT" are looked up and
        // not created here: they have to be present already, which is what Nouvelle is called for.
        const uint32_t defaut = x.XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site);
        Sites->Creer(QStringLiteral("Annexe"), 0x00FF8000, false, r.Annexe);
        uint32_t trajet = 0;
        // The two directions get different durations, 15 and 20, so an exchange of the sites on
        // writing or reading can be seen. The entries' numbers are not kept, and the second call
        // overwrites the first one's.
        Sites->CreerTrajet(defaut, r.Annexe, 15, trajet);
        Sites->CreerTrajet(r.Annexe, defaut, 20, trajet);
        TypeJourFerie ferie;
        x.XiJourFerie()->InitialiserArticle(ferie);
        ferie.DateDebut = TDateTime(46143.0);
        ferie.DateFin = TDateTime(46144.0);
        x.XiJourFerie()->CreerCS(ferie);

        Referentiel->Creer(TypeGenresFamilles{TypeGenreFamilles::GF_Matieres}, QStringLiteral("Sciences"), r.Famille);
        // The family number filled by the line above is passed on, and the fake raises if it names
        // no family. With a string first, this call selects the sub-family overload.
        Referentiel->Creer(QStringLiteral("Exactes"), r.Famille, r.SousFamille);
        TypeRelationFamille appartenance;
        x.XiRelationFamille()->InitialiserArticle(appartenance);
        // The kind and the element go together: GF_Matieres makes NumeroElement a subject number.
        // It is also the kind the family was created with.
        appartenance.GenreFamille = TypeGenreFamilles::GF_Matieres;
        appartenance.NumeroElement = r.Maths;
        appartenance.NumeroFamille = r.Famille;
        appartenance.NumeroSousFamille = r.SousFamille;
        x.XiRelationFamille()->CreerCS(appartenance);

        TypeEtablissement etablissement;
        x.XiEtablissement()->InitialiserArticle(etablissement);
        etablissement.Nom = QStringLiteral("Lycée des Tilleuls");
        etablissement.RangEtablissement = 1;
        // The number is looked up by label and not written as a constant, because it depends on
        // the order in which the initial articles were made.
        etablissement.NumeroGenreEtablissement =
            x.XiGenreEtablissement()->NumeroArticleDeLibelle(TypeChaineCourte<25>(QStringLiteral("Lycée")));
        etablissement.Ville = QStringLiteral("Mâcon");
        etablissement.NumeroRNE = QStringLiteral("0710045A");
        Referentiel->Creer(etablissement, r.Etablissement);

        TypeRessource prof;
        x.XiRessource()->InitialiserRessource(prof, TypeGenreRessource::Professeur);
        prof.Nom = QStringLiteral("Dupont");
        prof.Prenom = QStringLiteral("Jeanne");
        prof.Code = QStringLiteral("DUP");
        prof.IdentifiantConnexion = QStringLiteral("jdupont");
        prof.NumeroCivilite = r.Civilite;
        prof.NumeroStatut = x.XiStatutProfesseur()->NumeroArticleDeNom(TypeChaineCourte<30>(QStringLiteral("PETT")));
        prof.QuotiteService = 64800;
        r.Professeur = x.XiRessource()->CreerCS(prof);
        TypeRessource classe;
        x.XiRessource()->InitialiserRessource(classe, TypeGenreRessource::Classe);
        classe.Nom = QStringLiteral("3A");
        classe.EffectifSaisi = 25;
        r.Classe = x.XiRessource()->CreerCS(classe);
        TypeRessource salle;
        x.XiRessource()->InitialiserRessource(salle, TypeGenreRessource::Salle);
        salle.Nom = QStringLiteral("B12");
        // Ties the room to the second site and not to the default one, so that the link holds a
        // number a fresh resource would not have by chance.
        salle.NumeroSite = r.Annexe;
        salle.NombreSalles = 2;
        r.Salle = x.XiRessource()->CreerCS(salle);

        TypePartition partition;
        x.XiPartition()->InitialiserArticle(partition);
        partition.Nom = QStringLiteral("Langues");
        partition.NumeroClasse = r.Classe;
        r.Partition = x.XiPartition()->CreerCS(partition);
        // Makes one TD and attaches it to the partition, then answers its number. It captures by
        // reference and reads r.Partition and the class's calendar when called, so both must be
        // set before the first call.
        const auto td = [&](const QString& ANom) {
            TypeRessource t;
            x.XiRessource()->InitialiserRessource(t, TypeGenreRessource::TD);
            t.Nom = ANom;
            // Each TD takes the calendar of its class, whatever that is, so the class and its
            // parts cannot differ on it.
            t.NumeroCalendrier = classe.NumeroCalendrier;
            const uint32_t numero = x.XiRessource()->CreerCS(t);
            TypeRelationRessourcePartition rp;
            x.XiRelationRessourcePartition()->InitialiserArticle(rp);
            rp.NumeroRessource = numero;
            rp.NumeroPartition = r.Partition;
            x.XiRelationRessourcePartition()->CreerCS(rp);
            return numero;
        };
        r.Anglais = td(QStringLiteral("3A Anglais"));
        r.Espagnol = td(QStringLiteral("3A Espagnol"));
        TypeLiensPartie lien;
        x.XiLiensPartie()->InitialiserArticle(lien);
        lien.Obligatoire = true;
        // The part link joins the two TDs of the same partition, so both must have been created;
        // their own attachment to the partition is stored separately, in the lambda above.
        lien.NumeroRessource1 = r.Anglais;
        lien.NumeroRessource2 = r.Espagnol;
        x.XiLiensPartie()->CreerCS(lien);

        TypeLibelleClasse libelleClasse;
        x.XiLibelleClasse()->InitialiserArticle(libelleClasse);
        libelleClasse.NumeroClasse = r.Classe;
        libelleClasse.NomComplet = QStringLiteral("Troisième A");
        x.XiLibelleClasse()->CreerCS(libelleClasse);
        TypeLibelleSalle libelleSalle;
        x.XiLibelleSalle()->InitialiserArticle(libelleSalle);
        libelleSalle.NumeroSalle = r.Salle;
        libelleSalle.NomComplet = QStringLiteral("Laboratoire B12");
        x.XiLibelleSalle()->CreerCS(libelleSalle);

        TypeRelationRessources rr;
        x.XiRelationRessources()->InitialiserArticle(rr);
        // Each resource is named by a kind and a number that must agree: the teacher's number with
        // Professeur, the class's with Classe. The relations that follow keep the same pairing.
        rr.GenreRessource1 = TypeGenreRessource::Professeur;
        rr.NumeroRessource1 = r.Professeur;
        rr.GenreRessource2 = TypeGenreRessource::Classe;
        rr.NumeroRessource2 = r.Classe;
        rr.Obligatoire = true;
        x.XiRelationRessources()->CreerCS(rr);
        TypeRelationRessourceEleve re;
        x.XiRelationRessourceEleve()->InitialiserArticle(re);
        re.GenreRessource = TypeGenreRessource::Classe;
        re.NumeroRessource = r.Classe;
        re.NumeroEleve = r.Eleve;
        // The student's stay in the class runs from 46000 to 46200, which contains the public
        // holiday stored above from 46143 to 46144.
        re.DateEntree = TDateTime(46000.0);
        re.DateSortie = TDateTime(46200.0);
        x.XiRelationRessourceEleve()->CreerCS(re);
        TypeRelationRessourceMatiere rm;
        x.XiRelationRessourceMatiere()->InitialiserArticle(rm);
        rm.GenreRessource = TypeGenreRessource::Professeur;
        rm.NumeroRessource = r.Professeur;
        rm.NumeroMatiere = r.Maths;
        x.XiRelationRessourceMatiere()->CreerCS(rm);
        TypeRelationProfesseurDiplome diplome;
        x.XiRelationProfesseurDiplome()->InitialiserArticle(diplome);
        diplome.NumeroProfesseur = r.Professeur;
        diplome.NumeroDiplome = r.Classe;
        x.XiRelationProfesseurDiplome()->CreerCS(diplome);
        TypeProtectionRessource protection;
        x.XiProtectionRessource()->InitialiserArticle(protection);
        protection.GenreRessource = TypeGenreRessource::Classe;
        protection.NumeroRessource = r.Classe;
        // The protection names the group copy made by Remplir, so this method cannot run on an r
        // that has not been filled that far.
        protection.Administre = TypeAdministre{TypeGenreAdministre::Grp, r.Groupe};
        x.XiProtectionRessource()->CreerCS(protection);
        TypeDisponibiliteRessource indisponible;
        x.XiDisponibiliteRessource()->InitialiserArticle(indisponible);
        indisponible.Genre = TypeGenreDisponibilite::GRDisponibilite;
        indisponible.NumeroRessource = r.Professeur;
        indisponible.PlaceDebut = 3;
        indisponible.PlaceFin = 5;
        indisponible.DomaineDisponibilite = DomainePlein;
        x.XiDisponibiliteRessource()->CreerCS(indisponible);
        TypeQuotitesProfesseur quotites;
        x.XiQuotitesProfesseur()->InitialiserArticle(quotites);
        quotites.NumeroProfesseur = r.Professeur;
        quotites.Quotites.SetValeur(10, 1800);
        x.XiQuotitesProfesseur()->CreerCS(quotites);
    }

    // The image of the base file (without its leading size); Erreurs holds the writing's
    // warnings.
    QByteArray Image()
    {
        // The base gets the same test identifier before each writing, so images do not differ by
        // it.
        Net->SetIdentifiantBase(test::IdentifiantEssai);
        TMemoryStream flux;
        // LireImage builds its formatter with the same encoding and flag. The sample texts hold
        // accents, which take several bytes in UTF-8, so the two must change together.
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        // Replaces the warnings of the previous call, so they have to be read before Image is
        // called again.
        Erreurs = Net->GetNetFichier(0)->Ecrire(&f, nullptr, false);
        // Drops the four bytes of the size in front: a stream of 1004 bytes gives an image of
        // 1000. LireImage puts a size back before reading.
        return flux.Donnees().mid(4);
    }

    // Reads an image written by Image into this base, registered first in the current version;
    // answers the reading's warnings.
    [[nodiscard]] IPtr<IErreur> LireImage(const QByteArray& AImage)
    {
        // The version is registered before anything is read. No initial article is made here,
        // since the articles come from the image.
        Net->SetVersion(Net->GetVersionEcriture(), true);
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        // Rebuilds the layout that Image cut: for an image of 1000 bytes, the integer 1000 and
        // then the 1000 bytes themselves.
        f.WriteInteger(int32_t(AImage.size()));
        f.WriteBuffer(AImage.constData(), int32_t(AImage.size()));
        // Writing left the position at the end of the stream, and the reading goes through the
        // same stream, so it must return to the start or there would be nothing left to read.
        flux.SetPosition(0);
        IPtr<IErreur> e;
        // Tied to the scope: the conversion stays open for the whole reading and is closed when
        // the method is left, by the return or by an exception, after the loading state has been
        // removed.
        TConversionProgrammesPendantLecture conversion(BaseXi->XiProgramme());
        // The loading state surrounds the reading and must be removed on both ways out, or the
        // base would go on behaving as if it were being loaded. The catch does it and passes the
        // same exception on.
        Net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
        try {
            e = Net->GetNetFichier(0)->Lire(&f, nullptr, nullptr);
        } catch (...) {
            Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
            throw;
        }
        Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
        return e;
    }

    // The order of declaration is the order of construction: the user before the base that takes
    // its address, the base before the stored base and the fakes.
    IPtr<test::TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiOV> BaseXi;
    Possede<TNetBaseOVCouranteEssai> Net;
    IPtr<TServicesInitiauxEssai> Services;
    IPtr<TServiceCiviliteInitialEssai> Civilites;
    IPtr<TServicesReferentielInitiauxEssai> Referentiel;
    IPtr<TServiceGenreEtablissementEssai> GenresEtablissement;
    IPtr<TServiceSiteEssai> Sites;
    IPtr<TServiceRessourceBaseEssai> Ressources;
    // The base holds the address of this member from the end of the constructor to the start of
    // the destructor, so services added later are found without handing the list over again.
    TListeProxiesServicesInvocables Liste;
    // Filled by Image alone, and empty before its first call. Nouvelle and LireImage return their
    // errors to the caller instead.
    IPtr<IErreur> Erreurs;

    // Registers a service in the base's list (a test adds the ones its case needs).
    void DeclarerService(const TGUID& AIID, IInterface* AService)
    {
        // Each identifier gets a proxy of its own, even when one object implements several
        // interfaces. The identifier is given to the proxy and to the list, and the two must be
        // the same for the service to be found under the interface it implements.
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(AIID);
        p->SetServiceImpl(AService);
        Liste.DefinirProxy(AIID, p.get());
    }
};

} // namespace orv::test
